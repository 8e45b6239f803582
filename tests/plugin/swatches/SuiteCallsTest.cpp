/*
 * Checks the wrappers over the host's swatch list, swatch group, custom colour, paint style,
 * document, gradient and user suites. A host call failed through the host's fault list raises an
 * lm::Error carrying the host's code. Outputs that the host fills through pointers come back as
 * return values. The Try, Find and NewOrExisting forms answer with a code, a null handle, an empty
 * result or an existing handle instead of raising. Each test works in its own new document, and
 * TearDown clears the fault list so a fault armed in one test never fails a call in the next.
 */
#include "SwatchFixture.h"

#include "base/Error.h"
#include "editor/host/CustomColorChanges.h"
#include "editor/host/SwatchGroupChanges.h"
#include "editor/host/SwatchListChanges.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/GradientCalls.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "swatches/suites/UserCalls.h"

#include <functional>
#include <string>

using namespace lumarch::testing;

namespace {

class SuiteCalls : public SwatchTest {
protected:
    void SetUp() override { m.newDocument("D", 2); }
    void TearDown() override { lumarch::host::Host::instance().faults().clear(); }

    // The code a call raised; 0 when it returned.
    static LMErr Raised(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const lm::Error& e) {
            return e.code();
        }
        return kLMNoErr;
    }
};

TEST_F(SuiteCalls, AFailingHostCallRaisesItsCode)
{
    // Two swatches make the list and group loops take more than one step, which the cases with nth
    // 2 need.
    AddSwatch("A", Gray(0.5));
    AddSwatch("B", Rgb(1, 0, 0));
    const LMColor spot = Custom("Spot", kLMCustomFourColor, kLMCustomSpotColor, {0, 1, 0, 0});
    const LMSwatchHandle a = lm::SwatchList.GetNthSwatch(nullptr, 0);
    const LMSwatchGroupHandle main = lm::SwatchGroup.GetNthGroup(nullptr, 0);
    const LMColor gradient = NewGradient("G");
    // Each case arms its operation with this code at c.nth. The cases with nth 2 make the failure
    // fall inside the Swatches and SwatchesInGroup loops, which must raise it rather than return a
    // shorter list.
    const LMErr code = lmFourCC("FALT");
    struct Case {
        const char* op;
        int nth;
        std::function<void()> call;
    } cases[] = {
        {"SwatchList.GetSwatchName", 1, [&] { lm::SwatchList.GetSwatchName(a); }},
        {"SwatchList.SetSwatchColor", 1, [&] { lm::SwatchListChanges.SetSwatchColor(a, Gray(0)); }},
        // The loops stop at the first failing step, not only at the count.
        {"SwatchList.GetNthSwatch", 2, [&] { lm::SwatchList.Swatches(); }},
        {"SwatchGroup.GetNthSwatchInGroup", 2, [&] { lm::SwatchGroup.SwatchesInGroup(main); }},
        {"SwatchGroup.CountGroups", 1, [&] { lm::SwatchGroup.Groups(); }},
        {"CustomColor.GetCustomColor", 1, [&] { lm::CustomColor.GetCustomColor(spot.c.c.color); }},
        {"CustomColor.IsCustomColorLocked", 1, [&] { lm::CustomColor.IsCustomColorLocked(spot.c.c.color); }},
        {"PaintStyle.GetCurrentPaint", 1, [&] { lm::PaintStyle.GetCurrentPaint(kLMFillSide); }},
        {"PaintStyle.GetArtColors", 1, [&] { lm::PaintStyle.GetArtColors(kLMWalkAllArt); }},
        {"Document.GetDocumentColorModel", 1, [&] { lm::Document.GetDocumentColorModel(); }},
        {"Gradient.CountGradientStops", 1, [&] { lm::Gradient.CountGradientStops(gradient.c.b.gradient); }},
        {"User.YesNoAlert", 1, [&] { lm::User.YesNoAlert("Sure?"); }},
    };
    for (auto& c : cases) {
        lumarch::host::Host::instance().faults().add(c.op, c.nth, code);
        EXPECT_EQ(Raised(c.call), code) << c.op;
        lumarch::host::Host::instance().faults().clear();
        // Once the faults are cleared, the same call has to return. This shows the earlier raise
        // came from the armed fault alone.
        EXPECT_EQ(Raised(c.call), kLMNoErr) << c.op;
    }
}

TEST_F(SuiteCalls, OutputsComeBackAsValues)
{
    // The longest name the host keeps comes back whole.
    const std::string longest(255, 'n');
    // The new document already holds swatches, so the indices below are taken relative to that
    // count.
    const size_t before = lm::SwatchList.Swatches().size();
    AddSwatch(longest.c_str(), Gray(0.25));
    AddSwatch("Red", Rgb(1, 0, 0));
    const auto all = lm::SwatchList.Swatches();
    ASSERT_EQ(all.size(), before + 2);
    EXPECT_EQ(lm::SwatchList.GetSwatchName(all[before]), longest);
    EXPECT_EQ(lm::SwatchList.GetSwatchName(all[before + 1]), "Red");
    EXPECT_EQ(lm::SwatchList.GetSwatchColor(all[before + 1]).c.rgb.red, 1.0);
    // The first group holds every swatch in the same order the list gives.
    EXPECT_EQ(lm::SwatchGroup.SwatchesInGroup(lm::SwatchGroup.GetNthGroup(nullptr, 0)), all);

    const LMSwatchGroupHandle group = lm::SwatchGroupChanges.NewGroup();
    lm::SwatchGroupChanges.SetGroupName(group, longest);
    EXPECT_EQ(lm::SwatchGroup.GetGroupName(group), longest);
    const auto groups = lm::SwatchGroup.Groups();
    ASSERT_EQ(groups.size(), 2u);
    // A new group comes after the main group, so it is the second of two.
    EXPECT_EQ(groups[1], group);
}

TEST_F(SuiteCalls, NonThrowingFormsAnswerWhatCallersAsk)
{
    AddSwatch("Taken", Gray(0.5));
    const LMSwatchHandle taken = lm::SwatchList.GetSwatchByName(nullptr, "Taken");
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(lm::SwatchList.GetSwatchByName(nullptr, "Absent"), nullptr);
    EXPECT_EQ(lm::SwatchList.FindSwatchByName(nullptr, "Taken"), taken);
    lumarch::host::Host::instance().faults().add("SwatchList.GetSwatchByName", 1, kLMOutOfMemoryErr);
    // The fault makes the lookup fail. The Find form answers null instead of raising, even though
    // the swatch exists.
    EXPECT_EQ(lm::SwatchList.FindSwatchByName(nullptr, "Taken"), nullptr);
    lumarch::host::Host::instance().faults().add("PaintStyle.GetCurrentPaint", 1, kLMOutOfMemoryErr);
    EXPECT_FALSE(lm::PaintStyle.TryGetCurrentPaint(kLMFillSide));
    // The fault was armed for the first call only, so the next Try call succeeds.
    EXPECT_TRUE(lm::PaintStyle.TryGetCurrentPaint(kLMFillSide));

    // Refusals come back as the host's code.
    const LMSwatchGroupHandle first = lm::SwatchGroupChanges.NewGroup();
    const LMSwatchGroupHandle second = lm::SwatchGroupChanges.NewGroup();
    lm::SwatchGroupChanges.SetGroupName(first, "Warm");
    EXPECT_EQ(lm::SwatchGroupChanges.TrySetGroupName(second, "Warm"), kLMNameInUseErr);
    EXPECT_EQ(Raised([&] { lm::SwatchGroupChanges.SetGroupName(second, "Warm"); }), kLMNameInUseErr);
    // A 256-character name is one past the longest the host keeps, and the Try form returns the
    // refusal's code.
    EXPECT_EQ(lm::SwatchListChanges.TrySetSwatchName(taken, std::string(256, 'x')), kLMBadParameterErr);

    // A clashing custom colour name: raised by the plain form, the existing colour from the joining one.
    const LMCustomColorDefinition def{kLMCustomFourColor, 0, {0, 0, 1, 0}};
    const LMCustomColorHandle yellow = lm::CustomColorChanges.NewCustomColor("Yellowish", def);
    EXPECT_EQ(Raised([&] { lm::CustomColorChanges.NewCustomColor("Yellowish", def); }), kLMNameInUseErr);
    // When the name is taken by the same definition, the joining form returns the existing handle
    // instead of raising.
    EXPECT_EQ(lm::CustomColorChanges.NewOrExistingCustomColor("Yellowish", def), yellow);
    lumarch::host::Host::instance().faults().add("CustomColor.NewCustomColor", 1, kLMOutOfMemoryErr);
    // Only the name clash turns into a lookup, and any other failure of NewCustomColor still
    // raises.
    EXPECT_EQ(Raised([&] { lm::CustomColorChanges.NewOrExistingCustomColor("Yellowish", def); }), kLMOutOfMemoryErr);
}

}  // namespace
