// A colour as the host's colour dialogs hold it: the model the user works in and its
// components, with the conversions between the models, hex text and the shifts of the
// colour-group editor. Gray is ink (1 is black), like everywhere in the host.
#pragma once

#include "doc/Types.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumarch::colors {

// In the order the picker's model popup lists them.
enum class ColorModel { Gray = 0, RGB = 1, HSB = 2, CMYK = 3, Lab = 4 };
inline constexpr int kColorModels = 5;

using Rgb = std::array<double, 3>;

struct PickedColor {
    ColorModel model = ColorModel::RGB;
    // Gray 1, RGB and HSB 3 (hue in degrees, saturation and brightness 0 to 1), CMYK 4,
    // Lab 3 (L 0 to 100, a and b -128 to 127).
    std::vector<double> c = {0, 0, 0};

    Rgb rgb() const;
    // The same colour in another model; through RGB, except that a model converts to
    // itself unchanged.
    PickedColor in(ColorModel to) const;
    static PickedColor fromRgb(const Rgb& rgb, ColorModel model = ColorModel::RGB);
};

size_t componentCount(ColorModel model);

// "#rrggbb", "rrggbb" or the short "#rgb", any case, spaces around allowed.
std::optional<Rgb> parseHex(std::string_view text);
// "#rrggbb", lower case, each component rounded to the nearest of 256 levels.
std::string formatHex(const Rgb& rgb);

// Hue in degrees [0, 360), saturation and brightness 0 to 1. A gray has hue 0.
Rgb hsbFromRgb(const Rgb& rgb);
Rgb rgbFromHsb(const Rgb& hsb);

// The editor's shift of every colour together: the hue turned by `hueDegrees`, saturation
// and brightness moved by a fraction (-1 to 1) of the way to their end (0 or 1).
struct ColorShift {
    double hueDegrees = 0, saturation = 0, brightness = 0;
    bool none() const { return hueDegrees == 0 && saturation == 0 && brightness == 0; }
};
Rgb shifted(const Rgb& rgb, const ColorShift& shift);

// Between the paints of process colours (gray, RGB, CMYK) and picked colours; a paint of
// another kind has no picked colour.
std::optional<PickedColor> pickedOf(const doc::Paint& paint);
// The colour as a paint of `kind` (kLMGrayColor, kLMThreeColor or kLMFourColor).
doc::Paint paintOf(const PickedColor& color, int32_t kind);

}  // namespace lumarch::colors
