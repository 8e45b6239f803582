#include "DialogFixture.h"

#include "dialogs/ColorGroupOptionsDlg.h"
#include "dialogs/SpotColorOptionsDialog.h"
#include "lmsdk/LMDocumentSuite.h"
#include "toolkit/Controls.h"

using namespace lumarch::testing;

namespace {

using SpotColorOptions = DialogTest;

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
    EXPECT_EQ(VisibleDescription(root), "DescTextNone");
    tk::events::hover(root, "StandardRadioButton");
    EXPECT_EQ(VisibleDescription(root), "DescTextLab");
    tk::events::hover(root, "LegacyRadioButton");
    EXPECT_EQ(VisibleDescription(root), "DescTextCMYK");
    tk::events::hover(root, "okButton");
    EXPECT_EQ(VisibleDescription(root), "DescTextNone");
    tk::events::focus(root, "StandardRadioButton");
    EXPECT_EQ(VisibleDescription(root), "DescTextLab");
    Picture(root, "dialog-spot-color-options");
}

TEST_F(SpotColorOptions, ReportsARealChangeAndWritesNothing)
{
    lm::sDocument->SetSpotColorMode(kLMSpotColorLabValues);
    auto click = [](const char* id) { return lumarch::ui::WindowService::DialogStep{"click", id, "", {}, 0, -1}; };
    struct Case {
        const char* name;
        std::vector<lumarch::ui::WindowService::DialogStep> clicks;
        bool ok;
        bool lab;
        bool changed;
    } cases[] = {
        {"back to where it was", {click("LegacyRadioButton"), click("StandardRadioButton")}, true, true, false},
        {"cancelled", {click("LegacyRadioButton")}, false, false, false},
        {"a new choice", {click("LegacyRadioButton")}, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boost::intrusive_ptr<SpotColorOptionsDialog> d(new SpotColorOptionsDialog);
        EXPECT_EQ(d->InitialChoice(), 1);
        EXPECT_TRUE(d->GetRoot()->findAs<tk::UI_RadioButton>("StandardRadioButton")->isOn());
        windows.queueAnswer({c.clicks, {}, c.ok});
        EXPECT_EQ(d->Run(), c.lab);
        EXPECT_EQ(d->Changed(), c.changed);
        int32_t mode = -1;
        lm::sDocument->GetSpotColorMode(&mode);
        EXPECT_EQ(mode, kLMSpotColorLabValues) << "the dialog returns the choice; it writes nothing";
    }
}

using ColorGroupOptions = DialogTest;

TEST_F(ColorGroupOptions, NewGroupFromArtworkStartsFromTheRememberedChoices)
{
    FakePreferences::values()["Swatches/newGroupMakeGlobal"] = true;
    boost::intrusive_ptr<ColorGroupOptionsDlg> d(
        new ColorGroupOptionsDlg(ColorGroupOptionsDlg::Mode::NewGroup, "Color Group 1",
                                 ColorGroupOptionsDlg::CreateFrom::SelectedArtwork, true));
    auto& root = *d->GetRoot();
    EXPECT_EQ(root.nodeId(), "Palettor_NewColorGroupOptionsDialog");
    EXPECT_TRUE(root.find("CreateFromGroup")->isShown());
    EXPECT_TRUE(root.findAs<tk::UI_RadioButton>("SelectedArtworkRadioButton")->isOn());
    EXPECT_TRUE(root.find("GlobalColorGroupCheckbox")->isEnabled());
    EXPECT_TRUE(d->MakeGlobal());
    EXPECT_FALSE(d->IncludeTints());
    Picture(root, "dialog-new-color-group");

    tk::events::click(root, "SelectedSwatchesRadioButton");
    EXPECT_FALSE(root.find("GlobalColorGroupCheckbox")->isEnabled());
    EXPECT_FALSE(root.find("TintsColorGroupCheckbox")->isEnabled());
    tk::events::click(root, "SelectedArtworkRadioButton");
    tk::events::click(root, "TintsColorGroupCheckbox");
    d->GetDialog()->open();
    EXPECT_TRUE(d->GetDialog()->pressOK());
    EXPECT_EQ(d->Name(), "Color Group 1");
    EXPECT_TRUE(FakePreferences::values()["Swatches/newGroupIncludeTints"]);
}

TEST_F(ColorGroupOptions, WithoutArtOrForAnExistingGroupTheBlockIsHidden)
{
    for (auto mode : {ColorGroupOptionsDlg::Mode::NewGroup, ColorGroupOptionsDlg::Mode::ExistingGroup}) {
        boost::intrusive_ptr<ColorGroupOptionsDlg> d(
            new ColorGroupOptionsDlg(mode, "Brand", ColorGroupOptionsDlg::CreateFrom::SelectedArtwork,
                                     mode == ColorGroupOptionsDlg::Mode::ExistingGroup));
        EXPECT_FALSE(d->GetRoot()->find("CreateFromGroup")->isShown());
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
    tk::events::typeText(root, "ColorGroupNameTextEdit", "");
    EXPECT_TRUE(root.find("EmptyNameWarning")->isShown());
    EXPECT_EQ(root.find("EmptyNameWarning")->toolTip(),
              "$$$/Palettor/Errors/EmptyName=Please supply a name for the color group.");
    EXPECT_FALSE(d->GetDialog()->pressOK());
    EXPECT_TRUE(d->GetDialog()->isOpen());

    // The field takes 63 characters; a longer name set from outside is refused on OK.
    tk::events::typeText(root, "ColorGroupNameTextEdit", std::string(70, 'x'));
    EXPECT_EQ(d->GetCellString("cgNameString").size(), 63u);
    EXPECT_FALSE(root.find("EmptyNameWarning")->isShown());
    d->SetCellString("cgNameString", std::string(64, 'y'));
    EXPECT_FALSE(d->GetDialog()->pressOK());
    EXPECT_EQ(Alerts().back(), "That name is too long. Please enter a shorter name.");
    tk::events::typeText(root, "ColorGroupNameTextEdit", "Brand Blues");
    EXPECT_TRUE(d->GetDialog()->pressOK());
    EXPECT_EQ(d->Name(), "Brand Blues");
}

}  // namespace
