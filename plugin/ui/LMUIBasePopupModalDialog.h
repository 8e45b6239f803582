// A panel layout shown as a popup modal dialog under a control of the host's control panel,
// with the same flyout menu and creation flags as a dockable panel.
#pragma once

#include "ui/LMUIBaseDockableDialog.h"

class LMUIBasePopupModalDialog : public LMUIFlyoutWindow {
public:
    static constexpr float kMaximumSize = 30000;

    LMUIBasePopupModalDialog(LMPluginRef plugin, int resourceId, const PanelCreationOptions& options)
        : LMUIFlyoutWindow(plugin, resourceId, kLMWindowPopupModal, options)
    {}
};
