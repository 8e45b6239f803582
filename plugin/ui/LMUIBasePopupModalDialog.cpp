/*
 * Builds a popup modal dialog from a panel resource, routes its flyout menu to the overridable
 * hooks, and detaches those routes on destruction.
 */
#include "ui/LMUIBasePopupModalDialog.h"

LMUIBasePopupModalDialog::LMUIBasePopupModalDialog(LMPluginRef plugin, int resourceId,
                                                   const PanelCreationOptions& options)
    : LMUIBaseDockableDialog(plugin, resourceId, kLMWindowPopupModal, options), flags_(options.creationFlags)
{
    InstallFlyoutMenu([this](tk::Menu& m) { UpdateFlyoutMenu(m); }, [this](int id) { HandleFlyoutItem(id); });
}

LMUIBasePopupModalDialog::~LMUIBasePopupModalDialog()
{
    // Both callbacks capture this, so they are cleared before the object goes away.
    if (auto menu = GetFlyoutMenu()) menu->aboutToOpen = nullptr, menu->chosen = nullptr;
}
