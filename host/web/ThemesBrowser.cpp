/*
 * Builds the colour-theme browser's JSON answers from the cloud service's last theme download.
 * colorThemes parses that text, keeps the themes whose name contains the search ignoring case, and
 * turns each swatch into "#rrggbb" through screenColor, hsvToRgb and hex. Both functions answer
 * 503 when host::cloudSync() gives null.
 */
#include "web/ThemesBrowser.h"

#include "web/Api.h"

#include "services/CloudSync.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

namespace lumarch::web {
namespace {

using Rgb = std::array<double, 3>;

// fmod wraps h = 1 to sector 0, and the sector's whole part picks a kOrder row that places c, x
// and 0 in the channels before m is added. For h = 0.5 and s = v = 1: sector 3, c = x = 1, m = 0,
// and row {2, 1, 0} gives (0, 1, 1).
std::optional<Rgb> hsvToRgb(double h, double s, double v)
{
    const double sector = std::fmod(h * 6, 6);
    const double c = v * s, x = c * (1 - std::fabs(std::fmod(sector, 2) - 1)), m = v - c;
    static const int kOrder[6][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}};
    const double parts[3] = {c, x, 0};
    const int* o = kOrder[std::clamp(int(sector), 0, 5)];
    return Rgb{parts[o[0]] + m, parts[o[1]] + m, parts[o[2]] + m};
}

// A theme colour as the screen shows it: rgb, cmyk, hsv or gray with components 0 to 1;
// anything else is left out, as the Color Themes panel leaves it out.
std::optional<Rgb> screenColor(const rapidjson::Value& swatch)
{
    if (!swatch.IsObject() || !swatch.HasMember("mode") || !swatch["mode"].IsString()) return std::nullopt;
    if (!swatch.HasMember("values") || !swatch["values"].IsArray()) return std::nullopt;
    std::vector<double> v;
    for (auto& n : swatch["values"].GetArray()) {
        // A value that is not a number or lies outside 0 to 1 drops the whole swatch.
        if (!n.IsNumber() || n.GetDouble() < 0 || n.GetDouble() > 1) return std::nullopt;
        v.push_back(n.GetDouble());
    }
    const std::string mode = swatch["mode"].GetString();
    // Values past those a mode needs are ignored; cmyk scales each inverted ink by 1 − k, so c =
    // 0.2 and k = 0.5 give red 0.4.
    if (mode == "rgb" && v.size() >= 3) return Rgb{v[0], v[1], v[2]};
    if (mode == "hsv" && v.size() >= 3) return hsvToRgb(v[0], v[1], v[2]);
    if (mode == "cmyk" && v.size() >= 4)
        return Rgb{(1 - v[0]) * (1 - v[3]), (1 - v[1]) * (1 - v[3]), (1 - v[2]) * (1 - v[3])};
    if (mode == "gray" && v.size() >= 1) return Rgb{v[0], v[0], v[0]};
    return std::nullopt;
}

std::string hex(const Rgb& c)
{
    // Room for "#", six hex digits and the terminator; 0.4 becomes lround(102) = 102, written
    // "66".
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", int(std::lround(c[0] * 255)), int(std::lround(c[1] * 255)),
                  int(std::lround(c[2] * 255)));
    return s;
}

std::string lowered(std::string s)
{
    for (auto& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

void writeResult(rapidjson::Writer<rapidjson::StringBuffer>& w, const std::optional<LMErr>& result)
{
    w.Key("result");
    if (!result) w.Null();
    else w.Int(*result);
}

}  // namespace

Reply colorThemes(const std::string& search)
{
    auto* cloud = host::cloudSync();
    if (!cloud) return error(503, "the host's cloud services are not running");
    rapidjson::Document d;
    // On a parse error the answer still carries pending and result, with no themes.
    d.Parse(cloud->lastThemes.c_str());
    const std::string wanted = lowered(search);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("pending");
    w.Bool(cloud->pending());
    writeResult(w, cloud->lastResult);
    w.Key("themes");
    w.StartArray();
    if (!d.HasParseError() && d.IsObject() && d.HasMember("themes") && d["themes"].IsArray()) {
        for (auto& theme : d["themes"].GetArray()) {
            if (!theme.IsObject() || !theme.HasMember("name") || !theme["name"].IsString()) continue;
            const std::string name = theme["name"].GetString();
            // An empty search is found in every name, so every theme is listed.
            if (lowered(name).find(wanted) == std::string::npos) continue;
            w.StartObject();
            w.Key("name");
            w.String(name.c_str(), rapidjson::SizeType(name.size()));
            w.Key("colors");
            w.StartArray();
            if (theme.HasMember("swatches") && theme["swatches"].IsArray())
                for (auto& swatch : theme["swatches"].GetArray())
                    if (auto rgb = screenColor(swatch)) w.String(hex(*rgb).c_str());
            w.EndArray();
            w.EndObject();
        }
    }
    w.EndArray();
    w.EndObject();
    return Reply{200, buffer.GetString()};
}

Reply refreshColorThemes()
{
    auto* cloud = host::cloudSync();
    if (!cloud) return error(503, "the host's cloud services are not running");
    // The reply does not wait for the download; its progress shows later in colorThemes' pending
    // and result.
    cloud->request();
    return Reply{200, R"({"pending":true})"};
}

}  // namespace lumarch::web
