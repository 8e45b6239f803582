/*
 * Answers the editor's two questions with modal dialogs. Each Ask method fills a dialog from the
 * proposal and runs it. On OK it copies the dialog's values into a choice, and any other result
 * gives no choice. ThePrompts hands out one shared instance.
 */
#include "dialogs/DialogPrompts.h"

#include "dialogs/ColorGroupOptionsDlg.h"
#include "dialogs/NewSwatchDialog.h"

#include <boost/intrusive_ptr.hpp>

namespace dialogs {

std::optional<swatches::NewSwatchChoice>
DialogPrompts::AskNewSwatch(const LMColor& color, const std::string& proposedName, bool spot, bool global)
{
    // The intrusive pointer keeps the dialog alive through RunModal and releases it when the
    // method returns; spot maps to colour type 2, process to 1.
    boost::intrusive_ptr<NewSwatchDialog> dialog = new NewSwatchDialog(color, proposedName, spot ? 2 : 1, global);
    if (dialog->RunModal() != LMUIBaseDialog::Result::OK) return std::nullopt;
    swatches::NewSwatchChoice choice;
    choice.color = dialog->Color();
    choice.name = dialog->Name();
    choice.spot = dialog->ColorType() == 2;
    // A spot swatch always comes back global, whatever the Global box shows.
    choice.global = dialog->Global() || choice.spot;
    return choice;
}

std::optional<swatches::NewGroupChoice> DialogPrompts::AskNewColorGroup(const std::string& proposedName,
                                                                        bool fromArtwork, bool artSelected)
{
    using Dlg = ColorGroupOptionsDlg;
    // fromArtwork only picks the source the dialog starts on; the answer read back through From()
    // decides.
    boost::intrusive_ptr<Dlg> dialog =
        new Dlg(Dlg::Mode::NewGroup, proposedName,
                fromArtwork ? Dlg::CreateFrom::SelectedArtwork : Dlg::CreateFrom::SelectedSwatches, artSelected);
    if (dialog->RunModal() != LMUIBaseDialog::Result::OK) return std::nullopt;
    swatches::NewGroupChoice choice;
    choice.name = dialog->Name();
    choice.fromArtwork = dialog->From() == Dlg::CreateFrom::SelectedArtwork;
    choice.makeGlobal = dialog->MakeGlobal();
    choice.includeTints = dialog->IncludeTints();
    return choice;
}

DialogPrompts& ThePrompts()
{
    // Built on the first call and returned as the same object on every later call.
    static DialogPrompts prompts;
    return prompts;
}

}  // namespace dialogs
