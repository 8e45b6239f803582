/*
 * Tests the spot-colour options dialog and the colour-group options dialog on the DialogTest
 * fixture. For spot colours, the description panel follows the pointer and the keyboard focus, and
 * OK calls the document only when the chosen mode differs from the current one; the test proves
 * this with a fault armed on SetSpotColorMode that the dialog must leave unused. For colour
 * groups, the tests cover which controls show and are enabled for each mode and source, the use of
 * FakePreferences to remember choices, and the refusal of empty and overlong names on OK.
 */
#include "DialogFixture.h"

#include "dialogs/ColorGroupOptionsDlg.h"
#include "dialogs/SpotColorOptionsDialog.h"
#include "lmsdk/LMDocumentSuite.h"
#include "toolkit/Controls.h"

using namespace lumarch::testing;

namespace {

using SpotColorOptions = DialogTest;

// Joins the ids of the description texts that are shown, so "" means none is shown and two ids in
// one string mean two are shown at once.
std::string VisibleDescription(tk::UI_Node& root)
{
    std::string shown;
    for (const char* id : {"DescTextNone", "DescTextLab", "DescTextCMYK"})
        if (root.find(id)->isShown()) shown += id;
    return shown;
}

TEST_F(SpotColorOptions, TheDescriptionFollowsThePointerAndTheFocus)
{
    boost::intrusive_ptr<SpotColorOptionsDialog> d(new SpotColorOptionsDialog);
    auto& root = *d->GetRoot();
    // Before any hover or focus, only the neutral description is shown.
    EXPECT_EQ(VisibleDescription(root), "DescTextNone");
    tk::events::hover(root, "StandardRadioButton");
    EXPECT_EQ(VisibleDescription(root), "DescTextLab");
    tk::events::hover(root, "LegacyRadioButton");
    EXPECT_EQ(VisibleDescription(root), "DescTextCMYK");
    // Hovering a control that has no description goes back to the neutral text.
    tk::events::hover(root, "okButton");
    EXPECT_EQ(VisibleDescription(root), "DescTextNone");
    tk::events::focus(root, "StandardRadioButton");
    EXPECT_EQ(VisibleDescription(root), "DescTextLab");
    Picture(root, "dialog-spot-color-options");
}

TEST_F(SpotColorOptions, OnlyARealChangeIsApplied)
{
    lm::sDocument->SetSpotColorMode(kLMSpotColorLabValues);
    // The fault returns this distinctive code from SetSpotColorMode; if the dialog had called it,
    // the test's own call at the end would not get kMarker back.
    constexpr LMErr kMarker = 12345;
    lumarch::host::Host::instance().faults().add("Document.SetSpotColorMode", 1, kMarker);
    {
        boost::intrusive_ptr<SpotColorOptionsDialog> d(new SpotColorOptionsDialog);
        // With the document in Lab-values mode the dialog starts on choice 1, the Standard button.
        EXPECT_EQ(d->InitialChoice(), 1);
        EXPECT_TRUE(d->GetRoot()->findAs<tk::UI_RadioButton>("StandardRadioButton")->isOn());
        d->GetDialog()->open();
        // Going to Legacy and back leaves the choice where it started, so OK has nothing to apply.
        tk::events::click(*d->GetRoot(), "LegacyRadioButton");
        tk::events::click(*d->GetRoot(), "StandardRadioButton");
        EXPECT_TRUE(d->GetDialog()->pressOK());
    }
    EXPECT_EQ(lm::sDocument->SetSpotColorMode(kLMSpotColorLabValues), kMarker) << "the dialog made no call";

    boost::intrusive_ptr<SpotColorOptionsDialog> d(new SpotColorOptionsDialog);
    d->GetDialog()->open();
    tk::events::click(*d->GetRoot(), "LegacyRadioButton");
    // Cancel after a change leaves the document's mode as it was.
    d->GetDialog()->pressCancel();
    int32_t mode = -1;
    lm::sDocument->GetSpotColorMode(&mode);
    EXPECT_EQ(mode, kLMSpotColorLabValues) << "Cancel applies nothing";

    // The same dialog opens again with the Legacy choice made before Cancel, so OK now switches
    // the document to process values.
    d->GetDialog()->open();
    EXPECT_TRUE(d->GetDialog()->pressOK());
    lm::sDocument->GetSpotColorMode(&mode);
    EXPECT_EQ(mode, kLMSpotColorProcessValues);
}

using ColorGroupOptions = DialogTest;

TEST_F(ColorGroupOptions, NewGroupFromArtworkStartsFromTheRememberedChoices)
{
    // A stored true for newGroupMakeGlobal is expected to show up in MakeGlobal.
    FakePreferences::values()["Swatches/newGroupMakeGlobal"] = true;
    boost::intrusive_ptr<ColorGroupOptionsDlg> d(
        new ColorGroupOptionsDlg(ColorGroupOptionsDlg::Mode::NewGroup, "Color Group 1",
                                 ColorGroupOptionsDlg::CreateFrom::SelectedArtwork, true));
    auto& root = *d->GetRoot();
    EXPECT_EQ(root.nodeId(), "Palettor_NewColorGroupOptionsDialog");
    EXPECT_TRUE(root.find("CreateFromGroup")->isShown());
    EXPECT_TRUE(root.findAs<tk::UI_RadioButton>("SelectedArtworkRadioButton")->isOn());
    EXPECT_TRUE(root.find("GlobalColorGroupCheckbox")->isEnabled());
    // MakeGlobal comes from the stored preference; tints has no stored value and reads false.
    EXPECT_TRUE(d->MakeGlobal());
    EXPECT_FALSE(d->IncludeTints());
    Picture(root, "dialog-new-color-group");

    // Selecting swatches as the source disables both the global and the tints checkboxes.
    tk::events::click(root, "SelectedSwatchesRadioButton");
    EXPECT_FALSE(root.find("GlobalColorGroupCheckbox")->isEnabled());
    EXPECT_FALSE(root.find("TintsColorGroupCheckbox")->isEnabled());
    tk::events::click(root, "SelectedArtworkRadioButton");
    // Switches back to artwork so the tints checkbox is enabled again; the click turns tints on,
    // and OK stores the new value.
    tk::events::click(root, "TintsColorGroupCheckbox");
    d->GetDialog()->open();
    EXPECT_TRUE(d->GetDialog()->pressOK());
    EXPECT_EQ(d->Name(), "Color Group 1");
    EXPECT_TRUE(FakePreferences::values()["Swatches/newGroupIncludeTints"]);
}

TEST_F(ColorGroupOptions, WithoutArtOrForAnExistingGroupTheBlockIsHidden)
{
    // For both modes the last argument matches the mode, so each case hides the create-from block.
    for (auto mode : {ColorGroupOptionsDlg::Mode::NewGroup, ColorGroupOptionsDlg::Mode::ExistingGroup}) {
        boost::intrusive_ptr<ColorGroupOptionsDlg> d(
            new ColorGroupOptionsDlg(mode, "Brand", ColorGroupOptionsDlg::CreateFrom::SelectedArtwork,
                                     mode == ColorGroupOptionsDlg::Mode::ExistingGroup));
        EXPECT_FALSE(d->GetRoot()->find("CreateFromGroup")->isShown());
        // With the block hidden, From reports SelectedSwatches even though SelectedArtwork was
        // passed in.
        EXPECT_EQ(d->From(), ColorGroupOptionsDlg::CreateFrom::SelectedSwatches);
    }
}

TEST_F(ColorGroupOptions, AnEmptyNameWarnsAndALongOneIsRefused)
{
    boost::intrusive_ptr<ColorGroupOptionsDlg> d(new ColorGroupOptionsDlg(
        ColorGroupOptionsDlg::Mode::ExistingGroup, "Brand", ColorGroupOptionsDlg::CreateFrom::SelectedSwatches, false));
    auto& root = *d->GetRoot();
    EXPECT_EQ(root.nodeId(), "Palettor_ColorGroupOptionsDialog");
    d->GetDialog()->open();
    // An empty name shows the warning, OK is refused and the dialog stays open.
    tk::events::typeText(root, "ColorGroupNameTextEdit", "");
    EXPECT_TRUE(root.find("EmptyNameWarning")->isShown());
    EXPECT_EQ(root.find("EmptyNameWarning")->toolTip(),
              "$$$/Palettor/Errors/EmptyName=Please supply a name for the color group.");
    EXPECT_FALSE(d->GetDialog()->pressOK());
    EXPECT_TRUE(d->GetDialog()->isOpen());

    // The field takes 63 characters; a longer name set from outside is refused on OK.
    tk::events::typeText(root, "ColorGroupNameTextEdit", std::string(70, 'x'));
    // Of the 70 typed characters, the field keeps 63.
    EXPECT_EQ(d->GetCellString("cgNameString").size(), 63u);
    EXPECT_FALSE(root.find("EmptyNameWarning")->isShown());
    // Writing the cell directly skips the field's limit, so this 64-character name gets as far as
    // OK, which refuses it with an alert.
    d->SetCellString("cgNameString", std::string(64, 'y'));
    EXPECT_FALSE(d->GetDialog()->pressOK());
    EXPECT_EQ(Alerts().back(), "That name is too long. Please enter a shorter name.");
    // Once a valid name is typed, OK closes the dialog and Name returns the typed text.
    tk::events::typeText(root, "ColorGroupNameTextEdit", "Brand Blues");
    EXPECT_TRUE(d->GetDialog()->pressOK());
    EXPECT_EQ(d->Name(), "Brand Blues");
}

}  // namespace
