/*
 * Drives LMUIBaseDialog subclasses from UiTestHost through their cell sheet, injected key and
 * mouse events, and queued dialog.answer verbs. A headless RunModal takes the next queued answer,
 * writes its cells or runs its steps, presses its button, and records the outcome in the service's
 * modal log. A refused or disabled OK makes the run take the following answer, and an empty queue
 * ends the run as Cancel. The tests also pin derived and forced cells, number clamping and the
 * length limit of a text edit.
 */
#include "UiTestHost.h"
#include "toolkit/Events.h"
#include "toolkit/Render.h"

namespace {

using Dialogs = UiTestHost;

TEST_F(Dialogs, DerivedCellFollowsItsExpression)
{
    boost::intrusive_ptr<TestDialog> d(new TestDialog);
    // Each case sets the three input cells. The expected okEnabled is true only for a non-empty
    // name with mode 1 or with spot set, so Teal in mode 2 needs spot.
    struct Case {
        const char* name;
        double mode;
        bool spot;
        bool okEnabled;
    } cases[] = {
        {"", 1, false, false},   {"Teal", 1, false, true}, {"Teal", 2, false, false},
        {"Teal", 2, true, true}, {"", 2, true, false},
    };
    for (auto& c : cases) {
        {
            // The batch ends at the closing brace, and the derived cell and the button are read
            // only after that.
            LMUIAdamSheetBatch batch(*d);
            batch.SetCellString("name", c.name);
            batch.SetCellNumber("mode", c.mode);
            batch.SetCellBool("spot", c.spot);
        }
        SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode) + (c.spot ? " spot" : ""));
        EXPECT_EQ(d->GetCellBool("okEnabled"), c.okEnabled);
        EXPECT_EQ(d->GetRoot()->find("okButton")->isEnabled(), c.okEnabled) << "the OK button follows the cell";
    }
}

TEST_F(Dialogs, HeadlessRunTakesTheQueuedAnswer)
{
    boost::intrusive_ptr<TestDialog> d(new TestDialog);
    // Queued before the run. Mode 2 with spot set keeps OK enabled, so the press is accepted.
    verb("dialog.answer", R"({"cells": {"name": "Teal", "mode": 2, "spot": true}, "button": "ok"})");
    EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::OK);
    EXPECT_EQ(d->GetCellString("name"), "Teal");
    EXPECT_EQ(d->GetCellNumber("mode"), 2);
    // The popup follows the mode cell: mode 2 selects its second item, index 1.
    EXPECT_EQ(d->GetRoot()->findAs<tk::UI_Popup>("modePopup")->currentIndex(), 1);
    EXPECT_FALSE(service.find("TestNewSwatch")->shown) << "the dialog closes after its run";

    // Cancel calls OnCancel once and returns Cancel.
    verb("dialog.answer", R"({"button": "cancel"})");
    EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::Cancel);
    EXPECT_EQ(d->cancels, 1);

    // Nothing queued: the dialog is cancelled.
    EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::Cancel);
    // Each run appends one line to the modal log, headed by the dialog's identifier.
    EXPECT_EQ(service.modalLog().back(), "TestNewSwatch: unanswered");
}

TEST_F(Dialogs, RefusedOkKeepsTheDialogOpenForTheNextAnswer)
{
    boost::intrusive_ptr<TestDialog> d(new TestDialog);
    // Three answers for one run. Red is refused by OnOK. The empty name leaves OK disabled, so
    // OnOK is not called. Teal is accepted. Each refusal moves on to the next answer, so none are
    // left pending.
    verb("dialog.answer", R"({"cells": {"name": "Red"}, "button": "ok"})");
    verb("dialog.answer", R"({"cells": {"name": ""}, "button": "ok"})");
    verb("dialog.answer", R"({"cells": {"name": "Teal"}, "button": "ok"})");
    EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::OK);
    EXPECT_EQ(d->okAttempts, (std::vector<std::string>{"Red", "Teal"})) << "the disabled OK button is not pressed";
    EXPECT_EQ(d->GetCellString("name"), "Teal");
    EXPECT_EQ(service.modalLog().back(), "TestNewSwatch: ok-refused ok-disabled ok");
    EXPECT_EQ(service.pendingAnswers(), 0u);

    // Refused with nothing left queued: cancelled.
    verb("dialog.answer", R"({"cells": {"name": "Red"}, "button": "ok"})");
    // A refused OK with the queue empty ends the run as Cancel.
    EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::Cancel);

    // An answer naming a cell the dialog lacks is an error, and the dialog is cancelled.
    verb("dialog.answer", R"({"cells": {"colour": "red"}, "button": "ok"})");
    // The unknown cell fails the run with lmui::Error, and the dialog is closed rather than left
    // open.
    EXPECT_THROW(d->RunModal(), lmui::Error);
    EXPECT_FALSE(d->GetDialog()->isOpen());
    // A bad button name fails when the answer is queued, not when it is run.
    EXPECT_NE(verbError("dialog.answer", R"({"button": "maybe"})").find("\"ok\" or \"cancel\""), std::string::npos);
}

TEST_F(Dialogs, ReturnAndEscapeMapToOkAndCancel)
{
    boost::intrusive_ptr<TestDialog> d(new TestDialog);
    auto& root = *d->GetRoot();
    d->GetDialog()->open();
    // Direct events with the dialog opened by hand. The name is still empty, so OK is disabled and
    // Return is ignored.
    tk::events::pressKey(root, "nameEdit", "Return");
    EXPECT_TRUE(d->GetDialog()->isOpen()) << "Return does nothing while OK is disabled";
    tk::events::typeText(root, "nameEdit", "Teal");
    tk::events::click(root, "spotCheck");
    EXPECT_TRUE(d->GetCellBool("spot"));
    tk::events::typeText(root, "tintEdit", "150 %");
    // Typing 150 % into the tint edit stores 100, the top of its range. Text that is not a number
    // throws instead of changing the cell.
    EXPECT_EQ(d->GetCellNumber("tint"), 100) << "number edits clamp to their range";
    EXPECT_THROW(tk::events::typeText(root, "tintEdit", "lots"), tk::EventError);
    tk::events::pressKey(root, "nameEdit", "Return");
    // With a name typed, Return gives the OK response. Escape below gives Cancel even though OK is
    // enabled.
    EXPECT_EQ(d->GetDialog()->response(), tk::UI_Dialog::Response::OK);

    d->GetDialog()->open();
    tk::events::pressKey(root, "nameEdit", "Escape");
    EXPECT_EQ(d->GetDialog()->response(), tk::UI_Dialog::Response::Cancel);

    // The dialog's picture, for a person to look at.
    std::string out = std::string(LUMARCH_BINARY_DIR) + "/test-dialog.svg";
    verb("ui.svg", (R"({"panel": "TestNewSwatch", "out": ")" + out + "\"}").c_str());
}

class SpotDialog : public LMUIBaseDialog {
public:
    // Built from the TestSpotOptions layout under id 904; it overrides no handlers.
    SpotDialog() : LMUIBaseDialog(nullptr, 904, "TestSpotOptions", "$$$/Test/Spot/Title=Spot Color Options") {}
};

TEST_F(Dialogs, AForcedCellComesBackWhenTheForceLifts)
{
    boost::intrusive_ptr<SpotDialog> d(new SpotDialog);
    auto& root = *d->GetRoot();
    auto* modes = root.findAs<tk::UI_Popup>("modePopup");
    // Item 0 sets mode 1. Checking spot then forces mode to 3 and moves the popup to its second
    // item, while the sheet keeps 1 as the cell's own value.
    tk::events::choosePopupItem(root, "modePopup", 0);
    tk::events::click(root, "spotCheck");
    EXPECT_EQ(d->GetCellNumber("mode"), 3) << "a spot ink shows Lab";
    EXPECT_EQ(modes->currentIndex(), 1);
    EXPECT_TRUE(root.sheet()->isForced("mode"));
    EXPECT_EQ(tk::toNumber(root.sheet()->ownValue("mode")), 1) << "the user's choice stays underneath";

    // Unchecking spot lifts the force, so the stored 1 shows again and the popup returns to item
    // 0.
    tk::events::click(root, "spotCheck");
    EXPECT_FALSE(root.sheet()->isForced("mode"));
    EXPECT_EQ(d->GetCellNumber("mode"), 1) << "the user's choice comes back";
    EXPECT_EQ(modes->currentIndex(), 0);
}

TEST_F(Dialogs, AnswerStepsActOnControlsAsAUserWould)
{
    boost::intrusive_ptr<SpotDialog> d(new SpotDialog);
    auto& root = *d->GetRoot();
    std::vector<std::string> heard;
    root.findAs<tk::UI_TextEdit>("nameEdit")->onEdit([&](tk::UI_TextEdit& e, tk::UI_TextEdit::Change kind) {
        heard.push_back((kind == tk::UI_TextEdit::Change::Committed ? "commit " : "type ") + tk::toText(e.value()));
    });
    root.find("okButton")->onHover([&](tk::UI_Node&, bool on) { heard.push_back(on ? "hover ok" : "leave ok"); });
    // The steps run in order before the button is pressed. Only the name edit and the OK button
    // are hooked, so heard gets the typed text, one commit of Ink before the hover, and the hover
    // with no leave after it.
    verb("dialog.answer",
         R"({"steps": [{"do": "focus", "id": "nameEdit"}, {"do": "type", "id": "nameEdit", "text": "Ink"},
                                        {"do": "set", "id": "modePopup", "value": 1}, {"do": "click", "id": "spotCheck"},
                                        {"do": "focus", "id": "tintEdit"}, {"do": "hover", "id": "okButton"}],
                              "button": "ok"})");
    EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::OK);
    EXPECT_EQ(heard, (std::vector<std::string>{"type Ink", "commit Ink", "hover ok"}));
    EXPECT_TRUE(d->GetCellBool("spot")) << "the click ran the check box's change";
    EXPECT_EQ(d->GetCellNumber("mode"), 3) << "and the sheet's force followed";

    // An unknown id fails only when the run reaches that step. An unknown action is rejected when
    // queued, with a message that contains "type".
    verb("dialog.answer", R"({"steps": [{"do": "click", "id": "nowhere"}], "button": "ok"})");
    EXPECT_THROW(d->RunModal(), lmui::Error);
    EXPECT_NE(verbError("dialog.answer", R"({"steps": [{"do": "drag", "id": "x"}], "button": "ok"})").find("\"type\""),
              std::string::npos);
}

TEST_F(Dialogs, AFailedInvariantRefusesOk)
{
    boost::intrusive_ptr<SpotDialog> d(new SpotDialog);
    // A tint of 150 fails the sheet's invariant, so the first OK is refused and logged. The second
    // answer sets tint to 40 and OK is accepted.
    verb("dialog.answer", R"({"cells": {"name": "Ink", "tint": 150}, "button": "ok"})");
    verb("dialog.answer", R"({"cells": {"tint": 40}, "button": "ok"})");
    EXPECT_EQ(d->RunModal(), LMUIBaseDialog::Result::OK);
    EXPECT_EQ(service.modalLog().back(), "TestSpotOptions: ok-refused ok");
    EXPECT_EQ(d->GetCellNumber("tint"), 40);
}

TEST_F(Dialogs, ATextEditRefusesCharactersPastItsLength)
{
    boost::intrusive_ptr<SpotDialog> d(new SpotDialog);
    auto& root = *d->GetRoot();
    // The name edit holds 31 characters: 31 x's fit, and typing 32 keeps only the first 31.
    const std::string thirtyOne(31, 'x');
    tk::events::typeText(root, "nameEdit", thirtyOne);
    EXPECT_EQ(d->GetCellString("name"), thirtyOne);
    tk::events::typeText(root, "nameEdit", thirtyOne + "y");
    EXPECT_EQ(d->GetCellString("name"), thirtyOne) << "the 32nd character is refused";
    // Characters, not bytes: thirty accented letters and two more.
    std::string accented;
    // 30 é characters are 60 bytes in UTF-8. With "ab" added the text is 32 characters, and the
    // stored name stops after the a, at 31.
    for (int i = 0; i < 30; ++i) accented += "\u00e9";
    tk::events::typeText(root, "nameEdit", accented + "ab");
    EXPECT_EQ(d->GetCellString("name"), accented + "a");
}

}  // namespace
