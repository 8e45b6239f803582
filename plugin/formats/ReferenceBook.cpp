/*
 * Keeps each colour as a name, a swatch type, a colour type and up to four doubles. Values set
 * through a format are converted into doubles on the way in and converted back out only to a
 * format of the same colour type. FindColor looks names up in a name-to-position map that is
 * rebuilt on the first lookup after Touch marks it stale; BeginRead, AddColor and SetColorName all
 * call Touch. Group, key, tint and format-list queries answer as if the book had none.
 */
#include "formats/ReferenceBook.h"

#include "formats/ColorCodes.h"
#include "formats/ConvertValues.h"

namespace lm {

int32_t ReferenceBook::SetPrefix(const SwatchbookString& s)
{
    prefix_ = s.ToUtf16();
    return 1;
}

int32_t ReferenceBook::SetPostfix(const SwatchbookString& s)
{
    postfix_ = s.ToUtf16();
    return 1;
}

void ReferenceBook::BeginRead()
{
    // The base class runs first, then the colours are dropped; Touch keeps a map built for earlier
    // contents from answering lookups.
    CorvaneSwatchbookFormat::BeginRead();
    colors_.clear();
    Touch();
}

void ReferenceBook::EndRead()
{
    CorvaneSwatchbookFormat::EndRead();
    // Gives back the spare capacity left from growing the vector during the read.
    colors_.shrink_to_fit();
}

int32_t ReferenceBook::CountGroups(int32_t* rootCount) const
{
    if (rootCount) *rootCount = 0;
    return 0;
}

SwatchbookString ReferenceBook::GetColorName(int32_t color, bool withAffixes) const
{
    if (!Valid(color)) return {};
    const std::u16string& name = colors_[size_t(color)].name;
    return SwatchbookString::FromUtf16(withAffixes ? prefix_ + name + postfix_ : name);
}

int32_t ReferenceBook::GetSwatchType(int32_t color) const
{
    return Valid(color) ? colors_[size_t(color)].swatchType : 0;
}

double ReferenceBook::GetTint(int32_t, int32_t* hasColor) const
{
    // Every colour reports that it has a colour and no tint.
    if (hasColor) *hasColor = 1;
    return 0.0;
}

int32_t ReferenceBook::GetColorValuesNative(int32_t color, int32_t format, void* buffer) const
{
    if (!Valid(color) || !ValidFormat(format)) return 0;
    const Color& c = colors_[size_t(color)];
    // Colour type 0 means no values were ever set. Values are never converted between colour
    // types, so a format of another type gets nothing.
    if (c.colorType == 0 || c.colorType != GetFormatColorType(format)) return 0;
    return ConvertValues(c.colorType, ValueFormat::Double, c.values.data(), GetFormatValueFormat(format), buffer);
}

int32_t ReferenceBook::GetColorFormats(int32_t, std::vector<int32_t>* formats) const
{
    if (formats) formats->clear();
    return 0;
}

int32_t ReferenceBook::AddColor(int32_t index)
{
    Touch();
    // Any index outside the vector, -1 included, appends. Otherwise the new colour goes before
    // `index` and every later colour moves up one, which is why the name map must be rebuilt.
    if (index < 0 || size_t(index) >= colors_.size()) {
        colors_.emplace_back();
        return int32_t(colors_.size() - 1);
    }
    colors_.insert(colors_.begin() + index, Color());
    return index;
}

int32_t ReferenceBook::SetSwatchType(int32_t color, int32_t swatchType)
{
    if (!Valid(color) || swatchType < SwatchType::Spot || swatchType > SwatchType::Normal) return 0;
    colors_[size_t(color)].swatchType = swatchType;
    return 1;
}

int32_t ReferenceBook::SetColorName(int32_t color, const SwatchbookString& name)
{
    if (!Valid(color)) return 0;
    std::u16string text = name.ToUtf16();
    // With kMaxNameBytes at 64 and two bytes for the terminator, at most 31 units fit: 31 gives 64
    // and is kept, 32 gives 66 and is refused.
    if (text.size() * 2 + 2 > kMaxNameBytes) return 0;
    colors_[size_t(color)].name = std::move(text);
    Touch();
    return 1;
}

int32_t ReferenceBook::SetColorValuesNative(int32_t color, int32_t format, const void* values)
{
    if (!Valid(color) || !ValidFormat(format)) return 0;
    const int32_t type = GetFormatColorType(format);
    std::array<double, 4> converted{};
    // The stored colour is assigned only after the conversion succeeds, so a failed call leaves
    // its previous type and values in place.
    if (FixedComponentCount(type) == 0 || !ValueFormat::Valid(GetFormatValueFormat(format))) return 0;
    if (!ConvertValues(type, GetFormatValueFormat(format), values, ValueFormat::Double, converted.data())) return 0;
    Color& c = colors_[size_t(color)];
    c.colorType = type;
    c.values = converted;
    return 1;
}

int32_t ReferenceBook::FindColor(const SwatchbookString& fullName) const
{
    const std::u16string name = StripNameAffixes(fullName).ToUtf16();
    if (name.empty() || name.size() * 2 + 2 > kMaxNameBytes) return -1;
    // The map is built lazily, so a run of edits costs no rebuild until the next lookup.
    if (!indexBuilt_) {
        index_.clear();
        // The first colour of a name wins, as a scan from the start would.
        for (size_t i = 0; i < colors_.size(); ++i) index_.emplace(colors_[i].name, int32_t(i));
        indexBuilt_ = true;
    }
    const auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

bool ReferenceBook::DescribeColor(int32_t position, ColorDescription* out) const
{
    if (!Valid(position) || !out) return false;
    const Color& c = colors_[size_t(position)];
    ColorDescription d;
    d.spot = c.swatchType == SwatchType::Spot;
    switch (c.colorType) {
    case ColorType::Cmyk:
        d.kind = ColorDescription::Cmyk;
        d.count = 4;
        d.values = c.values;
        break;
    case ColorType::Rgb:
        d.kind = ColorDescription::Rgb;
        d.count = 3;
        d.values = c.values;
        break;
    case ColorType::Lab:
        d.kind = ColorDescription::Lab;
        d.count = 3;
        d.values = c.values;
        break;
    case ColorType::Gray:
        d.kind = ColorDescription::Cmyk;
        d.count = 4;
        // Gray has no kind of its own, so it is given as CMYK with K = 1 − value. For example,
        // 0.25 gives (0, 0, 0, 0.75).
        d.values = {0.0, 0.0, 0.0, 1.0 - c.values[0]};
        break;
    // A colour with no values, or of another type, still yields true, with kind Unknown and count
    // 0.
    default: break;
    }
    *out = d;
    return true;
}

}  // namespace lm
