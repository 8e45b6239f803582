// The objects the plug-in object owns. Their own behaviour belongs to the
// panel, library, pattern, themes and control-panel subsystems; here they
// exist, are created and are told things at the points the lifecycle fixes.
#pragma once

#include "libraries/Catalogue.h"
#include "libraries/LibrariesSuite.h"
#include "libraries/LibraryFormats.h"
#include "lmsdk/LMMessage.h"

#include <memory>
#include <string>

namespace lm {

// Base of every owned part: a name for the trace.
class PluginPart {
public:
    explicit PluginPart(std::string name) : name_(std::move(name)) {}
    virtual ~PluginPart() = default;
    const std::string& partName() const { return name_; }

protected:
    void told(const std::string& what) const;

private:
    std::string name_;
};

// A holder of one swatch panel: the document Swatches panel or a control-panel popup.
class SwatchPanelHolder : public PluginPart {
public:
    SwatchPanelHolder(std::string name, int32_t panelNumber, int32_t flags);
    int32_t panelNumber() const { return panelNumber_; }
    int32_t flags() const { return flags_; }
    virtual LMErr AddWindowMenuItem(LMPluginRef plugin);
    virtual void BuildPanel();
    bool HasPanel() const { return built_; }
    bool IsShown() const { return shown_; }
    virtual void Show();
    virtual void Hide();
    virtual void Reload();
    virtual void Repaint();
    virtual void SelectFromCurrentPaint();
    virtual void HighlightFill();
    virtual void HighlightStroke();
    virtual void UpdateDefinitions();
    virtual void UpdateMenuItem(LMMenuItemHandle item);
    LMMenuItemHandle menuItem() const { return menuItem_; }

protected:
    int32_t panelNumber_;
    int32_t flags_;
    bool built_ = false;
    bool shown_ = false;
    LMMenuItemHandle menuItem_ = nullptr;
};

class FileFormatHandler : public PluginPart {
public:
    FileFormatHandler();
    LMErr Register(LMPluginRef plugin);
    LMErr Message(const char* selector, LMMessage* message);

private:
    LibraryFormats formats_;
};

class LibraryCatalogue : public PluginPart {
public:
    LibraryCatalogue();
    virtual LMErr Initialise(LMPluginRef plugin);
    virtual void SetPersistentPrefix(const std::string& prefix);
    virtual void AddFolders(int32_t folderType, int32_t folderKind);
    virtual void CompleteLists();
    virtual LMErr BuildMenus(LMMenuItemHandle parent);
    void SetMenuGroup(LMMenuGroupHandle group) { menuGroup_ = group; }
    virtual void BuildLibraryPanels();
    virtual void FinishStart();
    virtual void ReloadLibraryPanels();
    virtual void RepaintLibraryPanels();
    virtual void TakeOverSpotMode();
    virtual void RefreshCloudAndUserLists();
    virtual void CloseLibraries();
    virtual void Shutdown();
    virtual bool ToggleLibraryOfItem(LMMenuItemHandle item);
    virtual bool IsRefreshItem(LMMenuItemHandle item) const;
    int32_t changeCount() const { return changeCount_; }
    const std::string& persistentPrefix() const { return prefix_; }
    Catalogue& libraries() { return catalogue_; }

protected:
    int32_t changeCount_ = 0;
    std::string prefix_;
    Catalogue catalogue_;
    LMMenuGroupHandle menuGroup_ = nullptr;
};

// Publishes "LM Swatch Libraries Suite" as version 7 (29 slots) and 6 (the first 27).
class LibrariesSuiteProvider : public PluginPart {
public:
    LibrariesSuiteProvider();
    ~LibrariesSuiteProvider() override;
    void Attach(Catalogue* catalogue) { catalogue_ = catalogue; }
    LMErr Publish(LMPluginRef plugin);
    void DropCachedLibraries();
    // Withdraws both versions from the host, then frees their tables.
    void Shutdown();

private:
    Catalogue* catalogue_ = nullptr;
    std::unique_ptr<LibrariesSuite> suite_;
};

// Pattern editing mode: the edit group class, "LM Pattern Editor Suite" and the pattern commands.
class PatternEditor : public PluginPart {
public:
    PatternEditor();
    LMErr Publish(LMPluginRef plugin);
    bool Published() const { return published_; }
    void Refresh();
    void RefreshEditState();
    // The isolation-mode notifications, with the change the host sent.
    void IsolationChanged(bool before, const void* change);
    void Shutdown();
    void Tell(const std::string& what) const { told(what); }
    LMErr PluginGroup(const char* selector, LMMessage* message);
    LMErr Annotation(const char* selector, LMMessage* message);
    LMErr Tool(const char* selector, LMMessage* message);
    // Make Pattern from the selection, or Save a Copy while editing.
    LMErr MakePattern();
    // Edit Pattern for a pattern: enters the mode for it.
    LMErr EditPattern(LMPatternHandle pattern);
    LMPatternHandle EditedPattern() const { return edited_; }
    void SetIsolationNotifiers(LMNotifierHandle before, LMNotifierHandle after)
    {
        beforeNotifier_ = before;
        afterNotifier_ = after;
    }

private:
    LMErr EnterForNewPattern(LMPatternHandle pattern);
    bool published_ = false;
    LMPluginRef plugin_ = nullptr;
    LMPatternHandle edited_ = nullptr;
    LMNotifierHandle beforeNotifier_ = nullptr, afterNotifier_ = nullptr;
};

// The remaining parts are told only simple things. Stand-in for drag and drop, the Pattern
// Options panel, the Color Themes panel, the appearance link, the touch panels and the
// design-library follower: each becomes its own class when its panel or service is built.
class SimplePart : public PluginPart {
public:
    using PluginPart::PluginPart;
    void Tell(const std::string& what) const { told(what); }
};

// A group of the host's control panel. Stand-in: records the request and succeeds until
// the fill/stroke control group builds its controls.
class ControlGroupPart : public SimplePart {
public:
    using SimplePart::SimplePart;
    virtual LMErr CreateControlGroup(LMMessage* message);
};

}  // namespace lm
