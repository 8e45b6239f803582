/*
 * Builds a modal dialog of the host's own from layout text and sheet text, then runs it through
 * the window service. The constructor parses the layout, insists that its root is a dialog, parses
 * the sheet, checks the layout's cells against it and attaches it, and the destructor detaches it
 * again. run registers the window, runs it modally and unregisters it before returning.
 */
#include "colors/HostDialog.h"

#include "lmsdk/LMErrors.h"
#include "toolkit/resources/Layout.h"
#include "toolkit/resources/ResourceError.h"

namespace lumarch::colors {

HostDialog::HostDialog(std::string identifier, std::string title, const char* layout, const char* sheet)
    : identifier_(std::move(identifier)), title_(std::move(title))
{
    tk::Layout parsed = tk::Layout::parse(layout, identifier_ + ".eve");
    dialog_ = boost::dynamic_pointer_cast<tk::UI_Dialog>(parsed.root);
    // A layout whose root is any other kind of node is rejected, reported at offset 0.
    if (!dialog_) throw tk::ResourceError(identifier_ + ".eve", 0, "not a dialog");
    tk::SheetPtr cells = tk::Sheet::parse(sheet, identifier_ + ".zod");
    parsed.checkCells(*cells);
    dialog_->UI_SetNodeID(identifier_);
    dialog_->setText(title_);
    dialog_->attachSheet(cells);
}

HostDialog::~HostDialog() { dialog_->attachSheet(nullptr); }

LMErr HostDialog::run(ui::WindowService& windows, bool* ok)
{
    *ok = false;
    LMWindowInfo info{};
    info.kind = kLMWindowDialog;
    info.identifier = identifier_.c_str();
    info.title = title_.c_str();
    info.rootNode = dialog_.get();
    LMWindowRef ref = nullptr;
    if (LMErr e = windows.registerWindow(nullptr, &info, &ref)) return e;
    int32_t result = kLMDialogCancel;
    LMErr err = windows.runModal(ref, &result);
    // Unregistering happens whatever runModal returned, so a failed run leaves no window
    // registered.
    windows.unregisterWindow(ref);
    *ok = err == kLMNoErr && result == kLMDialogOK;
    return err;
}

}  // namespace lumarch::colors
