#include "formats/SwatchbookXML.h"

#include <expat.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "formats/ColorCodes.h"
#include "formats/MemoryBook.h"
#include "formats/XmlValueText.h"

namespace lm {

namespace {

enum class State { Document, Root, Formats, Swatches, Pairs, Format, Swatch, Values, Alias, Spacer, Pair, Ignored };

struct Frame {
    State state;
    int32_t color = -1;  // swatch elements: the colour they added
};

int32_t Decimal(std::string_view s)
{
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    int64_t v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > INT32_MAX) v = int64_t(INT32_MAX) + 1;
    }
    if (negative) v = -v;
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int32_t(v);
}

int32_t ColorTypeOfSpace(std::string_view s)
{
    if (s == "LAB") return ColorType::Lab;
    if (s == "RGB") return ColorType::Rgb;
    if (s == "CMYK") return ColorType::Cmyk;
    if (s == "XYZ") return ColorType::Xyz;
    return ColorType::Other;
}

int32_t ValueFormatOfEncoding(std::string_view s)
{
    if (s == "Float") return ValueFormat::Double;
    if (s == "Int8") return ValueFormat::Byte;
    if (s == "Int16") return ValueFormat::Word;
    return 0;
}

// Where a "C" element's values go: its format (-1 for none) and what that
// format holds.
struct ValueTarget {
    int32_t format = -1;
    int32_t count = 0;
    int32_t valueFormat = 0;
};

// Book is CorvaneSwatchbook, or MemoryBook for direct calls into the book
// most reads fill.
template <class Book>
class XmlReader {
public:
    XmlReader(Book& book, int32_t options) : book_(book), options_(options) {}

    void Start(const char* name, const char** attrs)
    {
        const State parent = frames_.empty() ? State::Document : frames_.back().state;
        const std::string_view el(name);
        Frame f{State::Ignored};
        switch (parent) {
        case State::Document:
            if (el == "CorvaneSwatchbook") {
                f.state = State::Root;
                Root(attrs);
            }
            break;
        case State::Root:
            if (el == "Formats") f.state = State::Formats;
            else if (el == "Swatches") f.state = State::Swatches;
            else if (el == "PrefixPostfixPairs") f.state = State::Pairs;
            break;
        case State::Formats:
            if (el == "Format") {
                f.state = State::Format;
                Format(attrs);
            }
            break;
        case State::Swatches:
            if (el == "Sp" || el == "Pr" || el == "Pl") {
                f.state = State::Swatch;
                f.color = Swatch(attrs, el == "Sp"   ? SwatchType::Spot
                                        : el == "Pr" ? SwatchType::Global
                                                     : SwatchType::Normal);
            } else if (el == "Spacer") {
                f.state = State::Spacer;
                if (options_ & XmlOption::KeepSpacers) {
                    book_.SetSwatchType(book_.AddColor(-1), SwatchType::Blank);
                    ++added_.colors;
                }
            }
            break;
        case State::Swatch:
            if (el == "C") {
                f.state = State::Values;
                f.color = frames_.back().color;
                target_ = Target(Attr(attrs, "F"));
                text_.clear();
            } else if (el == "A") {
                f.state = State::Alias;
            }
            break;
        case State::Pairs:
            if (el == "PrefixPostfixPair") {
                f.state = State::Pair;
                if (!pairSeen_) {
                    pairSeen_ = true;
                    if (const auto v = Attr(attrs, "Prefix")) book_.SetPrefix(Text(*v));
                    if (const auto v = Attr(attrs, "Postfix")) book_.SetPostfix(Text(*v));
                }
            }
            break;
        default: break;
        }
        frames_.push_back(f);
    }

    void End()
    {
        if (frames_.empty()) return;
        const Frame f = frames_.back();
        frames_.pop_back();
        if (f.state == State::Values && target_.format != -1) StoreValues(f.color);
    }

    void CharacterData(const char* s, int len)
    {
        if (!frames_.empty() && frames_.back().state == State::Values) text_.append(s, size_t(len));
    }

    // Once the first `parsed` bytes are read, what they added sizes a memory
    // book for the `rest` of the stream at the same density, so a long file
    // fills it without regrowth. Later names often run a little longer,
    // hence the margin; a projection of more than four bytes of book per
    // byte of file (a dense start before a sparse rest) is left to ordinary
    // growth.
    void SizeForRest(size_t parsed, size_t rest)
    {
        if constexpr (std::is_same_v<Book, MemoryBook>) {
            const double scale = double(rest) / double(parsed) * 1.125;
            auto more = [scale](size_t n) { return size_t(double(n) * scale); };
            const MemoryBook::Sizes projected{more(added_.colors), more(added_.textUnits), more(added_.valueSets),
                                              more(added_.valueBytes)};
            if (MemoryBook::StorageBytes(projected) / 4 <= rest) book_.Reserve(projected);
        }
    }

private:
    // An attribute's value after the localisation-key rule, if present; a
    // view into the parser's buffer.
    std::optional<std::string_view> Attr(const char** attrs, const char* name) const
    {
        for (const char** a = attrs; a && a[0]; a += 2) {
            if (std::strcmp(a[0], name) != 0) continue;
            std::string_view value(a[1]);
            if (!(options_ & XmlOption::KeepLocalisationKeys) && value.starts_with("$$$")) {
                const auto eq = value.find('=');
                value = eq == std::string_view::npos ? std::string_view() : value.substr(eq + 1);
            }
            return value;
        }
        return std::nullopt;
    }

    // The book's string type for an attribute value; one string is reused,
    // so each result must be used before the next is made.
    const SwatchbookString& Text(std::string_view utf8)
    {
        scratch_.AssignUtf8(utf8);
        return scratch_;
    }

    void Root(const char** attrs)
    {
        if (const auto v = Attr(attrs, "Version")) book_.SetVersion(Decimal(*v));
        if (const auto v = Attr(attrs, "Title")) book_.SetTitle(Text(*v));
        if (const auto v = Attr(attrs, "BookID")) book_.SetBookID(Decimal(*v));
        if (const auto v = Attr(attrs, "Prefix")) book_.SetPrefix(Text(*v));
        if (const auto v = Attr(attrs, "Postfix")) book_.SetPostfix(Text(*v));
        if (const auto v = Attr(attrs, "Copyright")) book_.SetDescription(Text(*v));
    }

    void Format(const char** attrs)
    {
        targets_.clear();  // a new format can change what an ID finds
        const int32_t f = book_.AddFormat();
        if (const auto v = Attr(attrs, "ID")) book_.SetFormatID(f, Text(*v));
        if (const auto v = Attr(attrs, "ColorSpace")) {
            book_.SetFormatColorSpace(f, Text(*v));
            book_.SetFormatColorType(f, ColorTypeOfSpace(*v));
        }
        if (const auto v = Attr(attrs, "Encoding")) book_.SetFormatValueFormat(f, ValueFormatOfEncoding(*v));
        if (const auto v = Attr(attrs, "Channels")) book_.SetFormatChannels(f, Decimal(*v));
        if (const auto v = Attr(attrs, "Condition")) book_.SetFormatCondition(f, Text(*v));
    }

    int32_t Swatch(const char** attrs, int32_t swatchType)
    {
        const int32_t color = book_.AddColor(-1);
        book_.SetSwatchType(color, swatchType);
        ++added_.colors;
        if (const auto v = Attr(attrs, "N")) {
            book_.SetColorName(color, Text(*v));
            added_.textUnits += v->size();  // UTF-8 bytes: never fewer than the UTF-16 units
        }
        if (const auto v = Attr(attrs, "ID")) {
            book_.SetColorKey(color, Text(*v));
            added_.textUnits += v->size();
        }
        return color;
    }

    // Formats only change in "Format" elements, so what an "F" value finds
    // is looked up once per ID until the next format is added; a "C"
    // without "F" goes to the first format.
    ValueTarget Target(std::optional<std::string_view> id)
    {
        for (const CachedTarget& c : targets_)
            if (c.named == id.has_value() && (!c.named || c.id == *id)) return c.target;
        ValueTarget t;
        t.format = id ? book_.FindFormat(Text(*id)) : 0;
        if (t.format != -1) {
            t.count = book_.GetComponentCount(t.format);
            t.valueFormat = book_.GetFormatValueFormat(t.format);
        }
        // A file naming many formats is looked up each time rather than
        // growing the cache without bound.
        if (targets_.size() < kCachedTargets)
            targets_.push_back(CachedTarget{id.has_value(), std::string(id.value_or(std::string_view())), t});
        return t;
    }

    void StoreValues(int32_t color)
    {
        const ValueTarget& t = target_;
        if (t.count <= 0 || t.count > kMaxChannels || !ValueFormat::Valid(t.valueFormat)) return;
        alignas(8) std::array<uint8_t, kMaxValueBytes> values{};
        ParseXmlValues(text_, t.valueFormat, t.count, values.data());
        book_.SetColorValuesNative(color, t.format, values.data());
        ++added_.valueSets;
        added_.valueBytes += size_t(t.count) * size_t(ValueFormat::BytesPerComponent(t.valueFormat));
    }

    struct CachedTarget {
        bool named;  // false: the element had no "F"
        std::string id;
        ValueTarget target;
    };
    static constexpr size_t kCachedTargets = 16;

    Book& book_;
    int32_t options_;
    std::vector<Frame> frames_;
    ValueTarget target_;
    std::vector<CachedTarget> targets_;
    std::string text_;
    SwatchbookString scratch_;
    bool pairSeen_ = false;
    MemoryBook::Sizes added_;  // what this read has added so far
};

struct ParserFree {
    void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

template <class Book>
int32_t Parse(Book& book, CorvaneSwatchbookStream& stream, int32_t options)
{
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree> parser(XML_ParserCreate(nullptr));
    if (!parser) return XmlResult::StreamFailed;
    using Reader = XmlReader<Book>;
    Reader reader(book, options);
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(
        parser.get(),
        [](void* user, const XML_Char* name, const XML_Char** attrs) {
            static_cast<Reader*>(user)->Start(name, attrs);
        },
        [](void* user, const XML_Char*) { static_cast<Reader*>(user)->End(); });
    XML_SetCharacterDataHandler(parser.get(), [](void* user, const XML_Char* s, int len) {
        static_cast<Reader*>(user)->CharacterData(s, len);
    });
    const std::optional<size_t> size = stream.RemainingSize();
    book.BeginRead();
    int32_t result = XmlResult::Ok;
    for (bool first = true;; first = false) {
        // The stream reads straight into the parser's own buffer.
        void* chunk = XML_GetBuffer(parser.get(), int(kXmlChunkSize));
        if (!chunk) {
            result = XmlResult::ParseError;
            break;
        }
        const size_t n = stream.Read(chunk, kXmlChunkSize);
        const bool last = n < kXmlChunkSize;
        if (XML_ParseBuffer(parser.get(), int(n), last) == XML_STATUS_ERROR) {
            result = XmlResult::ParseError;
            break;
        }
        if (last) break;
        if (first && size && *size > n) reader.SizeForRest(n, *size - n);
    }
    book.EndRead();
    return result;
}

}  // namespace

int32_t ReadSwatchbookXML(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream, int32_t options)
{
    if (!stream.IsOpen()) return XmlResult::StreamFailed;
    if (auto* memory = dynamic_cast<MemoryBook*>(&book)) return Parse(*memory, stream, options);
    return Parse(book, stream, options);
}

}  // namespace lm
