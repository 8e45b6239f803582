/*
 * Builds the panel's theme list from a parsed "themes" array, with one swatch group and one
 * ThemeEntry per theme. It counts the themes read and failed so that TintaraErrorFor can turn the
 * counts into the panel's error code. ParseThemesDocument wraps the JSON reader with the themes
 * depth and array limits.
 */
#include "themes/model/ThemeList.h"

#include "themes/json/Exception.h"
#include "themes/json/JsonReader.h"

#include <stdexcept>

namespace lm::themes {

using jorvi::serialize::JsonValue;

namespace {

// Adds one theme; throws for a theme of the wrong shape.
void AddTheme(const JsonValue& theme, const LabToRgb& labToRgb, ThemeSwatchList& list, std::vector<ThemeEntry>& entries)
{
    const JsonValue* name = theme.find("name");
    const JsonValue* swatches = theme.find("swatches");
    if (!name || !name->isString() || !swatches || !swatches->isArray()) throw std::invalid_argument("not a theme");
    // Convert first, so a theme that throws part way leaves no group behind.
    std::vector<LMColor> colors;
    for (const JsonValue& swatch : swatches->asArray())
        if (auto c = ThemeSwatchColor(swatch, labToRgb)) colors.push_back(*c);
    ThemeEntry entry;
    entry.name = name->asString();
    // Owner and likes are optional and keep their defaults when absent or of another type.
    if (const JsonValue* user = theme.find("user"); user && user->isString()) entry.owner = user->asString();
    if (const JsonValue* like = theme.find("like"); like && like->isNumber()) entry.likes = like->asNumber();
    // The group index stored in the entry is the only link between an entry and its colours.
    entry.group = list.AddGroup(entry.name);
    for (const auto& c : colors) list.AddColor(entry.group, c);
    entries.push_back(std::move(entry));
}

}  // namespace

ThemeListCounts BuildThemeList(const JsonValue& themes, const LabToRgb& labToRgb, ThemeSwatchList& list,
                               std::vector<ThemeEntry>& entries)
{
    list.Clear();
    entries.clear();
    ThemeListCounts counts;
    if (!themes.isArray()) {
        // A root that is not an array counts as one failure, which TintaraErrorFor maps to 3.
        counts.failed = 1;
        return counts;
    }
    for (const JsonValue& theme : themes.asArray()) {
        // One malformed theme must not stop the others.
        try {
            AddTheme(theme, labToRgb, list, entries);
            ++counts.read;
        } catch (const jorvi::Exception&) {
            ++counts.failed;
        } catch (const std::logic_error&) {
            ++counts.failed;
        }
    }
    return counts;
}

int TintaraErrorFor(const ThemeListCounts& counts)
{
    // For example, read 0 and failed 0 give 1, and read 5 and failed 1 give 2.
    if (counts.read == 0) return counts.failed > 0 ? 3 : 1;
    return counts.failed > 0 ? 2 : 0;
}

bool ParseThemesDocument(const std::string& text, JsonValue& root)
{
    jorvi::serialize::ReadResult result;
    if (jorvi::serialize::readJson(text, root, result, jorvi::serialize::kThemesDepthLimit,
                                   jorvi::serialize::kThemesArrayLimit))
        return true;
    // Cleared so that whatever a failed read left in root is never used.
    root.setNull();
    return false;
}

}  // namespace lm::themes
