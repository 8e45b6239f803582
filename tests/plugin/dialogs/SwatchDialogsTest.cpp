/*
 * Tests the new-swatch and swatch-options dialogs on the DialogTest fixture. The new-swatch tests
 * cover an automatic name that follows the colour until the user types one, names refused with an
 * alert while the dialog stays open, spot type forcing global, and a library row driven by
 * FakeLibraries and FakePreferences. The swatch-options tests use Begin to open the transaction
 * the dialog edits. They cover mixed selections, applying name, type and colour, rolling back
 * after a failing host call, a preview undone by Escape, plate names refused for spot, locked book
 * colours, and keeping any attribute the user did not change.
 */
#include "DialogFixture.h"

#include "dialogs/NewSwatchDialog.h"
#include "dialogs/SwatchOptionsDialog.h"
#include "toolkit/Controls.h"

using namespace lumarch::testing;

namespace {

// The alert texts that each refusal must log, compared word for word.
constexpr const char* kInvalid = "Invalid name. Please choose another.";
constexpr const char* kReserved =
    "That name cannot be used for a spot color because it is reserved for process plates. Please choose another name.";
constexpr const char* kInUse = "This name already exists. Please enter another name.";

using NewSwatch = DialogTest;

TEST_F(NewSwatch, TheNameFollowsTheColourUntilTheUserTypesOne)
{
    boost::intrusive_ptr<NewSwatchDialog> d(new NewSwatchDialog(Rgb(1, 0, 0), "R=255 G=0 B=0"));
    auto& root = *d->GetRoot();
    d->GetDialog()->open();
    // An RGB colour opens with ColorModelValue 4.
    EXPECT_EQ(d->ColorModelValue(), 4) << "an RGB colour opens in RGB";
    tk::events::setValue(root, "ColorEditorIdentifier", std::string("0 0.5 1"));
    // Components 0, 0.5 and 1 give R=0, G=128 and B=255, because 0.5 × 255 = 127.5 rounds to 128.
    EXPECT_EQ(d->Name(), "R=0 G=128 B=255");

    // Switching the mode converts the colour and keeps the automatic name.
    tk::events::choosePopupItem(root, "ColorModelPopupIdentifier", 3);
    // In CMYK mode the editor has four components.
    EXPECT_EQ(d->Editor().mode(), tk::UI_ColorEditor::Mode::CMYK);
    EXPECT_EQ(d->Editor().components().size(), 4u);

    tk::events::typeText(root, "SwatchNameIdentifier", "Sky");
    tk::events::setValue(root, "ColorEditorIdentifier", std::string("0.2 0.2 0.2 0"));
    // After a name is typed, colour edits no longer rename the swatch.
    EXPECT_EQ(d->Name(), "Sky") << "a typed name stays";
    // Return in the name field confirms the dialog like OK and closes it.
    tk::events::pressKey(root, "SwatchNameIdentifier", "Return");
    EXPECT_FALSE(d->GetDialog()->isOpen());
    // The colour comes back as four-colour because the editor is in CMYK mode.
    EXPECT_EQ(d->Color().kind, kLMFourColor);
    EXPECT_TRUE(d->ColorChanged());
}

TEST_F(NewSwatch, RefusedNamesKeepTheDialogOpenWithTheirMessage)
{
    // "Teal" is added so the in-use cases below clash with an existing name.
    AddSwatch("Teal", Rgb(0, 0.5, 0.5));
    boost::intrusive_ptr<NewSwatchDialog> d(new NewSwatchDialog(Rgb(0, 0, 1), "R=0 G=0 B=255"));
    auto& root = *d->GetRoot();
    d->GetDialog()->open();
    struct Case {
        const char* name;
        // 1-based colour type: 1 is process, 2 is spot; the popup index is type - 1.
        int type;
        const char* message;
    } cases[] = {
        {"[Ocean]", 1, kInvalid}, {"Ocean]", 1, kInvalid}, {"[Ocean", 1, kInvalid},
        {"Cyan", 2, kReserved},   {"Teal", 1, kInUse},     {"Teal", 2, kInUse},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        tk::events::typeText(root, "SwatchNameIdentifier", c.name);
        tk::events::choosePopupItem(root, "ColorTypeIdentifier", c.type - 1);
        // Each case must add exactly one alert and leave the dialog open.
        size_t before = m.alerts.log().size();
        tk::events::pressKey(root, "SwatchNameIdentifier", "Return");
        EXPECT_TRUE(d->GetDialog()->isOpen());
        ASSERT_EQ(m.alerts.log().size(), before + 1);
        EXPECT_EQ(m.alerts.log().back().text, c.message);
    }
    // A process colour may be called after a plate; then a good name closes the dialog.
    tk::events::choosePopupItem(root, "ColorTypeIdentifier", 0);
    tk::events::typeText(root, "SwatchNameIdentifier", "Cyan");
    tk::events::pressKey(root, "SwatchNameIdentifier", "Return");
    // As a process colour, "Cyan" is accepted and the dialog closes.
    EXPECT_FALSE(d->GetDialog()->isOpen());
    EXPECT_EQ(d->Name(), "Cyan");
}

TEST_F(NewSwatch, AnAutomaticNameInUseIsMadeUnique)
{
    // The automatic name is already taken, so OK must choose another name without raising an
    // alert.
    AddSwatch("R=255 G=0 B=0", Rgb(1, 0, 0));
    boost::intrusive_ptr<NewSwatchDialog> d(new NewSwatchDialog(Rgb(1, 0, 0), "R=255 G=0 B=0"));
    d->GetDialog()->open();
    EXPECT_TRUE(d->GetDialog()->pressOK());
    EXPECT_NE(d->Name(), "R=255 G=0 B=0");
    // rfind with position 0 tests whether the new name begins with the old automatic name.
    EXPECT_EQ(d->Name().rfind("R=255 G=0 B=0", 0), 0u) << d->Name();
    EXPECT_TRUE(m.alerts.log().empty());
}

TEST_F(NewSwatch, SpotForcesGlobalAndProcessGivesItBack)
{
    boost::intrusive_ptr<NewSwatchDialog> d(new NewSwatchDialog(Rgb(1, 0, 0), "Red"));
    auto& root = *d->GetRoot();
    auto* global = root.find("GlobalCheckboxIdentifier");
    EXPECT_FALSE(d->Global());
    // Popup index 1 selects spot, which turns global on and disables the checkbox.
    tk::events::choosePopupItem(root, "ColorTypeIdentifier", 1);
    EXPECT_TRUE(d->Global()) << "spot colours are global";
    EXPECT_FALSE(global->isEnabled());
    // The event helper throws tk::EventError when asked to click a disabled control.
    EXPECT_THROW(tk::events::click(root, "GlobalCheckboxIdentifier"), tk::EventError);
    // Returning to process restores the unchecked value that was there before spot.
    tk::events::choosePopupItem(root, "ColorTypeIdentifier", 0);
    EXPECT_FALSE(d->Global()) << "the user's own value comes back";
    EXPECT_TRUE(global->isEnabled());
}

TEST_F(NewSwatch, TheLibraryRowFollowsTheChosenLibrary)
{
    // The read-only library is current, and the stored preference asks to add to the library.
    FakeLibraries::current() = 1;  // the read-only one
    FakePreferences::values()["Swatches/AddToNBLibraryCheckBox"] = true;
    boost::intrusive_ptr<NewSwatchDialog> d(new NewSwatchDialog(Rgb(1, 0, 0), "R=255 G=0 B=0"));
    auto& root = *d->GetRoot();
    auto* popup = root.findAs<tk::UI_Popup>("LibraryNamesPopup");
    // Shows one item per library, the read-only one with a suffix, and a last item that creates a
    // new library.
    ASSERT_EQ(popup->items().size(), 3u);
    EXPECT_EQ(tk::displayText(popup->items()[1].text), "Shared Team (Read Only)");
    EXPECT_EQ(tk::displayText(popup->items()[2].text), "Create New Library...");
    auto* check = root.find("AddToLibraryCB");
    // While the read-only library is chosen, the checkbox is disabled and its tooltip names that
    // library.
    EXPECT_FALSE(check->isEnabled());
    EXPECT_EQ(check->toolTip(), "Shared Team is a Read-Only Library. Choose another Library to enable this option.");

    tk::events::choosePopupItem(root, "LibraryNamesPopup", 0);
    EXPECT_TRUE(check->isEnabled());
    EXPECT_TRUE(check->toolTip().empty());
    // Two clicks leave the checkbox on, as the stored preference had it.
    tk::events::click(root, "AddToLibraryCB");  // off
    tk::events::click(root, "AddToLibraryCB");  // on again
    d->GetDialog()->open();
    EXPECT_TRUE(d->GetDialog()->pressOK());
    EXPECT_TRUE(d->AddedToLibrary());
    // FakeLibraries::add writes to the current library, so Brand receiving the name shows that
    // choosing item 0 made Brand current.
    EXPECT_EQ(FakeLibraries::all()[0].colors, std::vector<std::string>{"R=255 G=0 B=0"});
    EXPECT_TRUE(FakePreferences::values()["Swatches/AddToNBLibraryCheckBox"]);
    d.reset();

    // "Create New Library..." makes one and adds there.
    boost::intrusive_ptr<NewSwatchDialog> again(new NewSwatchDialog(Rgb(0, 1, 0), "Green"));
    // Item 2 creates a library; FakeLibraries::create appends "Library 3" at index 2 and makes it
    // current, and "Green" is added there.
    tk::events::choosePopupItem(*again->GetRoot(), "LibraryNamesPopup", 2);
    again->GetDialog()->open();
    EXPECT_TRUE(again->GetDialog()->pressOK());
    ASSERT_EQ(FakeLibraries::all().size(), 3u);
    EXPECT_EQ(FakeLibraries::all()[2].colors, std::vector<std::string>{"Green"});
    Picture(*again->GetRoot(), "dialog-new-swatch");
}

using SwatchOptions = DialogTest;

TEST_F(SwatchOptions, MixedTypesOpenWithTheBlankItem)
{
    // An RGB process swatch and a spot custom swatch share neither type nor colour mode.
    AddSwatch("Red", Rgb(1, 0, 0));
    AddSwatch("Ink", Custom("Ink", kLMCustomFourColor, kLMCustomSpotColor, {0, 1, 1, 0}));
    boost::intrusive_ptr<SwatchOptionsDialog> d(new SwatchOptionsDialog({Swatch("Red"), Swatch("Ink")}));
    auto& root = *d->GetRoot();
    // The blank third item (index 2) stands for the mixed type, and ColorType reports -1.
    EXPECT_EQ(d->ColorType(), -1);
    auto* type = root.findAs<tk::UI_Popup>("ColorTypeIdentifier");
    ASSERT_EQ(type->items().size(), 3u);
    EXPECT_EQ(type->currentIndex(), 2);
    EXPECT_EQ(d->ColorModelValue(), -1) << "an RGB and a CMYK swatch have no common mode";
    // With several swatches the name field and the colour editor are hidden, and the second
    // colour-mode popup is shown.
    EXPECT_FALSE(root.find("SwatchNameIdentifier")->isShown());
    EXPECT_TRUE(root.find("ColorModelPopupIdentifier2")->isShown());
    EXPECT_FALSE(root.find("ColorEditorGroupIdentifier")->isShown());
    EXPECT_TRUE(root.find("PreviewCheckbox")->isShown());
    Picture(root, "dialog-swatch-options-several");
}

TEST_F(SwatchOptions, AppliesNameTypeAndColourAndRemembersHsb)
{
    AddSwatch("Red", Rgb(1, 0, 0));
    // Opens the transaction that the dialog's changes go into.
    Begin();
    boost::intrusive_ptr<SwatchOptionsDialog> d(new SwatchOptionsDialog({Swatch("Red")}));
    auto& root = *d->GetRoot();
    d->GetDialog()->open();
    tk::events::choosePopupItem(root, "ColorModelPopupIdentifier", 2);  // HSB
    EXPECT_EQ(d->Editor().mode(), tk::UI_ColorEditor::Mode::HSB);
    tk::events::typeText(root, "SwatchNameIdentifier", "Warm Red");
    // Type index 1 is spot, which turns the RGB swatch into a custom colour.
    tk::events::choosePopupItem(root, "ColorTypeIdentifier", 1);
    tk::events::pressKey(root, "SwatchNameIdentifier", "Return");
    // If the dialog stays open, the failure message shows the latest alert.
    ASSERT_FALSE(d->GetDialog()->isOpen()) << (m.alerts.log().empty() ? "" : m.alerts.log().back().text);
    LMColor c{};
    lm::sSwatchList->GetSwatchColor(Swatch("Warm Red"), &c);
    EXPECT_EQ(c.kind, kLMCustomColor);
    d.reset();

    // The same document opens the RGB swatch in HSB again.
    AddSwatch("Blue", Rgb(0, 0, 1));
    boost::intrusive_ptr<SwatchOptionsDialog> again(new SwatchOptionsDialog({Swatch("Blue")}));
    // A later RGB swatch in the same document opens in HSB, the mode chosen last time, shown as
    // ColorModelValue 5.
    EXPECT_EQ(again->ColorModelValue(), 5);
    EXPECT_EQ(again->Editor().mode(), tk::UI_ColorEditor::Mode::HSB);
    Picture(*again->GetRoot(), "dialog-swatch-options");
}

TEST_F(SwatchOptions, AFailingHostCallLeavesTheSwatchAsItWas)
{
    AddSwatch("Red", Rgb(1, 0, 0));
    // The transaction is the point the failed OK rolls back to.
    Begin();
    boost::intrusive_ptr<SwatchOptionsDialog> d(new SwatchOptionsDialog({Swatch("Red")}));
    auto& root = *d->GetRoot();
    d->GetDialog()->open();
    tk::events::typeText(root, "SwatchNameIdentifier", "Renamed");
    tk::events::setValue(root, "ColorEditorIdentifier", std::string("0 1 0"));
    // Fails the next SetSwatchColor call, after the rename has already been made in the dialog.
    lumarch::host::Host::instance().faults().add("SwatchList.SetSwatchColor", 1, kLMCantHappenErr);
    EXPECT_FALSE(d->GetDialog()->pressOK());
    EXPECT_TRUE(d->GetDialog()->isOpen());
    EXPECT_EQ(Alerts().back(), "Unknown swatch error!");
    // The rename is undone together with the colour, so "Red" exists and "Renamed" does not.
    EXPECT_NE(Swatch("Red"), nullptr) << "the name was rolled back with the colour";
    EXPECT_EQ(Swatch("Renamed"), nullptr);
    LMColor c{};
    lm::sSwatchList->GetSwatchColor(Swatch("Red"), &c);
    // The colour is still the original RGB red.
    EXPECT_EQ(c.kind, kLMThreeColor);
    EXPECT_EQ(c.c.rgb.red, 1);

    // Then the same values apply.
    EXPECT_TRUE(d->GetDialog()->pressOK());
    // The fault was used up, so the same values now apply and the rename sticks.
    EXPECT_NE(Swatch("Renamed"), nullptr);
}

TEST_F(SwatchOptions, PreviewAppliesAndCancelTakesItBack)
{
    AddSwatch("Red", Rgb(1, 0, 0));
    AddSwatch("Teal", Rgb(0, 0.5, 0.5));
    Begin();
    boost::intrusive_ptr<SwatchOptionsDialog> d(new SwatchOptionsDialog({Swatch("Red")}));
    auto& root = *d->GetRoot();
    d->GetDialog()->open();
    // With preview on, typing renames the swatch in the document at once.
    tk::events::click(root, "PreviewCheckbox");
    tk::events::typeText(root, "SwatchNameIdentifier", "Scarlet");
    EXPECT_NE(Swatch("Scarlet"), nullptr) << "the preview shows the change";
    // Escape cancels, and the preview's rename is undone.
    tk::events::pressKey(root, "SwatchNameIdentifier", "Escape");
    EXPECT_EQ(Swatch("Scarlet"), nullptr);
    EXPECT_NE(Swatch("Red"), nullptr);
}

TEST_F(SwatchOptions, SpotNamesReservedForPlatesAreRefused)
{
    // "Cyan" and "Black" are both process-plate names.
    AddSwatch("Cyan", Rgb(0, 1, 1));
    AddSwatch("Black", Rgb(0, 0, 0));
    Begin();
    boost::intrusive_ptr<SwatchOptionsDialog> one(new SwatchOptionsDialog({Swatch("Cyan")}));
    one->GetDialog()->open();
    tk::events::choosePopupItem(*one->GetRoot(), "ColorTypeIdentifier", 1);
    EXPECT_FALSE(one->GetDialog()->pressOK());
    // For one swatch, choosing spot on a plate name is refused with the single-swatch message.
    EXPECT_EQ(Alerts().back(), kReserved);
    one.reset();

    boost::intrusive_ptr<SwatchOptionsDialog> two(new SwatchOptionsDialog({Swatch("Cyan"), Swatch("Black")}));
    two->GetDialog()->open();
    tk::events::choosePopupItem(*two->GetRoot(), "ColorTypeIdentifier", 1);
    EXPECT_FALSE(two->GetDialog()->pressOK());
    // For several swatches a different message is shown, and no swatch is converted.
    EXPECT_EQ(Alerts().back(), "The selected swatches cannot be converted to spot colors because one of them has a "
                               "name which is reserved for process plates.");
    LMColor c{};
    lm::sSwatchList->GetSwatchColor(Swatch("Cyan"), &c);
    EXPECT_EQ(c.kind, kLMThreeColor) << "nothing was converted";
}

TEST_F(SwatchOptions, ABookColourKeepsItsNameAndIsSpot)
{
    // A spot Lab custom colour whose name matches the swatch's name.
    AddSwatch("Book 101", Custom("Book 101", kLMCustomLabColor, kLMCustomSpotColor, {50, 20, -30}));
    boost::intrusive_ptr<SwatchOptionsDialog> d(new SwatchOptionsDialog({Swatch("Book 101")}));
    auto& root = *d->GetRoot();
    // It opens with model 9 and type 2, and the name and type controls are disabled.
    EXPECT_EQ(d->ColorModelValue(), 9);
    EXPECT_EQ(d->ColorType(), 2);
    EXPECT_FALSE(root.find("SwatchNameIdentifier")->isEnabled());
    EXPECT_FALSE(root.find("ColorTypeIdentifier")->isEnabled());
    EXPECT_EQ(d->Name(), "Book 101");
}

// OK applies only what the user changed: a gradient stays a gradient, a tint keeps its ink
// and strength without renaming the ink, and swatches of two kinds each keep their own.
TEST_F(SwatchOptions, WhatTheUserLeavesAloneIsKept)
{
    AddSwatch("Fade", NewGradient("Fade"));
    const LMColor ink = Custom("Gold Ink", kLMCustomFourColor, kLMCustomSpotColor, {0, 0.2, 0.9, 0.1});
    AddSwatch("Gold Ink", ink);
    // The tint shares the ink's custom colour and sets its strength to 0.25.
    LMColor tint = ink;
    tint.c.c.tint = 0.25;
    AddSwatch("Gold 75", tint);
    AddSwatch("Brand", Custom("Brand", kLMCustomThreeColor, 0, {0.1, 0.2, 0.3}));
    AddSwatch("Plain", Rgb(0.5, 0.5, 0.5));
    auto colorOf = [&](const char* name) {
        LMColor c{};
        EXPECT_EQ(lm::sSwatchList->GetSwatchColor(Swatch(name), &c), 0) << name;
        return c;
    };
    struct Case {
        std::vector<const char*> swatches;
        const char* typed;  // the new name, or none
    };
    // The four cases rename a gradient, confirm a tint without changes, rename a tint, and confirm
    // two swatches of different kinds together.
    const std::vector<Case> cases = {
        {{"Fade"}, "Dawn"}, {{"Gold 75"}, nullptr}, {{"Gold 75"}, "Gold Light"}, {{"Brand", "Plain"}, nullptr}};
    // One transaction covers every case, so each OK applies on top of the previous ones.
    Begin();
    for (auto& c : cases) {
        std::vector<LMSwatchHandle> handles;
        for (auto* n : c.swatches) handles.push_back(Swatch(n));
        boost::intrusive_ptr<SwatchOptionsDialog> d(new SwatchOptionsDialog(handles));
        d->GetDialog()->open();
        if (c.typed) tk::events::typeText(*d->GetRoot(), "SwatchNameIdentifier", c.typed);
        EXPECT_TRUE(d->GetDialog()->pressOK()) << c.swatches[0];
    }
    EXPECT_EQ(colorOf("Dawn").kind, kLMGradientColor);
    const LMColor light = colorOf("Gold Light");
    // The renamed tint still points at the same ink, at strength 0.25.
    EXPECT_EQ(light.c.c.color, ink.c.c.color);
    EXPECT_EQ(light.c.c.tint, 0.25);
    // The ink's own swatch keeps tint 0, so the tint's changes did not reach it.
    EXPECT_EQ(colorOf("Gold Ink").c.c.tint, 0);
    char name[64] = {};
    lm::sCustomColor->GetCustomColorName(ink.c.c.color, name, sizeof name);
    // Renaming the tint swatch leaves the custom colour's name unchanged.
    EXPECT_STREQ(name, "Gold Ink") << "the ink keeps its name";
    // Confirming the two swatches together leaves Brand custom and Plain three-colour.
    EXPECT_EQ(colorOf("Brand").kind, kLMCustomColor);
    EXPECT_EQ(colorOf("Plain").kind, kLMThreeColor);
}

}  // namespace
