/*
 * Reads the document's swatches, groups, art and paint style through host suites, and builds
 * hashable colour keys. The group with index 0 is treated as the main group: ColorGroups skips it
 * and GroupOf maps it to null, matching SwatchInfo's group field. KeyOf and ColorKeyHash together
 * let sets match colours by value for process colours and by definition for others. InsertSwatch
 * adds a swatch and then names and colours it.
 */
#include "editor/SwatchQueries.h"

#include "base/Error.h"
#include "base/Localize.h"
#include "editor/Frame.h"
#include "editor/host/SwatchGroupChanges.h"
#include "editor/host/SwatchListChanges.h"
#include "swatches/DocumentSuites.h"
#include "swatches/UniqueNames.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "swatches/suites/StyleCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

#include <bit>

namespace swatches {

using lm::Check;

SwatchInfo Describe(LMSwatchHandle swatch)
{
    SwatchInfo info;
    info.handle = swatch;
    info.group = GroupOf(swatch);
    info.name = lm::SwatchList.GetSwatchName(swatch);
    info.color = lm::SwatchList.GetSwatchColor(swatch);
    info.kind = KindOf(info.color);
    return info;
}

// The main group is the first group the host lists.
LMSwatchGroupHandle MainGroup() { return lm::SwatchGroup.GetNthGroup(nullptr, 0); }

std::vector<LMSwatchGroupHandle> ColorGroups()
{
    const int32_t count = lm::SwatchGroup.CountGroups();
    std::vector<LMSwatchGroupHandle> out;
    // Starting at 1 skips the main group, so a document with only the main group gives an empty
    // list.
    for (int32_t i = 1; i < count; ++i) out.push_back(lm::SwatchGroup.GetNthGroup(nullptr, i));
    return out;
}

LMSwatchGroupHandle GroupOf(LMSwatchHandle swatch)
{
    LMSwatchGroupHandle g = lm::SwatchGroup.GetGroupOfSwatch(swatch);
    // Null stands for the main group, so callers can test group membership without calling
    // MainGroup themselves.
    return g == MainGroup() ? nullptr : g;
}

bool ArtSelected() { return !lm::Art.GetSelectedArt().empty(); }

int32_t SideFor(std::optional<int32_t> side)
{
    if (side) return *side;
    return lm::PaintStyle.GetActiveSide();
}

bool IsLocked(const LMColor& color)
{
    if (color.kind != kLMCustomColor) return false;
    return lm::CustomColor.IsCustomColorLocked(color.c.c.color);
}

bool IsSolid(const LMColor& color)
{
    // Patterns, gradients, none and any other kind count as not solid.
    return color.kind == kLMGrayColor || color.kind == kLMFourColor || color.kind == kLMThreeColor ||
           color.kind == kLMCustomColor;
}

bool IsPureBlackOrWhite(const LMColor& c)
{
    switch (c.kind) {
    // Comparisons are exact, so a gray of 0.999 is not pure.
    case kLMGrayColor: return c.c.g.gray == 0 || c.c.g.gray == 1;
    case kLMThreeColor: {
        auto& v = c.c.rgb;
        return (v.red == 0 && v.green == 0 && v.blue == 0) || (v.red == 1 && v.green == 1 && v.blue == 1);
    }
    case kLMFourColor: {
        auto& v = c.c.f;
        // CMYK counts only with zero cyan, magenta and yellow; a rich black with any of those set
        // is not pure.
        return v.cyan == 0 && v.magenta == 0 && v.yellow == 0 && (v.black == 0 || v.black == 1);
    }
    default: return false;
    }
}

size_t ColorKeyHash::operator()(const ColorKey& k) const
{
    // Adding 0.0 turns -0.0 into +0.0. Keys that == calls equal then also hash equally.
    // Definitions are mixed in by address, so they match by handle identity.
    uint64_t h = uint64_t(uint32_t(k.kind)) * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); };
    for (double v : k.v) mix(std::bit_cast<uint64_t>(v + 0.0));
    mix(reinterpret_cast<uintptr_t>(k.ref));
    mix(std::bit_cast<uint64_t>(k.tint + 0.0));
    return size_t(h);
}

ColorKey KeyOf(const LMColor& c, bool tintAsBase)
{
    ColorKey k;
    // Unused value slots stay 0, so == compares only the values that matter; gray 0.5 keys as
    // {0.5, 0, 0, 0}.
    k.kind = c.kind;
    switch (c.kind) {
    case kLMGrayColor: k.v[0] = c.c.g.gray; break;
    case kLMFourColor: k.v[0] = c.c.f.cyan, k.v[1] = c.c.f.magenta, k.v[2] = c.c.f.yellow, k.v[3] = c.c.f.black; break;
    case kLMThreeColor: k.v[0] = c.c.rgb.red, k.v[1] = c.c.rgb.green, k.v[2] = c.c.rgb.blue; break;
    case kLMCustomColor:
        k.ref = c.c.c.color;
        // With tintAsBase, every tint of an ink keys the same as the ink itself.
        k.tint = tintAsBase ? 0 : c.c.c.tint;
        break;
    case kLMPatternColor: k.ref = c.c.p.pattern; break;
    case kLMGradientColor: k.ref = c.c.b.gradient; break;
    // Other kinds key by kind alone, so all such colours of one kind compare equal.
    default: break;
    }
    return k;
}

std::vector<LMColor> WalkArtColors(bool selectedArt)
{
    return lm::PaintStyle.GetArtColors(selectedArt ? kLMWalkSelectedArt : kLMWalkAllArt);
}

std::string UniqueGroupName(const std::string& base, bool numbered)
{
    // Numbering starts at 1 for each call.
    int32_t number = 1;
    return NumberedName(base, kMaxSwatchNameLength, numbered, number, GroupNameTaken);
}

std::string NewGroupName() { return UniqueGroupName(lm::Localize("$$$/Palettor/Str/ColorGroup=Color Group"), false); }

LMSwatchHandle InsertSwatch(LMSwatchGroupHandle group, int32_t at, const std::string& name, const LMColor& color)
{
    LMSwatchHandle w = group ? lm::SwatchGroupChanges.InsertNthSwatchInGroup(group, at)
                             : lm::SwatchListChanges.InsertNthSwatch(nullptr, at);
    // The name and colour are set after insertion, on the new handle.
    lm::SwatchListChanges.SetSwatchName(w, name);
    lm::SwatchListChanges.SetSwatchColor(w, color);
    return w;
}

}  // namespace swatches
