// The host services plug-ins register with: notifiers, menus, timers,
// preferences, recordable actions, file formats, folders, plug-in services,
// features and the optional suites. Each keeps its state here so the host,
// its scripts and tests can look at it.
#pragma once

#include "kernel/Host.h"
#include "lmsdk/LMActionManagerSuite.h"
#include "lmsdk/LMAppearanceSuite.h"
#include "lmsdk/LMDataFilterSuite.h"
#include "lmsdk/LMMessage.h"
#include "services/ToolServices.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumarch::host {

// The host's paint-style plug-in, which the host provides itself.
inline constexpr char kPaintStylePluginName[] = "CorvanePaintStyle";

struct ServiceOptions {
    // False keeps preferences in memory only (nothing read or written).
    bool persistPreferences = true;
};

// Registers every service suite with `host` and makes a fresh Services the
// current one (an earlier one is flushed and dropped).
void registerHostServices(Host& host);
void registerHostServices(Host& host, const ServiceOptions& options);
// Flushes preferences and drops the current Services; call before the host goes.
void shutDownHostServices();

// The name a plug-in is known by: the one it set for itself, else its module's.
std::string pluginName(LMPluginRef plugin);

class Notifiers {
public:
    struct Subscription {
        LMPluginRef owner = nullptr;
        std::string name;
        std::string type;
        bool active = true;
    };
    LMErr add(LMPluginRef owner, const char* name, const char* type, LMNotifierHandle* out);
    Subscription* find(LMNotifierHandle handle);
    // Delivers synchronously to every active subscriber of `type` in subscription
    // order; returns how many were told, or -1 when nesting went too deep.
    int broadcast(const std::string& type, void* data);
    const std::deque<Subscription>& subscriptions() const { return subs_; }
    static LMNotifierHandle handle(Subscription& s) { return reinterpret_cast<LMNotifierHandle>(&s); }

    static constexpr int kMaxDepth = 64;

private:
    std::deque<Subscription> subs_;
    int depth_ = 0;
};

class Menus {
public:
    struct Item {
        LMPluginRef owner = nullptr;
        std::optional<std::string> name;  // none for a separator
        std::string group;
        std::optional<std::string> text;  // the localisable key as given
        uint32_t options = 0;
        bool enabled = true;
        bool checked = false;
        bool automatic = false;
        int32_t autoAction = 0;
        int32_t autoCriteria = 0;
        bool removed = false;
    };
    struct Group {
        std::string name;
        uint32_t options = 0;
        Item* parent = nullptr;
    };
    LMErr addItem(LMPluginRef owner, const char* name, const char* group, const char* text, uint32_t options,
                  LMMenuItemHandle* out);
    LMErr addGroupAsSubmenu(const char* group, uint32_t options, LMMenuItemHandle parent, LMMenuGroupHandle* out);
    Item* find(LMMenuItemHandle handle);
    // The newest live item of that name.
    Item* byName(const std::string& name);
    Group* group(const std::string& name);
    // The group for which `item` is the parent, if any.
    const Group* submenuOf(const Item& item) const;
    // "LM Go" or "LM Update" to the item's owner; "!FND" when the owner is gone.
    LMErr invoke(Item& item);
    LMErr update(Item& item);
    const std::deque<Item>& items() const { return items_; }
    const std::deque<Group>& groups() const { return groups_; }
    static LMMenuItemHandle handle(Item& i) { return reinterpret_cast<LMMenuItemHandle>(&i); }

private:
    LMErr send(Item& item, const char* selector);
    std::deque<Item> items_;
    std::deque<Group> groups_;
};

// Localisable text "$$$/path=default" shows as what follows the first '='.
std::string shownText(const std::string& text);

class Timers {
public:
    struct Timer {
        LMPluginRef owner = nullptr;
        std::string name;
        int32_t period = 0;
        bool active = true;
        int64_t due = 0;
        uint64_t fired = 0;
    };
    LMErr add(LMPluginRef owner, const char* name, int32_t period, LMTimerHandle* out);
    Timer* find(LMTimerHandle handle);
    LMErr setActive(Timer& t, bool active);
    LMErr setPeriod(Timer& t, int32_t period);
    // Moves the clock on, delivering each due timer in order of due time.
    // Returns the number of deliveries, or -1 when the limit was reached.
    int64_t advance(int64_t ticks);
    int64_t clock() const { return clock_; }
    const std::deque<Timer>& timers() const { return timers_; }
    static LMTimerHandle handle(Timer& t) { return reinterpret_cast<LMTimerHandle>(&t); }

    static constexpr int64_t kMaxDeliveries = 1000000;
    // Host periods are in ticks; the toolkit's timers count seconds on the same clock.
    static constexpr double kTicksPerSecond = 60;

private:
    std::deque<Timer> timers_;
    int64_t clock_ = 0;
};

class Preferences {
public:
    using Value = std::variant<bool, int32_t, double, std::string>;
    // `file` empty: in memory only.
    explicit Preferences(std::filesystem::path file = {});
    ~Preferences();

    static std::string key(const char* prefix, const char* suffix);
    const Value* get(const std::string& key) const;
    void put(const std::string& key, Value value);
    bool remove(const std::string& key);
    const std::map<std::string, Value>& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }
    // Writes the file if something changed since the last successful write.
    bool flush();

private:
    void load();
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool warned_ = false;
};

// $LUMARCH_HOME, else ~/.config/lumarch; empty when neither can be found.
std::filesystem::path homeFolder();
// $LUMARCH_SHARE, else share/lumarch of the installation or of the source tree.
std::filesystem::path shareFolder();

class ActionManager {
public:
    struct Key {
        uint32_t key = 0;
        int32_t type = 0;
        std::string name;
        bool shown = false;
    };
    struct ParamType {
        std::vector<Key> keys;
    };
    struct Event {
        std::string name;
        std::string title;
        int32_t version = 0;
        int32_t flags = 0;
        LMPluginRef owner = nullptr;
        std::vector<Key> keys;
    };
    struct Param {
        int32_t type = 0;
        int32_t integer = 0;  // integer, boolean, enumeration value
        std::string text;  // string, enumeration name
    };
    struct Block {
        std::map<uint32_t, Param> values;
        std::vector<uint32_t> order;
        void put(uint32_t key, Param p);
        const Param* get(uint32_t key) const;
    };
    struct Recorded {
        std::string event;
        Block params;
        int32_t dialogState = 0;
    };

    ParamType* newType();
    ParamType* findType(LMActionParamTypeRef ref);
    bool disposeType(LMActionParamTypeRef ref);
    LMErr registerEvent(const char* name, const char* title, int32_t version, int32_t flags, LMPluginRef owner,
                        LMActionParamTypeRef type);
    const Event* event(const std::string& name) const;
    Block* newBlock();
    Block* findBlock(LMActionParamValueRef ref);
    bool disposeBlock(LMActionParamValueRef ref);
    LMErr record(const char* event, LMActionParamValueRef block, int32_t dialogState);
    // "Do Action" to the plug-in that registered `event`, with `params` as the parameter block
    // and whether the replay may show its dialogs.
    LMErr play(const std::string& event, const Block& params, bool showDialog = false);

    bool recording = false;
    const std::vector<Event>& events() const { return events_; }
    const std::vector<Recorded>& recorded() const { return recorded_; }
    size_t liveTypes() const { return types_.size(); }
    size_t liveBlocks() const { return blocks_.size(); }

private:
    std::vector<std::unique_ptr<ParamType>> types_;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<Event> events_;
    std::vector<Recorded> recorded_;
};

class FileFormats {
public:
    struct Format {
        LMPluginRef owner = nullptr;
        std::string name;
        std::string title;
        uint32_t options = 0;
        std::string extensions;
    };
    LMErr add(LMPluginRef owner, const char* name, const char* title, uint32_t options, const char* extensions,
              LMFileFormatHandle* out);
    Format* find(LMFileFormatHandle handle);
    Format* byName(const std::string& name);
    // Sends `selector` ("LM Check", "LM Get Parameters", "LM Go") to the format's owner.
    LMErr call(Format& format, const char* selector, const std::string& path, uint32_t options);
    const std::deque<Format>& formats() const { return formats_; }
    std::deque<Format>& formats() { return formats_; }
    static LMFileFormatHandle handle(Format& f) { return reinterpret_cast<LMFileFormatHandle>(&f); }

private:
    std::deque<Format> formats_;
};

// Open data filters: file streams for reading, and for writing through a
// temporary file that replaces the target only on commit.
class DataFilters {
public:
    struct Filter;
    DataFilters();
    ~DataFilters();
    DataFilters(const DataFilters&) = delete;
    DataFilters& operator=(const DataFilters&) = delete;
    LMErr create(const char* path, const char* mode, LMDataFilterRef* out);
    Filter* find(LMDataFilterRef ref);
    LMErr link(LMDataFilterRef ref);
    LMErr read(LMDataFilterRef ref, void* buffer, size_t* count);
    LMErr write(LMDataFilterRef ref, const void* buffer, size_t* count);
    LMErr commit(LMDataFilterRef ref);
    LMErr unlink(LMDataFilterRef ref);
    size_t open() const { return filters_.size(); }

private:
    static void discard(Filter& f);
    std::map<LMDataFilterRef, std::unique_ptr<Filter>> filters_;
};

// Get-file and put-file dialogs: answered from a queue (a path, or nothing
// for Cancel); an unanswered dialog is cancelled.
class FileDialogs {
public:
    struct Shown {
        std::string kind;  // "get" or "put"
        std::string title, folder, defaultName, filter, pattern;
        std::optional<std::string> answer;
    };
    LMErr show(const char* kind, const char* title, const char* folder, const char* defaultName, const char* filter,
               const char* pattern, char* path, size_t capacity);
    std::deque<std::optional<std::string>> answers;
    std::vector<Shown> shown;
};

class Folders {
public:
    // The folder of a folder number, or nothing for an unknown number.
    std::optional<std::filesystem::path> path(int32_t folderType) const;

    std::filesystem::path share;
    std::filesystem::path home;
};

class PluginServices {
public:
    // Names of plug-ins the host provides itself, so lookups by name succeed.
    LMPluginRef addStandIn(const std::string& name);
    bool isStandIn(LMPluginRef plugin) const;
    LMErr find(const std::string& name, LMPluginRef* out);
    std::map<LMPluginRef, std::string> names;  // names plug-ins set for themselves

    struct Access {
        LMPluginRef plugin = nullptr;
        bool held = true;
    };
    std::deque<Access> access;
    int accessHeld() const;

    struct UIRegistration {
        LMPluginRef plugin = nullptr;
        bool held = true;
    };
    std::deque<UIRegistration> uiRegistrations;
    int uiRegistrationsHeld() const;
    int uiRegistrationsMade = 0;
    // The last transient message a plug-in showed, and the window it was shown over.
    struct Transient {
        std::string text, window;
        int count = 0;
    };
    Transient transient;

    std::deque<std::string> standIns;
    // How the host's own plug-ins act on a message sent to them (by name); absent: they ignore it.
    std::function<LMErr(const std::string& name, const char* selector, LMMessage& message)> standInHandler;
};

class Features {
public:
    // A script's switch wins, then the preference "Features/<name>", else off.
    bool enabled(const std::string& name) const;
    std::map<std::string, bool> switched;
};

struct OptionalServices {
    struct AppearanceControl {
        LMPluginRef plugin = nullptr;
        std::string name;
        int32_t kind = 0;
        void* control = nullptr;  // a toolkit node of the plug-in's
        LMAppearanceControlProc proc = nullptr;
        void* group = nullptr;
    };
    std::vector<AppearanceControl> appearanceControls;
    // Told when a control is registered or unregistered, so the panel that shows them lets go
    // of a control before its plug-in destroys it.
    std::function<void()> appearanceChanged;
    std::map<int32_t, void*> touchPanels;  // by kind; absent when taken back
    // The touch colour panel opened for the fill (1) or the stroke (2); told to whoever shows it.
    std::function<void(int32_t which)> openTouchColorPanel;
    struct UsageEvent {
        std::string feature, context, action;
    };
    std::vector<UsageEvent> usage;
};

class Services {
public:
    Services(Host& host, const ServiceOptions& options);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The services of the current host; throws std::logic_error when none are registered.
    static Services& instance();
    static bool exists();

    // The host's own model notifications (document, selection, swatch list).
    int broadcast(const std::string& type, void* data = nullptr) { return notifiers.broadcast(type, data); }

    Host& host;
    Notifiers notifiers;
    Menus menus;
    Timers timers;
    Preferences preferences;
    ActionManager actions;
    FileFormats formats;
    DataFilters dataFilters;
    FileDialogs fileDialogs;
    Folders folders;
    PluginServices plugins;
    Features features;
    OptionalServices optional;
    Tools tools;
    Annotators annotators;
};

// Registration of each service's suites; each lives in its own file.
void registerNotifierService(Host& host);
void registerMenuService(Host& host);
void registerTimerService(Host& host);
void registerPreferenceService(Host& host);
void registerActionService(Host& host);
void registerFileFormatService(Host& host);
void registerFolderService(Host& host);
void registerDataFilterService(Host& host);
void registerFileDialogService(Host& host);
void registerLibraryDocumentService(Host& host);
void registerPluginServices(Host& host);
void registerOptionalServices(Host& host);

}  // namespace lumarch::host
