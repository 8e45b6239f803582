// Host-managed windows whose content comes from a layout, a sheet and a flyout menu resource.
#pragma once

#include <boost/intrusive_ptr.hpp>

#include <functional>

#include "lmsdk/LMWindowSuite.h"
#include "toolkit/Dialog.h"
#include "ui/LMUIAdamSheet.h"
#include "ui/LMUICreationOptions.h"

class LMUIBaseDockableDialog : public LMUIPanelSheetInterface {
public:
    // Loads the layout (required) and the sheet (when the id has one), ties them together,
    // names the root after the identifier and registers the window with the host.
    // Throws lmui::Error (with the resource's file, line and reason when one is at fault).
    LMUIBaseDockableDialog(LMPluginRef plugin, int resourceId, int32_t windowKind,
                           const BasePanelCreationOptions& options);
    ~LMUIBaseDockableDialog() override;

    tk::UI_PanelRoot* GetRoot() const { return root_.get(); }
    LMWindowRef GetWindow() const { return window_; }
    int GetResourceId() const { return resourceId_; }
    const BasePanelCreationOptions& GetOptions() const { return options_; }
    tk::UI_Node* FindNode(std::string_view id) const { return root_->find(id); }

    void Show();
    void Hide();
    bool IsShown() const;
    void GetSize(float& width, float& height) const;

protected:
    // Host events; the defaults do nothing.
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnResize() {}
    virtual void OnClose() {}
    const LMPanelWindowSuite& Windows() const;
    // Builds the flyout menu from the ".mnu" resource of the id, when there is one, and
    // routes its about-to-open call and its chosen items to the two functions.
    void InstallFlyoutMenu(std::function<void(tk::Menu&)> aboutToOpen, std::function<void(int)> chosen);

private:
    static LMErr HandleEvent(void* refcon, LMWindowRef window, int32_t event);
    int resourceId_;
    BasePanelCreationOptions options_;
    boost::intrusive_ptr<tk::UI_PanelRoot> root_;
    LMWindowRef window_ = nullptr;
    const LMPanelWindowSuite* registeredWith_ = nullptr;
};

// A window with a flyout menu from its resource and the creation flags it was made with:
// the shared base of dockable panels and popup modal dialogs.
class LMUIFlyoutWindow : public LMUIBaseDockableDialog {
public:
    LMUIFlyoutWindow(LMPluginRef plugin, int resourceId, int32_t windowKind, const PanelCreationOptions& options);
    ~LMUIFlyoutWindow() override;

    tk::Menu* GetFlyoutMenu() const { return GetRoot()->flyoutMenu(); }
    uint32_t GetCreationFlags() const { return flags_; }

protected:
    // Before the flyout opens: set texts, check marks and enabled states.
    virtual void UpdateFlyoutMenu(tk::Menu&) {}
    // A chosen flyout item, by id.
    virtual void HandleFlyoutItem(int) {}

private:
    uint32_t flags_;
};

// A dockable panel with title, icon, flyout menu and property sheet.
class LMUIBasePanel : public LMUIFlyoutWindow {
public:
    LMUIBasePanel(LMPluginRef plugin, int resourceId, const PanelCreationOptions& options)
        : LMUIFlyoutWindow(plugin, resourceId, kLMWindowPanel, options)
    {}
};

// Other dockable kinds the plug-in's own panels do not use.
class LMUIBaseDocumentDialog : public LMUIBaseDockableDialog {
public:
    LMUIBaseDocumentDialog(LMPluginRef plugin, int resourceId, const BasePanelCreationOptions& options)
        : LMUIBaseDockableDialog(plugin, resourceId, kLMWindowOther, options)
    {}
};
class LMUIBaseControlbar : public LMUIBaseDockableDialog {
public:
    LMUIBaseControlbar(LMPluginRef plugin, int resourceId, const BasePanelCreationOptions& options)
        : LMUIBaseDockableDialog(plugin, resourceId, kLMWindowOther, options)
    {}
};
class LMUIBaseToolbar : public LMUIBaseDockableDialog {
public:
    LMUIBaseToolbar(LMPluginRef plugin, int resourceId, const BasePanelCreationOptions& options)
        : LMUIBaseDockableDialog(plugin, resourceId, kLMWindowOther, options)
    {}
};

// Touch-workspace containers, drawn with the touch themes.
class LMUITouchBaseContainer : public LMUIBaseDockableDialog {
public:
    static constexpr const char* kContainerTheme = "AT Touch Containers Theme";
    LMUITouchBaseContainer(LMPluginRef plugin, int resourceId, const BasePanelCreationOptions& options)
        : LMUIBaseDockableDialog(plugin, resourceId, kLMWindowOther, options)
    {
        GetRoot()->setSkin(kContainerTheme);
    }
};
class LMUITouchBasePanel : public LMUITouchBaseContainer {
public:
    static constexpr const char* kPanelTheme = "AT Touch Panel Theme";
    LMUITouchBasePanel(LMPluginRef plugin, int resourceId, const BasePanelCreationOptions& options)
        : LMUITouchBaseContainer(plugin, resourceId, options)
    {
        GetRoot()->setSkin(kPanelTheme);
    }
};
class LMUITouchToolOptionPanel : public LMUITouchBasePanel {
public:
    using LMUITouchBasePanel::LMUITouchBasePanel;
};
class LMUIBaseAppBarView : public LMUIBaseDockableDialog {
public:
    LMUIBaseAppBarView(LMPluginRef plugin, int resourceId, const BasePanelCreationOptions& options)
        : LMUIBaseDockableDialog(plugin, resourceId, kLMWindowOther, options)
    {}
};

// A group shown in the host's control panel.
class LMUIBaseControlPanelGroup : public LMUIBaseDockableDialog {
public:
    LMUIBaseControlPanelGroup(LMPluginRef plugin, int resourceId, const BasePanelCreationOptions& options)
        : LMUIBaseDockableDialog(plugin, resourceId, kLMWindowControlGroup, options)
    {}
};
