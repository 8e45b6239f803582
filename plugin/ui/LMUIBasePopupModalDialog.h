// A panel layout shown as a popup modal dialog under a control of the host's control panel,
// with the same flyout menu and creation flags as a dockable panel.
#pragma once

#include "ui/LMUIBaseDockableDialog.h"

class LMUIBasePopupModalDialog : public LMUIBaseDockableDialog {
public:
    static constexpr float kMaximumSize = 30000;

    LMUIBasePopupModalDialog(LMPluginRef plugin, int resourceId, const PanelCreationOptions& options);
    ~LMUIBasePopupModalDialog() override;

    tk::Menu* GetFlyoutMenu() const { return GetRoot()->flyoutMenu(); }
    uint32_t GetCreationFlags() const { return flags_; }

protected:
    virtual void UpdateFlyoutMenu(tk::Menu&) {}
    virtual void HandleFlyoutItem(int) {}

private:
    uint32_t flags_;
};
