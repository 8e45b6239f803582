/*
 * Implements the format table. AddFormat appends a zeroed record, and each setter checks the index
 * (and, where given, the colour-type or value-format code), returning 1 on success or 0 when
 * refused. Strings are kept as indexes into a pool of UTF-16 strings whose entry 0 is empty, so
 * index 0 means unset. BeginRead empties the table and resets the pool to that single entry.
 * Getters give 0 or an empty string for a bad index, and useDefault substitutes a name for an
 * unset colour space or ID.
 */
#include "formats/CorvaneSwatchbookFormat.h"

#include <string>

#include "formats/ColorCodes.h"

namespace lm {

void CorvaneSwatchbookFormat::BeginRead()
{
    formats_.clear();
    // Entry 0 must exist because every record field defaults to 0 and PoolText(0) reads it;
    // clearing the pool outright would make that read go out of range.
    pool_.assign(1, std::u16string());
}

void CorvaneSwatchbookFormat::EndRead()
{
    // Only trims spare capacity; formats and pool entries may still be added afterwards, at the
    // cost of reallocation.
    formats_.shrink_to_fit();
    pool_.shrink_to_fit();
}

int32_t CorvaneSwatchbookFormat::CountFormats() const { return int32_t(formats_.size()); }

int32_t CorvaneSwatchbookFormat::GetFormatColorType(int32_t format) const
{
    return ValidFormat(format) ? formats_[size_t(format)].colorType : 0;
}

int32_t CorvaneSwatchbookFormat::GetFormatValueFormat(int32_t format) const
{
    return ValidFormat(format) ? formats_[size_t(format)].valueFormat : 0;
}

SwatchbookString CorvaneSwatchbookFormat::GetFormatCondition(int32_t format) const
{
    return ValidFormat(format) ? PoolText(formats_[size_t(format)].condition) : SwatchbookString();
}

int32_t CorvaneSwatchbookFormat::GetComponentCount(int32_t format) const
{
    return ValidFormat(format) ? formats_[size_t(format)].components : 0;
}

SwatchbookString CorvaneSwatchbookFormat::GetFormatColorSpace(int32_t format, bool useDefault) const
{
    if (!ValidFormat(format)) return {};
    const Record& r = formats_[size_t(format)];
    // A colour space that was set always wins; with useDefault false, an unset one comes back as
    // PoolText(0), the empty string.
    if (r.colorSpace != 0 || !useDefault) return PoolText(r.colorSpace);
    switch (r.colorType) {
    case ColorType::Lab: return SwatchbookString::FromAscii("LAB");
    case ColorType::Rgb: return SwatchbookString::FromAscii("RGB");
    case ColorType::Cmyk: return SwatchbookString::FromAscii("CMYK");
    case ColorType::Xyz: return SwatchbookString::FromAscii("XYZ");
    // Gray, Other and any other type have no default space name.
    default: return {};
    }
}

SwatchbookString CorvaneSwatchbookFormat::GetFormatID(int32_t format, bool useDefault) const
{
    if (!ValidFormat(format)) return {};
    const Record& r = formats_[size_t(format)];
    if (r.id != 0 || !useDefault) return PoolText(r.id);
    // For example, unnamed format 3 gives "3", the same text FindFormat accepts for it.
    return SwatchbookString::FromAscii(std::to_string(format));
}

int32_t CorvaneSwatchbookFormat::AddFormat()
{
    formats_.emplace_back();
    return int32_t(formats_.size() - 1);
}

int32_t CorvaneSwatchbookFormat::SetFormatColorType(int32_t format, int32_t colorType)
{
    if (!ValidFormat(format) || !ColorType::Valid(colorType)) return 0;
    Record& r = formats_[size_t(format)];
    r.colorType = colorType;
    // Changing the type resets the component count to that type's fixed count, so for an Other
    // format SetFormatChannels must come after SetFormatColorType.
    r.components = FixedComponentCount(colorType);
    return 1;
}

int32_t CorvaneSwatchbookFormat::SetFormatValueFormat(int32_t format, int32_t valueFormat)
{
    if (!ValidFormat(format) || !ValueFormat::Valid(valueFormat)) return 0;
    formats_[size_t(format)].valueFormat = valueFormat;
    return 1;
}

int32_t CorvaneSwatchbookFormat::SetFormatCondition(int32_t format, const SwatchbookString& text)
{
    if (!ValidFormat(format)) return 0;
    // Each call appends a new pool entry, and the old text stays unused until the next BeginRead;
    // empty text stores 0, which unsets the field.
    formats_[size_t(format)].condition = Pool(text);
    return 1;
}

int32_t CorvaneSwatchbookFormat::SetFormatColorSpace(int32_t format, const SwatchbookString& text)
{
    if (!ValidFormat(format)) return 0;
    formats_[size_t(format)].colorSpace = Pool(text);
    return 1;
}

int32_t CorvaneSwatchbookFormat::SetFormatChannels(int32_t format, int32_t channels)
{
    if (!ValidFormat(format) || channels < 0 || channels > kMaxChannels) return 0;
    Record& r = formats_[size_t(format)];
    // Only an Other format takes a free channel count; every other type keeps the count fixed by
    // its colour type.
    if (r.colorType != ColorType::Other) return 0;
    r.components = channels;
    return 1;
}

int32_t CorvaneSwatchbookFormat::SetFormatID(int32_t format, const SwatchbookString& id)
{
    if (!ValidFormat(format)) return 0;
    formats_[size_t(format)].id = Pool(id);
    return 1;
}

// Readers look a format up once per colour value, so this compares against
// the pool in place instead of building every format's ID as a string.
int32_t CorvaneSwatchbookFormat::FindFormat(const SwatchbookString& id) const
{
    const std::u16string wanted = id.ToUtf16();
    // Twelve units are enough for any int32 index in decimal.
    char16_t digits[12];
    for (size_t f = 0; f < formats_.size(); ++f) {
        const size_t pooled = formats_[f].id;
        // A named format matches only by its text, never by its index; the first match in index
        // order wins, so a duplicate ID finds the lower index.
        if (pooled != 0) {
            if (pool_[pooled] == wanted) return int32_t(f);
            continue;
        }
        // An unnamed format answers to its index in decimal.
        size_t n = 0;
        // Digits come out least significant first, and the n == 0 test makes index 0 yield "0";
        // for f = 42 this gives '2', '4' with n = 2.
        for (size_t v = f; n == 0 || v != 0; v /= 10) digits[n++] = char16_t(u'0' + v % 10);
        if (wanted.size() != n) continue;
        bool same = true;
        // Compares wanted from the front against digits from the back: "42" against digits[1] =
        // '4', then digits[0] = '2'.
        for (size_t i = 0; i < n && same; ++i) same = wanted[i] == digits[n - 1 - i];
        if (same) return int32_t(f);
    }
    return -1;
}

size_t CorvaneSwatchbookFormat::Pool(const SwatchbookString& text)
{
    std::u16string s = text.ToUtf16();
    // Empty text never grows the pool and maps to the shared entry 0.
    if (s.empty()) return 0;
    pool_.push_back(std::move(s));
    return pool_.size() - 1;
}

SwatchbookString CorvaneSwatchbookFormat::PoolText(size_t index) const
{
    // Every index passed here comes from Pool or is 0, so it stays within pool_.
    return SwatchbookString::FromUtf16(pool_[index]);
}

}  // namespace lm
