/*
 * Reads the selection's fill, stroke and stroke weight from the paint-style and path-style calls,
 * and writes colours back. ReadPaint first looks at the file-wide SharedRead: while any
 * OnePaintRead scope lives, the first call asks the host and later calls reuse that answer, even
 * an empty one. The outermost scope's destructor resets the shared read. ApplySwatch turns a
 * swatch into its colour and hands it to ApplyColor, which updates last_ only after the host
 * accepts the paint.
 */
#include "controlpanel/FillStrokeController.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "editor/Paint.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "swatches/suites/StyleCalls.h"
#include "swatches/suites/SwatchListCalls.h"

#include <cmath>

namespace lm::controlpanel {

namespace {

// The caller the paint-style plug-in hears the stroke weight from.
constexpr char kStrokeWidthCaller[] = "Swatch Libraries";

// The read the living OnePaintRead scopes share; the outermost scope ends it.
struct SharedRead {
    // Count of living OnePaintRead scopes; at zero every ReadPaint goes to the host.
    int scopes = 0;
    // Set by the first ReadPaint inside a scope; paint then holds its result, including none.
    bool done = false;
    std::optional<PaintState> paint;
};
SharedRead gShared;

std::optional<PaintState> ReadFromHost()
{
    // Any missing suite or failing query yields none rather than a half-filled state.
    if (!PaintStyle.Available() || !PathStyle.Available()) return std::nullopt;
    const auto fill = PaintStyle.TryGetCurrentPaint(kLMFillSide);
    if (!fill) return std::nullopt;
    const auto stroke = PaintStyle.TryGetCurrentPaint(kLMStrokeSide);
    if (!stroke) return std::nullopt;
    PaintState state;
    state.fill = fill->color;
    state.stroke = stroke->color;
    state.fillMixed = fill->mixed;
    state.strokeMixed = stroke->mixed;

    const auto selected = PathStyle.TryGetSelectedStrokeWidth();
    if (!selected) return std::nullopt;
    // With no selected path giving a width, the weight comes from the current path style, which is
    // the weight for new art.
    if (!selected->anyPath) {
        const auto style = PathStyle.TryGetCurrentPathStyle();
        if (!style) return std::nullopt;
        state.strokeWeight = style->strokeWidth;
    } else {
        state.strokeWeight = selected->width;
    }
    return state;
}

}  // namespace

OnePaintRead::OnePaintRead() { ++gShared.scopes; }

OnePaintRead::~OnePaintRead()
{
    // Assigning a fresh struct also clears done and paint, so the next scope reads the host
    // afresh.
    if (--gShared.scopes == 0) gShared = SharedRead{};
}

std::optional<PaintState> FillStrokeController::ReadPaint() const
{
    std::optional<PaintState> paint;
    if (gShared.scopes && gShared.done) {
        paint = gShared.paint;
    } else {
        paint = ReadFromHost();
        // Only recorded inside a scope; outside one, each call reaches the host.
        if (gShared.scopes) gShared.done = true, gShared.paint = paint;
    }
    // A failed read keeps the previous last_.
    if (paint) last_ = *paint;
    return paint;
}

LMErr FillStrokeController::ApplySwatch(int32_t side, LMSwatchHandle swatch)
{
    // A null swatch or missing suite fails without any host call.
    if (!SwatchList.Available() || !swatch) return kLMBadParameterErr;
    LMColor color{};
    try {
        color = SwatchList.GetSwatchColor(swatch);
    } catch (const Error& e) {
        // A host failure while reading the colour comes back as its code, not as an exception.
        return e.code();
    }
    return ApplyColor(side, color);
}

LMErr FillStrokeController::ApplyColor(int32_t side, const LMColor& color)
{
    // On failure last_ is left as it was; any side other than fill updates the stroke fields.
    if (LMErr e = swatches::ApplyPaint(side, color)) return e;
    (side == kLMFillSide ? last_.fill : last_.stroke) = color;
    (side == kLMFillSide ? last_.fillMixed : last_.strokeMixed) = false;
    return kLMNoErr;
}

bool FillStrokeController::SendStrokeWeight(double points, LMErr* result) const
{
    if (!sSuites || !sInterface) return false;
    LMPluginRef provider = nullptr;
    // Without a provider this returns false and leaves *result untouched.
    if (sSuites->GetSuiteProvider(kLMPaintStyleSuite, kLMPaintStyleProviderVersion, &provider) != kLMNoErr || !provider)
        return false;
    LMMessage message{};
    // The message points at the local argument, which lives only for the synchronous send below.
    message.data.strokeWidth = &points;
    LMErr e = sInterface->SendMessage(provider, kStrokeWidthCaller, kLMPaintStyleSetStrokeWidthSelector, &message);
    // True means the message went out; the host's answer is in *result.
    if (result) *result = e;
    return true;
}

}  // namespace lm::controlpanel
