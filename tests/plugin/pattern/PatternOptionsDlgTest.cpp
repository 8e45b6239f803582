// The Pattern Options panel against a reference host's document and window
// services, showing the options of a selected pattern swatch.
#include "PatternFixture.h"
#include "app/UiVerbs.h"

#include "editor/pattern/PatternEditorSuite.h"
#include "editor/pattern/PatternKeys.h"
#include "pattern/PatternDialogs.h"
#include "pattern/PatternOptionsDlg.h"
#include "toolkit/Controls.h"
#include "ui/LMUIContext.h"
#include "ui/WindowService.h"

#include <rapidjson/document.h>

#include <map>

using namespace lumarch::testing;
using namespace lm::patternkey;

namespace {

// Boolean preferences kept for one test only, since `SetUp` clears them; the tests read them back
// to check what the panel stored.
std::map<std::string, bool>& Prefs()
{
    static std::map<std::string, bool> p;
    return p;
}
// A missing key reports not found and leaves `*v` untouched.
LMErr GetBool(const char*, const char* key, LMBool* v)
{
    auto it = Prefs().find(key);
    if (it == Prefs().end()) return kLMNotFoundErr;
    *v = it->second;
    return kLMNoErr;
}
LMErr PutBool(const char*, const char* key, LMBool v)
{
    Prefs()[key] = v != 0;
    return kLMNoErr;
}
// Integer and real reads always report not found, and the suite has no integer, real or string
// writers, so only boolean preferences persist here.
LMErr NoInteger(const char*, const char*, int32_t*) { return kLMNotFoundErr; }
LMErr NoReal(const char*, const char*, double*) { return kLMNotFoundErr; }
const LMPreferenceSuite kPrefs = {.GetBoolean = GetBool,
                                  .PutBoolean = PutBool,
                                  .GetInteger = NoInteger,
                                  .PutInteger = nullptr,
                                  .GetReal = NoReal,
                                  .PutReal = nullptr,
                                  .GetString = nullptr,
                                  .PutString = nullptr,
                                  .RemovePreference = nullptr};

class PatternOptionsPanel : public PatternTest {
protected:
    // The editor context with this suite, then the resources and the window service, are set
    // before the panel is built.
    void SetUp() override
    {
        Prefs().clear();
        lm::PatternEditorState() = lm::PatternEditorContext{cls, &kPrefs, nullptr};
        resources.addFolder(tk::ResourceLibrary::toolkitFolder());
        resources.addFolder(std::string(LUMARCH_SOURCE_DIR) + "/plugin/resources");
        service.setResources(&resources);
        lmui::SetContext({static_cast<const LMPanelWindowSuite*>(service.suiteTable()), nullptr, &resources});

        LMArtHandle tile = nullptr;
        ASSERT_EQ(lm::sArt->NewArt(kLMArtGroupType, nullptr, &tile), 0);
        // The tile art is 40 wide and 20 tall.
        Rect(tile, {0, -10, 40, -30});
        ASSERT_EQ(lm::sPattern->NewPattern(&pattern), 0);
        ASSERT_EQ(lm::sPattern->SetName(pattern, "Dots"), 0);
        ASSERT_EQ(lm::sPattern->SetArt(pattern, tile), 0);
        ASSERT_EQ(lm::sArt->DisposeArt(tile), 0);

        // The panel reaches the test only through these callbacks: `selected` gives the shown
        // pattern, and edits and usage lines are recorded for checks.
        lm::PatternOptionsServices s;
        s.selectedPattern = [this] { return selected; };
        s.editPattern = [this](LMPatternHandle p) { edited.push_back(p); };
        s.logUsage = [this](const char* context, const char* action) {
            usage.push_back(std::string(context) + ": " + action);
        };
        // Made last, after the context, resources and services exist.
        panel = std::make_unique<lm::PatternOptionsDlg>(nullptr, s);
    }
    // The panel is destroyed while the UI context is still set, and the context and editor state
    // are cleared only after it.
    void TearDown() override
    {
        panel.reset();
        lmui::SetContext({});
        lm::PatternEditorState() = {};
    }

    // Any exception from the verb is turned into a test failure that names the verb, its arguments
    // and the message.
    void Verb(std::string_view name, const std::string& json)
    {
        rapidjson::Document args;
        args.Parse(json.c_str());
        rapidjson::Document out;
        out.SetObject();
        try {
            lumarch::app::runUiVerb(service, name, args, out);
        } catch (const std::exception& e) {
            FAIL() << name << " " << json << ": " << e.what();
        }
    }
    // `value` is pasted into the JSON as it stands, so callers pass a JSON literal such as `4` or
    // `true`.
    void Set(const char* id, const std::string& value)
    {
        Verb("ui.set",
             std::string(R"({"panel": "PatternOptionsPanel", "id": ")") + id + R"(", "value": )" + value + "}");
    }
    // `text` is wrapped in quotes with no escaping, so it must not contain a quote or backslash.
    void Type(const char* id, const std::string& text)
    {
        Verb("ui.type",
             std::string(R"({"panel": "PatternOptionsPanel", "id": ")") + id + R"(", "text": ")" + text + "\"}");
    }
    // The panel learns the pattern only through `selectedPattern`, so `selected` is set before
    // `Refresh`.
    void Show(LMPatternHandle p)
    {
        selected = p;
        panel->Refresh();
    }
    LMArtHandle PatternArt()
    {
        LMArtHandle a = nullptr;
        EXPECT_EQ(lm::sPattern->GetArt(pattern, &a), 0);
        return a;
    }
    // Reads from the pattern art's dictionary, where the panel writes its options.
    double Real(const char* key)
    {
        double v = -1;
        EXPECT_EQ(lm::sDictionary->GetRealEntry(Dict(PatternArt()), key, &v), 0) << key;
        return v;
    }
    int32_t Int(const char* key)
    {
        int32_t v = -1;
        EXPECT_EQ(lm::sDictionary->GetIntegerEntry(Dict(PatternArt()), key, &v), 0) << key;
        return v;
    }
    // `FindNode` is dereferenced directly, so `id` must name a node of the panel.
    bool Enabled(const char* id) { return panel->FindNode(id)->isEnabled(); }

    lumarch::ui::WindowService service;
    tk::ResourceLibrary resources;
    LMPatternHandle pattern = nullptr;
    LMPatternHandle selected = nullptr;
    std::vector<LMPatternHandle> edited;
    std::vector<std::string> usage;
    std::unique_ptr<lm::PatternOptionsDlg> panel;
};

TEST_F(PatternOptionsPanel, WithoutAPatternTheControlsAreDisabled)
{
    // `selected` is still null here, so no pattern is shown.
    for (const char* id : {"TileType", "TileWidth", "Repeat", "PatternNameTextEdit", "DimCheckbox"})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled("ShowTileBounds")) << "preferences of the panel itself stay usable";
    Show(pattern);
    for (const char* id : {"TileType", "TileWidth", "Repeat", "PatternNameTextEdit", "DimCheckbox"})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(panel->GetCellString("patternNameString"), "Dots");
}

TEST_F(PatternOptionsPanel, TileTypeAndBrickOffsetReachThePattern)
{
    Show(pattern);
    Set("TileType", "4");
    EXPECT_EQ(Int(kRepetitionType), 4);
    // Type 4 is not a brick type, so the offset control is off.
    EXPECT_FALSE(Enabled("BrickOffset")) << "only brick types have an offset";
    Set("TileType", "1");
    EXPECT_TRUE(Enabled("BrickOffset"));
    Set("BrickOffset", "6");
    // The control value 6 is stored as an offset of 0.4.
    EXPECT_DOUBLE_EQ(Real(kBrickOffset), 0.4);
    // One usage line per change, in order, with the offset printed to six decimals.
    EXPECT_EQ(usage, (std::vector<std::string>{"Tile Type: Hex by Column", "Tile Type: Brick by Row",
                                               "Brick Offset: 0.400000"}));
}

TEST_F(PatternOptionsPanel, TileSizeIsClampedAndFollowsTheLink)
{
    Show(pattern);
    Type("TileWidth", "80");
    Type("TileHeight", "40");
    // 1 is raised to the minimum of 2 and 5000 is lowered to 4000, while the unlinked height stays
    // at 40.
    Type("TileWidth", "1");
    EXPECT_DOUBLE_EQ(Real(kTileWidth), 2);
    Type("TileWidth", "5000");
    EXPECT_DOUBLE_EQ(Real(kTileWidth), 4000);
    EXPECT_DOUBLE_EQ(Real(kTileHeight), 40);

    Set("SizeConstrainOff", "true");
    EXPECT_TRUE(Prefs()["Swatches/linkHtWidthInDlg"]);
    // The width goes from 4000 to 2000, half of it, so the linked height goes from 40 to 20.
    Type("TileWidth", "2000");
    EXPECT_DOUBLE_EQ(Real(kTileHeight), 20) << "the height follows in proportion";
    // From 20 to 3000 is 150 times, which would make the 2000 width 300000, so it is clamped to
    // 4000.
    Type("TileHeight", "3000");
    EXPECT_DOUBLE_EQ(Real(kTileWidth), 4000) << "and the width is clamped the same way";
}

TEST_F(PatternOptionsPanel, CopiesAndDimmingReachThePattern)
{
    Show(pattern);
    Set("Repeat", "37");
    // The single value 37 gives 3 rows and 7 columns.
    EXPECT_EQ(Int(kPreviewRows), 3);
    EXPECT_EQ(Int(kPreviewCols), 7);
    Set("DimCheckbox", "true");
    Type("Intensity", "60");
    // Intensity 60 is stored as a dim percent of 100 - 60 = 40.
    EXPECT_DOUBLE_EQ(Real(kDimPercent), 40) << "the field shows what is left after dimming";
}

TEST_F(PatternOptionsPanel, FlyoutAutoCloseIsAPreference)
{
    Show(pattern);
    // Item 5 toggles the preference: the first pick stores false and the second stores true again.
    Verb("ui.menu", R"({"panel": "PatternOptionsPanel", "item": 5})");
    EXPECT_FALSE(Prefs()["Swatches/autoCloseOptionsPanelOnExitingPDM"]);
    EXPECT_EQ(usage.back(), "Pattern Options Flyout Menu: Auto-Close Deselected");
    Verb("ui.menu", R"({"panel": "PatternOptionsPanel", "item": 5})");
    EXPECT_TRUE(Prefs()["Swatches/autoCloseOptionsPanelOnExitingPDM"]);
}

TEST_F(PatternOptionsPanel, RenamingAPatternSwatch)
{
    Show(pattern);
    Type("PatternNameTextEdit", "Spots");
    char name[64] = "";
    ASSERT_EQ(lm::sPattern->GetName(pattern, name, sizeof name), 0);
    EXPECT_STREQ(name, "Spots");
}

TEST_F(PatternOptionsPanel, DoubleClickOnTheThumbnailEditsTheShownPattern)
{
    EXPECT_FALSE(Enabled("SwatchThumbnail")) << "without a pattern there is nothing to edit";
    Show(pattern);
    // The double click hands the shown pattern to `editPattern`.
    Verb("ui.dblclick", R"({"panel": "PatternOptionsPanel", "id": "SwatchThumbnail"})");
    EXPECT_EQ(edited, std::vector<LMPatternHandle>{pattern});
}

TEST_F(PatternOptionsPanel, ANameInUseIsRefusedAsSuch)
{
    LMPatternHandle other = nullptr;
    ASSERT_EQ(lm::sPattern->NewPattern(&other), 0);
    ASSERT_EQ(lm::sPattern->SetName(other, "Taken"), 0);
    Show(pattern);
    // Alerts from `SetUp` and `Show` are dropped, so only the rename's alert is counted.
    m.alerts.take();
    Type("PatternNameTextEdit", "Taken");
    const auto alerts = m.alerts.take();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "This name already exists. Please enter another name.");
    EXPECT_EQ(panel->GetCellString("patternNameString"), "Dots") << "the field goes back to the name";
}

TEST_F(PatternOptionsPanel, TileColorDialogOpensOnTheMatchingPreset)
{
    {
        // Grey at 48059 per channel matches preset 7 exactly.
        lm::AnnotationColorDialog preset(lm::TileColor{48059, 48059, 48059});
        EXPECT_EQ(preset.GetCellNumber("colorPresetIx"), 7);
        EXPECT_FALSE(preset.GetCellBool("isCustom")) << "the custom entry is offered only for a custom colour";
    }

    // One unit off every preset: the custom entry, and OK keeps that colour.
    lm::AnnotationColorDialog custom(lm::TileColor{0, 0, 65534});
    EXPECT_EQ(custom.GetCellNumber("colorPresetIx"), lm::kCustomTileColor);
    EXPECT_EQ(custom.Color(), (lm::TileColor{0, 0, 65534}));
    // Choosing preset 3 replaces the custom colour with that preset's colour.
    custom.SetCellNumber("colorPresetIx", 3);
    EXPECT_EQ(custom.Color(), (lm::TileColor{0, 0, 65535}));
}

}  // namespace
