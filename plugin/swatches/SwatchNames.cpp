/*
 * Builds default names of process colours from their components, adds tint percentages, and
 * measures and cuts UTF-8 names in the host's UTF-16 units. It also checks user-typed swatch and
 * group names against the document before the host sees them. Validation trims spaces in the
 * caller's own string and turns host failures thrown as lm::Error into their codes. The message
 * functions then map those codes to localisable alert texts. The generated-name counters live in
 * one function-local static shared by every caller.
 */
#include "swatches/SwatchNames.h"

#include "base/Error.h"
#include "base/Localize.h"
#include "base/Messages.h"
#include "swatches/DocumentSuites.h"
#include "swatches/UniqueNames.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/GradientCalls.h"
#include "swatches/suites/PatternCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace swatches {
namespace {

constexpr const char* kRGBName = "$$$/Palettor/Str/16803=R=%d G=%d B=%d";
constexpr const char* kCMYKName = "$$$/Palettor/Str/16804=C=%d M=%d Y=%d K=%d";
constexpr const char* kGrayName = "$$$/Palettor/Str/16805=K=%d";

// Rounds half up before truncating: 0.5 at scale 255 gives 127.5 + 0.5 = 128, and 0.2 at scale 100
// gives 20.
int Percent(double v, int scale) { return static_cast<int>(v * scale + 0.5); }

// Replaces each "%d" of the localised text with the next value in order; placeholders beyond the
// values stay as literal "%d", and extra values are dropped, e.g. "K=%d" with {40} gives "K=40".
std::string Format(const char* key, std::initializer_list<int> values)
{
    std::string text = lm::Localize(key);
    std::string out;
    auto it = values.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'd' && it != values.end()) {
            out += std::to_string(*it++);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string RGBName(double r, double g, double b)
{
    return Format(kRGBName, {Percent(r, 255), Percent(g, 255), Percent(b, 255)});
}
std::string CMYKName(double c, double m, double y, double k)
{
    return Format(kCMYKName, {Percent(c, 100), Percent(m, 100), Percent(y, 100), Percent(k, 100)});
}

}  // namespace

NameCounters& Counters()
{
    static NameCounters counters;
    return counters;
}

std::optional<std::string> DefaultColorName(const LMColor& color)
{
    switch (color.kind) {
    case kLMThreeColor: return RGBName(color.c.rgb.red, color.c.rgb.green, color.c.rgb.blue);
    case kLMFourColor: return CMYKName(color.c.f.cyan, color.c.f.magenta, color.c.f.yellow, color.c.f.black);
    // Gray is rounded through its complement: gray 0.25 gives 100 - Percent(0.75, 100) = 100 - 75
    // = 25, shown as "K=25".
    case kLMGrayColor: return Format(kGrayName, {100 - Percent(1 - color.c.g.gray, 100)});
    case kLMCustomColor: {
        auto def = lm::CustomColor.GetCustomColor(color.c.c.color);
        // Spot and registration custom colours get no default name; global colours are named from
        // their definition's components, like process colours.
        if (def.flags & (kLMCustomSpotColor | kLMCustomRegistrationColor)) return std::nullopt;
        if (def.model == kLMCustomFourColor)
            return CMYKName(def.values[0], def.values[1], def.values[2], def.values[3]);
        if (def.model == kLMCustomThreeColor) return RGBName(def.values[0], def.values[1], def.values[2]);
        // Custom models other than four- and three-colour have no default name.
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::string DisplayName(const std::string& name, const LMColor& color)
{
    // A tint of 0 shows the plain name; tint 0.25 gives 100.5 - 25 = 75.5, truncated to 75, so
    // "Name 75%".
    if (color.kind != kLMCustomColor || color.c.c.tint == 0) return name;
    return name + " " + std::to_string(static_cast<int>(100.5 - color.c.c.tint * 100)) + "%";
}

size_t NameLength(const std::string& utf8)
{
    size_t units = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        auto c = static_cast<unsigned char>(utf8[i]);
        // Continuation bytes (10xxxxxx) add nothing, and lead bytes from 0xF0 start four-byte
        // characters worth two units: "é" (C3 A9) counts 1, a character beginning F0 counts 2.
        if ((c & 0xC0) == 0x80) continue;
        units += (c >= 0xF0) ? 2 : 1;  // outside the basic plane: a surrogate pair
    }
    return units;
}

std::string FirstBytes(const std::string& utf8, size_t maxBytes)
{
    if (utf8.size() <= maxBytes) return utf8;
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    return utf8.substr(0, end);
}

bool IsReservedName(const std::string& name)
{
    static const std::array<const char*, 6> kReserved = {"All", "None", "Cyan", "Magenta", "Yellow", "Black"};
    return std::any_of(kReserved.begin(), kReserved.end(), [&](const char* r) { return name == r; });
}

LMErr ValidateSwatchName(const LMColor& color, std::string& name)
{
    auto first = name.find_first_not_of(' ');
    // Only ASCII spaces are trimmed, from both ends, and the trimmed name is written back to the
    // caller; an all-space name becomes empty and passes with kLMNoErr.
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name.empty()) return kLMNoErr;
    // The length limit is checked before any host lookup, so an over-long name never reaches the
    // host.
    if (NameLength(name) > kMaxSwatchNameLength) return kLMNameTooLongErr;
    try {
        switch (color.kind) {
        case kLMPatternColor: {
            const LMPatternHandle other = lm::Pattern.GetPatternByName(name);
            // A name already held by the same pattern, as when renaming it to itself, is not a
            // clash.
            if (other && other != color.c.p.pattern) return kLMNameInUseErr;
            break;
        }
        case kLMGradientColor: {
            const LMGradientHandle other = lm::Gradient.GetGradientByName(name);
            if (other && other != color.c.b.gradient) return kLMNameInUseErr;
            break;
        }
        case kLMCustomColor: {
            const LMCustomColorHandle other = lm::CustomColor.GetCustomColorByName(name);
            if (other && other != color.c.c.color) return kLMNameInUseErr;
            // The in-use test comes first, so a reserved name that is also taken reports in use;
            // reserved names are matched exactly, case included, and only for custom colours.
            if (IsReservedName(name)) return kLMNameReservedErr;
            break;
        }
        // Process colours and other kinds get no uniqueness check here.
        default: break;
        }
    } catch (const lm::Error& e) {
        return e.code();
    }
    return kLMNoErr;
}

LMErr ValidateGroupName(std::string& name, const std::string& currentName)
{
    auto first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
    // Unlike a swatch name, an empty group name is refused here.
    if (name.empty()) return kLMBadParameterErr;
    if (NameLength(name) > kMaxGroupNameLength) return kLMNameTooLongErr;
    // Keeping the group's current name is accepted without asking the host.
    if (name == currentName) return kLMNoErr;
    try {
        const int32_t count = lm::SwatchGroup.CountGroups();
        // The scan starts at index 1, so the group at index 0 is never compared.
        for (int32_t i = 1; i < count; ++i)
            if (lm::SwatchGroup.GetGroupName(lm::SwatchGroup.GetNthGroup(nullptr, i)) == name) return kLMNameInUseErr;
    } catch (const lm::Error& e) {
        return e.code();
    }
    return kLMNoErr;
}

// Only one bracket is needed: a name that only starts with '[' or only ends with ']' is refused
// too.
bool BracketedOrEmpty(const std::string& name) { return name.empty() || name.front() == '[' || name.back() == ']'; }

std::string InlineRenameMessage(LMErr code, bool emptyName)
{
    if (emptyName) return "$$$/Palettor/Str/noNameErr=Name cannot be empty. Please enter a name.";
    if (code == kLMNameInUseErr || code == kLMNameTakenErr) return kNameInUseText;
    if (code == kLMNameReservedErr)
        return "$$$/Palettor/Str/16418=That name cannot be used for a spot color because it is reserved for process "
               "plates. Please choose another name.";
    if (code == kLMNameTooLongErr)
        return "$$$/CalligraphicBrush/CBDefDialog/NameTooLongErr=That name is too long. Please enter a shorter name.";
    // Any code not listed above, including ones unrelated to names, shows the invalid-name text.
    return kInvalidNameText;
}

std::string OptionsDialogMessage(LMErr code, bool emptyName, const std::string& name, bool severalToSpot)
{
    if (emptyName) return "$$$/Palettor/Str/noNameErr=Name cannot be empty. Please enter a name.";
    if (code == kLMNameInUseErr || code == kLMNameTakenErr) {
        std::string text = "$$$/Palettor/Str/16415=Swatch name '%s' is already in use. Please choose another.";
        // The literal holds exactly one "%s", which the typed name replaces.
        text.replace(text.find("%s"), 2, name);
        return text;
    }
    if (code == kLMNameReservedErr)
        return severalToSpot
                   ? "$$$/Palettor/Str/16419=The selected swatches cannot be converted to spot colors because "
                     "one of them has a name which is reserved for process plates."
                   : "$$$/Palettor/Str/16418=That name cannot be used for a spot color because it is "
                     "reserved for process plates. Please choose another name.";
    if (code == kLMNameTooLongErr || code == kLMNameNotAllowedErr) return kInvalidNameText;
    // Codes outside the name refusals, including kLMNoErr, get the generic unknown-swatch-error
    // text.
    return lm::kUnknownSwatchError;
}

}  // namespace swatches
