/*
 * Tests the swatch naming helpers against the reference host. They cover default names built from
 * colour values, classifying a colour record into a swatch kind, showing tints, checking and
 * trimming names, making swatch definitions with generated names and copied patterns or gradients,
 * and choosing rename messages. The fixture acquires the suites before SetUp runs. SetUp then
 * opens document "D" and resets the name counters. Helpers such as Custom, NewPattern and
 * NewGradient call through the suite pointers, so they are only used inside test bodies, where
 * those pointers are filled.
 */
#include "SwatchFixture.h"

#include "editor/DefinitionCopies.h"
#include "swatches/SwatchNames.h"

using namespace lumarch::testing;
using namespace swatches;

namespace {

class SwatchNames : public SwatchTest {
protected:
    // SetUp runs after the fixture constructor, so newDocument reaches a host whose suites are
    // already acquired. Assigning a default NameCounters stops numbers generated in one test from
    // carrying into the next.
    void SetUp() override
    {
        m.newDocument("D", 2);
        Counters() = NameCounters{};
    }
};

TEST_F(SwatchNames, DefaultColorNames)
{
    // Values become 0–255 or 0–100 integers. Rgb 0.5 gives 128, and CMYK magenta 0.255 gives 26,
    // while gray 0.255 gives K=25. Spot, Lab, pattern, gradient and none colours have no default
    // name, which is expected as nullopt.
    struct Case {
        LMColor color;
        std::optional<std::string> name;
    } cases[] = {
        {Gray(0.255), "K=25"},  // not K=26
        {Gray(0), "K=0"},
        {Gray(1), "K=100"},
        {Rgb(1, 0.5, 0), "R=255 G=128 B=0"},
        {Cmyk(0.1, 0.255, 0.5, 1), "C=10 M=26 Y=50 K=100"},
        {Custom("Global cmyk", kLMCustomFourColor, 0, {0, 0.5, 1, 0}), "C=0 M=50 Y=100 K=0"},
        {Custom("Global rgb", kLMCustomThreeColor, 0, {0, 0, 1}), "R=0 G=0 B=255"},
        {Custom("Spot", kLMCustomFourColor, kLMCustomSpotColor, {0, 0.5, 1, 0}), std::nullopt},
        {Custom("Lab", kLMCustomLabColor, 0, {50, 0, 0}), std::nullopt},
        {NewPattern("P"), std::nullopt},
        {NewGradient("G"), std::nullopt},
        {LMColor{kLMNoneColor, 0, {}}, std::nullopt},
    };
    // The trace prints the expected name, or "none" when no default name is expected.
    for (auto& c : cases) EXPECT_EQ(DefaultColorName(c.color), c.name) << (c.name ? *c.name : "none");
}

TEST_F(SwatchNames, KindsAreToldApartByTheColourRecord)
{
    LMSwatchHandle reg = nullptr;
    // Index 1 of the new document's list is expected to hold the registration swatch; these calls'
    // return codes are not checked.
    lm::sSwatchList->GetNthSwatch(nullptr, 1, &reg);
    LMColor registration{};
    lm::sSwatchList->GetSwatchColor(reg, &registration);
    EXPECT_EQ(KindOf(registration), SwatchKind::Registration);
    EXPECT_EQ(KindOf(LMColor{kLMNoneColor, 0, {}}), SwatchKind::None);
    EXPECT_EQ(KindOf(Gray(0.5)), SwatchKind::Process);
    // The spot and global cases differ only in the kLMCustomSpotColor flag; the values are the
    // same.
    EXPECT_EQ(KindOf(Custom("S", kLMCustomFourColor, kLMCustomSpotColor, {1})), SwatchKind::Spot);
    EXPECT_EQ(KindOf(Custom("G", kLMCustomFourColor, 0, {1})), SwatchKind::Global);
    EXPECT_EQ(KindOf(NewPattern(nullptr)), SwatchKind::Pattern);
    EXPECT_EQ(KindOf(NewGradient(nullptr)), SwatchKind::Gradient);
}

TEST_F(SwatchNames, TintsShowTheirPercentage)
{
    // The shown percentage is 100 minus the tint as a percentage: tint 0.25 gives "Ink 75%", and
    // tint 0 adds no suffix.
    auto spot = Custom("Ink", kLMCustomFourColor, kLMCustomSpotColor, {1}, 0.25);
    EXPECT_EQ(DisplayName("Ink", spot), "Ink 75%");
    spot.c.c.tint = 0;
    EXPECT_EQ(DisplayName("Ink", spot), "Ink");
    EXPECT_EQ(DisplayName("Red", Rgb(1, 0, 0)), "Red");
}

TEST_F(SwatchNames, NameRules)
{
    auto spot = Custom("Ink", kLMCustomFourColor, kLMCustomSpotColor, {1});
    auto global = Custom("Sea", kLMCustomThreeColor, 0, {0, 0, 1});
    auto pattern = NewPattern("Dots");
    auto otherPattern = NewPattern("Stripes");
    auto gradient = NewGradient("Dusk");
    // The limit is 31 characters after trimming, and the é case counts as 31 characters even
    // though it is 32 bytes. Spot and global colours may not take plate names such as Cyan or
    // Black. Custom colours clash with each other but not with their own current name. Patterns
    // clash with patterns but not with custom colours.
    struct Case {
        LMColor color;
        std::string name;
        LMErr code;
        std::string trimmed;
    } cases[] = {
        {Rgb(1, 0, 0), "  Red  ", 0, "Red"},
        {Rgb(1, 0, 0), "   ", 0, ""},
        {Rgb(1, 0, 0), std::string(31, 'x'), 0, std::string(31, 'x')},
        {Rgb(1, 0, 0), std::string(32, 'x'), kLMNameTooLongErr, std::string(32, 'x')},
        {Rgb(1, 0, 0), " " + std::string(31, 'x') + " ", 0, std::string(31, 'x')},  // trimmed before counting
        {Rgb(1, 0, 0), std::string(15, 'x') + "\xC3\xA9" + std::string(15, 'x'), 0, ""},
        {Rgb(1, 0, 0), "Cyan", 0, "Cyan"},  // process colours may use plate names
        {spot, "Cyan", kLMNameReservedErr, "Cyan"},
        {global, "Black", kLMNameReservedErr, "Black"},
        {spot, "Sea", kLMNameInUseErr, "Sea"},
        {spot, "Ink", 0, "Ink"},  // its own name
        {pattern, "Stripes", kLMNameInUseErr, "Stripes"},
        {otherPattern, "Ink", 0, "Ink"},  // a pattern and a custom colour may share a name
        {gradient, "Dots", 0, "Dots"},
        {Rgb(0, 0, 0), "Dusk", 0, "Dusk"},  // process colours are not tested
    };
    for (auto& c : cases) {
        // ValidateSwatchName trims through its reference argument, so each case works on a copy of
        // its name.
        std::string name = c.name;
        EXPECT_EQ(ValidateSwatchName(c.color, name), c.code) << c.name;
        // An empty expected name skips the comparison, so the whitespace-only case and the é case
        // check only the returned code.
        if (!c.trimmed.empty()) {
            EXPECT_EQ(name, c.trimmed);
        }
    }
}

TEST_F(SwatchNames, GeneratedNamesAndNewDefinitions)
{
    // A pattern whose name is a host placeholder gets the next generated name and its own copy.
    auto pattern = NewPattern("Unnamed Pattern 3");
    AddSwatch("Unnamed Pattern 3", pattern);
    LMColor copy = pattern;
    std::string name = "Unnamed Pattern 3";
    // In later tests, true in the fourth argument asks for a global colour and true in the fifth
    // asks for a spot colour. Here both are false. The placeholder name is replaced by the first
    // generated pattern name, and the counter then holds 2.
    ASSERT_EQ(MakeSwatchDefinition(&copy, true, name, false, false), 0);
    EXPECT_EQ(name, "New Pattern Swatch 1");
    // The definition gets its own pattern handle, and the stored pattern name matches the
    // generated one.
    EXPECT_NE(copy.c.p.pattern, pattern.c.p.pattern);
    char stored[64];
    lm::sPattern->GetName(copy.c.p.pattern, stored, sizeof stored);
    EXPECT_EQ(std::string(stored), name);
    EXPECT_EQ(Counters().pattern, 2);

    // Gradients likewise, with their stops copied.
    auto gradient = NewGradient(nullptr);
    LMGradientStop mid{30, 50, 1, Rgb(1, 0, 0)};
    int32_t at = 0;
    // The insert's result and the stop's index are not checked; the copy is expected to report
    // three stops, which include this one.
    lm::sGradient->InsertGradientStop(gradient.c.b.gradient, &mid, &at);
    AddSwatch("g", gradient);
    name = "Unnamed gradient 1";
    LMColor g = gradient;
    ASSERT_EQ(MakeSwatchDefinition(&g, true, name, false, false), 0);
    EXPECT_EQ(name, "New Gradient Swatch 1");
    int32_t stops = 0;
    lm::sGradient->CountGradientStops(g.c.b.gradient, &stops);
    EXPECT_EQ(stops, 3);

    // A colour without a default name takes the colour counter.
    auto spot = Custom("Ink", kLMCustomFourColor, kLMCustomSpotColor, {1});
    // An empty name, on a spot colour with no default name, takes the colour counter. It produces
    // "New Color Swatch 1" and moves the counter to 2.
    name.clear();
    LMColor s = spot;
    ASSERT_EQ(MakeSwatchDefinition(&s, true, name, false, true), 0);
    EXPECT_EQ(name, "New Color Swatch 1");
    EXPECT_EQ(Counters().color, 2);

    // A null colour pointer is refused with kLMBadParameterErr.
    EXPECT_EQ(MakeSwatchDefinition(nullptr, true, name, false, false), kLMBadParameterErr);
}

TEST_F(SwatchNames, ProcessColoursBecomeGlobalOnlyWhenAsked)
{
    LMColor c = Rgb(1, 0, 0);
    std::string name;
    // Without the global request, an RGB colour stays a process colour and takes its default name.
    ASSERT_EQ(MakeSwatchDefinition(&c, true, name, false, false), 0);
    EXPECT_EQ(c.kind, kLMThreeColor);
    EXPECT_EQ(name, "R=255 G=0 B=0");

    // The name is taken, so the unique-name service numbers it; asked for global, it is a custom colour.
    AddSwatch("R=255 G=0 B=0", Rgb(1, 0, 0));
    name.clear();
    // Once the default name is in use, " 1" is appended. Asking for global turns the record into a
    // custom colour.
    ASSERT_EQ(MakeSwatchDefinition(&c, true, name, true, false), 0);
    EXPECT_EQ(name, "R=255 G=0 B=0 1");
    ASSERT_EQ(c.kind, kLMCustomColor);
    EXPECT_EQ(KindOf(c), SwatchKind::Global);
}

TEST_F(SwatchNames, CustomColoursKeepOrReplaceTheirDefinition)
{
    auto sea = Custom("Sea", kLMCustomThreeColor, 0, {0, 0, 1});
    // Not used by any swatch: used as it is.
    LMColor c = sea;
    std::string name = "Sea";
    // An unused custom colour keeps its handle. After AddSwatch uses it, the same call makes a new
    // definition named "Sea 1", and that definition is a spot colour.
    ASSERT_EQ(MakeSwatchDefinition(&c, true, name, false, false), 0);
    EXPECT_EQ(c.c.c.color, sea.c.c.color);
    // Used: a new definition with a unique name, as a spot colour when asked.
    AddSwatch("Sea", sea);
    ASSERT_EQ(MakeSwatchDefinition(&c, true, name, false, true), 0);
    EXPECT_NE(c.c.c.color, sea.c.c.color);
    EXPECT_EQ(name, "Sea 1");
    EXPECT_EQ(KindOf(c), SwatchKind::Spot);
    // Reserved names make nothing.
    name = "Yellow";
    int32_t before = 0, after = 0;
    lm::sCustomColor->CountCustomColors(&before);
    // The unchanged custom colour count shows that a reserved name is refused before any
    // definition is created.
    EXPECT_EQ(MakeSwatchDefinition(&c, true, name, false, true), kLMNameReservedErr);
    lm::sCustomColor->CountCustomColors(&after);
    EXPECT_EQ(before, after);
}

TEST_F(SwatchNames, HostFailuresComeBackAsTheirCode)
{
    // The host's fault list makes NewCustomColor fail with out-of-memory. Making the gray colour
    // global needs that call, so MakeSwatchDefinition returns the same code.
    lumarch::host::Host::instance().faults().add("CustomColor.NewCustomColor", 1, kLMOutOfMemoryErr);
    LMColor c = Gray(0.5);
    std::string name = "Half";
    EXPECT_EQ(MakeSwatchDefinition(&c, true, name, true, false), kLMOutOfMemoryErr);
}

TEST_F(SwatchNames, MessagesForBothPlaces)
{
    // Each code maps to a key that must appear in the message. The inline and dialog keys differ
    // for the in-use, taken, too-long and out-of-memory codes. Code 0 with an empty name gives
    // noNameErr in both places.
    struct Case {
        LMErr code;
        bool empty;
        const char* inlineKey;
        const char* dialogKey;
    } cases[] = {
        {0, true, "noNameErr", "noNameErr"},
        {kLMNameInUseErr, false, "16413", "16415"},
        {kLMNameTakenErr, false, "16413", "16415"},
        {kLMNameReservedErr, false, "16418", "16418"},
        {kLMNameTooLongErr, false, "NameTooLongErr", "16414"},
        {kLMNameNotAllowedErr, false, "16414", "16414"},
        {kLMOutOfMemoryErr, false, "16414", "16412"},
    };
    for (auto& c : cases) {
        EXPECT_NE(InlineRenameMessage(c.code, c.empty).find(c.inlineKey), std::string::npos) << c.inlineKey;
        EXPECT_NE(OptionsDialogMessage(c.code, c.empty, "Sea", false).find(c.dialogKey), std::string::npos)
            << c.dialogKey;
    }
    EXPECT_NE(OptionsDialogMessage(kLMNameInUseErr, false, "Sea", false).find("'Sea' is already"), std::string::npos);
    // With the last argument true, the reserved-name dialog message carries a different key from
    // the false case.
    EXPECT_NE(OptionsDialogMessage(kLMNameReservedErr, false, "", true).find("16419"), std::string::npos);
}

TEST_F(SwatchNames, GroupNames)
{
    // The new group "Warm" gives the in-use case something to clash with; these return codes are
    // not checked.
    LMSwatchGroupHandle g = nullptr;
    lm::sSwatchGroup->NewGroup(nullptr, &g);
    lm::sSwatchGroup->SetGroupName(g, "Warm");
    std::string name = std::string(63, 'g');
    // The second argument is the group's present name: "Warm" passes when it is the present name.
    // Group names allow 63 characters against 31 for swatches. " Warm " clashes after trimming,
    // and a whitespace-only name gets a non-zero code.
    EXPECT_EQ(ValidateGroupName(name, "Cold"), 0);
    name = std::string(64, 'g');
    EXPECT_EQ(ValidateGroupName(name, "Cold"), kLMNameTooLongErr);
    name = " Warm ";
    EXPECT_EQ(ValidateGroupName(name, "Cold"), kLMNameInUseErr);
    name = "Warm";
    EXPECT_EQ(ValidateGroupName(name, "Warm"), 0);
    name = "  ";
    EXPECT_NE(ValidateGroupName(name, "Warm"), 0);
}

}  // namespace
