#pragma once
// Codes shared by every swatch file: colour types, value formats, swatch types.

#include <cstdint>

namespace lm {

namespace ColorType {
constexpr int32_t Other = 1, Gray = 2, Lab = 3, Rgb = 4, Cmyk = 5, Xyz = 6;
constexpr bool Valid(int32_t t) { return t >= Other && t <= Xyz; }
}  // namespace ColorType

namespace ValueFormat {
constexpr int32_t Byte = 1, Word = 2, Double = 3;
constexpr bool Valid(int32_t f) { return f >= Byte && f <= Double; }
constexpr int32_t BytesPerComponent(int32_t f) { return f == Byte ? 1 : f == Word ? 2 : f == Double ? 8 : 0; }
}  // namespace ValueFormat

namespace SwatchType {
constexpr int32_t None = 0, Spot = 1, Global = 2, Normal = 3, Blank = 4;
}

// Channels a format of colour type Other may have; bounds every value buffer.
constexpr int32_t kMaxChannels = 32;
constexpr int32_t kMaxValueBytes = kMaxChannels * 8;

// Components of a colour type with a fixed count, 0 for any other type.
constexpr int32_t FixedComponentCount(int32_t colorType)
{
    switch (colorType) {
    case ColorType::Gray: return 1;
    case ColorType::Lab:
    case ColorType::Rgb:
    case ColorType::Xyz: return 3;
    case ColorType::Cmyk: return 4;
    default: return 0;
    }
}

}  // namespace lm
