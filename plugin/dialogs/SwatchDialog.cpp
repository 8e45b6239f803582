/*
 * Builds the shared swatch layout from one resource and wires both colour-model popups to
 * ColorModelChanged. Subclasses set the opening cells in a batch, then call AddConditionalItems.
 * They read the values back through the cell accessors.
 */
#include "dialogs/SwatchDialog.h"

#include "dialogs/DialogServices.h"
#include "toolkit/Controls.h"

using dialogs::ColorModel;

SwatchDialog::SwatchDialog(std::string identifier, std::string title)
    : LMUIBaseDialog(lmui::GetContext().plugin, kResourceId, std::move(identifier), std::move(title))
{
    editor_ = GetRoot()->findAs<tk::UI_ColorEditor>("ColorEditorIdentifier");
    // Every member dereferences editor_, so a layout without the editor is refused at
    // construction.
    if (!editor_) throw lmui::Error(0, "the swatch dialog has no colour editor");
    for (const char* id : {"ColorModelPopupIdentifier", "ColorModelPopupIdentifier2"})
        if (auto* popup = GetRoot()->findAs<tk::UI_Popup>(id))
            popup->NotifyWhenChanged([this](tk::UI_ControlView&) { ColorModelChanged(); });
}

void SwatchDialog::AddConditionalItems()
{
    if (GetCellBool("ShowMixedMode"))
        if (auto* type = GetRoot()->findAs<tk::UI_Popup>("ColorTypeIdentifier")) type->addItem(" ", -1.0);
    for (const char* id : {"ColorModelPopupIdentifier", "ColorModelPopupIdentifier2"}) {
        auto* popup = GetRoot()->findAs<tk::UI_Popup>(id);
        if (!popup) continue;
        if (GetCellBool("ShowBookColor")) {
            // A disabled separator (0) and Book Color (9) are appended; otherwise a blank item
            // (-1) stands for mixed models.
            popup->addItem("-", 0.0);
            popup->items().back().enabled = false;
            popup->addItem("$$$/Palettor/Str/BookColorMenuItem=Book Color", 9.0);
        } else if (GetCellBool("ShowMixedType")) {
            popup->addItem(" ", -1.0);
        }
    }
    // Reapplies the cells so a popup can select an item that was only just added.
    GetRoot()->refreshFromSheet();
    // The opening cells show and hide whole rows: the window takes the size they leave.
    GetRoot()->setRect({});
    GetRoot()->relayout();
}

void SwatchDialog::ColorModelChanged()
{
    auto model = dialogs::ModelOfPopupValue(ColorModelValue());
    // Values that map to no model or no editor mode leave the editor as it is.
    auto mode = model ? dialogs::EditorModeOf(*model) : std::nullopt;
    if (mode) dialogs::SwitchMode(*editor_, *mode);
}
