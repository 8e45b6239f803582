/*
 * Ranks a book's colours by CIEDE2000 distance from a target Lab and writes the ranking as JSON.
 * NearestColors walks every group with ForEachColor, turning each usable colour into Lab and an
 * sRGB hex, then sorts and truncates; NearestToJson only formats the result.
 */
#include "NearestColors.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BookWalk.h"
#include "ColorToRgb.h"
#include "formats/ColorCodes.h"
#include "formats/SwatchbookString.h"

namespace swatchbook {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Distances and Lab values are given to four decimals, as colour
// differences are usually quoted.
void Rounded(Writer& w, double v) { w.Double(std::round(v * 10000) / 10000 + 0.0); }

void LabArray(Writer& w, const Lab& lab)
{
    w.StartArray();
    for (const double v : lab) Rounded(w, v);
    w.EndArray();
}

// The length is passed along, so the whole string is written even if it holds a NUL byte.
void Text(Writer& w, const std::string& s) { w.String(s.c_str(), rapidjson::SizeType(s.size())); }

}  // namespace

std::vector<Match> NearestColors(lm::CorvaneSwatchbook& book, const Lab& target, size_t count)
{
    std::vector<Match> all;
    int32_t roots = 0;
    // Counted once up front; GetGroupName below reads whichever group ForEachColor has just
    // selected.
    const int32_t groups = book.CountGroups(&roots);
    ForEachColor(book, [&](int32_t color) {
        // Blank swatches and colours without Lab are left out; a colour with Lab but no RGB keeps
        // an empty hex.
        if (book.GetSwatchType(color) == lm::SwatchType::Blank) return;
        const std::optional<Lab> lab = ColorToLab(book, color);
        if (!lab) return;
        Match m;
        m.name = lm::Utf16ToUtf8(book.GetColorName(color, true).ToUtf16());
        if (groups > 0) m.group = lm::Utf16ToUtf8(book.GetGroupName().ToUtf16());
        m.lab = *lab;
        uint8_t rgb[3];
        if (ColorToRgb8(book, color, rgb)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
            m.hex = hex;
        }
        m.distance = DeltaE2000(target, *lab);
        all.push_back(std::move(m));
    });
    // stable_sort keeps book order among equal distances before the list is cut to `count`.
    std::stable_sort(all.begin(), all.end(), [](const Match& a, const Match& b) { return a.distance < b.distance; });
    if (all.size() > count) all.resize(count);
    return all;
}

std::string NearestToJson(const Lab& target, const std::vector<Match>& matches)
{
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("lab");
    LabArray(w, target);
    w.Key("nearest");
    w.StartArray();
    for (const Match& m : matches) {
        w.StartObject();
        w.Key("name");
        Text(w, m.name);
        w.Key("group");
        Text(w, m.group);
        w.Key("distance");
        Rounded(w, m.distance);
        w.Key("lab");
        LabArray(w, m.lab);
        w.Key("hex");
        Text(w, m.hex);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return buffer.GetString();
}

}  // namespace swatchbook
