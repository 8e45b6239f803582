/*
 * Converts picked colours between models, hex text and paints. Gray, RGB, CMYK and Lab convert
 * through doc::convertColor using the space that spaceOf gives. HSB never reaches convertColor: it
 * is computed here from RGB with hsbFromRgb and rgbFromHsb. A failed conversion yields zeros
 * instead of an error. shifted works in HSB, and pickedOf and paintOf map between process paints
 * and picked colours.
 */
#include "colors/PickedColor.h"

#include "doc/DocumentServices.h"
#include "lmsdk/LMColor.h"
#include "lmsdk/LMColorConversionSuite.h"
#include "lmsdk/LMErrors.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace lumarch::colors {
namespace {

// HSB has no space of its own and falls to RGB here, so every caller handles HSB before using
// this.
int32_t spaceOf(ColorModel model)
{
    switch (model) {
    case ColorModel::Gray: return kLMSpaceGray;
    case ColorModel::CMYK: return kLMSpaceCMYK;
    case ColorModel::Lab: return kLMSpaceLab;
    default: return kLMSpaceRGB;
    }
}

int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

// Gray gives 1 and CMYK 4; every other model, HSB and Lab included, gives 3.
size_t componentCount(ColorModel model) { return model == ColorModel::Gray ? 1 : model == ColorModel::CMYK ? 4 : 3; }

Rgb PickedColor::rgb() const
{
    if (model == ColorModel::HSB) return rgbFromHsb({c[0], c[1], c[2]});
    Rgb out{0, 0, 0};
    // A failed conversion answers black instead of a partial result.
    if (doc::convertColor(spaceOf(model), c.data(), kLMSpaceRGB, out.data()) != kLMNoErr) return {0, 0, 0};
    return out;
}

PickedColor PickedColor::fromRgb(const Rgb& rgb, ColorModel model)
{
    PickedColor p;
    p.model = model;
    // The components are sized for the target model before convertColor writes into them, and a
    // failed conversion leaves them all 0.
    p.c.assign(componentCount(model), 0);
    if (model == ColorModel::HSB) {
        Rgb hsb = hsbFromRgb(rgb);
        p.c.assign(hsb.begin(), hsb.end());
    } else if (doc::convertColor(kLMSpaceRGB, rgb.data(), spaceOf(model), p.c.data()) != kLMNoErr) {
        p.c.assign(componentCount(model), 0);
    }
    return p;
}

PickedColor PickedColor::in(ColorModel to) const
{
    if (to == model) return *this;
    // CMYK and gray convert straight, without losing black to the round trip through RGB.
    if (model != ColorModel::HSB && to != ColorModel::HSB) {
        PickedColor p;
        p.model = to;
        p.c.assign(componentCount(to), 0);
        // When the direct conversion fails, this falls through to the route through RGB below.
        if (doc::convertColor(spaceOf(model), c.data(), spaceOf(to), p.c.data()) == kLMNoErr) return p;
    }
    // HSB on either side goes through RGB; CMYK to HSB, for example, is rgb() and then hsbFromRgb.
    return fromRgb(rgb(), to);
}

std::optional<Rgb> parseHex(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // After trimming and dropping one optional '#', only 3 or 6 characters are accepted, so a lone
    // '#' or "fff0" answers nothing.
    if (text.size() != 6 && text.size() != 3) return std::nullopt;
    // The number of digits per channel: 2 for "ff8800", 1 for "f80".
    const size_t width = text.size() / 3;
    Rgb out{};
    for (size_t i = 0; i < 3; ++i) {
        int value = 0;
        for (size_t j = 0; j < width; ++j) {
            int d = hexDigit(text[i * width + j]);
            if (d < 0) return std::nullopt;
            value = value * 16 + d;
        }
        if (width == 1) value *= 17;  // "#f80" is "#ff8800"
        // The digits "80" give 128, which is stored as 128/255, about 0.502.
        out[i] = value / 255.0;
    }
    return out;
}

std::string formatHex(const Rgb& rgb)
{
    char text[8];
    // Each channel is clamped to 0..1 and rounded: 0.502 × 255 = 128.01 becomes 128, written "80".
    // The buffer holds '#', six digits and the terminator.
    auto level = [](double v) { return int(std::lround(clamp01(v) * 255)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", level(rgb[0]), level(rgb[1]), level(rgb[2]));
    return text;
}

Rgb hsbFromRgb(const Rgb& rgb)
{
    const double r = clamp01(rgb[0]), g = clamp01(rgb[1]), b = clamp01(rgb[2]);
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), range = hi - lo;
    double hue = 0;
    if (range > 0) {
        // For rgb (1, 0, 0.5) the range is 1 and the hue is fmod(-0.5, 6) = -0.5; times 60 that is
        // -30, and adding 360 below gives 330.
        if (hi == r) hue = std::fmod((g - b) / range, 6.0);
        else if (hi == g) hue = (b - r) / range + 2;
        else hue = (r - g) / range + 4;
        hue *= 60;
        if (hue < 0) hue += 360;
    }
    // Saturation is the range over the brightest channel; black answers 0 instead of dividing by
    // zero.
    return {hue, hi > 0 ? range / hi : 0, hi};
}

Rgb rgbFromHsb(const Rgb& hsb)
{
    // The hue is wrapped into [0, 360), so -30 becomes 330.
    double hue = std::fmod(hsb[0], 360.0);
    if (hue < 0) hue += 360;
    const double s = clamp01(hsb[1]), v = clamp01(hsb[2]);
    const double chroma = v * s, sector = hue / 60;
    const double x = chroma * (1 - std::fabs(std::fmod(sector, 2.0) - 1));
    Rgb out{0, 0, 0};
    // Tracing hue 330 with s 1 and v 1: chroma is 1, sector is 5.5 and x = 1 × (1 - |1.5 - 1|) =
    // 0.5, so the default case gives (1, 0, 0.5).
    switch (int(sector) % 6) {
    case 0: out = {chroma, x, 0}; break;
    case 1: out = {x, chroma, 0}; break;
    case 2: out = {0, chroma, x}; break;
    case 3: out = {0, x, chroma}; break;
    case 4: out = {x, 0, chroma}; break;
    default: out = {chroma, 0, x}; break;
    }
    // Adds the gray part, v - chroma, to every channel.
    for (double& ch : out) ch = clamp01(ch + v - chroma);
    return out;
}

Rgb shifted(const Rgb& rgb, const ColorShift& shift)
{
    Rgb hsb = hsbFromRgb(rgb);
    hsb[0] += shift.hueDegrees;
    // A positive amount moves that fraction of the way to 1, and a negative one that fraction of
    // the way to 0. A value of 0.4 moved by 0.5 gives 0.7; moved by -0.5 it gives 0.2.
    auto move = [](double value, double by) { return clamp01(by >= 0 ? value + (1 - value) * by : value * (1 + by)); };
    hsb[1] = move(hsb[1], std::clamp(shift.saturation, -1.0, 1.0));
    hsb[2] = move(hsb[2], std::clamp(shift.brightness, -1.0, 1.0));
    return rgbFromHsb(hsb);
}

std::optional<PickedColor> pickedOf(const doc::Paint& paint)
{
    switch (paint.kind) {
    case kLMGrayColor: return PickedColor{ColorModel::Gray, {paint.v[0]}};
    case kLMThreeColor: return PickedColor{ColorModel::RGB, {paint.v[0], paint.v[1], paint.v[2]}};
    case kLMFourColor: return PickedColor{ColorModel::CMYK, {paint.v[0], paint.v[1], paint.v[2], paint.v[3]}};
    default: return std::nullopt;
    }
}

doc::Paint paintOf(const PickedColor& color, int32_t kind)
{
    // Any kind other than gray or four-colour is treated as RGB, and the paint's kind is derived
    // again from the model below.
    const ColorModel model = kind == kLMGrayColor   ? ColorModel::Gray
                             : kind == kLMFourColor ? ColorModel::CMYK
                                                    : ColorModel::RGB;
    const PickedColor p = color.in(model);
    doc::Paint paint;
    paint.kind = model == ColorModel::Gray ? kLMGrayColor : model == ColorModel::CMYK ? kLMFourColor : kLMThreeColor;
    for (size_t i = 0; i < p.c.size() && i < 4; ++i) paint.v[i] = p.c[i];
    return paint;
}

}  // namespace lumarch::colors
