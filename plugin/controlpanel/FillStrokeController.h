// The selection's paint as the fill/stroke group shows it, and the changes the group makes:
// a swatch or colour on the fill or the stroke, and the stroke weight.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMTypes.h"

#include <optional>

namespace lm::controlpanel {

struct PaintState {
    LMColor fill{};
    LMColor stroke{};
    bool fillMixed = false;
    bool strokeMixed = false;
    // None when the selected paths' weights differ.
    std::optional<double> strokeWeight = 1.0;
};

// While one lives, ReadPaint reads the host once and answers every later call from that
// read. The reactions to one notification only look at the document, and each control
// group they refresh would otherwise walk the whole selection again.
class OnePaintRead {
public:
    OnePaintRead();
    ~OnePaintRead();
    OnePaintRead(const OnePaintRead&) = delete;
    OnePaintRead& operator=(const OnePaintRead&) = delete;
};

class FillStrokeController {
public:
    // The selected art's paint, or the paint for new art when nothing is selected; none
    // when the host cannot say (the group then leaves its controls as they are).
    std::optional<PaintState> ReadPaint() const;

    // Paints one side (kLMFillSide, kLMStrokeSide) of the selection and of new art with
    // a swatch's colour, as one undo step; only that side changes.
    LMErr ApplySwatch(int32_t side, LMSwatchHandle swatch);
    LMErr ApplyColor(int32_t side, const LMColor& color);

    // Asks the plug-in that provides the paint-style suite to set the selection's stroke
    // weight; false when no such plug-in is found (nothing is sent).
    bool SendStrokeWeight(double points, LMErr* result = nullptr) const;

    const PaintState& last() const { return last_; }

private:
    mutable PaintState last_;
};

}  // namespace lm::controlpanel
