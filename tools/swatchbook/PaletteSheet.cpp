/*
 * Draws a book as an SVG sheet of colour tiles in a grid, group by group. Collect first copies
 * each colour's name, swatch type, tint and byte RGB out of the book, selecting each group in
 * turn. PaletteSheetSvg then lays these out top to bottom with a running y, building the body
 * before the outer svg element because the height is known only at the end.
 */
#include "PaletteSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "ColorToRgb.h"
#include "formats/ColorCodes.h"
#include "formats/SwatchbookString.h"

namespace swatchbook {

namespace {

// One colour as drawn; `rgb` is meaningful only when `shown` is true.
struct Tile {
    std::string name;
    bool shown = false;  // false: no values we can draw
    uint8_t rgb[3]{};
    int32_t swatchType = 0;
    double tint = 0;
};

struct Group {
    std::string name;
    bool root = false;
    std::vector<Tile> tiles;
};

std::string Utf8(const lm::SwatchbookString& s) { return lm::Utf16ToUtf8(s.ToUtf16()); }

std::vector<Group> Collect(lm::CorvaneSwatchbook& book)
{
    std::vector<Group> groups;
    int32_t roots = 0;
    const int32_t count = book.CountGroups(&roots);
    // A book without groups still runs once, as one root group of all its colours.
    for (int32_t g = 0; g < std::max(count, 1); ++g) {
        Group group;
        if (count > 0) {
            book.SelectGroup(g);
            group.name = Utf8(book.GetGroupName());
            group.root = book.IsRootGroup(g) != 0;
        } else {
            group.root = true;
        }
        for (int32_t i = 0; i < book.CountGroupColors(); ++i) {
            Tile tile;
            tile.name = Utf8(book.GetColorName(i, true));
            tile.swatchType = book.GetSwatchType(i);
            int32_t hasColor = 0;
            // The has-colour flag goes unused; only the tint value is kept.
            tile.tint = book.GetTint(i, &hasColor);
            tile.shown = tile.swatchType != lm::SwatchType::Blank && ColorToRgb8(book, i, tile.rgb);
            group.tiles.push_back(std::move(tile));
        }
        // An empty root group is dropped, while an empty named group stays so its heading still
        // appears.
        if (!group.root || !group.tiles.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

// Escapes the XML special characters and drops bytes below 0x20, line breaks and tabs included;
// bytes from 0x80 up pass unchanged, so UTF-8 text survives.
std::string Escape(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20) out += c;
        }
    }
    return out;
}

// Rough advance of a character in ems, for a sans-serif face; close enough
// to keep labels from running into their neighbours.
double Advance(unsigned char c)
{
    // Any byte from 0x80 up counts as a wide character; Fit calls this only on the first byte of
    // each UTF-8 sequence.
    if (c >= 0x80) return 0.65;
    if (c == ' ' || c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == '\'' || c == '|') return 0.32;
    if (c == 'f' || c == 't' || c == 'r' || c == '(' || c == ')' || c == '-') return 0.42;
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 0.92;
    if (c >= 'A' && c <= 'Z') return 0.72;
    return 0.62;
}

// Cuts `text` to what fits in `width` ems, ending it with an ellipsis when cut.
std::string Fit(const std::string& text, double width)
{
    constexpr double kEllipsis = 1.0;
    double used = 0;
    size_t fits = 0;  // bytes that fit with room left for the ellipsis
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Continuation bytes are skipped, so a cut never splits a UTF-8 sequence.
        if ((c & 0xC0) == 0x80) continue;
        // `fits` ends up as the last character start whose preceding text still leaves room for a
        // one-em ellipsis. Example: "Hello" in 2.5 ems is 2.6 wide; "He" (1.34) plus the ellipsis
        // makes 2.34, "Hel" plus it 2.66, so the result is "He…".
        if (used + kEllipsis <= width) fits = i;
        used += Advance(c);
    }
    if (used <= width) return text;
    return text.substr(0, fits) + "\u2026";
}

std::string Hex(const uint8_t rgb[3])
{
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return s;
}

}  // namespace

std::string PaletteSheetSvg(lm::CorvaneSwatchbook& book, const SheetLayout& layout)
{
    const std::vector<Group> groups = Collect(book);
    size_t total = 0;
    for (const Group& g : groups) total += g.tiles.size();

    const int perPage = book.GetColorsPerPage();
    // An explicit column count wins; otherwise the book's colours-per-page is used when it is 1 to
    // 24; otherwise 8.
    const int columns = layout.columns > 0 ? layout.columns : perPage > 0 && perPage <= 24 ? perPage : 8;
    const int size = layout.size;
    // Example with size 64: gap 8, margin 16, label font 10, label height 20, corner mark 16, and
    // labels get 7 ems.
    const int gap = std::max(4, size / 8);
    const int margin = std::max(12, size / 4);
    const int labelFont = std::clamp(size / 6, 9, 14);
    const int labelHeight = labelFont * 2;
    const int mark = std::max(6, size / 4);
    const int titleFont = 18, groupFont = 13;
    const double labelEms = (size + gap * 0.75) / labelFont;

    std::string title = Utf8(book.GetTitle());
    if (title.empty()) title = layout.title;
    // At 8 columns of size 64 this is 2·16 + 8·64 + 7·8 = 600, and never less than 240.
    const int width = std::max(2 * margin + columns * size + (columns - 1) * gap, 240);

    std::ostringstream body;
    int y = margin;
    body << "<text x=\"" << margin << "\" y=\"" << y + titleFont << "\" font-size=\"" << titleFont
         << "\" font-weight=\"bold\" fill=\"#222\">" << Escape(title) << "</text>\n";
    y += titleFont + 6;
    body << "<text x=\"" << margin << "\" y=\"" << y + 11 << "\" font-size=\"11\" fill=\"#666\">" << total
         << (total == 1 ? " colour" : " colours") << "</text>\n";
    y += 11 + gap * 2;

    // Each group's tiles start at the current y, in rows of `columns`, and each row takes size +
    // labelHeight + gap.
    for (const Group& group : groups) {
        if (!group.root) {
            y += gap;
            body << "<text x=\"" << margin << "\" y=\"" << y + groupFont << "\" font-size=\"" << groupFont
                 << "\" font-weight=\"bold\" fill=\"#333\">"
                 << Escape(group.name.empty() ? "(unnamed group)" : group.name) << "</text>\n";
            y += groupFont + 2;
            body << "<line x1=\"" << margin << "\" y1=\"" << y + 1 << "\" x2=\"" << width - margin << "\" y2=\""
                 << y + 1 << "\" stroke=\"#ccc\"/>\n";
            y += gap;
        }
        for (size_t i = 0; i < group.tiles.size(); ++i) {
            const Tile& tile = group.tiles[i];
            const int x = margin + int(i % size_t(columns)) * (size + gap);
            const int top = y + int(i / size_t(columns)) * (size + labelHeight + gap);
            body << "<g>";
            if (tile.shown) {
                body << "<rect x=\"" << x << "\" y=\"" << top << "\" width=\"" << size << "\" height=\"" << size
                     << "\" rx=\"" << size / 16 << "\" fill=\"" << Hex(tile.rgb) << "\" stroke=\"#0003\"/>";
            } else {
                // No colour to show: an empty tile struck through.
                body << "<rect x=\"" << x << "\" y=\"" << top << "\" width=\"" << size << "\" height=\"" << size
                     << "\" rx=\"" << size / 16 << "\" fill=\"#fff\" stroke=\"#999\"/>"
                     << "<line x1=\"" << x + size << "\" y1=\"" << top << "\" x2=\"" << x << "\" y2=\"" << top + size
                     << "\" stroke=\"#d22\" stroke-width=\"2\"/>";
            }
            const bool spot = tile.swatchType == lm::SwatchType::Spot;
            // A tile with no colour gets no corner mark, whatever its swatch type.
            if (tile.shown && (spot || tile.swatchType == lm::SwatchType::Global)) {
                // Global and spot colours carry a white corner; spot colours a dot in it.
                const int cx = x + size, cy = top + size;
                body << "<path d=\"M" << cx << ' ' << cy - mark << "L" << cx << ' ' << cy << "L" << cx - mark << ' '
                     << cy << "Z\" fill=\"#fff\" stroke=\"#0005\" stroke-width=\"0.5\"/>";
                if (spot)
                    body << "<circle cx=\"" << cx - mark / 3.0 << "\" cy=\"" << cy - mark / 3.0 << "\" r=\""
                         << mark / 6.0 << "\" fill=\"#222\"/>";
            }
            std::string label = tile.name;
            // A tint above 0 is appended as a percentage: 0.5 gives " 50%".
            if (tile.tint > 0) label += " " + std::to_string(int(std::lround(tile.tint * 100))) + "%";
            body << "<text x=\"" << x << "\" y=\"" << top + size + labelFont + 2 << "\" font-size=\"" << labelFont
                 << "\" fill=\"#333\">" << Escape(Fit(label, labelEms)) << "</text></g>\n";
        }
        // Rows are rounded up: 10 tiles in 8 columns take 2 rows.
        const int rows = int((group.tiles.size() + size_t(columns) - 1) / size_t(columns));
        y += rows * (size + labelHeight + gap);
    }
    // The bottom margin equals the top one.
    const int height = y + margin;

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\" font-family=\"DejaVu Sans, sans-serif\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
        << body.str() << "</svg>\n";
    return svg.str();
}

}  // namespace swatchbook
