// The gradient suite: gradients and their stops, kept in ramp order.
#include "doc/Definitions.h"
#include "doc/DocumentServices.h"

#include "lmsdk/LMGradientSuite.h"

#include <algorithm>

namespace lumarch::doc {
namespace {

using GradientEntries = DefinitionEntries<Gradient>;

LMErr newGradient(LMGradientHandle* gradient)
{
    LM_HOST_OPERATION("Gradient.NewGradient");
    // New gradients go to the front document. The document check comes first, so with no document
    // even a null out pointer reports kLMNoDocumentErr.
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    // After this check, the gradient gets the first free "Unnamed gradient N" counting from 1,
    // with no length limit. It runs from gray 1 at ramp 0 to gray 0 at 100. For example, with
    // "Unnamed gradient 1" taken, byName finds it and the name becomes "Unnamed gradient 2".
    if (!gradient) return kLMBadParameterErr;
    *gradient = handleOf<LMGradientHandle>(
        *d,
        d->s.addGradient(grayGradient(
            firstFreeName("Unnamed gradient", [&](const std::string& n) { return d->s.byName<Gradient>(n); }), 1, 0)));
    return kLMNoErr;
}

LMErr deleteGradient(LMGradientHandle gradient)
{
    LM_HOST_OPERATION("Gradient.DeleteGradient");
    // No check value is given to changeItem; removal goes through the document state.
    return changeItem<Gradient>(gradient, nullptr, [](auto& s, Id id) { s.removeGradient(id); });
}

LMErr getGradientType(LMGradientHandle gradient, int32_t* type)
{
    LM_HOST_OPERATION("Gradient.GetGradientType");
    return readItem<Gradient>(gradient, type, [](auto& r) { return r->type; });
}

LMErr setGradientType(LMGradientHandle gradient, int32_t type)
{
    LM_HOST_OPERATION("Gradient.SetGradientType");
    // checkGradientType is evaluated before changeItem gets it together with the setter.
    return changeItem<Gradient>(gradient, checkGradientType(type),
                                [type](auto& s, Id id) { s.setGradientType(id, type); });
}

LMErr countGradientStops(LMGradientHandle gradient, int32_t* count)
{
    LM_HOST_OPERATION("Gradient.CountGradientStops");
    // The stop count is narrowed to int32_t for the suite.
    return readItem<Gradient>(gradient, count, [](auto& r) { return int32_t(r->stops.size()); });
}

// True only for a found gradient and 0 <= n < stop count. A negative n is rejected before it is
// converted to size_t.
bool hasStop(const Found<Gradient>& r, int32_t n) { return r && n >= 0 && size_t(n) < r->stops.size(); }

LMErr getNthGradientStop(LMGradientHandle gradient, int32_t n, LMGradientStop* stop)
{
    LM_HOST_OPERATION("Gradient.GetNthGradientStop");
    auto r = lookup<Gradient>(gradient);
    if (!hasStop(r, n) || !stop) return kLMBadParameterErr;
    auto& s = r->stops[size_t(n)];
    stop->rampPoint = s.ramp;
    stop->midPoint = s.mid;
    stop->opacity = s.opacity;
    // The stored colour is turned back into a suite colour through the gradient's own document.
    stop->color = toColor(*r.doc, s.color);
    return kLMNoErr;
}

// A stop as the gradient keeps it; the midpoint is brought into its range.
LMErr stopOf(const Document& doc, const LMGradientStop& in, GradientStop& out)
{
    out.ramp = in.rampPoint;
    // A midpoint out of range is stored at the nearer limit, never refused: anything above
    // kMaxMidPoint becomes kMaxMidPoint.
    out.mid = std::clamp(in.midPoint, kMinMidPoint, kMaxMidPoint);
    out.opacity = in.opacity;
    // A colour error from fromColor is returned as it is.
    if (LMErr e = fromColor(doc, in.color, out.color)) return e;
    // A non-zero result from checkStop for the converted stop is reported as kLMBadParameterErr.
    return checkStop(out) ? kLMBadParameterErr : kLMNoErr;
}

LMErr setNthGradientStop(LMGradientHandle gradient, int32_t n, const LMGradientStop* stop)
{
    LM_HOST_OPERATION("Gradient.SetNthGradientStop");
    auto r = lookup<Gradient>(gradient);
    if (!hasStop(r, n) || !stop) return kLMBadParameterErr;
    GradientStop s;
    if (LMErr e = stopOf(*r.doc, *stop, s)) return e;
    // Stop n is replaced through the state; hasStop has already checked the index.
    r.state().setStop(r->id, size_t(n), s);
    return kLMNoErr;
}

LMErr insertGradientStop(LMGradientHandle gradient, const LMGradientStop* stop, int32_t* n)
{
    LM_HOST_OPERATION("Gradient.InsertGradientStop");
    auto r = lookup<Gradient>(gradient);
    if (!r || !stop) return kLMBadParameterErr;
    GradientStop s;
    if (LMErr e = stopOf(*r.doc, *stop, s)) return e;
    // The state chooses the position; the caller learns it through n, which may be null.
    size_t at = r.state().insertStop(r->id, s);
    if (n) *n = int32_t(at);
    return kLMNoErr;
}

LMErr deleteGradientStop(LMGradientHandle gradient, int32_t n)
{
    LM_HOST_OPERATION("Gradient.DeleteGradientStop");
    auto r = lookup<Gradient>(gradient);
    // A gradient keeps at least two stops. With three stops, any n from 0 to 2 may be deleted,
    // leaving two; after that every delete is refused.
    if (!hasStop(r, n) || r->stops.size() <= 2) return kLMBadParameterErr;
    r.state().deleteStop(r->id, size_t(n));
    return kLMNoErr;
}

const LMGradientSuite kGradient = {
    .NewGradient = newGradient,
    .DeleteGradient = deleteGradient,
    .GetGradientName = GradientEntries::name<"Gradient.GetGradientName">,
    .SetGradientName = GradientEntries::rename<"Gradient.SetGradientName">,
    .GetGradientType = getGradientType,
    .SetGradientType = setGradientType,
    .CountGradients = GradientEntries::count<"Gradient.CountGradients">,
    .GetNthGradient = GradientEntries::nth<"Gradient.GetNthGradient">,
    .GetGradientByName = GradientEntries::byName<"Gradient.GetGradientByName">,
    .CountGradientStops = countGradientStops,
    .GetNthGradientStop = getNthGradientStop,
    .SetNthGradientStop = setNthGradientStop,
    .InsertGradientStop = insertGradientStop,
    .DeleteGradientStop = deleteGradientStop,
};

}  // namespace

Gradient grayGradient(const std::string& name, double from, double to)
{
    // The start stop's ramp, midpoint and opacity keep GradientStop's defaults, and only the end's
    // ramp is set, to 100. Each colour sets only its first component, the gray value.
    Gradient g;
    g.name = name;
    GradientStop start, end;
    start.color.kind = end.color.kind = kLMGrayColor;
    start.color.v[0] = from;
    end.color.v[0] = to;
    end.ramp = 100;
    g.stops = {start, end};
    return g;
}

void registerGradientSuite(host::Host& host)
{
    host.suites().add(kLMGradientSuite, kLMGradientSuiteVersion, &kGradient);
}

}  // namespace lumarch::doc
