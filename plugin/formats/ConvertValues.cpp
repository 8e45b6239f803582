/*
 * Converts the components of one colour between 8-bit, 16-bit and double storage. ConvertValues
 * loads each component with Load, maps it with Convert and writes it with Store. Convert scales
 * Lab lightness, the Lab a and b axes and all other channels differently. Words and doubles go
 * through memcpy in native byte order, so the buffers need no alignment.
 */
#include "formats/ConvertValues.h"

#include <cmath>
#include <cstring>

#include "formats/ColorCodes.h"

namespace lm {

namespace {

// Truncates toward zero and clamps; NaN goes to the lower bound.
uint32_t TruncClamp(double v, double hi)
{
    // The test is false for negatives and NaN alike, so both give 0 before the cast, which could
    // not represent them.
    if (!(v >= 0.0)) return 0;
    if (v >= hi) return uint32_t(hi);
    return uint32_t(std::trunc(v));
}

double Load(int32_t format, const void* src, int i)
{
    if (format == ValueFormat::Byte) return static_cast<const uint8_t*>(src)[i];
    if (format == ValueFormat::Word) {
        uint16_t w;
        std::memcpy(&w, static_cast<const uint8_t*>(src) + 2 * i, 2);
        return w;
    }
    double d;
    std::memcpy(&d, static_cast<const uint8_t*>(src) + 8 * i, 8);
    return d;
}

void Store(int32_t format, void* dst, int i, double v)
{
    if (format == ValueFormat::Byte) {
        static_cast<uint8_t*>(dst)[i] = uint8_t(v);
    } else if (format == ValueFormat::Word) {
        const auto w = uint16_t(v);
        std::memcpy(static_cast<uint8_t*>(dst) + 2 * i, &w, 2);
    } else {
        std::memcpy(static_cast<uint8_t*>(dst) + 8 * i, &v, 8);
    }
}

double Convert(int32_t from, int32_t to, double v, bool lab, bool lightness, bool cmyk)
{
    using namespace ValueFormat;
    const bool labAxis = lab && !lightness;
    // Other channels scale by 257 so 255 maps to 65535; a and b scale by 256 so the centre 128
    // lands on 32768.
    if (from == Byte && to == Word) return labAxis ? v * 256 : v * 257;
    if (from == Byte && to == Double) {
        if (lab) return lightness ? v * 100 / 255 : v - 128;
        const double d = v / 255;
        // CMYK doubles round to hundredths: 128 / 255 = 0.50196 becomes 0.5.
        return cmyk ? std::round(d * 100) / 100 : d;
    }
    if (from == Word && to == Byte) {
        // Rounds to the nearest step of 256: 32768 gives 128; from 65408 up, (v + 128) / 256
        // reaches 256, so 255 is used.
        if (labAxis) return v >= 65408 ? 255 : std::trunc((v + 128) / 256);
        return std::trunc(v / 257);
    }
    if (from == Word && to == Double) {
        if (lab) return lightness ? v * 100 / 65535 : v / 256 - 128;
        return v / 65535;
    }
    if (from == Double && to == Byte) {
        if (!lab) return TruncClamp(v * 255 + 0.5, 255);
        // Adding 0.5 before truncation rounds: lightness 50 gives 127.5 + 0.5, stored as 128.
        if (lightness) return TruncClamp(v * 255 / 100 + 0.5, 255);
        // a and b: round, then move the signed axis into 0..255
        if (!(v == v)) return 0;
        // a = 20.3 becomes trunc(20.8) = 20, stored as 148.
        return TruncClamp(std::trunc(v + 0.5) + 128, 255);
    }
    // double to 16-bit
    if (!lab) return TruncClamp(v * 65535 + 0.5, 65535);
    if (lightness) return TruncClamp(v * 65535 / 100 + 0.5, 65535);
    // Moves the signed axis up by 128 steps of 256: a = 0 gives 32768.
    return TruncClamp((v + 128) * 256 + 0.5, 65535);
}

}  // namespace

int32_t ConvertValues(int32_t colorType, int32_t from, const void* source, int32_t to, void* destination)
{
    const int32_t n = FixedComponentCount(colorType);
    // Only Gray, Lab, RGB, XYZ and CMYK convert; any other type returns 0 and leaves the
    // destination untouched.
    if (n == 0) return 0;
    if (from == to) {
        if (ValueFormat::Valid(from))
            std::memmove(destination, source, size_t(n * ValueFormat::BytesPerComponent(from)));
        return 1;
    }
    if (!ValueFormat::Valid(from) || !ValueFormat::Valid(to)) return 1;
    const bool lab = colorType == ColorType::Lab;
    const bool cmyk = colorType == ColorType::Cmyk;
    // Component 0 is flagged as lightness, which Convert reads only for Lab.
    for (int i = 0; i < n; ++i) Store(to, destination, i, Convert(from, to, Load(from, source, i), lab, i == 0, cmyk));
    return 1;
}

}  // namespace lm
