/*
 * Shows a two-choice radio cluster for the host's spot-colour mode and one of three description
 * texts. Hover and focus on either button choose which description shows. Each cluster change
 * updates choice_, and Run reports the confirmed choice after the modal loop.
 */
#include "dialogs/SpotColorOptionsDialog.h"

#include "base/Error.h"
#include "lmsdk/LMDocumentSuite.h"
#include "lmsdk/LMErrors.h"
#include "swatches/suites/DocumentCalls.h"

namespace {
constexpr const char* kDescriptions[] = {"DescTextNone", "DescTextLab", "DescTextCMYK"};
}

SpotColorOptionsDialog::SpotColorOptionsDialog()
    : LMUIBaseDialog(lmui::GetContext().plugin, kResourceId, "SpotColorOptions", kTitle)
{
    const int32_t mode = lm::Document.GetSpotColorMode();
    // Process-values mode starts on Legacy (0); any other mode starts on Standard (1).
    initial_ = choice_ = mode == kLMSpotColorProcessValues ? 0 : 1;
    SetCellString("ChoiceCluster", choice_ ? "Standard" : "Legacy");
    auto& root = *GetRoot();
    for (const char* id : {"StandardRadioButton", "LegacyRadioButton"}) {
        auto* radio = root.find(id);
        // Hover is judged again on both buttons, so leaving one shows the empty description.
        radio->onHover([this](tk::UI_Node&, bool) { Hovered(); });
        radio->onFocus([this, id](tk::UI_Node&, bool focused) {
            if (focused)
                ShowDescription(std::string_view(id) == "StandardRadioButton" ? "DescTextLab" : "DescTextCMYK");
        });
        static_cast<tk::UI_ControlView*>(radio)->NotifyWhenChanged(
            [this](tk::UI_ControlView&) { choice_ = GetCellString("ChoiceCluster") != "Legacy" ? 1 : 0; });
    }
    ShowDescription("DescTextNone");
}

void SpotColorOptionsDialog::Hovered()
{
    auto& root = *GetRoot();
    if (root.find("StandardRadioButton")->isHovered()) ShowDescription("DescTextLab");
    else if (root.find("LegacyRadioButton")->isHovered()) ShowDescription("DescTextCMYK");
    else ShowDescription("DescTextNone");
}

void SpotColorOptionsDialog::ShowDescription(const char* id)
{
    // The three texts share one place: exactly one shows.
    for (const char* d : kDescriptions) GetRoot()->find(d)->setVisible(std::string_view(d) == id);
}

bool SpotColorOptionsDialog::Run()
{
    confirmed_ = RunModal() == Result::OK;
    // Cancel and a confirmed Legacy both give false; Changed tells a real switch apart from no
    // change.
    return confirmed_ && choice_ == 1;
}
