/*
 * Turns a paint into a screen colour, a text label and a drawn tile for the fill and stroke
 * buttons. ScreenColor maps gray, RGB, CMYK and custom colours. Custom colours need the host for
 * their definition and name, and a failure gives no colour or the label "Custom". DrawSwatch picks
 * a fill by paint kind and, for a stroke, cuts an inner square in the skin's fill colour. It then
 * finishes with the swatch skin's two outlines.
 */
#include "controlpanel/SwatchTile.h"

#include "base/Error.h"
#include "lmsdk/LMCustomColorSuite.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/NamingCalls.h"
#include "toolkit/Skin.h"
#include "ui/LMUISkins.h"

#include <algorithm>
#include <cmath>

namespace lm::controlpanel {

namespace {

tk::Color FromCmyk(const double* v)
{
    // Example: C 1, M 0, Y 0, K 0.5 gives r (1−1)·0.5 = 0 and g = b = 0.5; inputs are clamped to
    // 0..1.
    double k = std::clamp(v[3], 0.0, 1.0);
    auto c = [&](double x) { return (1 - std::clamp(x, 0.0, 1.0)) * (1 - k); };
    return {c(v[0]), c(v[1]), c(v[2]), 1};
}

// Tints of custom colours lighten toward paper white.
tk::Color Tinted(tk::Color c, double tint)
{
    double t = std::clamp(tint, 0.0, 1.0);
    // Tint 0 keeps the colour and 1 gives white; r 0.2 at tint 0.5 becomes 0.2 + 0.8·0.5 = 0.6.
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, 1};
}

// Lab inks drawn in their colour, through the host's conversion.
std::optional<tk::Color> LabOnScreen(const double* lab)
{
    double rgb[4] = {0, 0, 0, 0};
    // A failed conversion gives none, and the caller falls back to lightness only.
    if (!ColorConversion.TryConvert(kLMSpaceLab, lab, kLMSpaceRGB, rgb)) return std::nullopt;
    return tk::Color{std::clamp(rgb[0], 0.0, 1.0), std::clamp(rgb[1], 0.0, 1.0), std::clamp(rgb[2], 0.0, 1.0), 1};
}

void Outlines(tk::Drawbot& d, const tk::Rect& r)
{
    const tk::Skin& skin = tk::GetSkin(lmui::kSwatchSkin);
    d.setBrush(std::nullopt);
    d.setPen(tk::Pen{skin.stroke, 1});
    d.drawRect(r);
    // The skin's tones swap with the interface theme; both outlines follow it.
    d.setPen(tk::Pen{skin.innerStroke.value_or(tk::Color{1, 1, 1, 1}), 1});
    // One pixel inside the outer rectangle; without a skin inner stroke this outline is white.
    d.drawRect({r.x + 1, r.y + 1, r.w - 2, r.h - 2});
}

}  // namespace

std::optional<tk::Color> ScreenColor(const LMColor& color)
{
    switch (color.kind) {
    case kLMGrayColor: {
        // Gray counts ink, so 0.4 gray shows as 0.6 on screen.
        double g = 1 - std::clamp(color.c.g.gray, 0.0, 1.0);
        return tk::Color{g, g, g, 1};
    }
    case kLMThreeColor:
        return tk::Color{std::clamp(color.c.rgb.red, 0.0, 1.0), std::clamp(color.c.rgb.green, 0.0, 1.0),
                         std::clamp(color.c.rgb.blue, 0.0, 1.0), 1};
    case kLMFourColor: {
        const double v[4] = {color.c.f.cyan, color.c.f.magenta, color.c.f.yellow, color.c.f.black};
        return FromCmyk(v);
    }
    case kLMCustomColor: {
        if (!CustomColor.Available()) return std::nullopt;
        LMCustomColorDefinition def{};
        try {
            def = CustomColor.GetCustomColor(color.c.c.color);
        } catch (const Error&) {
            return std::nullopt;
        }
        tk::Color base{0, 0, 0, 1};
        // Four-colour and three-colour models are used directly; any other model is treated as
        // Lab.
        if (def.model == kLMCustomFourColor) base = FromCmyk(def.values);
        else if (def.model == kLMCustomThreeColor) base = {def.values[0], def.values[1], def.values[2], 1};
        else if (auto rgb = LabOnScreen(def.values)) base = *rgb;
        else {
            // Without the host's conversion only the lightness can be shown.
            double l = std::clamp(def.values[0] / 100.0, 0.0, 1.0);
            base = {l, l, l, 1};
        }
        // The tint applies to every model's base colour.
        return Tinted(base, color.c.c.tint);
    }
    default: return std::nullopt;
    }
}

std::string SwatchLabel(const SwatchLook& look)
{
    if (look.mixed) return "Mixed";
    // Example: 0.404 becomes "40", and a channel of 1.0 becomes byte 255.
    auto percent = [](double v) { return std::to_string(int(std::lround(std::clamp(v, 0.0, 1.0) * 100))); };
    auto byte = [](double v) { return std::to_string(int(std::lround(std::clamp(v, 0.0, 1.0) * 255))); };
    const LMColor& c = look.color;
    switch (c.kind) {
    case kLMGrayColor: return "Gray " + percent(c.c.g.gray) + "%";
    case kLMThreeColor: return "RGB " + byte(c.c.rgb.red) + " " + byte(c.c.rgb.green) + " " + byte(c.c.rgb.blue);
    case kLMFourColor:
        return "CMYK " + percent(c.c.f.cyan) + " " + percent(c.c.f.magenta) + " " + percent(c.c.f.yellow) + " " +
               percent(c.c.f.black);
    case kLMCustomColor: {
        if (!CustomColor.Available()) return "Custom";
        try {
            // A failed name query falls back to "Custom" rather than letting the exception out.
            return CustomColor.GetCustomColorName(c.c.c.color);
        } catch (const Error&) {
            return "Custom";
        }
    }
    case kLMGradientColor: return "Gradient";
    case kLMPatternColor: return "Pattern";
    default: return "None";
    }
}

void DrawSwatch(tk::Drawbot& d, const tk::Rect& r, const SwatchLook& look)
{
    // A 2-pixel margin on each side: a 36×27 button gives a 23-pixel square offset by 6.5 and 2.
    double side = std::min(r.w, r.h) - 4;
    tk::Rect box{r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side};
    d.setPen(std::nullopt);
    if (look.mixed) {
        d.setBrush(tk::Brush{{1, 1, 1, 1}});
        d.drawRect(box);
        d.setBrush(tk::Brush{{0.2, 0.2, 0.2, 1}});
        d.setFont(tk::Font{side * 0.7, true});
        // The mark is centred horizontally, with its baseline at 78% of the square's height.
        d.drawText("?", {box.x + side / 2, box.y + side * 0.78}, "middle");
        Outlines(d, box);
        return;
    }
    auto screen = ScreenColor(look.color);
    if (look.color.kind == kLMGradientColor) {
        d.setPen(std::nullopt);
        d.drawGradientRect(box, {{0, {1, 1, 1, 1}}, {1, {0, 0, 0, 1}}});
    } else if (look.color.kind == kLMPatternColor) {
        d.setBrush(tk::Brush{{1, 1, 1, 1}});
        d.drawRect(box);
        d.setBrush(tk::Brush{{0.45, 0.45, 0.45, 1}});
        // i 0 and 2 fill rows 0 and 2, and i 1 fills row 1: five of nine cells, a checkerboard.
        for (int i = 0; i < 3; ++i)
            for (int j = (i % 2); j < 3; j += 2)
                d.drawRect({box.x + i * side / 3, box.y + j * side / 3, side / 3, side / 3});
    } else if (screen) {
        d.setBrush(tk::Brush{*screen});
        d.drawRect(box);
    } else {
        // None: white with a red diagonal.
        d.setBrush(tk::Brush{{1, 1, 1, 1}});
        d.drawRect(box);
        d.setPen(tk::Pen{{0.85, 0.1, 0.1, 1}, 2});
        d.drawLine({box.x + side, box.y}, {box.x, box.y + side});
    }
    if (look.stroke) {
        // The stroke's own colour stays a ring; the middle shows the panel behind it.
        double ring = std::max(3.0, side * 0.3);
        d.setPen(std::nullopt);
        d.setBrush(tk::Brush{tk::GetSkin(lmui::kSwatchSkin).fill});
        d.drawRect({box.x + ring, box.y + ring, side - 2 * ring, side - 2 * ring});
        // The hole's outline sits one pixel outside the hole, on the ring's inner edge.
        Outlines(d, {box.x + ring - 1, box.y + ring - 1, side - 2 * ring + 2, side - 2 * ring + 2});
    }
    // The outer outline is drawn last so it lies over every fill.
    Outlines(d, box);
}

}  // namespace lm::controlpanel
