/*
 * Turns book colours and typed colour text into CIE Lab and measures CIEDE2000 between two such
 * values. Book colours use their stored Lab or XYZ values directly and otherwise go through the
 * sRGB approximation from ColorToRgb. Every RGB path ends in RgbToLab, and all calls share one
 * Little CMS transform built on first use.
 */
#include "ColorDistance.h"

#include <lcms2.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "ColorToRgb.h"
#include "formats/ColorCodes.h"

namespace swatchbook {

namespace {

// Owns an sRGB-to-Lab transform in doubles; get() is null when Little CMS could not build it.
// Copying is deleted so the handle is freed once.
class SrgbToLab {
public:
    SrgbToLab()
    {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        if (srgb && lab)
            transform_ = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
        // Little CMS lets profiles be closed once the transform exists.
        if (srgb) cmsCloseProfile(srgb);
        if (lab) cmsCloseProfile(lab);
    }
    ~SrgbToLab()
    {
        if (transform_) cmsDeleteTransform(transform_);
    }
    SrgbToLab(const SrgbToLab&) = delete;
    SrgbToLab& operator=(const SrgbToLab&) = delete;
    cmsHTRANSFORM get() const { return transform_; }

private:
    cmsHTRANSFORM transform_ = nullptr;
};

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The numbers inside "name(...)", separated by blanks or commas; a trailing
// "%" on a number is allowed.
std::optional<std::vector<double>> Arguments(std::string_view text, std::string_view name)
{
    text = Trim(text);
    if (!text.starts_with(name) || !text.ends_with(')')) return std::nullopt;
    text = Trim(text.substr(name.size()));
    if (!text.starts_with('(')) return std::nullopt;
    // Drops the '(' and the final ')', which the checks above guarantee. Example: "lab(50, -20
    // +10)" gives {50, -20, 10}, and "cmyk(0% 100% 100% 0%)" gives {0, 100, 100, 0} because '%' is
    // skipped, not scaled.
    text = text.substr(1, text.size() - 2);
    std::vector<double> numbers;
    while (true) {
        while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) || text.front() == ','))
            text.remove_prefix(1);
        if (text.empty()) break;
        // from_chars does not accept a leading '+', so it is removed here.
        if (text.front() == '+') text.remove_prefix(1);
        double v = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (error != std::errc() || !std::isfinite(v)) return std::nullopt;
        text.remove_prefix(size_t(end - text.data()));
        if (!text.empty() && text.front() == '%') text.remove_prefix(1);
        // A number must end at a blank, a comma or the end, so "12abc" fails.
        if (!text.empty() && !std::isspace(static_cast<unsigned char>(text.front())) && text.front() != ',')
            return std::nullopt;
        numbers.push_back(v);
    }
    return numbers;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

// kL, kC and kH are all 1, the reference weighting.
double DeltaE2000(const Lab& a, const Lab& b)
{
    const cmsCIELab x{a[0], a[1], a[2]}, y{b[0], b[1], b[2]};
    return cmsCIE2000DeltaE(&x, &y, 1, 1, 1);
}

Lab RgbToLab(const std::array<double, 3>& rgb)
{
    // Built on the first call and shared by later ones; if it could not be built, every result is
    // Lab {0, 0, 0}.
    static const SrgbToLab transform;
    cmsCIELab lab{0, 0, 0};
    if (transform.get()) cmsDoTransform(transform.get(), rgb.data(), &lab, 1);
    return {lab.L, lab.a, lab.b};
}

std::optional<Lab> ColorToLab(const lm::CorvaneSwatchbook& book, int32_t color)
{
    // Lab is tried before XYZ. PickColorFormat may return a format of another type, so the type is
    // checked before any values are read.
    for (const int32_t type : {lm::ColorType::Lab, lm::ColorType::Xyz}) {
        const int32_t format = book.PickColorFormat(color, type);
        if (format < 0 || book.GetFormatColorType(format) != type) continue;
        std::array<double, 4> v{};
        if (!book.GetColorValuesFloat(color, format, v.data())) continue;
        if (type == lm::ColorType::Lab) return Lab{v[0], v[1], v[2]};
        const cmsCIEXYZ xyz{v[0], v[1], v[2]};
        cmsCIELab lab;
        // XYZ is taken relative to D50, the white the Lab values use.
        cmsXYZ2Lab(cmsD50_XYZ(), &lab, &xyz);
        return Lab{lab.L, lab.a, lab.b};
    }
    std::array<double, 3> rgb{};
    if (!ColorToRgb(book, color, rgb.data())) return std::nullopt;
    return RgbToLab(rgb);
}

std::optional<Lab> ParseColor(const std::string& input)
{
    const std::string_view text = Trim(input);
    // Digits may be upper or lower case. Example: "#ff8000" gives sRGB (1, 0.502, 0) before
    // conversion.
    if (text.size() == 7 && text.front() == '#') {
        std::array<double, 3> rgb{};
        for (size_t i = 0; i < 3; ++i) {
            const int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
            if (hi < 0 || lo < 0) return std::nullopt;
            rgb[i] = (hi * 16 + lo) / 255.0;
        }
        return RgbToLab(rgb);
    }
    if (const auto lab = Arguments(text, "lab")) {
        if (lab->size() != 3) return std::nullopt;
        return Lab{(*lab)[0], (*lab)[1], (*lab)[2]};
    }
    if (const auto cmyk = Arguments(text, "cmyk")) {
        if (cmyk->size() != 4) return std::nullopt;
        std::array<double, 4> ink{};
        // Percentages become 0 to 1 and are clamped, so 150 counts as 100. Example: cmyk(0 100 100
        // 0) gives RGB (1, 0, 0).
        for (size_t i = 0; i < 4; ++i) ink[i] = std::clamp((*cmyk)[i] / 100, 0.0, 1.0);
        std::array<double, 3> rgb{};
        for (size_t i = 0; i < 3; ++i) rgb[i] = (1 - ink[i]) * (1 - ink[3]);
        return RgbToLab(rgb);
    }
    return std::nullopt;
}

}  // namespace swatchbook
