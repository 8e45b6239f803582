/*
 * Maps between the colour-mode popup values, the internal ColorModel and the editor's modes, and
 * moves colours between the editor's text value and LMColor records. Editor text is parsed into
 * Components, up to four channels tagged with a host colour space. HSB is handled locally as RGB,
 * and the other conversions go through the host's colour-conversion service. Write renders
 * Components in a target mode, rounded to four decimals, and both ShowColor and SwitchMode go
 * through it. EditorColor reads the editor back as a grey, CMYK or RGB record.
 */
#include "dialogs/ColorModes.h"

#include "base/Error.h"
#include "lmsdk/LMColorConversionSuite.h"
#include "lmsdk/LMCustomColorSuite.h"
#include "lmsdk/LMErrors.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/NamingCalls.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace dialogs {

using Mode = tk::UI_ColorEditor::Mode;

int PopupValueOf(ColorModel model)
{
    switch (model) {
    case ColorModel::Gray: return 3;
    case ColorModel::RGB: return 4;
    case ColorModel::HSB: return 5;
    case ColorModel::CMYK: return 6;
    case ColorModel::Lab: return 7;
    case ColorModel::WebSafeRGB: return 8;
    case ColorModel::Book: return 9;
    case ColorModel::Mixed: return -1;
    }
    return -1;
}

std::optional<ColorModel> ModelOfPopupValue(int value)
{
    // Walks the models 0 to 7 and returns the first with that popup value; for example 6 gives
    // CMYK, -1 gives Mixed and 2 gives nullopt.
    for (int m = 0; m <= 7; ++m)
        if (PopupValueOf(ColorModel(m)) == value) return ColorModel(m);
    return std::nullopt;
}

std::optional<Mode> EditorModeOf(ColorModel model)
{
    switch (model) {
    case ColorModel::Gray: return Mode::Gray;
    case ColorModel::RGB: return Mode::RGB;
    case ColorModel::HSB: return Mode::HSB;
    case ColorModel::CMYK: return Mode::CMYK;
    case ColorModel::WebSafeRGB: return Mode::WebSafeRGB;
    case ColorModel::Lab: return Mode::Lab;
    // Book and Mixed have no editor mode.
    default: return std::nullopt;
    }
}

ColorModel ModelOfColor(const LMColor& color)
{
    switch (color.kind) {
    case kLMGrayColor: return ColorModel::Gray;
    case kLMFourColor: return ColorModel::CMYK;
    case kLMThreeColor: return ColorModel::RGB;
    case kLMCustomColor: {
        // A custom colour reports the model its definition is kept in; definition models other
        // than three-colour and Lab count as CMYK.
        const LMCustomColorDefinition def = lm::CustomColor.GetCustomColor(color.c.c.color);
        if (def.model == kLMCustomThreeColor) return ColorModel::RGB;
        if (def.model == kLMCustomLabColor) return ColorModel::Lab;
        return ColorModel::CMYK;
    }
    // Any other kind, gradients and patterns included, reports CMYK.
    default: return ColorModel::CMYK;
    }
}

namespace {

struct Components {
    int32_t space = kLMSpaceRGB;
    double v[4] = {0, 0, 0, 0};
};

std::vector<double> Parse(const std::string& text)
{
    std::istringstream in(text);
    std::vector<double> out;
    // Reading stops at the first token that is not a number.
    for (double d; in >> d;) out.push_back(d);
    return out;
}

void HsbToRgb(const double* hsb, double* rgb)
{
    // For example hue 120, s 1 and b 1 give h 2, i 2 and f 0, so p 0, q 1 and t 0, and row {p, b,
    // t} gives pure green.
    double h = std::fmod(hsb[0], 360) / 60, s = hsb[1], b = hsb[2];
    int i = int(std::floor(h)) % 6;
    double f = h - std::floor(h), p = b * (1 - s), q = b * (1 - s * f), t = b * (1 - s * (1 - f));
    const double table[6][3] = {{b, t, p}, {q, b, p}, {p, b, t}, {p, q, b}, {t, p, b}, {b, p, q}};
    std::copy(table[i], table[i] + 3, rgb);
}

void RgbToHsb(const double* rgb, double* hsb)
{
    double mx = std::max({rgb[0], rgb[1], rgb[2]}), mn = std::min({rgb[0], rgb[1], rgb[2]}), d = mx - mn;
    double h = 0;
    if (d > 0) {
        // Adding 6 before fmod keeps hues in the red sector non-negative; for example (1, 0, 0.5)
        // gives -0.5 + 6 = 5.5, which is 330 degrees.
        if (mx == rgb[0]) h = std::fmod((rgb[1] - rgb[2]) / d + 6, 6);
        else if (mx == rgb[1]) h = (rgb[2] - rgb[0]) / d + 2;
        else h = (rgb[0] - rgb[1]) / d + 4;
    }
    hsb[0] = h * 60;
    hsb[1] = mx > 0 ? d / mx : 0;
    hsb[2] = mx;
}

Components Read(const tk::UI_ColorEditor& editor)
{
    auto parts = Parse(tk::toText(editor.value()));
    Components c;
    // Missing channels stay 0 and extra ones are dropped; for example "0.2 0.4" gives {0.2, 0.4,
    // 0, 0}.
    for (size_t i = 0; i < parts.size() && i < 4; ++i) c.v[i] = parts[i];
    switch (editor.mode()) {
    case Mode::Gray: c.space = kLMSpaceGray; break;
    case Mode::CMYK: c.space = kLMSpaceCMYK; break;
    case Mode::Lab: c.space = kLMSpaceLab; break;
    // HSB is not a host space, so it is turned into RGB here and carried as RGB.
    case Mode::HSB: {
        double rgb[3];
        HsbToRgb(c.v, rgb);
        std::copy(rgb, rgb + 3, c.v);
        c.space = kLMSpaceRGB;
        break;
    }
    // RGB, web-safe RGB and any other mode read as RGB.
    default: c.space = kLMSpaceRGB;
    }
    return c;
}

void Write(tk::UI_ColorEditor& editor, Mode mode, const Components& c)
{
    int32_t target = mode == Mode::Gray   ? kLMSpaceGray
                     : mode == Mode::CMYK ? kLMSpaceCMYK
                     : mode == Mode::Lab  ? kLMSpaceLab
                                          : kLMSpaceRGB;
    double out[4] = {0, 0, 0, 0};
    // A colour already in the target space is copied as is; any other goes through the host, which
    // the header says throws when it cannot convert.
    if (target == c.space) std::copy(c.v, c.v + 4, out);
    else {
        const auto converted = lm::ColorConversion.Convert(c.space, c.v, target);
        std::copy(converted.begin(), converted.end(), out);
    }
    // An HSB target was converted to RGB above and is turned into HSB here.
    if (mode == Mode::HSB) {
        double hsb[3];
        RgbToHsb(out, hsb);
        std::copy(hsb, hsb + 3, out);
    }
    if (mode == Mode::WebSafeRGB)
        for (int i = 0; i < 3; ++i) out[i] = std::round(std::clamp(out[i], 0.0, 1.0) * 5) / 5;
    editor.setMode(mode);
    std::ostringstream text;
    for (size_t i = 0; i < tk::UI_ColorEditor::channels(mode); ++i) {
        auto [lo, hi] = tk::UI_ColorEditor::range(mode, i);
        // Each channel is clamped to the range the editor gives for that mode and channel.
        double v = std::clamp(out[i], lo, hi);
        // Components keep four decimals, so a colour read back compares equal.
        text << (i ? " " : "") << std::round(v * 10000) / 10000;
    }
    editor.setValue(text.str());
}

Components ComponentsOf(const LMColor& color)
{
    Components c;
    switch (color.kind) {
    case kLMGrayColor: c.space = kLMSpaceGray, c.v[0] = color.c.g.gray; break;
    case kLMFourColor:
        c.space = kLMSpaceCMYK;
        c.v[0] = color.c.f.cyan, c.v[1] = color.c.f.magenta, c.v[2] = color.c.f.yellow, c.v[3] = color.c.f.black;
        break;
    case kLMThreeColor:
        c.space = kLMSpaceRGB, c.v[0] = color.c.rgb.red, c.v[1] = color.c.rgb.green, c.v[2] = color.c.rgb.blue;
        break;
    case kLMCustomColor: {
        const LMCustomColorDefinition def = lm::CustomColor.GetCustomColor(color.c.c.color);
        c.space = def.model == kLMCustomThreeColor ? kLMSpaceRGB
                  : def.model == kLMCustomLabColor ? kLMSpaceLab
                                                   : kLMSpaceCMYK;
        std::copy(def.values, def.values + 4, c.v);
        break;
    }
    // Any other kind shows as grey 0.
    default: c.space = kLMSpaceGray;
    }
    return c;
}

}  // namespace

void ShowColor(tk::UI_ColorEditor& editor, const LMColor& color) { Write(editor, editor.mode(), ComponentsOf(color)); }

void SwitchMode(tk::UI_ColorEditor& editor, Mode mode)
{
    // Switching to the current mode does nothing, so no conversion round trip is made.
    if (mode == editor.mode()) return;
    Write(editor, mode, Read(editor));
}

LMColor EditorColor(const tk::UI_ColorEditor& editor)
{
    Components c = Read(editor);
    // Lab has no process record of its own, so it comes back as RGB through the host.
    if (c.space == kLMSpaceLab) {
        const auto rgb = lm::ColorConversion.Convert(kLMSpaceLab, c.v, kLMSpaceRGB);
        std::copy(rgb.begin(), rgb.end(), c.v);
        c.space = kLMSpaceRGB;
    }
    LMColor out{};
    if (c.space == kLMSpaceGray) {
        out.kind = kLMGrayColor;
        out.c.g.gray = c.v[0];
    } else if (c.space == kLMSpaceCMYK) {
        out.kind = kLMFourColor;
        out.c.f = {c.v[0], c.v[1], c.v[2], c.v[3]};
    } else {
        out.kind = kLMThreeColor;
        // Only the RGB channels are clamped to 0–1; grey and CMYK values pass through as read.
        out.c.rgb = {std::clamp(c.v[0], 0.0, 1.0), std::clamp(c.v[1], 0.0, 1.0), std::clamp(c.v[2], 0.0, 1.0)};
    }
    return out;
}

bool SameColor(const LMColor& a, const LMColor& b)
{
    if (a.kind != b.kind) return false;
    // Channels within 1e-6 of each other count as equal.
    auto near = [](double x, double y) { return std::fabs(x - y) < 1e-6; };
    switch (a.kind) {
    case kLMGrayColor: return near(a.c.g.gray, b.c.g.gray);
    case kLMFourColor:
        return near(a.c.f.cyan, b.c.f.cyan) && near(a.c.f.magenta, b.c.f.magenta) && near(a.c.f.yellow, b.c.f.yellow) &&
               near(a.c.f.black, b.c.f.black);
    case kLMThreeColor:
        return near(a.c.rgb.red, b.c.rgb.red) && near(a.c.rgb.green, b.c.rgb.green) && near(a.c.rgb.blue, b.c.rgb.blue);
    // Custom colours match on the same colour handle and a near-equal tint.
    case kLMCustomColor: return a.c.c.color == b.c.c.color && near(a.c.c.tint, b.c.c.tint);
    // Any other kind counts as the same colour whenever the kinds match.
    default: return true;
    }
}

bool IsPaintOnly(const LMColor& color) { return color.kind == kLMGradientColor || color.kind == kLMPatternColor; }

}  // namespace dialogs
