// The objects the plug-in object owns. Their own behaviour belongs to the
// panel, library, pattern, themes and control-panel subsystems; here they
// exist, are created and are told things at the points the lifecycle fixes.
#pragma once

#include "controlpanel/FillStrokeController.h"
#include "controlpanel/FillStrokeGroup.h"
#include "controlpanel/SwatchPopupOpener.h"
#include "controlpanel/TouchFillStrokeControlGroup.h"
#include "controlpanel/TouchSwatchPanel.h"
#include "libraries/Catalogue.h"
#include "libraries/LibrariesSuite.h"
#include "libraries/LibraryFormats.h"
#include "libraries/panels/LibraryPanels.h"
#include "lmsdk/LMMessage.h"
#include "pattern/TileTool.h"

#include <memory>
#include <optional>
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
class PatternOptionsDlg;
struct PatternOptionsServices;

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
    // The docked Swatches panel, when this holder made one.
    panel::SwatchesMainPanel<LMUIBasePanel>* Docked() const { return docked_.get(); }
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
    ~LibraryCatalogue() override;
    virtual LMErr Initialise(LMPluginRef plugin);
    virtual void SetPersistentPrefix(const std::string& prefix);
    virtual void AddFolders(int32_t folderType, int32_t folderKind);
    virtual LMErr BuildMenus(LMMenuItemHandle parent);
    void SetMenuGroup(LMMenuGroupHandle group) { menuGroup_ = group; }
    // The library panels come with the application: panels for the libraries open so far.
    virtual void BuildLibraryPanels();
    virtual void FinishStart();
    virtual void ReloadLibraryPanels();
    virtual void RepaintLibraryPanels();
    virtual void TakeOverSpotMode();
    // Scans the user's library folders again; the menus follow at their next update.
    virtual void RefreshCloudAndUserLists();
    virtual void CloseLibraries();
    virtual void Shutdown();
    virtual bool ToggleLibraryOfItem(LMMenuItemHandle item);
    // The Swatch Libraries item, whose update rebuilds the menus when the catalogue changed.
    virtual bool IsRefreshItem(LMMenuItemHandle item) const;
    // Opens the library and shows it in its panel (once there are panels).
    LMErr OpenLibrary(CLMLibrary& entry);
    void SetPanelCommands(LibraryPanels::Commands commands);
    int32_t changeCount() const { return catalogue_.Version(); }
    const std::string& persistentPrefix() const { return prefix_; }
    Catalogue& libraries() { return catalogue_; }
    LibraryPanels* panels() const { return panels_.get(); }

protected:
    std::string prefix_;
    Catalogue catalogue_;
    std::unique_ptr<LibraryPanels> panels_;
    LibraryPanels::Commands commands_;
    LMPluginRef plugin_ = nullptr;
    LMMenuGroupHandle menuGroup_ = nullptr;
    LMMenuItemHandle parentItem_ = nullptr;
};

// Publishes "LM Swatch Libraries Suite" as version 7 (29 slots) and 6 (the first 27).
class LibrariesSuiteProvider : public PluginPart {
public:
    LibrariesSuiteProvider();
    ~LibrariesSuiteProvider() override;
    void Attach(Catalogue* catalogue) { catalogue_ = catalogue; }
    LMErr Publish(LMPluginRef plugin);
    // Forgets the document swatches the suite listed last.
    void DropCachedLibraries();
    // The Swatches panel the suite's panel functions answer through (null: none).
    void SetPanel(SwatchPanelPort* panel);
    void SetLibraryPanels(LibraryPanelPort* panels);
    // Withdraws both versions from the host, then frees their tables.
    void Shutdown();

private:
    Catalogue* catalogue_ = nullptr;
    SwatchPanelPort* panel_ = nullptr;
    LibraryPanelPort* libraryPanels_ = nullptr;
    std::unique_ptr<LibrariesSuite> suite_;
};

// Pattern editing mode: the edit group class, "LM Pattern Editor Suite" and the pattern commands.
class PatternEditor : public PluginPart {
public:
    PatternEditor();
    ~PatternEditor() override;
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
    // Tile Edge Color for the edit, or for the selected pattern outside the mode.
    LMErr TileEdgeColor(LMPatternHandle selected);
    LMPatternHandle EditedPattern() const { return edited_; }
    void SetIsolationNotifiers(LMNotifierHandle before, LMNotifierHandle after)
    {
        beforeNotifier_ = before;
        afterNotifier_ = after;
    }

    // The Pattern Options panel, made at first use with what it needs of the plug-in.
    void SetOptionsServices(const PatternOptionsServices& services);
    void CreateOptions();
    void ShowOptions(bool shown);
    bool OptionsShown() const;
    // Lets the panel go (application shut-down).
    void ReleaseOptions();
    PatternOptionsDlg* Options() const { return options_.get(); }
    TileTool& Tile() { return tileTool_; }

private:
    LMErr EnterForNewPattern(LMPatternHandle pattern);
    std::unique_ptr<PatternOptionsServices> optionsServices_;
    std::unique_ptr<PatternOptionsDlg> options_;
    TileTool tileTool_;
    bool published_ = false;
    LMPluginRef plugin_ = nullptr;
    LMPatternHandle edited_ = nullptr;
    LMNotifierHandle beforeNotifier_ = nullptr, afterNotifier_ = nullptr;
};

// Drag and drop: the swatch types are published to the toolkit at start-up and kept until
// shut-down, when a drag the plug-in started may no longer be dropped.
class DragDropPart : public PluginPart {
public:
    DragDropPart() : PluginPart("DragDrop") {}
    void Register();
    void Stop() { registered_ = false; }
    bool Registered() const { return registered_; }

private:
    bool registered_ = false;
};

// The remaining parts are told only simple things. Stand-in for the Pattern
// Options panel, the Color Themes panel and the design-library follower: each becomes its
// own class when its panel or service is built.
class SimplePart : public PluginPart {
public:
    using PluginPart::PluginPart;
    void Tell(const std::string& what) const { told(what); }
};

// A group of the host's control panel: added when the application starts, it builds its
// controls when the host asks for them (a request whose target is its handle) and follows
// the selection from then on. Without controls (no window service) it only keeps count.
class ControlGroupPart : public PluginPart {
public:
    using PluginPart::PluginPart;
    LMControlGroupHandle handle() const { return handle_; }
    void SetHandle(LMControlGroupHandle handle) { handle_ = handle; }
    virtual LMErr CreateControlGroup(LMMessage* message);
    virtual bool HasControls() const = 0;
    virtual void Refresh();
    virtual void ShowStrokeWeight(double points);
    virtual void ClearStrokeWeight();
    virtual void ReadStrokeUnits();

protected:
    // Builds the group's window; throws lmui::Error when it cannot.
    virtual void Build() = 0;
    LMControlGroupHandle handle_ = nullptr;
};

// Opens the Swatches panel's fill and stroke popups through their holders.
class HolderPopupOpener : public controlpanel::SwatchPopupOpener {
public:
    HolderPopupOpener(SwatchPanelHolder* fill, SwatchPanelHolder* stroke) : fill_(fill), stroke_(stroke) {}
    void OpenFillPopup(tk::UI_Node* button) override;
    void OpenStrokePopup(tk::UI_Node* button) override;

private:
    SwatchPanelHolder* fill_;
    SwatchPanelHolder* stroke_;
};

class FillStrokeGroupPart : public ControlGroupPart {
public:
    FillStrokeGroupPart(LMPluginRef plugin, SwatchPanelHolder* fillPopup, SwatchPanelHolder* strokePopup);
    ~FillStrokeGroupPart() override;
    bool HasControls() const override { return group_ != nullptr; }
    void Refresh() override;
    void ShowStrokeWeight(double points) override;
    void ClearStrokeWeight() override;
    void ReadStrokeUnits() override;
    controlpanel::FillStrokeGroup* group() const { return group_.get(); }
    controlpanel::FillStrokeController& controller() { return controller_; }

protected:
    void Build() override;

private:
    LMPluginRef plugin_;
    HolderPopupOpener popups_;
    controlpanel::FillStrokeController controller_;
    std::unique_ptr<controlpanel::FillStrokeGroup> group_;
};

class TouchFillGroupPart : public ControlGroupPart {
public:
    explicit TouchFillGroupPart(LMPluginRef plugin);
    ~TouchFillGroupPart() override;
    bool HasControls() const override { return group_ != nullptr; }
    void Refresh() override;

protected:
    void Build() override;

private:
    LMPluginRef plugin_;
    controlpanel::FillStrokeController controller_;
    std::unique_ptr<controlpanel::TouchFillStrokeControlGroup> group_;
};

// The fill/stroke controls lent to the host's Appearance panel: built in code, registered
// under their names while the link lives; the host reaches the link through the fill
// registration.
class AppearanceLink : public PluginPart {
public:
    AppearanceLink(LMPluginRef plugin, SwatchPanelHolder* fillPopup, SwatchPanelHolder* strokePopup);
    ~AppearanceLink() override;
    void Refresh() { controls_.Refresh(); }
    void ShowStrokeWeight(double points) { controls_.ShowStrokeWeight(points); }
    void ClearStrokeWeight() { controls_.ClearStrokeWeight(); }
    void ReadStrokeUnits() { controls_.ReadStrokeUnits(); }
    std::optional<double> ShownWeight() const { return controls_.ShownWeight(); }
    const controlpanel::FillStrokeControls& controls() const { return controls_; }
    // What the host asks for behind a control: the popups or the Stroke panel.
    LMErr Open(int32_t kind);

private:
    LMPluginRef plugin_;
    HolderPopupOpener popups_;
    controlpanel::FillStrokeController controller_;
    tk::NodePtr row_;
    controlpanel::FillStrokeControls controls_;
    bool registered_ = false;
};

// A touch swatch panel as the plug-in keeps it: the panel's window when one can be made.
class TouchPanelPart : public PluginPart {
public:
    TouchPanelPart(std::string name, LMPluginRef plugin, bool minimized);
    ~TouchPanelPart() override;
    void ReloadList();
    void HighlightActivePaint();
    controlpanel::TouchSwatchPanel* panel() const { return panel_.get(); }
    // What the touch colour panel is lent: the panel's toolkit root, or null.
    void* LentPanel() const;

private:
    controlpanel::TouchSwatchCommands commands_;
    std::unique_ptr<controlpanel::TouchSwatchPanel> panel_;
};

}  // namespace lm
