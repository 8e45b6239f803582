/*
 * Turns one swatch object of a themes document into an LMColor. Its "mode" string picks the
 * conversion, and its "values" array supplies the numbers, each of which must lie in 0..1. RGB and
 * CMYK values are copied as they are; HSV goes through HsvToRgb. Lab is scaled to L 0..100 and a,
 * b about -128..128, then handed to the caller's converter.
 */
#include "themes/model/ThemeColors.h"

#include <cmath>
#include <string>

namespace lm::themes {

using jorvi::serialize::JsonValue;

void HsvToRgb(double hue, double saturation, double value, double rgb[3])
{
    double h = std::fmod(hue, 360.0);
    // fmod keeps the sign of the hue, so a hue of -30 first gives -30 and is moved here to 330.
    if (h < 0) h += 360.0;
    double c = value * saturation;
    double x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1));
    double m = value - c;
    double r = 0, g = 0, b = 0;
    // The 60-degree sector decides which channels get c and x. For example, hue 120 with s 1 and v
    // 1 gives c 1, x 0 and sector 2, which is pure green; default takes sector 5 and anything
    // above it.
    switch (int(h / 60.0)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    rgb[0] = r + m;
    rgb[1] = g + m;
    rgb[2] = b + m;
}

namespace {

// The first n values, when there are at least n numbers between 0 and 1.
bool Values(const JsonValue& swatch, std::size_t n, double out[4])
{
    const JsonValue* values = swatch.find("values");
    if (!values || !values->isArray() || values->asArray().size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const JsonValue& v = values->at(std::ptrdiff_t(i));
        if (!v.isNumber()) return false;
        double d = v.asNumber();
        // Written as a negated range test so that NaN, which fails both comparisons, is rejected
        // too.
        if (!(d >= 0.0 && d <= 1.0)) return false;
        out[i] = d;
    }
    return true;
}

LMColor Rgb(const double rgb[3])
{
    LMColor c{};
    c.kind = kLMThreeColor;
    c.c.rgb = {rgb[0], rgb[1], rgb[2]};
    return c;
}

}  // namespace

std::optional<LMColor> ThemeSwatchColor(const JsonValue& swatch, const LabToRgb& labToRgb)
{
    const JsonValue* mode = swatch.find("mode");
    if (!mode || !mode->isString()) return std::nullopt;
    const std::string& m = mode->asString();
    double v[4] = {};
    if (m == "rgb") {
        if (!Values(swatch, 3, v)) return std::nullopt;
        return Rgb(v);
    }
    if (m == "cmyk") {
        if (!Values(swatch, 4, v)) return std::nullopt;
        LMColor c{};
        c.kind = kLMFourColor;
        c.c.f = {v[0], v[1], v[2], v[3]};
        return c;
    }
    if (m == "lab") {
        if (!Values(swatch, 3, v) || !labToRgb) return std::nullopt;
        // For example, values 0.5, 0.5, 0 give L 50, a 0 and b -128.
        const double lab[3] = {std::floor(v[0] * 100), std::floor(v[1] * 256 - 128), std::floor(v[2] * 256 - 128)};
        double rgb[3] = {};
        if (!labToRgb(lab, rgb)) return std::nullopt;
        return Rgb(rgb);
    }
    if (m == "hsv") {
        if (!Values(swatch, 3, v)) return std::nullopt;
        double rgb[3] = {};
        HsvToRgb(v[0] * 360, v[1], v[2], rgb);
        return Rgb(rgb);
    }
    return std::nullopt;
}

}  // namespace lm::themes
