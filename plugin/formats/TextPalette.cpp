/*
 * Reads plain-text palettes into a swatchbook. IsTextPaletteFile checks only the first line of a
 * short prefix of the stream. ReadTextPalette reads the whole stream into memory and walks it with
 * Lines, one line at a time. Each line after the header is skipped, sets the title or the column
 * hint, or adds one colour. The first colour creates the book's single 8-bit RGB format and,
 * optionally, a group named after the title.
 */
#include "formats/TextPalette.h"

#include <array>

#include "formats/ColorCodes.h"
#include "formats/StreamData.h"

namespace lm {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Newline is not blank because Lines already splits on it; carriage return is, so Trim removes
// what remains of a CRLF line end.
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

// Reads a decimal number of at most three digits from the front of `s`.
bool Number(std::string_view& s, int& value)
{
    s = Trim(s);
    size_t i = 0;
    value = 0;
    while (i < s.size() && i < 4 && s[i] >= '0' && s[i] <= '9') value = value * 10 + (s[i++] - '0');
    // A fourth digit means the number is too long, so "0255" fails; values from 256 to 999 pass
    // here and are left to the caller.
    if (i == 0 || i == 4) return false;
    s.remove_prefix(i);
    return true;
}

// Hands out the palette's lines one at a time, line ends removed.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text)
    {
        if (text_.starts_with(kByteOrderMark)) text_.remove_prefix(kByteOrderMark.size());
    }
    bool Next(std::string_view& line)
    {
        if (text_.empty()) return false;
        const size_t eol = text_.find('\n');
        line = text_.substr(0, eol);
        // A last line without a newline is returned whole; after a final newline the text is
        // empty, so no blank line follows.
        text_.remove_prefix(eol == std::string_view::npos ? text_.size() : eol + 1);
        ++number_;
        return true;
    }
    int32_t Number() const { return number_; }

private:
    std::string_view text_;
    int32_t number_ = 0;
};

bool StartsWithKey(std::string_view line, std::string_view key, std::string_view& rest)
{
    if (!line.starts_with(key)) return false;
    rest = Trim(line.substr(key.size()));
    return true;
}

}  // namespace

bool IsTextPaletteFile(CorvaneSwatchbookStream& stream)
{
    if (!stream.IsOpen() || !stream.IsReading()) return false;
    // Room for the mark, the header and a CRLF; a longer first line is cut off here and so no
    // longer equals the header.
    std::array<char, kByteOrderMark.size() + kTextPaletteHeader.size() + 2> head{};
    size_t got = 0;
    while (got < head.size()) {
        const size_t n = stream.Read(head.data() + got, head.size() - got);
        if (n == 0) break;
        got += n;
    }
    Lines lines({head.data(), got});
    std::string_view first;
    if (!lines.Next(first)) return false;
    return Trim(first) == kTextPaletteHeader;
}

int32_t ReadTextPalette(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream, int32_t options, int32_t* line)
{
    if (line) *line = 0;
    if (!stream.IsOpen()) return TextPaletteResult::StreamFailed;
    StreamBytes data;
    if (!ReadWholeStream(stream, data)) return TextPaletteResult::StreamFailed;
    Lines lines({reinterpret_cast<const char*>(data.data()), data.size()});
    std::string_view text;
    if (!lines.Next(text) || Trim(text) != kTextPaletteHeader) return TextPaletteResult::BadHeader;

    book.BeginRead();
    int32_t format = -1, colors = 0;
    bool grouped = false;
    auto fail = [&](int32_t result) {
        if (line) *line = lines.Number();
        return result;
    };
    while (lines.Next(text)) {
        // Length is checked before trimming, so leading and trailing blanks count toward the
        // limit.
        if (text.size() > kMaxTextPaletteLine) return fail(TextPaletteResult::BadLine);
        text = Trim(text);
        if (text.empty() || text.front() == '#') continue;
        std::string_view rest;
        if (StartsWithKey(text, "Name:", rest)) {
            book.SetTitle(SwatchbookString::FromUtf8(rest));
            continue;
        }
        if (StartsWithKey(text, "Columns:", rest)) {
            // A column count is only a hint for display; one we cannot read is ignored.
            int columns = 0;
            if (Number(rest, columns) && Trim(rest).empty()) book.SetColorsPerPage(columns);
            continue;
        }
        std::array<uint8_t, 3> rgb{};
        // Each of the three numbers must end at a blank or at the line's end: "255 0 0 Red" reads,
        // "255,0,0" and "10 20 30Red" fail, and "1 2 3" gives an empty name.
        for (auto& c : rgb) {
            int v = 0;
            if (!Number(text, v) || v > 255) return fail(TextPaletteResult::BadLine);
            // Numbers run together with their neighbour are not three channels.
            if (!text.empty() && !Blank(text.front())) return fail(TextPaletteResult::BadLine);
            c = uint8_t(v);
        }
        // Checked before adding, so the 10000th colour is stored and the next colour line fails.
        if (colors == kMaxTextPaletteColors) return fail(TextPaletteResult::TooManyColors);
        if (format < 0) {
            format = book.AddFormat();
            book.SetFormatValueFormat(format, ValueFormat::Byte);
            book.SetFormatColorType(format, ColorType::Rgb);
            // The title is read when the first colour arrives, so a "Name:" line after it still
            // sets the title but does not name the group.
            const SwatchbookString title = book.GetTitle();
            if ((options & TextPaletteOption::GroupUnderName) && !title.Empty()) {
                const int32_t group = book.AddGroup();
                // EndGroup is later called only when adding, selecting and naming the group all
                // succeeded.
                grouped = group >= 0 && book.SelectGroup(group) && book.SetGroupName(title);
            }
        }
        const int32_t color = book.AddColor(-1);
        book.SetSwatchType(color, SwatchType::Normal);
        book.SetColorName(color, SwatchbookString::FromUtf8(Trim(text)));
        book.SetColorValues8(color, format, rgb.data());
        ++colors;
    }
    if (grouped) book.EndGroup();
    book.EndRead();
    return TextPaletteResult::Ok;
}

}  // namespace lm
