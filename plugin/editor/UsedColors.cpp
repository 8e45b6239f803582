// Select All Unused and Add Used / Selected Colors: the colours the art uses against the
// swatches the document has, each looked up by hash.
#include "editor/UsedColors.h"
#include "base/Error.h"
#include "base/HostSuites.h"
#include "editor/DefinitionCopies.h"
#include "editor/Frame.h"
#include "editor/SwatchQueries.h"
#include "lmsdk/LMCollectColorsSuite.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/StyleCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "swatches/suites/UserCalls.h"

#include <unordered_set>

namespace swatches {

using lm::Check;

namespace {

using KeySet = std::unordered_set<ColorKey, ColorKeyHash>;

// The most colours one Add Used Colors can turn into swatches; any further new colours are
// dropped.
constexpr size_t kMaxAddedColors = 1000;

// The art's colours through the colour-collection service, held for this command only.
void CollectArtColors(KeySet& used)
{
    // With no basic suite or no collection suite, nothing is collected and no error is raised.
    // Only brush and graphic-style colours then count as used.
    const void* table = nullptr;
    if (!lm::sBasic || lm::sBasic->AcquireSuite(kLMCollectColorsSuite, kLMCollectColorsSuiteVersion, &table) || !table)
        return;
    auto* suite = static_cast<const LMCollectColorsSuite*>(table);
    // Declared only after the suite was acquired, so its destructor releases the suite on every
    // exit, including a throw from Check.
    struct Release {
        ~Release() { lm::sBasic->ReleaseSuite(kLMCollectColorsSuite, kLMCollectColorsSuiteVersion); }
    } release;
    LMColor* colors = nullptr;
    int32_t count = 0;
    Check(suite->CollectColors(&colors, &count));
    // Declared after Release, so it is destroyed first and disposes the colours while the suite is
    // still held.
    HostColorList list(colors, count, suite->DisposeColors);
    // Tints are dropped, so using any tint of an ink marks the ink as used.
    for (auto& c : list) used.insert(KeyOf(c, true));
}

// The used set is made up of the art's collected colours, each pattern brush's pattern, and each
// graphic style's fill and stroke.
KeySet UsedColors()
{
    KeySet used;
    CollectArtColors(used);
    const int32_t brushes = lm::ArtStyle.CountPatternBrushes();
    for (int32_t i = 0; i < brushes; ++i) {
        LMColor c{};
        c.kind = kLMPatternColor;
        c.c.p.pattern = lm::ArtStyle.GetPatternBrushPattern(i);
        used.insert(KeyOf(c, true));
    }
    const int32_t styles = lm::ArtStyle.CountGraphicStyles();
    for (int32_t i = 0; i < styles; ++i) {
        const auto [fill, stroke] = lm::ArtStyle.GetGraphicStyleColors(i);
        used.insert(KeyOf(fill, true));
        used.insert(KeyOf(stroke, true));
    }
    return used;
}

// A custom colour's swatch is named after the colour; a tint shows its percentage after it.
std::string CustomName(const LMColor& c) { return lm::CustomColor.GetCustomColorName(c.c.c.color); }

}  // namespace

Outcome SelectAllUnused(const std::vector<Entry>& entries)
{
    Outcome out;
    try {
        KeySet used = UsedColors();
        std::vector<Entry> unused;
        for (auto& e : entries) {
            // Groups, None swatches and registration swatches are never offered as unused.
            if (e.isGroup()) continue;
            LMColor c = lm::SwatchList.GetSwatchColor(e.swatch);
            if (c.kind == kLMNoneColor) continue;
            // Keyed without the tint, so a tint swatch counts as used whenever any tint of its ink
            // appears.
            if (used.count(KeyOf(c, true))) continue;
            if (KindOf(c) == SwatchKind::Registration) continue;
            unused.push_back(e);
        }
        out.select = std::move(unused);
        // done is set even when nothing is unused, which gives an empty selection.
        out.done = true;
    } catch (const lm::Error& e) {
        out.error = ReportFailure(e.code());
    }
    return out;
}

std::vector<LMColor> NewColors(const std::vector<LMColor>& colors, const std::vector<LMColor>& existing, bool tints,
                               size_t limit)
{
    KeySet have;
    for (auto& c : existing) {
        // Existing swatches keep their tint in the key, so a 50% tint swatch does not block the
        // full ink.
        have.insert(KeyOf(c));
        // A global colour made from a process colour is that colour's swatch.
        if (c.kind != kLMCustomColor || c.c.c.tint != 0) continue;
        const LMCustomColorDefinition def = lm::CustomColor.GetCustomColor(c.c.c.color);
        // Only full-strength process inks add their process value below; spot and registration
        // inks add just their own key.
        if (def.flags & (kLMCustomSpotColor | kLMCustomRegistrationColor)) continue;
        LMColor process{};
        if (def.model == kLMCustomThreeColor) {
            process.kind = kLMThreeColor;
            process.c.rgb = {def.values[0], def.values[1], def.values[2]};
        } else if (def.model == kLMCustomFourColor) {
            process.kind = kLMFourColor;
            process.c.f = {def.values[0], def.values[1], def.values[2], def.values[3]};
            // A CMYK ink with zero C, M and Y also blocks the matching gray. For example, ink (0,
            // 0, 0, 0.4) stops art gray 0.4 from being added.
            if (def.values[0] == 0 && def.values[1] == 0 && def.values[2] == 0) {
                LMColor gray{};
                gray.kind = kLMGrayColor;
                gray.c.g.gray = def.values[3];
                have.insert(KeyOf(gray));
            }
        } else {
            // Other models, such as Lab, add only the custom key added above.
            continue;
        }
        have.insert(KeyOf(process));
    }
    std::vector<LMColor> out;
    for (LMColor c : colors) {
        // The limit is checked before each colour, so at most limit colours are returned.
        if (out.size() >= limit) break;
        if (!IsSolid(c)) continue;
        if (c.kind == kLMCustomColor) {
            // Without tints, every tint of an ink becomes the full ink and then matches an
            // existing full-strength swatch.
            if (!tints) c.c.c.tint = 0;
            if (KindOf(c) == SwatchKind::Registration) continue;
        }
        // insert succeeds only for a key not yet seen, which also collapses duplicates within
        // colors.
        if (have.insert(KeyOf(c)).second) out.push_back(c);
    }
    return out;
}

std::vector<LMSwatchHandle> MakeColorSwatches(const std::vector<LMColor>& colors, LMSwatchGroupHandle group,
                                              bool global)
{
    std::vector<LMSwatchHandle> made;
    for (LMColor c : colors) {
        std::string name;
        if (c.kind == kLMCustomColor) {
            // A custom colour is named after its ink and is not passed through
            // MakeSwatchDefinition.
            name = CustomName(c);
        } else {
            // Pure black and white are never made global, even when global is asked for.
            bool makeGlobal = global && !IsPureBlackOrWhite(c);
            Check(MakeSwatchDefinition(&c, true, name, makeGlobal, false));
        }
        // -1 appends to the end of the group; a null group means the main list.
        made.push_back(InsertSwatch(group, -1, name, c));
    }
    return made;
}

Outcome AddUsedColors(const ViewState&, const AddUsedOptions& options)
{
    Outcome out;
    std::vector<LMColor> toAdd;
    try {
        bool art = ArtSelected();
        // Asking for selected colours with no art selected returns nothing and no error, so no
        // step is made.
        if (options.selectedOnly && !art) return out;
        std::vector<LMColor> existing;
        for (auto w : lm::SwatchList.Swatches()) existing.push_back(lm::SwatchList.GetSwatchColor(w));
        // The selection is walked only when allUsed is off and either selectedOnly is set or art
        // is selected. For example, art selected with allUsed false walks the selection, while
        // allUsed true walks all art.
        toAdd = NewColors(WalkArtColors((options.selectedOnly || art) && !options.allUsed), existing, options.tints,
                          kMaxAddedColors);
    } catch (const lm::Error& e) {
        out.error = ReportFailure(e.code());
        return out;
    }
    // Nothing to add: no step and nothing recorded.
    if (toAdd.empty()) return out;
    // Only swatch creation runs inside the undo step. A failure there sets error and leaves done
    // false.
    out.error = RunChange(kAddUsedTexts, ListChange::Yes, [&] { MakeColorSwatches(toAdd, nullptr, options.global); });
    out.done = out.error == kLMNoErr;
    return out;
}

}  // namespace swatches
