/*
 * Reads "8BCB" colour book files into a swatch book. IsColorBookFile checks only the four-byte
 * magic. ReadColorBook loads the whole stream, checks the magic, version and header, then sets the
 * book's title, affixes, description, page and key fields and adds one byte-valued format in the
 * header's colour space. ReadColors turns each record into a colour with a swatch type, name,
 * optional key and component bytes, and a trailer may then retype the named colours as spot or
 * global. A MemoryBook gets its own instantiation that sizes the book in one pre-walk and appends
 * each colour in one call.
 */
#include "formats/ColorBook.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "formats/ByteOrder.h"
#include "formats/ColorCodes.h"
#include "formats/LocalisedName.h"
#include "formats/MemoryBook.h"
#include "formats/StreamData.h"

namespace lm {

namespace {

// Compared with the first four bytes read as a big-endian word, so the file holds these characters
// in this order.
constexpr uint32_t kMagic = FourCC("8BCB");
constexpr uint32_t kSpotTrailer = FourCC("spfl");
constexpr uint32_t kSpot = FourCC("spot");
// Each record has six key bytes between its name and its component bytes.
constexpr size_t kKeyBytes = 6;

struct Header {
    uint16_t bookId = 0;
    std::u16string title, prefix, postfix, description;
    uint16_t colorCount = 0, colorsPerPage = 0, keyColor = 0, colorSpace = 0;
};

// Strings are a 32-bit count of code units; a count the data cannot hold
// fails before anything is allocated.
bool ReadString(ByteReader& in, int32_t options, std::u16string& out)
{
    uint32_t units;
    if (!in.U32(units) || !in.Utf16(units, out)) return false;
    // Unless the option keeps them, localisation keys are stripped here, so header text stored in
    // the book is the stripped form.
    if (!(options & ColorBookOption::KeepLocalisationKeys))
        out = StripLocalisationKey(std::move(out), KeyWithoutText::KeepWhole);
    return true;
}

bool ReadHeader(ByteReader& in, int32_t options, Header& h)
{
    // The field order is fixed by the format; the && chain stops at the first field the data
    // cannot hold, and ReadColorBook then reports Truncated.
    return in.U16(h.bookId) && ReadString(in, options, h.title) && ReadString(in, options, h.prefix) &&
           ReadString(in, options, h.postfix) && ReadString(in, options, h.description) && in.U16(h.colorCount) &&
           in.U16(h.colorsPerPage) && in.U16(h.keyColor) && in.U16(h.colorSpace);
}

int32_t TypeOfSpace(uint16_t space)
{
    // Only spaces 0, 2 and 7 are read; any other gives 0, which ReadColorBook rejects as
    // BadColorSpace.
    switch (space) {
    case 0: return ColorType::Rgb;
    case 2: return ColorType::Cmyk;
    case 7: return ColorType::Lab;
    default: return 0;
    }
}

int32_t DefaultSwatchType(int32_t options, int32_t colorType)
{
    // AllSpot is tested first, so it wins when both bits are set; with neither bit, Lab books
    // default to spot and RGB or CMYK books to global.
    if (options & ColorBookOption::AllSpot) return SwatchType::Spot;
    if (options & ColorBookOption::AllGlobal) return SwatchType::Global;
    return colorType == ColorType::Lab ? SwatchType::Spot : SwatchType::Global;
}

SwatchbookString Text(const std::u16string& s) { return SwatchbookString::FromUtf16(s); }

}  // namespace

bool IsColorBookFile(CorvaneSwatchbookStream& stream)
{
    if (!stream.IsOpen()) return false;
    std::array<uint8_t, 4> magic{};
    size_t got = 0;
    // A stream read may return fewer bytes than asked, so this loops until all four arrive; a read
    // of zero means the stream ended first and the file is not a colour book.
    while (got < magic.size()) {
        const size_t n = stream.Read(magic.data() + got, magic.size() - got);
        if (n == 0) return false;
        got += n;
    }
    ByteReader in(magic);
    uint32_t value = 0;
    return in.U32(value) && value == kMagic;
}

namespace {

// Book is CorvaneSwatchbook, or MemoryBook for direct calls into the book
// most reads fill.
template <class Book>
int32_t ReadColors(Book& book, ByteReader& in, const Header& h, int32_t options, int32_t format, int32_t colorType)
{
    constexpr bool kMemory = std::is_same_v<Book, MemoryBook>;
    const auto n = size_t(FixedComponentCount(colorType));
    if constexpr (kMemory) {
        // One walk over the records sizes the book; it stops at the first
        // record the data cannot hold.
        ByteReader walk = in;
        size_t colors = 0, units = 0;
        for (uint32_t r = 0; r < h.colorCount; ++r) {
            uint32_t length;
            // Comparing the length with half the remaining bytes before doubling keeps 2 * length
            // within the data; Skip then needs the name, key and components all present.
            if (!walk.U32(length) || length > walk.Remaining() / 2 || !walk.Skip(2 * uint64_t(length) + kKeyBytes + n))
                break;
            ++colors;
            // Counts the name plus room for six key characters when keys are stored, an upper
            // bound since storeKey stops at the first zero byte.
            units += length + ((options & ColorBookOption::StoreKeys) ? kKeyBytes : 0);
        }
        // Blank-named records are counted too, so the reservation can exceed what is appended.
        book.Reserve({.colors = colors, .textUnits = units, .valueSets = colors, .valueBytes = colors * n});
    }
    const int32_t defaultType = DefaultSwatchType(options, colorType);
    // Blank slots are left out, so they keep the Blank type when a trailer retypes the rest.
    std::vector<int32_t> named;  // colours whose type a trailer may change
    named.reserve(h.colorCount);
    std::u16string text;  // reused from name to name
    SwatchbookString nameText;
    for (uint32_t r = 0; r < h.colorCount; ++r) {
        uint32_t units;
        // A record missing its name, key or component bytes ends the read with Truncated; colours
        // added before it remain in the book.
        if (!in.U32(units) || !in.Utf16(units, text) || in.Remaining() < kKeyBytes + n)
            return ColorBookResult::Truncated;
        std::u16string_view name = text;
        if (!(options & ColorBookOption::KeepLocalisationKeys))
            name = StripLocalisationKey(name, KeyWithoutText::KeepWhole);
        const uint8_t* record = in.Here();
        std::array<uint8_t, 4> bytes{};
        if (colorType == ColorType::Cmyk) {
            // Files keep CMYK as paper left white; the book wants ink
            // amounts. One word at a time: byte stores read back as a word
            // would stall.
            uint32_t ink;
            std::memcpy(&ink, record + kKeyBytes, sizeof ink);
            // Complementing the word complements each byte: stored FF 00 80 FF becomes 00 FF 7F
            // 00.
            ink = ~ink;
            std::memcpy(bytes.data(), &ink, sizeof ink);
        } else {
            // RGB and Lab copy their three bytes as stored; the fourth byte stays zero.
            std::memcpy(bytes.data(), record + kKeyBytes, n);
        }
        // The remaining-bytes check above already covered key and components, so this skip cannot
        // fail.
        in.Skip(kKeyBytes + n);
        // An empty name marks an unused slot: it is dropped, or with KeepBlankSlots kept as a
        // Blank colour with no name, key or values.
        if (name.empty()) {
            if (options & ColorBookOption::KeepBlankSlots) book.SetSwatchType(book.AddColor(-1), SwatchType::Blank);
            continue;
        }
        auto storeKey = [&](int32_t color) {
            if (!(options & ColorBookOption::StoreKeys)) return;
            char key[kKeyBytes];
            size_t length = 0;
            while (length < kKeyBytes && record[length] != 0) key[length] = char(record[length]), ++length;
            book.SetColorKey(color, SwatchbookString::FromAscii(std::string_view(key, length)));
        };
        if constexpr (kMemory) {
            // The format holds bytes, so a memory book takes them as they are.
            const int32_t color = book.AppendColor(name, 0.0, defaultType, format, bytes.data());
            storeKey(color);
            named.push_back(color);
        } else {
            // Other books build the colour through separate calls; nameText is reassigned for each
            // record rather than created anew.
            const int32_t color = book.AddColor(-1);
            book.SetSwatchType(color, defaultType);
            nameText.AssignUtf16(name);
            book.SetColorName(color, nameText);
            storeKey(color);
            named.push_back(color);
            book.SetColorValues8(color, format, bytes.data());
        }
    }

    // Eight or more bytes after the last record are read as a trailer: tag "spfl" with kind "spot"
    // means spot, with any other kind global; fewer bytes or another tag keep the defaults.
    if (in.Remaining() >= 8) {
        uint32_t tag = 0, kind = 0;
        in.U32(tag);
        in.U32(kind);
        if (tag == kSpotTrailer) {
            const int32_t type = kind == kSpot ? SwatchType::Spot : SwatchType::Global;
            // Colours are rewritten only when the trailer type differs, and then it overrides even
            // AllSpot or AllGlobal.
            if (type != defaultType)
                for (int32_t color : named) book.SetSwatchType(color, type);
        }
    }
    book.EndRead();
    return ColorBookResult::Ok;
}

}  // namespace

int32_t ReadColorBook(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream, int32_t options)
{
    StreamBytes data;
    // Loading everything first lets every later read be bounds-checked in memory; a closed or
    // unreadable stream gives StreamFailed.
    if (!stream.IsOpen() || !ReadWholeStream(stream, data)) return ColorBookResult::StreamFailed;
    ByteReader in(data);
    uint32_t magic;
    uint16_t version;
    if (!in.U32(magic)) return ColorBookResult::Truncated;
    // Too few bytes report Truncated before any value check; a foreign magic gives BadMagic and
    // any version but 1 gives BadVersion.
    if (magic != kMagic) return ColorBookResult::BadMagic;
    if (!in.U16(version)) return ColorBookResult::Truncated;
    if (version != 1) return ColorBookResult::BadVersion;
    Header h;
    if (!ReadHeader(in, options, h)) return ColorBookResult::Truncated;

    book.BeginRead();
    book.SetTitle(Text(h.title));
    book.SetPrefix(Text(h.prefix));
    book.SetPostfix(Text(h.postfix));
    book.SetDescription(Text(h.description));
    book.SetColorsPerPage(h.colorsPerPage);
    book.SetKeyColor(h.keyColor);
    book.SetBookID(h.bookId);
    // One format serves every colour: byte components in the header's colour space.
    const int32_t format = book.AddFormat();
    book.SetFormatValueFormat(format, ValueFormat::Byte);
    const int32_t colorType = TypeOfSpace(h.colorSpace);
    if (colorType == 0) return ColorBookResult::BadColorSpace;
    book.SetFormatColorType(format, colorType);
    // The dynamic_cast selects the MemoryBook instantiation; any other book goes through the
    // base-class calls.
    if (auto* memory = dynamic_cast<MemoryBook*>(&book)) return ReadColors(*memory, in, h, options, format, colorType);
    return ReadColors(book, in, h, options, format, colorType);
}

}  // namespace lm
