/*
 * Prepares a new swatch's colour and name. MakeSwatchDefinition first decides whether the given
 * name counts as missing. If so, it proposes one: a default colour name, or a localized base name
 * followed by a number from a shared per-kind counter. It makes the name unique when asked, then
 * hands over to TakeDefinition. TakeDefinition turns a process colour made global or spot into a
 * new custom colour, and copies a custom colour, gradient or pattern under the new name. Host
 * refusals arrive as lm::Error and MakeSwatchDefinition returns them as error codes.
 * JoinCustomColor passes another document's custom colour through ForeignColors.
 */
#include "editor/DefinitionCopies.h"
#include "editor/ForeignColors.h"

#include "base/Localize.h"
#include "swatches/SwatchNames.h"
#include "swatches/UniqueNames.h"
#include "swatches/suites/SwatchListCalls.h"

#include "base/Error.h"
#include "editor/host/CustomColorChanges.h"
#include "editor/host/GradientChanges.h"
#include "editor/host/PatternChanges.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/GradientCalls.h"
#include "swatches/suites/PatternCalls.h"

namespace swatches {
namespace {

// Creates the custom colour in the document and rewrites `color` to point at it with tint 0. A
// caller that needs another tint must restore it afterwards, as TakeDefinition does for custom
// colours.
void NewCustomColor(const std::string& name, const LMCustomColorDefinition& def, LMColor& color)
{
    const LMCustomColorHandle handle = lm::CustomColorChanges.NewCustomColor(name, def);
    // Reset first so no field left over from the previous kind survives in the colour's union.
    color = LMColor{};
    color.kind = kLMCustomColor;
    color.c.c.color = handle;
    color.c.c.tint = 0;
}

}  // namespace

LMCustomColorDefinition ProcessDefinition(const LMColor& process, bool spot)
{
    LMCustomColorDefinition def{};
    def.flags = spot ? kLMCustomSpotColor : 0;
    // RGB fills three values. values[3] stays 0 from the value-initialised definition.
    if (process.kind == kLMThreeColor) {
        def.model = kLMCustomThreeColor;
        def.values[0] = process.c.rgb.red, def.values[1] = process.c.rgb.green, def.values[2] = process.c.rgb.blue;
    } else if (process.kind == kLMFourColor) {
        def.model = kLMCustomFourColor;
        def.values[0] = process.c.f.cyan, def.values[1] = process.c.f.magenta, def.values[2] = process.c.f.yellow;
        def.values[3] = process.c.f.black;
    } else {
        def.model = kLMCustomFourColor;
        def.values[3] = process.kind == kLMGrayColor ? process.c.g.gray : 0;
    }
    return def;
}

void TakeDefinition(LMColor& color, const std::string& name, bool global, bool spot)
{
    switch (color.kind) {
    case kLMGrayColor:
    case kLMFourColor:
    case kLMThreeColor: {
        // A plain process colour stays process and no definition is made for it.
        if (!global && !spot) break;
        NewCustomColor(name, ProcessDefinition(color, spot), color);
        break;
    }
    case kLMCustomColor: {
        // The copy keeps the source's model and values, but its flags are replaced by the spot
        // flag alone. The tint is saved because NewCustomColor sets it to 0, so a source at tint
        // 0.25 gives a new custom colour still at 0.25.
        auto def = lm::CustomColor.GetCustomColor(color.c.c.color);
        def.flags = spot ? kLMCustomSpotColor : 0;
        double tint = color.c.c.tint;
        NewCustomColor(name, def, color);
        color.c.c.tint = tint;
        break;
    }
    case kLMPatternColor: {
        // The new pattern is named and given the art read from the source pattern. The colour then
        // points at the new pattern.
        const LMPatternHandle copy = lm::PatternChanges.NewPattern();
        lm::PatternChanges.SetName(copy, name);
        lm::PatternChanges.SetArt(copy, lm::Pattern.GetArt(color.c.p.pattern));
        color.c.p.pattern = copy;
        break;
    }
    case kLMGradientColor: {
        const LMGradientHandle source = color.c.b.gradient;
        const LMGradientHandle copy = lm::GradientChanges.NewGradient();
        lm::GradientChanges.SetGradientName(copy, name);
        lm::GradientChanges.SetGradientType(copy, lm::Gradient.GetGradientType(source));
        const int32_t stops = lm::Gradient.CountGradientStops(source);
        // The new gradient's two stops take the first two; the rest are inserted in order.
        for (int32_t i = 0; i < stops; ++i) {
            const LMGradientStop stop = lm::Gradient.GetNthGradientStop(source, i);
            if (i < 2) lm::GradientChanges.SetNthGradientStop(copy, i, stop);
            else lm::GradientChanges.InsertGradientStop(copy, stop);
        }
        color.c.b.gradient = copy;
        break;
    }
    // None and any other kind keep the colour untouched.
    default: break;
    }
}

namespace {

constexpr const char* kNewColorSwatch = "$$$/Palettor/Str/16604=New Color Swatch";
constexpr const char* kNewGradientSwatch = "$$$/Palettor/Str/16605=New Gradient Swatch";
constexpr const char* kNewPatternSwatch = "$$$/Palettor/Str/16606=New Pattern Swatch";
constexpr const char* kUnnamedGradient = "Unnamed gradient";
constexpr const char* kUnnamedPattern = "Unnamed Pattern";

// rfind starting at position 0 can only match at the very start, so this is a prefix test.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Only definition kinds can match, and only by the very same handle (plus the same tint for custom
// colours). Process colours never count as the same definition.
bool SameDefinition(const LMColor& a, const LMColor& b)
{
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case kLMCustomColor: return a.c.c.color == b.c.c.color && a.c.c.tint == b.c.c.tint;
    case kLMPatternColor: return a.c.p.pattern == b.c.p.pattern;
    case kLMGradientColor: return a.c.b.gradient == b.c.b.gradient;
    default: return false;
    }
}

// A swatch of the document with this name, or whose colour uses this definition.
bool NameOrDefinitionInUse(const LMColor& color, const std::string& name)
{
    // Stops at the first swatch that has the name or shares the definition.
    const int32_t count = lm::SwatchList.CountSwatches();
    for (int32_t i = 0; i < count; ++i) {
        const LMSwatchHandle swatch = lm::SwatchList.GetNthSwatch(nullptr, i);
        if (lm::SwatchList.GetSwatchName(swatch) == name) return true;
        if (SameDefinition(color, lm::SwatchList.GetSwatchColor(swatch))) return true;
    }
    return false;
}

}  // namespace

// The handle is wrapped as a zero-tint custom colour. A fresh ForeignColors is used, so nothing is
// remembered between calls. Repeated calls still reach the same copy, because the name search
// accepts a name whose definition is alike.
LMCustomColorHandle JoinCustomColor(LMCustomColorHandle from)
{
    LMColor color{};
    color.kind = kLMCustomColor;
    color.c.c.color = from;
    return ForeignColors().Bring(color).c.c.color;
}

LMErr MakeSwatchDefinition(LMColor* colorIn, bool makeUnique, std::string& name, bool global, bool spot)
{
    // A null colour is refused before anything is read or made.
    if (!colorIn) return kLMBadParameterErr;
    LMColor& color = *colorIn;
    try {
        // A name counts as missing when empty, or when it starts with the placeholder for its
        // kind. "Unnamed gradient 3" is missing for a gradient but is a real name for a pattern or
        // colour.
        bool missing = name.empty() || (color.kind == kLMGradientColor && StartsWith(name, kUnnamedGradient)) ||
                       (color.kind == kLMPatternColor && StartsWith(name, kUnnamedPattern));
        // Reserved names are refused only for custom colours that bring their own name.
        if (color.kind == kLMCustomColor && !missing && IsReservedName(name)) return kLMNameReservedErr;
        bool definition =
            color.kind == kLMPatternColor || color.kind == kLMCustomColor || color.kind == kLMGradientColor;
        // A custom colour, pattern or gradient whose given name and definition no swatch uses
        // keeps both as they are. It returns without copying, so the colour still points at its
        // existing definition. Process colours never take this path.
        if (definition && !missing && !NameOrDefinitionInUse(color, name)) return kLMNoErr;

        bool generated = false;
        int32_t number = 0;
        if (missing) {
            std::optional<std::string> proposal;
            // Only colours try a default name. Gradients and patterns always get a numbered one.
            if (color.kind != kLMPatternColor && color.kind != kLMGradientColor) proposal = DefaultColorName(color);
            if (!proposal) {
                auto& counters = Counters();
                int32_t& counter = color.kind == kLMGradientColor  ? counters.gradient
                                   : color.kind == kLMPatternColor ? counters.pattern
                                                                   : counters.color;
                const char* base = color.kind == kLMGradientColor  ? kNewGradientSwatch
                                   : color.kind == kLMPatternColor ? kNewPatternSwatch
                                                                   : kNewColorSwatch;
                // The counter is shared across calls and advances only when a numbered name is
                // made. For example, gradient counter 3 gives the gradient base name plus " 3" and
                // leaves the counter at 4.
                number = counter++;
                proposal = lm::Localize(base) + " " + std::to_string(number);
                generated = true;
            }
            name = *proposal;
        }
        if (makeUnique && SwatchNameTaken(name)) {
            // A generated name that is taken continues from its own number plus one: a taken "… 3"
            // starts the search at 4. Any other taken name starts at 1.
            int32_t next = generated ? number + 1 : 1;
            name = NumberedName(name, kMaxSwatchNameLength, generated, next, SwatchNameTaken);
        }

        // May throw once the name is settled. On failure the caller's `name` already holds the
        // proposed or renumbered name.
        TakeDefinition(color, name, global, spot);
    } catch (const lm::Error& e) {
        return e.code();
    }
    return kLMNoErr;
}

}  // namespace swatches
