/*
 * Tests the swatch rows and the panel behaviour built on them, using the headless view from
 * ViewFixture.h. Each test starts from one document holding six swatches of different kinds in the
 * main group plus a "Brand" group of two, with the in-memory preferences emptied. The tests check
 * row order, kinds and icons, how kind filters pick rows, view styles remembered per kind,
 * preferences written by one view and read by another, click and shift-click selection, selection
 * kept across a refresh, and the order in which typed text finds a name. Rows are addressed by
 * index, so each expectation depends on the rows SetUp builds.
 */
#include "ViewFixture.h"

#include "panel/ViewStyles.h"
#include "toolkit/Node.h"

using namespace lumarch::testing;
using namespace panel;

namespace {

class SwatchView : public SwatchTest {
protected:
    // The preference map is static and outlives every view, so it is cleared here or one test's
    // stored values would leak into the next.
    void SetUp() override
    {
        m.newDocument("D", 2);
        MemoryPreferences::Values().clear();
        AddSwatch("Red", Rgb(1, 0, 0));
        AddSwatch("Gray", Gray(0.5));
        AddSwatch("Global Blue", Custom("Global Blue", kLMCustomThreeColor, 0, {0, 0, 1}));
        AddSwatch("Spot Green", Custom("Spot Green", kLMCustomFourColor, kLMCustomSpotColor, {1, 0, 1, 0}));
        AddSwatch("Ramp", NewGradient("Ramp"));
        AddSwatch("Bricks", NewPattern("Bricks"));
        AddGroup("Brand", {{"Ink", Cmyk(0, 0, 0, 1)}, {"Paper", Rgb(1, 1, 0.9)}});
    }
    // Display strings of the rows in list order, for comparing whole row lists at once.
    std::vector<std::string> Names(const SwatchList& list)
    {
        std::vector<std::string> out;
        for (auto& r : list.Rows()) out.push_back(r.display);
        return out;
    }
};

// The [None] and [Registration] rows come first, so the first added swatch is row and index 2; the
// group header carries group 1 and kGroupHeaderIndex, and swatch indexes restart at 0 inside the
// group.
TEST_F(SwatchView, RowsInViewOrderWithHeadersKindsAndIcons)
{
    SwatchList list;
    ASSERT_EQ(list.Refresh(), 0);
    struct Expect {
        const char* name;
        swatches::SwatchKind kind;
        uint16_t group, swatch;
        const char* typeIcon;
        const char* modeIcon;
    } expected[] = {
        {"[None]", swatches::SwatchKind::None, 0, 0, "", "NoneSmallIcon"},
        {"[Registration]", swatches::SwatchKind::Registration, 0, 1, "", "SP_RegistColor_Xs_N"},
        {"Red", swatches::SwatchKind::Process, 0, 2, "", "SP_RGBColor_Xs_N"},
        {"Gray", swatches::SwatchKind::Process, 0, 3, "", "SP_Grayscale_Xs_N"},
        {"Global Blue", swatches::SwatchKind::Global, 0, 4, "SP_Global_Xs_N", "SP_RGBColor_Xs_N"},
        {"Spot Green", swatches::SwatchKind::Spot, 0, 5, "SP_SpotColor_Xs_N", "SP_CMYKColor_Xs_N"},
        {"Ramp", swatches::SwatchKind::Gradient, 0, 6, "", ""},
        {"Bricks", swatches::SwatchKind::Pattern, 0, 7, "", ""},
        {"Brand", swatches::SwatchKind::Group, 1, kGroupHeaderIndex, "", "SP_ColorGroups_Md_N"},
        {"Ink", swatches::SwatchKind::Process, 1, 0, "", "SP_CMYKColor_Xs_N"},
        {"Paper", swatches::SwatchKind::Process, 1, 1, "", "SP_RGBColor_Xs_N"},
    };
    ASSERT_EQ(list.Count(), std::size(expected));
    for (size_t i = 0; i < list.Count(); ++i) {
        const Row& r = list.Rows()[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(r.name, expected[i].name);
        EXPECT_EQ(r.kind, expected[i].kind);
        EXPECT_EQ(r.group, expected[i].group);
        EXPECT_EQ(r.swatch, expected[i].swatch);
        EXPECT_EQ(r.typeIcon, expected[i].typeIcon);
        EXPECT_EQ(r.modeIcon, expected[i].modeIcon);
    }
    // header holds the row index of the swatch's group header: Brand is row 8.
    EXPECT_EQ(list.Rows()[9].header, 8);  // Ink sits under Brand
    EXPECT_FALSE(list.Rows()[0].tile.has_value());  // None is drawn crossed
    EXPECT_EQ(list.Rows()[2].tile->hex(), "#ff0000");
}

// The colour filter keeps the group and its members next to the plain colours, while gradients,
// patterns and groups each keep only their own rows.
TEST_F(SwatchView, KindFiltersChooseTheRows)
{
    struct Case {
        int32_t kind;
        std::vector<std::string> rows;
    } cases[] = {
        {swatches::kShowColors,
         {"[None]", "[Registration]", "Red", "Gray", "Global Blue", "Spot Green", "Brand", "Ink", "Paper"}},
        {swatches::kShowGradients, {"Ramp"}},
        {swatches::kShowPatterns, {"Bricks"}},
        {swatches::kShowGroups, {"Brand", "Ink", "Paper"}},
    };
    for (auto& c : cases) {
        // A fresh view for each case, so no earlier filter carries over.
        HeadlessView view;
        view.ShowKind(c.kind);
        EXPECT_EQ(Names(*view.GetList()), c.rows) << c.kind;
        EXPECT_EQ(view.GetVisibleKind(), c.kind);
    }
}

TEST_F(SwatchView, NoDocumentGivesNoRows)
{
    while (m.front()) m.close(m.front());
    SwatchList list;
    EXPECT_EQ(list.Refresh(), kLMNoDocumentErr);
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(SwatchView, FreshViewAndTheStyleRememberedPerKind)
{
    // With empty preferences the view starts in small thumbnails, shows all kinds and hides the
    // find field.
    HeadlessView view;
    view.ReadPreferences(MemoryPreferences::Suite());
    EXPECT_EQ(view.GetViewStyle(), kSmallThumbnailView);
    EXPECT_EQ(view.GetVisibleKind(), swatches::kShowAll);
    EXPECT_FALSE(view.findShown);

    view.SetViewStyle(kMediumThumbnailView);
    // Showing colour groups forces the small list style and list mode with a switch value of 0;
    // going back to all swatches restores the medium thumbnails set before.
    view.ShowColorGroups();
    EXPECT_EQ(view.GetList()->GetViewStyle(), kSmallListView);
    EXPECT_TRUE(view.listMode);
    EXPECT_EQ(view.switchValue, 0);
    view.ShowAllSwatches();
    EXPECT_EQ(view.GetList()->GetViewStyle(), kMediumThumbnailView);
    EXPECT_FALSE(view.listMode);

    // A style chosen while gradients show is remembered for gradients alone.
    view.ShowGradientSwatches();
    view.SetViewStyle(kLargeListView);
    // Expected style values indexed by kind number, from 0 to kVisibleKindCount - 1.
    const int32_t remembered[swatches::kVisibleKindCount] = {1, 0, 4, 1, 3};
    for (int32_t k = 0; k < swatches::kVisibleKindCount; ++k) EXPECT_EQ(view.RememberedStyle(k), remembered[k]) << k;
}

// The cases give the mapping: gradients with patterns reads as gradients, an empty filter or the
// first flag mixed with gradients reads as all, and a single flag reads as its own kind.
TEST_F(SwatchView, UpdateControlsDerivesTheVisibleKindFromTheFilter)
{
    struct Case {
        swatches::KindFilter filter;
        int32_t kind;
    } cases[] = {
        {{false, false, true, false, false}, swatches::kShowGradients},
        {{false, false, false, true, false}, swatches::kShowPatterns},
        {{false, false, true, true, false}, swatches::kShowGradients},
        {{false, false, false, false, false}, swatches::kShowAll},
        {{true, false, true, false, false}, swatches::kShowAll},
        {{false, false, false, false, true}, swatches::kShowGroups},
        {{false, true, false, false, false}, swatches::kShowColors},
    };
    for (auto& c : cases) {
        HeadlessView view;
        view.GetList()->SetFilter(c.filter);
        view.UpdateControls();
        EXPECT_EQ(view.GetVisibleKind(), c.kind);
    }
}

TEST_F(SwatchView, PreferencesRoundTrip)
{
    {
        HeadlessView view;
        view.ShowPatternSwatches();
        view.SetViewStyle(kLargeThumbnailView);
        view.ShowFindField(true);
        view.WritePreferences(MemoryPreferences::Suite());
    }
    HeadlessView view;
    view.ReadPreferences(MemoryPreferences::Suite());
    EXPECT_EQ(view.GetVisibleKind(), swatches::kShowPatterns);
    EXPECT_EQ(view.GetList()->GetViewStyle(), kLargeThumbnailView);
    EXPECT_TRUE(view.findShown);
    EXPECT_EQ(Names(*view.GetList()), std::vector<std::string>{"Bricks"});
}

TEST_F(SwatchView, SavedKindWithoutItsStyleTakesTheCurrentStyle)
{
    // Only the kind and the current list style are stored, and the view takes its style from
    // CurrentListStyle.
    auto& prefs = MemoryPreferences::Values();
    prefs["View/swatches::VisibleKind"] = swatches::kShowColors;
    prefs["View/CurrentListStyle"] = kLargeListView;
    HeadlessView view;
    view.ReadPreferences(MemoryPreferences::Suite());
    EXPECT_EQ(view.GetVisibleKind(), swatches::kShowColors);
    EXPECT_EQ(view.GetViewStyle(), kLargeListView);
}

TEST_F(SwatchView, FlagOneKeepsOnlyTheStyleAndTheFindField)
{
    auto& prefs = MemoryPreferences::Values();
    // With kNoKindPreferences the stored kind is ignored while the style is still read; on write,
    // the exact map comparison shows that only the style and the find field are stored under the
    // view's prefix.
    prefs["Pop/swatches::VisibleKind"] = swatches::kShowGradients;
    prefs["Pop/CurrentListStyle"] = kSmallListView;
    HeadlessView view(kNoKindPreferences, "Pop");
    view.ReadPreferences(MemoryPreferences::Suite());
    EXPECT_EQ(view.GetVisibleKind(), swatches::kShowAll);
    EXPECT_EQ(view.GetViewStyle(), kSmallListView);

    prefs.clear();
    view.WritePreferences(MemoryPreferences::Suite());
    EXPECT_EQ(prefs,
              (std::map<std::string, int32_t>{{"Pop/CurrentListStyle", kSmallListView}, {"Pop/ShowFindField", 0}}));
}

TEST_F(SwatchView, ShiftClickOnlyExtendsTheSelection)
{
    SwatchList list;
    ASSERT_EQ(list.Refresh(), 0);
    // A plain click on row 2 applies Red.
    auto plain = list.Click(2, 0, std::nullopt);
    EXPECT_EQ(plain.swatchName, "Red");  // a plain click applies
    // Shift or option clicking from row 2 to row 4 applies nothing and returns no swatch; shift
    // selects the inclusive range 2 to 4.
    for (int mods : {tk::kModShift, tk::kModOption}) {
        list.Select(2);
        auto r = list.Click(4, mods, std::nullopt);
        EXPECT_FALSE(r.applied);
        EXPECT_EQ(r.swatch, nullptr) << mods;
    }
    list.Select(2);
    list.Click(4, tk::kModShift, std::nullopt);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{2, 3, 4}));
}

TEST_F(SwatchView, ClickOnAGroupHeaderAppliesItsFirstSwatch)
{
    SwatchList list;
    ASSERT_EQ(list.Refresh(), 0);
    // Clicking the Brand header applies its first swatch, selects the whole group and records a
    // group entry with a null swatch.
    auto r = list.Click(8, 0, kLMFillSide);
    EXPECT_EQ(r.swatchName, "Ink");
    EXPECT_TRUE(list.WholeGroupsSelected());
    EXPECT_EQ(list.SelectedEntries().front().swatch, nullptr);
}

TEST_F(SwatchView, SelectionSurvivesARefreshAndSelectsByDisplayName)
{
    // SelectByDisplayName returns the names it could not match, so an empty result means every
    // name was found.
    AddSwatch("Tint", Custom("Teal", kLMCustomThreeColor, 0, {0, 0.5, 0.5}, 0.25));
    SwatchList list;
    ASSERT_EQ(list.Refresh(), 0);
    EXPECT_TRUE(list.SelectByDisplayName({"Tint 75%", "Gray"}).empty());
    EXPECT_EQ(list.SelectByDisplayName({"Nope"}), std::vector<std::string>{"Nope"});
    // The tint row and the Brand group stay selected after a swatch is added and the list
    // refreshed, giving two selected entries, one of them a group.
    list.SelectByDisplayName({"Tint 75%", "Brand"});
    AddSwatch("Late", Rgb(0, 0, 0));
    ASSERT_EQ(list.Refresh(), 0);
    EXPECT_EQ(list.SelectedCount(), 2u);
    EXPECT_EQ(list.SelectedGroupCount(), 1u);
}

// Each case feeds typed text to FindByName, and every successful find leaves exactly the found row
// selected.
TEST_F(SwatchView, FindRule)
{
    AddSwatch("Greenish", Rgb(0, 1, 0));
    AddGroup("Autumn", {});
    struct Case {
        const char* typed;
        std::optional<std::string> found;
    } cases[] = {
        {"gr", "Gray"},  // the first that begins with it, not the earlier "Spot Green"
        {"Gre", "Greenish"}, {"ee", "Spot Green"},  // none begins with it: the first containing it
        {"ink", "Ink"},      {"tum", "Autumn"},  // group names only after every swatch name
        {"Bra", "Brand"},    {"zz", std::nullopt}, {"", std::nullopt},
    };
    HeadlessView view;
    view.GetList()->Refresh();
    for (auto& c : cases) {
        EXPECT_EQ(view.FindByName(c.typed), c.found) << c.typed;
        if (c.found) {
            auto rows = view.GetList()->SelectedRows();
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(view.GetList()->Rows()[size_t(rows[0])].name, *c.found);
        }
    }
}

}  // namespace
