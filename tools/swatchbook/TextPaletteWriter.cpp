/*
 * Writes a book as a text palette with aligned values: the name comes from PaletteName, then come
 * Columns, a "#" line and one line for each colour that converts to 8-bit RGB.
 */
#include "TextPaletteWriter.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "BookWalk.h"
#include "ColorToRgb.h"
#include "formats/TextPalette.h"

namespace swatchbook {

namespace {

std::string PaletteName(lm::CorvaneSwatchbook& book)
{
    std::string title = book.GetTitle().ToUtf8();
    if (!title.empty()) return title;
    int32_t roots = 0;
    // Without a title, a name is taken only when CountGroups returns 2 with one root, group 1 is
    // not a root and group 0 holds no colours. SelectGroup(1) must come last, because GetGroupName
    // reads the selected group.
    if (book.CountGroups(&roots) != 2 || roots != 1 || book.IsRootGroup(1)) return {};
    if (!book.SelectGroup(0) || book.CountGroupColors() != 0 || !book.SelectGroup(1)) return {};
    return book.GetGroupName().ToUtf8();
}

}  // namespace

std::string WriteTextPalette(lm::CorvaneSwatchbook& book)
{
    std::ostringstream out;
    out << lm::kTextPaletteHeader << '\n';
    const std::string name = PaletteName(book);
    if (!name.empty()) out << "Name: " << OneLine(name) << '\n';
    if (book.GetColorsPerPage() > 0) out << "Columns: " << book.GetColorsPerPage() << '\n';
    out << "#\n";
    ForEachColor(book, [&](int32_t color) {
        uint8_t rgb[3];
        if (!ColorToRgb8(book, color, rgb)) return;
        const std::string colorName = OneLine(book.GetColorName(color, true).ToUtf8());
        char values[16];
        // Each value is right-aligned in three places, e.g. 7 0 255 gives "  7   0 255", 11
        // characters, which fits the buffer.
        std::snprintf(values, sizeof values, "%3d %3d %3d", rgb[0], rgb[1], rgb[2]);
        out << values;
        if (!colorName.empty()) out << '\t' << colorName;
        out << '\n';
    });
    return out.str();
}

}  // namespace swatchbook
