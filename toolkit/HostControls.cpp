/*
 * Gives the behaviour of the host controls. The scroll view clamps its offset, the fill and stroke
 * selector picks a square by where it is clicked, the colour editor checks and normalises its
 * component text for the current mode and derives a preview, and the popup panel button opens its
 * panel after the usual button click. User edits pass through acceptUserValue, and an EventError
 * thrown there happens before userSetValue assigns anything, so a rejected value leaves the
 * control unchanged.
 */
#include "toolkit/HostControls.h"

#include <cmath>
#include <sstream>

namespace tk {

void UI_ScrollView::scrollTo(Point offset)
{
    // NaN and infinities are rejected, negative offsets are clamped to 0, and there is no upper
    // bound, so scrolling past the content is allowed.
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) throw EventError("scroll positions are finite");
    scroll_ = {std::max(0.0, offset.x), std::max(0.0, offset.y)};
    invalidate();
}

// Uses naturalSize when the node has not been laid out yet. For example, at 30x30 a click at (20,
// 20) lies past 12 on both axes, so it hits the stroke square.
void UI_StrokeFillSelector::onClick(Point local, int)
{
    // The stroke square sits at the lower right, over the fill at the upper left.
    double w = rect().w > 0 ? rect().w : naturalSize().x;
    double h = rect().h > 0 ? rect().h : naturalSize().y;
    bool onStroke = local.x > w * 0.4 && local.y > h * 0.4;
    userSetValue(onStroke ? 1.0 : 0.0);
}

Value UI_StrokeFillSelector::acceptUserValue(Value v)
{
    double d = toNumber(v);
    // Only exactly 0 or 1 passes, so 0.5 throws instead of being rounded.
    if (d != 0 && d != 1) throw EventError("the fill and stroke selector takes 0 (fill) or 1 (stroke)");
    return d;
}

size_t UI_ColorEditor::channels(Mode mode)
{
    switch (mode) {
    case Mode::Gray: return 1;
    case Mode::CMYK: return 4;
    default: return 3;
    }
}

void UI_ColorEditor::setMode(Mode mode)
{
    mode_ = mode;
    // Goes through setValue, not userSetValue: the mode default is set without validation and
    // without notifying listeners. The Lab default has L at 100 with a and b at 0.
    setValue(mode == Mode::Lab    ? std::string("100 0 0")
             : mode == Mode::Gray ? std::string("0")
             : mode == Mode::CMYK ? std::string("0 0 0 0")
                                  : std::string("0 0 0"));
}

std::pair<double, double> UI_ColorEditor::range(Mode mode, size_t component)
{
    // Lab L is 0 to 100 and a, b are -128 to 127. HSB hue is 0 to 360. Every other component is 0
    // to 1.
    if (mode == Mode::Lab) return component == 0 ? std::pair{0.0, 100.0} : std::pair{-128.0, 127.0};
    if (mode == Mode::HSB && component == 0) return {0.0, 360.0};
    return {0.0, 1.0};
}

std::vector<double> UI_ColorEditor::components() const
{
    std::vector<double> out;
    // Reads numbers until the first word that is not one, so a malformed stored value yields a
    // shorter list rather than an error.
    std::istringstream in(toText(value()));
    double d;
    while (in >> d) out.push_back(d);
    return out;
}

Value UI_ColorEditor::acceptUserValue(Value v)
{
    std::vector<double> parts;
    // A bare number counts as a single component, so it only passes the count check in Gray mode.
    if (std::holds_alternative<double>(v)) {
        parts.push_back(std::get<double>(v));
    } else {
        std::istringstream in(toText(v));
        std::string word;
        while (in >> word) {
            char* end = nullptr;
            double d = std::strtod(word.c_str(), &end);
            // The parse must consume the whole word: "0.5x" leaves end at 'x' and is rejected, as
            // are "inf" and "nan".
            if (*end || !std::isfinite(d)) throw EventError("'" + word + "' is not a colour component");
            parts.push_back(d);
        }
    }
    if (parts.size() != channels(mode_))
        throw EventError("the colour editor takes " + std::to_string(channels(mode_)) + " components");
    for (size_t i = 0; i < parts.size(); ++i) {
        auto [lo, hi] = range(mode_, i);
        if (parts[i] < lo || parts[i] > hi)
            throw EventError("colour component " + toText(parts[i]) + " is out of range");
        // Snaps to sixths of the range. For example, 0.37 * 5 = 1.85 rounds to 2, giving 0.4.
        if (mode_ == Mode::WebSafeRGB) parts[i] = std::round(parts[i] * 5) / 5;
    }
    std::string text;
    // The stored text is rejoined with single spaces whatever spacing the input used.
    for (double d : parts) text += (text.empty() ? "" : " ") + toText(d);
    return text;
}

Color UI_ColorEditor::preview() const
{
    auto c = components();
    // Pads to four entries with zeros, so a short or unparsable value cannot index past the end.
    c.resize(4, 0);
    switch (mode_) {
    // Gray is inverted: component 0 previews as white and 1 as black.
    case Mode::Gray: return {1 - c[0], 1 - c[0], 1 - c[0], 1};
    case Mode::CMYK: return {(1 - c[0]) * (1 - c[3]), (1 - c[1]) * (1 - c[3]), (1 - c[2]) * (1 - c[3]), 1};
    // The Lab preview ignores a and b and shows L as a grey level.
    case Mode::Lab: return {c[0] / 100, c[0] / 100, c[0] / 100, 1};
    case Mode::HSB: {
        // Standard sector conversion. For example, hue 120, s 1, v 1 gives h 2, f 0, p 0 and t 0,
        // so sector 2 returns {0, 1, 0}, which is green.
        double h = std::fmod(c[0], 360) / 60, s = c[1], v = c[2];
        double f = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (static_cast<int>(std::floor(h)) % 6) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
        }
    }
    case Mode::RGB:
    case Mode::WebSafeRGB: break;
    }
    return {c[0], c[1], c[2], 1};
}

void UI_PopupPanelButton::onClick(Point local, int modifiers)
{
    // The base button behaviour runs before the panel is shown and opened. Without a panel the
    // click acts as a plain button.
    UI_Button::onClick(local, modifiers);
    if (panel_) {
        panel_->show();
        panel_->open();
    }
}

}  // namespace tk
