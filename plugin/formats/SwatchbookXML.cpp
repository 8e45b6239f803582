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
#include "formats/LocalisedName.h"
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

class XmlReader {
public:
    XmlReader(CorvaneSwatchbook& book, int32_t options) : book_(book), options_(options) {}

    void Start(const char* name, const char** attrs)
    {
        attrs_ = attrs;
        const State parent = frames_.empty() ? State::Document : frames_.back().state;
        const std::string_view el(name);
        Frame f{State::Ignored};
        switch (parent) {
        case State::Document:
            if (el == "CorvaneSwatchbook") {
                f.state = State::Root;
                Root();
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
                Format();
            }
            break;
        case State::Swatches:
            if (el == "Sp" || el == "Pr" || el == "Pl") {
                f.state = State::Swatch;
                f.color = Swatch(el == "Sp" ? SwatchType::Spot : el == "Pr" ? SwatchType::Global : SwatchType::Normal);
            } else if (el == "Spacer") {
                f.state = State::Spacer;
                if (options_ & XmlOption::KeepSpacers) book_.SetSwatchType(book_.AddColor(-1), SwatchType::Blank);
            }
            break;
        case State::Swatch:
            if (el == "C") {
                f.state = State::Values;
                f.color = frames_.back().color;
                valueFormat_ = 0;
                if (const auto id = Attr("F")) valueFormat_ = book_.FindFormat(*id);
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
                    if (const auto v = Attr("Prefix")) book_.SetPrefix(*v);
                    if (const auto v = Attr("Postfix")) book_.SetPostfix(*v);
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
        if (f.state == State::Values && valueFormat_ != -1) StoreValues(f.color);
    }

    void Text(const char* s, int len)
    {
        if (!frames_.empty() && frames_.back().state == State::Values) text_.append(s, size_t(len));
    }

private:
    // An attribute's value after the localisation-key rule, if present.
    std::optional<SwatchbookString> Attr(std::string_view name) const
    {
        for (const char** a = attrs_; a && a[0]; a += 2) {
            if (name != a[0]) continue;
            std::string_view value(a[1]);
            if (!(options_ & XmlOption::KeepLocalisationKeys) && value.starts_with("$$$")) {
                const auto eq = value.find('=');
                value = eq == std::string_view::npos ? std::string_view() : value.substr(eq + 1);
            }
            return SwatchbookString::FromUtf8(value);
        }
        return std::nullopt;
    }

    void Root()
    {
        if (const auto v = Attr("Version")) book_.SetVersion(Decimal(v->ToUtf8()));
        if (const auto v = Attr("Title")) book_.SetTitle(*v);
        if (const auto v = Attr("BookID")) book_.SetBookID(Decimal(v->ToUtf8()));
        if (const auto v = Attr("Prefix")) book_.SetPrefix(*v);
        if (const auto v = Attr("Postfix")) book_.SetPostfix(*v);
        if (const auto v = Attr("Copyright")) book_.SetDescription(*v);
    }

    void Format()
    {
        const int32_t f = book_.AddFormat();
        if (const auto v = Attr("ID")) book_.SetFormatID(f, *v);
        if (const auto v = Attr("ColorSpace")) {
            book_.SetFormatColorSpace(f, *v);
            book_.SetFormatColorType(f, ColorTypeOfSpace(v->ToUtf8()));
        }
        if (const auto v = Attr("Encoding")) book_.SetFormatValueFormat(f, ValueFormatOfEncoding(v->ToUtf8()));
        if (const auto v = Attr("Channels")) book_.SetFormatChannels(f, Decimal(v->ToUtf8()));
        if (const auto v = Attr("Condition")) book_.SetFormatCondition(f, *v);
    }

    int32_t Swatch(int32_t swatchType)
    {
        const int32_t color = book_.AddColor(-1);
        book_.SetSwatchType(color, swatchType);
        if (const auto v = Attr("N")) book_.SetColorName(color, *v);
        if (const auto v = Attr("ID")) book_.SetColorKey(color, *v);
        return color;
    }

    void StoreValues(int32_t color)
    {
        const int32_t count = book_.GetComponentCount(valueFormat_);
        const int32_t vf = book_.GetFormatValueFormat(valueFormat_);
        if (count <= 0 || count > kMaxChannels || !ValueFormat::Valid(vf)) return;
        alignas(8) std::array<uint8_t, kMaxValueBytes> values{};
        ParseXmlValues(text_, vf, count, values.data());
        book_.SetColorValuesNative(color, valueFormat_, values.data());
    }

    CorvaneSwatchbook& book_;
    int32_t options_;
    std::vector<Frame> frames_;
    const char** attrs_ = nullptr;
    int32_t valueFormat_ = 0;
    std::string text_;
    bool pairSeen_ = false;
};

void XMLCALL OnStart(void* user, const XML_Char* name, const XML_Char** attrs)
{
    static_cast<XmlReader*>(user)->Start(name, attrs);
}
void XMLCALL OnEnd(void* user, const XML_Char*) { static_cast<XmlReader*>(user)->End(); }
void XMLCALL OnText(void* user, const XML_Char* s, int len) { static_cast<XmlReader*>(user)->Text(s, len); }

struct ParserFree {
    void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

}  // namespace

int32_t ReadSwatchbookXML(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream, int32_t options)
{
    if (!stream.IsOpen()) return XmlResult::StreamFailed;
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree> parser(XML_ParserCreate(nullptr));
    if (!parser) return XmlResult::StreamFailed;
    XmlReader reader(book, options);
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    book.BeginRead();
    std::vector<char> chunk(kXmlChunkSize);
    int32_t result = XmlResult::Ok;
    for (;;) {
        const size_t n = stream.Read(chunk.data(), chunk.size());
        const bool last = n < chunk.size();
        if (XML_Parse(parser.get(), chunk.data(), int(n), last) == XML_STATUS_ERROR) {
            result = XmlResult::ParseError;
            break;
        }
        if (last) break;
    }
    book.EndRead();
    return result;
}

}  // namespace lm
