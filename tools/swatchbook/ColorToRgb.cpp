/*
 * Approximates a book colour as gamma-encoded sRGB for outputs that only know RGB. ColorToRgb uses
 * the colour's RGB format when it has one, converts gray, CMYK, Lab or XYZ by plain formulas and
 * clamps to 0..1; ColorToRgb8 scales that result to bytes.
 */
#include "ColorToRgb.h"

#include <array>
#include <cmath>

#include "formats/ColorCodes.h"

namespace swatchbook {

namespace {

// The sRGB transfer curve: a straight line up to 0.0031308, a 1/2.4 power above it.
double Encode(double linear)
{
    const double v = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return v;
}

uint8_t Byte(double v)
{
    // Written as !(v >= 0) so NaN also maps to 0. Example: 0.5 gives lround(127.5) = 128.
    if (!(v >= 0)) return 0;
    if (v >= 1) return 255;
    return uint8_t(std::lround(v * 255));
}

// XYZ relative to a D50 white (as Lab is) to gamma-encoded sRGB.
std::array<double, 3> XyzD50ToRgb(double x, double y, double z)
{
    return {Encode(3.1338561 * x - 1.6168667 * y - 0.4906146 * z),
            Encode(-0.9787684 * x + 1.9161415 * y + 0.0334540 * z),
            Encode(0.0719453 * x - 0.2289914 * y + 1.4052427 * z)};
}

std::array<double, 3> LabToRgb(double l, double a, double b)
{
    const double fy = (l + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
    auto f = [](double t) { return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29); };
    // X and Z are scaled by the D50 white point; Y's factor is 1.
    return XyzD50ToRgb(0.9642 * f(fx), f(fy), 0.8249 * f(fz));
}

}  // namespace

bool ColorToRgb(const lm::CorvaneSwatchbook& book, int32_t color, double rgb[3])
{
    int32_t format = book.PickColorFormat(color, lm::ColorType::Rgb);
    if (format < 0) format = book.PickColorFormat(color, 0);
    std::array<double, 4> v{};
    if (format < 0 || !book.GetColorValuesFloat(color, format, v.data())) return false;
    std::array<double, 3> out{};
    switch (book.GetFormatColorType(format)) {
    case lm::ColorType::Gray: out = {v[0], v[0], v[0]}; break;  // gray is kept as lightness
    case lm::ColorType::Rgb: out = {v[0], v[1], v[2]}; break;
    case lm::ColorType::Cmyk:
        for (size_t i = 0; i < 3; ++i) out[i] = (1 - v[i]) * (1 - v[3]);
        break;
    case lm::ColorType::Lab: out = LabToRgb(v[0], v[1], v[2]); break;
    case lm::ColorType::Xyz: out = XyzD50ToRgb(v[0], v[1], v[2]); break;
    default: return false;
    }
    // Clamps each channel to 0..1; NaN fails both tests and becomes 0.
    for (size_t i = 0; i < 3; ++i) rgb[i] = out[i] >= 0 ? (out[i] <= 1 ? out[i] : 1) : 0;
    return true;
}

bool ColorToRgb8(const lm::CorvaneSwatchbook& book, int32_t color, uint8_t rgb[3])
{
    double v[3];
    if (!ColorToRgb(book, color, v)) return false;
    for (size_t i = 0; i < 3; ++i) rgb[i] = Byte(v[i]);
    return true;
}

}  // namespace swatchbook
