/*
 * Puts a dialog layout into a dockable window. The options keep it out of the Window menu and size
 * it to its layout. The constructor routes the dialog's OK, cancel and close callbacks to virtual
 * hooks, and RunModal asks the host's window suite to run the window.
 */
#include "ui/LMUIBaseDialog.h"

#include "ui/LMUIContext.h"

BasePanelCreationOptions LMUIBaseDialog::DialogOptions(std::string identifier, std::string title)
{
    BasePanelCreationOptions o;
    o.wantsWindowMenuItem = false;
    o.identifier = std::move(identifier);
    o.title = std::move(title);
    // Zero width and height make the base class take the layout's own size.
    o.width = 0;
    o.height = 0;
    return o;
}

LMUIBaseDialog::LMUIBaseDialog(LMPluginRef plugin, int resourceId, std::string identifier, std::string title,
                               int32_t windowKind)
    : LMUIBaseDockableDialog(plugin, resourceId, windowKind, DialogOptions(std::move(identifier), std::move(title)))
{
    auto dialog = dynamic_cast<tk::UI_Dialog*>(GetRoot());
    // Only a tk::UI_Dialog root carries the handlers set below, so any other root is refused.
    if (!dialog) throw lmui::Error(0, "layout " + std::to_string(resourceId) + " is not a dialog");
    dialog->okHandler = [this](tk::UI_Dialog&) { return OnOK(); };
    dialog->cancelHandler = [this](tk::UI_Dialog&) { OnCancel(); };
    dialog->postClose = [this](tk::UI_Dialog&, tk::UI_Dialog::Response r) {
        OnClosed(r == tk::UI_Dialog::Response::OK ? Result::OK : Result::Cancel);
    };
}

LMUIBaseDialog::~LMUIBaseDialog()
{
    auto dialog = GetDialog();
    // The handlers capture this, so they are cleared before the object goes away.
    dialog->okHandler = nullptr;
    dialog->cancelHandler = nullptr;
    dialog->postClose = nullptr;
}

LMUIBaseDialog::Result LMUIBaseDialog::RunModal()
{
    int32_t result = kLMDialogCancel;
    LMErr err = Windows().RunModal(GetWindow(), &result);
    if (err != kLMNoErr) throw lmui::Error(err, "running the dialog failed");
    // Only the host's OK result counts as OK; any other value, including kLMDialogCancel left in
    // place, gives Cancel.
    return result == kLMDialogOK ? Result::OK : Result::Cancel;
}
