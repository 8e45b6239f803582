/*
 * Reads and writes plain-text palettes line by line. ReadTextPalette loads the whole stream,
 * checks the header, takes Name and Columns lines as book settings and turns every other line into
 * one RGB colour. WriteTextPalette prints the same layout from a book, skipping colours that have
 * no RGB value. Reading runs between BeginRead and EndRead and makes one byte-valued RGB format,
 * only when the first colour arrives.
 */
#include "TextPalette.h"

#include <cstdint>
#include <sstream>
#include <vector>

#include "BookWalk.h"
#include "ColorToRgb.h"
#include "formats/ColorCodes.h"
#include "formats/StreamData.h"

namespace swatchbook {

const std::string_view kTextPaletteHeader = "GIMP Palette";

namespace {

// Strips spaces and tabs at both ends and a trailing carriage return, so lines from CRLF files
// still compare equal to the header.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Reads a decimal channel value; false when there is none.
bool Channel(std::string_view& s, int& value) {
    s = Trim(s);
    size_t i = 0;
    value = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i < 6) value = value * 10 + (s[i++] - '0');
    if (i == 0 || value > 255) return false;
    s.remove_prefix(i);
    return true;
}

}  // namespace

bool LooksLikeTextPalette(std::string_view head) { return head.starts_with(kTextPaletteHeader); }

int ReadTextPalette(lm::CorvaneSwatchbook& book, lm::CorvaneSwatchbookStream& stream) {
    lm::StreamBytes data;
    if (!lm::ReadWholeStream(stream, data)) return 1;
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    book.BeginRead();
    bool first = true;
    int32_t format = -1;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = Trim(text.substr(0, eol));
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (first) {
            // The first line must equal the header exactly after trimming, whereas
            // LooksLikeTextPalette checks only the prefix.
            if (line != kTextPaletteHeader) return 2;
            first = false;
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        if (line.starts_with("Name:")) {
            book.SetTitle(lm::SwatchbookString::FromUtf8(Trim(line.substr(5))));
            continue;
        }
        if (line.starts_with("Columns:")) {
            int columns = 0;
            std::string_view rest = line.substr(8);
            // Columns is read through Channel, so only 0 to 255 is accepted.
            if (!Channel(rest, columns)) return 2;
            book.SetColorsPerPage(columns);
            continue;
        }
        uint8_t rgb[3];
        for (auto& c : rgb) {
            int v;
            if (!Channel(line, v)) return 2;
            c = uint8_t(v);
        }
        if (format < 0) {
            format = book.AddFormat();
            book.SetFormatValueFormat(format, lm::ValueFormat::Byte);
            book.SetFormatColorType(format, lm::ColorType::Rgb);
        }
        const int32_t color = book.AddColor(-1);
        book.SetSwatchType(color, lm::SwatchType::Normal);
        // After the three values, the rest of the line, trimmed, is the colour's name; e.g. "255 0
        // 0 Red" gives Red.
        book.SetColorName(color, lm::SwatchbookString::FromUtf8(Trim(line)));
        book.SetColorValues8(color, format, rgb);
    }
    // Empty input never reaches the header check and counts as malformed.
    if (first) return 2;
    book.EndRead();
    return 0;
}

std::string WriteTextPalette(lm::CorvaneSwatchbook& book) {
    std::ostringstream out;
    out << kTextPaletteHeader << '\n';
    const std::string title = book.GetTitle().ToUtf8();
    if (!title.empty()) out << "Name: " << OneLine(title) << '\n';
    if (book.GetColorsPerPage() > 0) out << "Columns: " << book.GetColorsPerPage() << '\n';
    out << "#\n";
    ForEachColor(book, [&](int32_t color) {
        uint8_t rgb[3];
        if (!ColorToRgb8(book, color, rgb)) return;
        out << int(rgb[0]) << ' ' << int(rgb[1]) << ' ' << int(rgb[2]) << '\t'
            << OneLine(book.GetColorName(color, true).ToUtf8()) << '\n';
    });
    return out.str();
}

}  // namespace swatchbook
