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
#include <vector>

#include <boost/intrusive_ptr.hpp>

namespace panel {
class SwatchesDialog;
template <class Base>
class SwatchesMainPanel;
}  // namespace panel
class LMUIBasePanel;
class LMUIBasePopupModalDialog;
class LMUIAdamSheetInterface;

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

// A holder of one swatch panel: the document Swatches panel (flags without 0x10) or a
// control-panel popup. It makes the panel, reads its preferences after making it and
// writes them when it lets the panel go.
class SwatchPanelHolder : public PluginPart {
public:
    SwatchPanelHolder(std::string name, int32_t panelNumber, int32_t flags);
    ~SwatchPanelHolder() override;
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

    // The real view, when it could be made.
    panel::SwatchesDialog* View() const;
    // The panel's state as scripts dump it; empty without a panel.
    std::string PanelState() const;
    // Selects rows by display name; the names not found.
    std::vector<std::string> SelectNames(const std::vector<std::string>& names);

protected:
    boost::intrusive_ptr<panel::SwatchesMainPanel<LMUIBasePanel>> docked_;
    boost::intrusive_ptr<panel::SwatchesMainPanel<LMUIBasePopupModalDialog>> popup_;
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

class PatternEditor : public PluginPart {
public:
    PatternEditor();
    LMErr Publish(LMPluginRef plugin);
    bool Published() const { return published_; }
    void Refresh();
    void RefreshEditState();
    void IsolationChanged(bool before);
    void Shutdown();
    void Tell(const std::string& what) const { told(what); }
    LMErr PluginGroup(const char* selector, LMMessage* message);
    LMErr Annotation(const char* selector, LMMessage* message);
    LMErr Tool(const char* selector, LMMessage* message);

private:
    bool published_ = false;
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
