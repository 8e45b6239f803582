/*
 * Serializes a swatch book, or the result of a single color lookup, to JSON text with rapidjson's
 * Writer. BookToJson writes the header fields, the format table and then each group with its
 * colors. It selects each group in turn, because the color calls take indices within the selected
 * group, and reselects the group that was current at the start. Color values are written per
 * format as doubles, taken from the book's float conversion or scaled from native storage.
 */
#include "BookJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "formats/ColorCodes.h"

namespace swatchbook {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void Text(Writer& w, const lm::SwatchbookString& s)
{
    // The converted text is passed with an explicit length, so the writer does not stop at an
    // embedded null character.
    const std::string utf8 = lm::Utf16ToUtf8(s.ToUtf16());  // always valid UTF-8
    w.String(utf8.c_str(), rapidjson::SizeType(utf8.size()));
}

// JSON has no infinities or NaN; such values show as null.
void Number(Writer& w, double v)
{
    if (std::isfinite(v)) w.Double(v);
    else w.Null();
}

// Values of formats without a fixed component count have no conversion of
// their own; they are scaled to 0..1 by their storage range.
std::vector<double> ValuesAsDouble(const lm::MemoryBook& book, int32_t color, int32_t format)
{
    const int32_t n = book.GetComponentCount(format);
    // A format without a positive component count gives an empty vector, and so an empty "v"
    // array.
    std::vector<double> out(size_t(n > 0 ? n : 0));
    // When the float conversion succeeds, no native decoding is needed.
    if (book.GetColorValuesFloat(color, format, out.data())) return out;
    alignas(8) std::array<uint8_t, lm::kMaxValueBytes> native{};
    // When native values are not available either, the color's list for this format is empty.
    if (!book.GetColorValuesNative(color, format, native.data())) return {};
    for (size_t i = 0; i < out.size(); ++i) {
        switch (book.GetFormatValueFormat(format)) {
        // Byte values scale by 255; for example, 128 gives about 0.502.
        case lm::ValueFormat::Byte: out[i] = native[i] / 255.0; break;
        case lm::ValueFormat::Word: {
            uint16_t v;
            // memcpy reads each two-byte value without relying on alignment; 65535 maps to 1.0.
            std::memcpy(&v, native.data() + 2 * i, 2);
            out[i] = v / 65535.0;
            break;
        }
        // Any other storage is read as one eight-byte double per component and written as is.
        default: std::memcpy(&out[i], native.data() + 8 * i, 8); break;
        }
    }
    return out;
}

void Formats(Writer& w, const lm::MemoryBook& book)
{
    w.Key("formats");
    w.StartArray();
    for (int32_t f = 0; f < book.CountFormats(); ++f) {
        w.StartObject();
        w.Key("colorType");
        w.Int(book.GetFormatColorType(f));
        w.Key("valueFormat");
        w.Int(book.GetFormatValueFormat(f));
        w.Key("components");
        w.Int(book.GetComponentCount(f));
        w.Key("id");
        Text(w, book.GetFormatID(f, true));
        w.Key("colorSpace");
        Text(w, book.GetFormatColorSpace(f, true));
        w.Key("condition");
        Text(w, book.GetFormatCondition(f));
        w.EndObject();
    }
    w.EndArray();
}

void Color(Writer& w, const lm::MemoryBook& book, int32_t i)
{
    w.StartObject();
    w.Key("name");
    Text(w, book.GetColorName(i, false));
    w.Key("fullName");
    Text(w, book.GetColorName(i, true));
    w.Key("key");
    Text(w, book.GetColorKey(i));
    w.Key("swatchType");
    w.Int(book.GetSwatchType(i));
    int32_t hasColor = 0;
    w.Key("tint");
    Number(w, book.GetTint(i, &hasColor));
    w.Key("values");
    w.StartArray();
    std::vector<int32_t> formats;
    book.GetColorFormats(i, &formats);
    for (int32_t f : formats) {
        w.StartObject();
        w.Key("format");
        w.Int(f);
        w.Key("v");
        w.StartArray();
        for (double v : ValuesAsDouble(book, i, f)) Number(w, v);
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.Key("picked");
    w.Int(book.PickColorFormat(i, 0));
    w.EndObject();
}

}  // namespace

std::string BookToJson(lm::MemoryBook& book, const char* reader, int result)
{
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("reader");
    w.String(reader);
    w.Key("result");
    w.Int(result);
    w.Key("version");
    w.Int(book.GetVersion());
    w.Key("bookId");
    w.Int(book.GetBookID());
    w.Key("title");
    Text(w, book.GetTitle());
    w.Key("description");
    Text(w, book.GetDescription());
    w.Key("prefix");
    Text(w, book.GetPrefix());
    w.Key("postfix");
    Text(w, book.GetPostfix());
    w.Key("colorsPerPage");
    w.Int(book.GetColorsPerPage());
    w.Key("keyColor");
    w.Int(book.GetKeyColor());
    Formats(w, book);
    w.Key("groups");
    w.StartArray();
    const int32_t current = book.CurrentGroup();
    int32_t roots = 0;
    const int32_t groups = book.CountGroups(&roots);
    for (int32_t g = 0; g < groups; ++g) {
        // Selecting a group changes the book's current group, which GetGroupName, CountGroupColors
        // and Color then read.
        book.SelectGroup(g);
        w.StartObject();
        w.Key("name");
        Text(w, book.GetGroupName());
        w.Key("root");
        // IsRootGroup returns an integer; any nonzero result is written as true.
        w.Bool(book.IsRootGroup(g) != 0);
        w.Key("colors");
        w.StartArray();
        for (int32_t i = 0; i < book.CountGroupColors(); ++i) Color(w, book, i);
        w.EndArray();
        w.EndObject();
    }
    // Restores the group that was selected before the loop, leaving the book's selection as the
    // caller had it.
    book.SelectGroup(current);
    w.EndArray();
    w.EndObject();
    return buffer.GetString();
}

std::string LookupToJson(bool found, const lm::ColorDescription& d)
{
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("found");
    w.Bool(found);
    w.Key("spot");
    // When nothing is found, spot is false, kind is -1 and values is empty, so d is not read.
    w.Bool(found && d.spot);
    w.Key("kind");
    w.Int(found ? d.kind : -1);
    w.Key("values");
    w.StartArray();
    // Writes d.count values, each going through Number so non-finite entries become null.
    for (int32_t i = 0; found && i < d.count; ++i) Number(w, d.values[size_t(i)]);
    w.EndArray();
    w.EndObject();
    return buffer.GetString();
}

}  // namespace swatchbook
