#include "editor/DefinitionCopies.h"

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

void NewCustomColor(const std::string& name, const LMCustomColorDefinition& def, LMColor& color)
{
    const LMCustomColorHandle handle = lm::CustomColorChanges.NewCustomColor(name, def);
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
        if (!global && !spot) break;
        NewCustomColor(name, ProcessDefinition(color, spot), color);
        break;
    }
    case kLMCustomColor: {
        auto def = lm::CustomColor.GetCustomColor(color.c.c.color);
        def.flags = spot ? kLMCustomSpotColor : 0;
        double tint = color.c.c.tint;
        NewCustomColor(name, def, color);
        color.c.c.tint = tint;
        break;
    }
    case kLMPatternColor: {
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
    default: break;
    }
}

}  // namespace swatches
