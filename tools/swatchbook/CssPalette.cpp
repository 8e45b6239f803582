/*
 * Writes a book as one :root rule of CSS custom properties, one #rrggbb property per colour that
 * has an sRGB approximation, with the title as a leading comment.
 */
#include "CssPalette.h"

#include <cstdio>
#include <set>

#include "BookWalk.h"
#include "ColorToRgb.h"

namespace swatchbook {

namespace {

// Property names keep ASCII letters and digits; anything else becomes "-".
std::string Slug(const std::string& name)
{
    std::string out;
    // Example: "Deep Blue #2" becomes "deep-blue-2"; a run of other characters becomes one '-',
    // and a name with no letters or digits becomes "color".
    for (char c : name) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c >= 'A' && c <= 'Z') out.push_back(char(c - 'A' + 'a'));
        else if (alnum) out.push_back(c);
        else if (!out.empty() && out.back() != '-') out.push_back('-');
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out.empty() ? "color" : out;
}

std::string Comment(std::string s)
{
    for (size_t i = s.find("*/"); i != std::string::npos; i = s.find("*/")) s.replace(i, 2, "* /");
    return OneLine(s);
}

}  // namespace

std::string WriteCssPalette(lm::CorvaneSwatchbook& book)
{
    std::string out;
    const std::string title = book.GetTitle().ToUtf8();
    if (!title.empty()) out += "/* " + Comment(title) + " */\n";
    out += ":root {\n";
    std::set<std::string> used;
    ForEachColor(book, [&](int32_t color) {
        uint8_t rgb[3];
        if (!ColorToRgb8(book, color, rgb)) return;
        const std::string base = Slug(book.GetColorName(color, true).ToUtf8());
        std::string name = base;
        // Repeated names get -2, -3 and so on: a second "deep-blue-2" becomes "deep-blue-2-2".
        for (int n = 2; !used.insert(name).second; ++n) name = base + "-" + std::to_string(n);
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
        out += "  --" + name + ": " + hex + ";\n";
    });
    out += "}\n";
    return out;
}

}  // namespace swatchbook
