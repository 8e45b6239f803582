/*
 * Implements CorvaneSwatchbook helpers on top of its own per-format and per-colour calls. These
 * cover a format lookup by ID, a colour lookup by name, removing the book's prefix and postfix
 * from a full name, conversion on setting and reading values, and choosing a colour's best format.
 * The three typed setters all go through SetColorValues, which hands values straight to
 * SetColorValuesNative when the format already stores that value format and converts them with
 * ConvertValues otherwise.
 */
#include "formats/CorvaneSwatchbook.h"

#include <array>
#include <cstdio>

#include "formats/ColorCodes.h"
#include "formats/ConvertValues.h"

namespace lm {

CorvaneSwatchbook::~CorvaneSwatchbook() = default;

int32_t CorvaneSwatchbook::FindFormat(const SwatchbookString& id) const
{
    const int32_t n = CountFormats();
    // Linear search; the first matching format wins, and -1 means no match.
    for (int32_t f = 0; f < n; ++f)
        if (GetFormatID(f, true) == id) return f;
    return -1;
}

int32_t CorvaneSwatchbook::FindColorByName(const SwatchbookString& name, int32_t flags, int32_t start) const
{
    const int32_t n = CountGroupColors();
    // A negative start counts as 0; the first match at or after start is returned, so a search can
    // resume one past the previous hit.
    for (int32_t i = start < 0 ? 0 : start; i < n; ++i)
        if (GetColorName(i, (flags & kMatchFullName) != 0) == name) return i;
    return -1;
}

SwatchbookString CorvaneSwatchbook::StripNameAffixes(const SwatchbookString& fullName) const
{
    const std::u16string full = fullName.ToUtf16();
    const std::u16string prefix = GetPrefix().ToUtf16();
    const std::u16string postfix = GetPostfix().ToUtf16();
    // The name must be strictly longer than prefix plus postfix and carry both: with "PMS " and "
    // C", "PMS 185 C" gives "185"; otherwise the result is empty.
    if (full.size() <= prefix.size() + postfix.size()) return {};
    if (!full.starts_with(prefix) || !full.ends_with(postfix)) return {};
    return SwatchbookString::FromUtf16(
        std::u16string_view(full).substr(prefix.size(), full.size() - prefix.size() - postfix.size()));
}

int32_t CorvaneSwatchbook::SetColorValues16(int32_t color, int32_t format, const uint16_t* values)
{
    return SetColorValues(color, format, ValueFormat::Word, values);
}

int32_t CorvaneSwatchbook::SetColorValues8(int32_t color, int32_t format, const uint8_t* values)
{
    return SetColorValues(color, format, ValueFormat::Byte, values);
}

int32_t CorvaneSwatchbook::SetColorValuesFloat(int32_t color, int32_t format, const double* values)
{
    return SetColorValues(color, format, ValueFormat::Double, values);
}

int32_t CorvaneSwatchbook::SetColorValues(int32_t color, int32_t format, int32_t valueFormat, const void* values)
{
    const int32_t own = GetFormatValueFormat(format);
    if (own == valueFormat) return SetColorValuesNative(color, format, values);
    // Only formats with a fixed component count convert; the scratch buffer
    // is bounded by the largest such format.
    alignas(8) std::array<uint8_t, kMaxValueBytes> scratch{};
    // A colour type without a fixed component count makes ConvertValues return 0, passed on as
    // failure with nothing stored.
    if (!ConvertValues(GetFormatColorType(format), valueFormat, values, own, scratch.data())) return 0;
    return SetColorValuesNative(color, format, scratch.data());
}

int32_t CorvaneSwatchbook::GetColorValuesFloat(int32_t color, int32_t format, double* values) const
{
    // Sized for the largest format of any type, because the native read comes before the type is
    // checked; types without a fixed count then fail in ConvertValues.
    alignas(8) std::array<uint8_t, kMaxValueBytes> native{};
    if (!GetColorValuesNative(color, format, native.data())) return 0;
    return ConvertValues(GetFormatColorType(format), GetFormatValueFormat(format), native.data(), ValueFormat::Double,
                         values);
}

namespace {

int TypeRank(int32_t colorType)
{
    // Lab ranks above RGB above CMYK; every other type ranks 0.
    switch (colorType) {
    case ColorType::Lab: return 3;
    case ColorType::Rgb: return 2;
    case ColorType::Cmyk: return 1;
    default: return 0;
    }
}

// Byte, Word and Double rank by their codes 1, 2 and 3; an invalid value format ranks 0.
int FormatRank(int32_t valueFormat) { return ValueFormat::Valid(valueFormat) ? valueFormat : 0; }

}  // namespace

int32_t CorvaneSwatchbook::PickColorFormat(int32_t color, int32_t preferred) const
{
    std::vector<int32_t> formats;
    // A colour with no formats gives -1.
    if (GetColorFormats(color, &formats) <= 0) return -1;
    int32_t best = -1;
    for (int32_t f : formats) {
        const int32_t type = GetFormatColorType(f);
        // With a preferred type only formats of that type compete, and -1 comes back if the colour
        // has none.
        if (preferred != 0 && type != preferred) continue;
        if (best < 0) {
            best = f;
            continue;
        }
        const int32_t bestType = GetFormatColorType(best);
        const bool higherType = preferred == 0 && TypeRank(type) > TypeRank(bestType);
        const bool sameRank = preferred != 0 || TypeRank(type) == TypeRank(bestType);
        // Without a preference, a higher type rank wins, and on equal rank the finer value format;
        // ties keep the earlier format. CMYK/Double, Lab/Byte, Lab/Word gives Lab/Word.
        if (higherType || (sameRank && FormatRank(GetFormatValueFormat(f)) > FormatRank(GetFormatValueFormat(best))))
            best = f;
    }
    return best;
}

}  // namespace lm
