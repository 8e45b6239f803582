// Colours of another document brought into the front one: a definition joins the front
// document's of its name only when the two paint alike, and never changes it.
#include "editor/ForeignColors.h"
#include "SwatchFixture.h"
#include "swatches/DocumentSuites.h"

#include <optional>

using namespace lumarch;
using namespace lumarch::testing;

namespace {

class ForeignColorsTest : public SwatchTest {
protected:
    void SetUp() override
    {
        source = &m.newDocument("Source", 1);
        front = &m.newDocument("Front", 1);
        m.beginTransaction();
    }
    void TearDown() override
    {
        if (m.inTransaction()) m.endTransaction();
    }
    // Runs `fn` with `doc` in front, then brings the front document back.
    template <class Fn>
    auto In(doc::Document* doc, Fn fn)
    {
        m.bringToFront(doc);
        auto result = fn();
        m.bringToFront(front);
        return result;
    }
    std::vector<std::string> CustomNames()
    {
        std::vector<std::string> out;
        for (auto& c : front->s.customs()) out.push_back(c.name);
        return out;
    }
    std::string NameOf(LMCustomColorHandle h)
    {
        char name[64] = {};
        EXPECT_EQ(lm::sCustomColor->GetCustomColorName(h, name, sizeof name), 0);
        return name;
    }
    LMCustomColorDefinition DefinitionOf(LMCustomColorHandle h)
    {
        LMCustomColorDefinition d{};
        EXPECT_EQ(lm::sCustomColor->GetCustomColor(h, &d), 0);
        return d;
    }
    // A pattern whose tile is one ellipse painted with `fill`.
    LMColor PatternOf(const char* name, const LMColor& fill)
    {
        LMColor pattern = NewPattern(name);
        LMArtHandle tile = nullptr, dot = nullptr;
        EXPECT_EQ(lm::sPattern->GetArt(pattern.c.p.pattern, &tile), 0);
        EXPECT_EQ(lm::sArt->NewArt(kLMArtPathType, tile, &dot), 0);
        LMRect bounds{0, 10, 10, 0};
        EXPECT_EQ(lm::sArt->SetPathShape(dot, kLMEllipseShape, &bounds), 0);
        LMPathStyle style{};
        style.fillPaint = 1;
        style.fill = fill;
        style.stroke.kind = kLMNoneColor;
        EXPECT_EQ(lm::sPathStyle->SetPathStyle(dot, &style), 0);
        return pattern;
    }
    doc::Document* source = nullptr;
    doc::Document* front = nullptr;
};

// The source's Gold is a four-colour spot definition. The cases differ only in what the front
// document already holds under that name. Two cases show that equal values are not enough to be
// alike: the flags must match too, so the global one (flags 0) gets "Gold 2".
TEST_F(ForeignColorsTest, ACustomColourJoinsOnlyItsLikeAndTheFrontDocumentsOwnStaysAsItWas)
{
    const LMCustomColorDefinition gold{kLMCustomFourColor, kLMCustomSpotColor, {0, 0.2, 0.8, 0.1}};
    struct Case {
        const char* what;
        std::optional<LMCustomColorDefinition> frontGold;  // the front document's "Gold", if any
        std::string broughtAs;
        std::vector<std::string> customs;  // the front document's custom colours afterwards
    } cases[] = {
        {"no colour of the name: copied under it", std::nullopt, "Gold", {"Gold"}},
        {"the same definition: joined", gold, "Gold", {"Gold"}},
        {"other values: a copy under a new name",
         LMCustomColorDefinition{kLMCustomThreeColor, kLMCustomSpotColor, {1, 0.84, 0, 0}},
         "Gold 2",
         {"Gold", "Gold 2"}},
        {"the same values as a global colour: not alike",
         LMCustomColorDefinition{kLMCustomFourColor, 0, {0, 0.2, 0.8, 0.1}},
         "Gold 2",
         {"Gold", "Gold 2"}},
    };
    // The colour is made once in the source. Every case brings this same colour into a fresh front
    // document.
    const LMColor theirs = In(source, [&] { return Custom("Gold", gold.model, gold.flags, {0, 0.2, 0.8, 0.1}); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a front document without the previous case's copies. The transaction is
        // closed before the new document is made and reopened on it.
        m.endTransaction();
        front = &m.newDocument("Front", 1);
        m.beginTransaction();
        std::optional<LMCustomColorDefinition> before;
        LMCustomColorHandle own = nullptr;
        if (c.frontGold) {
            // The front document's own Gold is made first and its definition is saved. This lets
            // the case check after bringing that the existing colour's values and flags did not
            // change.
            EXPECT_EQ(lm::sCustomColor->NewCustomColor("Gold", &*c.frontGold, &own), 0);
            before = DefinitionOf(own);
        }
        swatches::ForeignColors foreign;
        const LMColor brought = foreign.Bring(theirs);
        EXPECT_EQ(NameOf(brought.c.c.color), c.broughtAs);
        // NewNameOf gives an empty string when the colour kept its name. Otherwise it gives the
        // name it was renamed to, so the "other values" case expects "Gold 2".
        EXPECT_EQ(foreign.NewNameOf(theirs), c.broughtAs == "Gold" ? "" : c.broughtAs);
        // The check holds in every case, including the joined one, where the brought handle is the
        // front document's own Gold.
        EXPECT_TRUE(swatches::SameCustomColor(brought.c.c.color, theirs.c.c.color));
        auto customs = CustomNames();
        // The first custom colour in the front document is [Registration], which no case expects.
        customs.erase(customs.begin());  // [Registration]
        EXPECT_EQ(customs, c.customs);
        if (own) {
            auto after = DefinitionOf(own);
            EXPECT_EQ(std::vector<double>(after.values, after.values + 4),
                      std::vector<double>(before->values, before->values + 4));
            EXPECT_EQ(after.flags, before->flags);
        }
        // Brought again, it finds the copy made before instead of making another.
        swatches::ForeignColors again;
        // A fresh ForeignColors has nothing recorded from the first run. Getting the same handle
        // back shows the match is found in the front document's contents.
        EXPECT_EQ(again.Bring(theirs).c.c.color, brought.c.c.color);
    }
}

TEST_F(ForeignColorsTest, GradientsAndPatternsComeWithTheirDefinitionsAndTheColoursTheyUse)
{
    // The gradient's first stop and the pattern's tile both use Gold. The front document's Gold
    // has other values, so both references must end on one copy.
    LMColor ramp, dots, gold;
    In(source, [&] {
        gold = Custom("Gold", kLMCustomFourColor, kLMCustomSpotColor, {0, 0.2, 0.8, 0.1});
        ramp = NewGradient("Sunset");
        LMGradientStop first{};
        EXPECT_EQ(lm::sGradient->GetNthGradientStop(ramp.c.b.gradient, 0, &first), 0);
        first.color = gold;
        EXPECT_EQ(lm::sGradient->SetNthGradientStop(ramp.c.b.gradient, 0, &first), 0);
        LMGradientStop middle = first;
        middle.rampPoint = 40;
        middle.color = Rgb(1, 0, 0);
        int32_t at = 0;
        EXPECT_EQ(lm::sGradient->InsertGradientStop(ramp.c.b.gradient, &middle, &at), 0);
        dots = PatternOf("Dots", gold);
        // In stores fn's result in a variable, and a void result cannot be stored that way, so the
        // lambda returns a value it does not need.
        return 0;
    });
    // The front document has its own "Gold" and a plain "Sunset" and "Dots".
    Custom("Gold", kLMCustomThreeColor, kLMCustomSpotColor, {1, 0.84, 0});
    const LMColor ownRamp = NewGradient("Sunset");
    const LMColor ownDots = NewPattern("Dots");

    swatches::ForeignColors foreign;
    const LMColor broughtRamp = foreign.Bring(ramp);
    EXPECT_NE(broughtRamp.c.b.gradient, ownRamp.c.b.gradient);
    EXPECT_EQ(foreign.NewNameOf(ramp), "Sunset 2");
    EXPECT_TRUE(swatches::SameGradient(broughtRamp.c.b.gradient, ramp.c.b.gradient));
    auto& stops = front->s.byName<doc::Gradient>("Sunset 2")->stops;
    // The stops were copied from the source, with the inserted red stop at index 1 and ramp 40.
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(front->s.find<doc::CustomColor>(stops[0].color.ref)->name, "Gold 2") << "the stop's own Gold came too";
    EXPECT_EQ(stops[1].ramp, 40);

    const LMColor broughtDots = foreign.Bring(dots);
    EXPECT_EQ(foreign.NewNameOf(dots), "Dots 2");
    EXPECT_TRUE(swatches::SamePattern(broughtDots.c.p.pattern, dots.c.p.pattern));
    // The brought pattern matches the source's Dots, not the front document's plain Dots of the
    // same name.
    EXPECT_FALSE(swatches::SamePattern(broughtDots.c.p.pattern, ownDots.c.p.pattern));
    const auto* tile = front->s.find<doc::Art>(front->s.byName<doc::Pattern>("Dots 2")->art);
    ASSERT_EQ(tile->children.size(), 1u);
    const auto& dot = *front->s.find<doc::Art>(tile->children.front());
    EXPECT_EQ(dot.shape, doc::kEllipseShape);
    // One ForeignColors run made "Gold 2" for the gradient and then reused it for the pattern's
    // fill instead of making "Gold 3".
    EXPECT_EQ(front->s.find<doc::CustomColor>(dot.style.fill.ref)->name, "Gold 2") << "one copy of Gold in one run";
    EXPECT_EQ(front->s.customs().size(), 3u) << "[Registration], Gold, Gold 2";

    // A second run finds what the first made.
    swatches::ForeignColors again;
    EXPECT_EQ(again.Bring(dots).c.p.pattern, broughtDots.c.p.pattern);
    EXPECT_EQ(again.Bring(ramp).c.b.gradient, broughtRamp.c.b.gradient);
    // There are two patterns: the front document's own Dots and the "Dots 2" the first run made.
    EXPECT_EQ(front->s.all<doc::Pattern>().size(), 2u);
}

}  // namespace
