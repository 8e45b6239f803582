#include "controlpanel/FillStrokeController.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "editor/Paint.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "swatches/suites/StyleCalls.h"
#include "swatches/suites/SwatchListCalls.h"

#include <cmath>
#include <vector>

namespace lm::controlpanel {

namespace {

// The caller the paint-style plug-in hears the stroke weight from.
constexpr char kStrokeWidthCaller[] = "Swatch Libraries";

std::vector<LMArtHandle> SelectedPaths()
{
    std::vector<LMArtHandle> out;
    if (!sArtSelection) return out;
    const LMMatchingArtSpec wanted{kLMPathArt, kLMArtSelected, kLMArtSelected};
    LMArtHandle* matches = nullptr;
    int32_t count = 0;
    if (sArtSelection->GetMatchingArt(&wanted, 1, &matches, &count) != kLMNoErr || !matches) return out;
    out.assign(matches, matches + count);
    sArtSelection->DisposeMatchingArt(matches);
    return out;
}

// The read the living OnePaintRead scopes share; the outermost scope ends it.
struct SharedRead {
    int scopes = 0;
    bool done = false;
    std::optional<PaintState> paint;
};
SharedRead gShared;

std::optional<PaintState> ReadFromHost()
{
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

    auto paths = SelectedPaths();
    if (paths.empty()) {
        const auto style = PathStyle.TryGetCurrentPathStyle();
        if (!style) return std::nullopt;
        state.strokeWeight = style->strokeWidth;
    } else {
        std::optional<double> weight;
        for (LMArtHandle art : paths) {
            const auto style = PathStyle.TryGetPathStyle(art);
            if (!style) return std::nullopt;
            if (!weight) weight = style->strokeWidth;
            else if (*weight != style->strokeWidth) {
                weight.reset();
                break;
            }
        }
        state.strokeWeight = weight;
    }
    return state;
}

}  // namespace

OnePaintRead::OnePaintRead() { ++gShared.scopes; }

OnePaintRead::~OnePaintRead()
{
    if (--gShared.scopes == 0) gShared = SharedRead{};
}

std::optional<PaintState> FillStrokeController::ReadPaint() const
{
    std::optional<PaintState> paint;
    if (gShared.scopes && gShared.done) {
        paint = gShared.paint;
    } else {
        paint = ReadFromHost();
        if (gShared.scopes) gShared.done = true, gShared.paint = paint;
    }
    if (paint) last_ = *paint;
    return paint;
}

LMErr FillStrokeController::ApplySwatch(int32_t side, LMSwatchHandle swatch)
{
    if (!SwatchList.Available() || !swatch) return kLMBadParameterErr;
    LMColor color{};
    try {
        color = SwatchList.GetSwatchColor(swatch);
    } catch (const Error& e) {
        return e.code();
    }
    return ApplyColor(side, color);
}

LMErr FillStrokeController::ApplyColor(int32_t side, const LMColor& color)
{
    if (LMErr e = swatches::ApplyPaint(side, color)) return e;
    (side == kLMFillSide ? last_.fill : last_.stroke) = color;
    (side == kLMFillSide ? last_.fillMixed : last_.strokeMixed) = false;
    return kLMNoErr;
}

bool FillStrokeController::SendStrokeWeight(double points, LMErr* result) const
{
    if (!sSuites || !sInterface) return false;
    LMPluginRef provider = nullptr;
    if (sSuites->GetSuiteProvider(kLMPaintStyleSuite, kLMPaintStyleProviderVersion, &provider) != kLMNoErr || !provider)
        return false;
    LMMessage message{};
    message.data.strokeWidth = &points;
    LMErr e = sInterface->SendMessage(provider, kStrokeWidthCaller, kLMPaintStyleSetStrokeWidthSelector, &message);
    if (result) *result = e;
    return true;
}

}  // namespace lm::controlpanel
