// The host's window service: implements the panel window suite, keeps every registered
// panel and dialog with its shown state, size and docking, and answers modal dialogs from a
// queue.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lmsdk/LMWindowSuite.h"
#include "toolkit/Node.h"

namespace tk {
class ResourceLibrary;
}

namespace lumarch::ui {

class WindowService {
public:
    static constexpr const char* kSuiteName = kLMPanelWindowSuite;
    static constexpr int32_t kSuiteVersion = kLMPanelWindowSuiteVersion;

    struct Window {
        LMWindowRef ref = nullptr;
        int32_t kind = kLMWindowPanel;
        std::string identifier, title, iconName, darkIconName;
        float width = 0, height = 0;
        bool shown = false;
        bool windowMenuItem = false;
        std::string dock = "floating";  // or the name of the dock group it sits in
        tk::NodePtr root;
        LMPluginRef plugin = nullptr;
        LMWindowEventProc handler = nullptr;
        void* refcon = nullptr;
    };

    // A user's action on a control of a dialog: "type", "set", "click", "hover" or "focus".
    struct DialogStep {
        std::string action, id, text;
        tk::Value value;
        int modifiers = 0;
        int row = -1;  // click: an item of a grid, tree or tile list
    };
    // A queued answer for the next modal dialog: the user's actions on its controls (their
    // change handlers run as for a user), cells to set, then the button to press.
    struct DialogAnswer {
        std::vector<DialogStep> steps;
        std::vector<std::pair<std::string, tk::Value>> cells;
        bool ok = false;
    };

    // The suite table answers for the most recently constructed live service.
    WindowService();
    ~WindowService();
    WindowService(const WindowService&) = delete;
    WindowService& operator=(const WindowService&) = delete;

    const void* suiteTable() const;
    // Images for SVG pictures; optional.
    void setResources(const tk::ResourceLibrary* resources) { resources_ = resources; }

    const Window* find(std::string_view identifier) const;
    std::vector<const Window*> windows() const;
    std::vector<std::string> windowMenuItems() const;

    // Host-side actions; each tells the window's handler.
    LMErr show(std::string_view identifier, bool show);
    LMErr resize(std::string_view identifier, float width, float height);
    LMErr dock(std::string_view identifier, std::string group);
    // The user closed the window: it is hidden and its handler hears "closed".
    LMErr close(std::string_view identifier);

    void queueAnswer(DialogAnswer answer) { answers_.push_back(std::move(answer)); }
    size_t pendingAnswers() const { return answers_.size(); }
    // One line per modal run: identifier and how it ended.
    // The newest runs of modal dialogs, each "ID: how it ended".
    static constexpr size_t kModalRunsKept = 1000;
    const std::deque<std::string>& modalLog() const { return modalLog_; }
    // The last modal dialog as it closed (JSON), or empty before the first.
    const std::string& lastDialog() const { return lastDialog_; }

    // A user event for a plug-in's window runs the way the host runs a message: the runner
    // wraps it (transaction, context, notifications) and catches what the plug-in throws,
    // returning why it failed, or an empty text. Without a runner events run bare.
    using EventRunner = std::function<std::string(LMPluginRef plugin, const std::function<void()>& event)>;
    void setEventRunner(EventRunner runner) { runner_ = std::move(runner); }
    // Takes a drag dropped on the front document at a point of it.
    using DocumentDrop = std::function<tk::DropAnswer(const tk::DragData& data, double x, double y)>;
    void setDocumentDrop(DocumentDrop drop) { documentDrop_ = std::move(drop); }

    // The plug-in whose messages a window's user events are: the host's own windows that
    // hold a plug-in's controls take that plug-in.
    LMErr setOwner(std::string_view identifier, LMPluginRef plugin);
    // Told of every window as it is unregistered, so a host window holding its nodes lets go.
    void onUnregister(std::function<void(const Window&)> fn) { unregisterListeners_.push_back(std::move(fn)); }

    // Runs a user event for a window's plug-in; the reason it failed, or an empty text.
    // While a modal dialog waits for its user, events run bare, as answer steps do: they
    // happen inside the message that runs the dialog.
    std::string deliver(LMPluginRef plugin, const std::function<void()>& event);

    // A front end with a person behind it: a modal dialog with no queued answer waits for
    // them. The wait returns once `settled` holds (the dialog closed or an answer was
    // queued), or when it gives up; a dialog still open then is cancelled.
    using ModalWait = std::function<void(const Window& dialog, const std::function<bool()>& settled)>;
    void setModalWait(ModalWait wait) { modalWait_ = std::move(wait); }
    // The dialog waiting for its user, or null.
    const Window* waitingDialog() const;
    const DocumentDrop& documentDrop() const { return documentDrop_; }
    const tk::ResourceLibrary* resources() const { return resources_; }

    // Suite entry points (C++ side); never throw.
    LMErr registerWindow(LMPluginRef plugin, const LMWindowInfo* info, LMWindowRef* out);
    LMErr unregisterWindow(LMWindowRef ref);
    LMErr setShown(LMWindowRef ref, bool shown);
    LMErr isShown(LMWindowRef ref, LMBool* shown) const;
    LMErr getSize(LMWindowRef ref, float* w, float* h) const;
    LMErr setSize(LMWindowRef ref, float w, float h);
    LMErr setTitle(LMWindowRef ref, const char* title);
    LMErr setWindowMenuItem(LMWindowRef ref, LMBool wanted);
    LMErr setEventHandler(LMWindowRef ref, LMWindowEventProc proc, void* refcon);
    LMErr runModal(LMWindowRef ref, int32_t* result);

private:
    Window* lookup(LMWindowRef ref);
    const Window* lookup(LMWindowRef ref) const;
    Window* lookup(std::string_view identifier);
    void tell(Window& w, int32_t event);
    static void act(tk::UI_Node& root, const DialogStep& step);

    std::map<uintptr_t, Window> windows_;
    uintptr_t next_ = 1;
    std::deque<DialogAnswer> answers_;
    std::deque<std::string> modalLog_;
    std::string lastDialog_;
    const tk::ResourceLibrary* resources_ = nullptr;
    WindowService* previous_ = nullptr;
    EventRunner runner_;
    DocumentDrop documentDrop_;
    std::vector<std::function<void(const Window&)>> unregisterListeners_;
    ModalWait modalWait_;
    LMWindowRef waiting_ = nullptr;
};

}  // namespace lumarch::ui
