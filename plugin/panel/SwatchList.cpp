/*
 * Builds the rows of a swatch view from the host's swatch list and keeps its selection. Refresh
 * walks every group through the host suites, gives each shown swatch a row with a screen colour,
 * tile and icons, and puts a header row before each colour group when the filter shows groups. The
 * selection lives in sets of swatch and group handles beside the rows' flags, so it outlasts a
 * re-read, and Touch bumps the version views compare before refilling. Clicks go through the
 * selection methods and then ApplyRow, which applies a swatch to the art.
 */
#include "panel/SwatchList.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "swatches/SwatchNames.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/GradientCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "toolkit/Node.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace panel {

namespace {

double Clamp(double v) { return std::clamp(v, 0.0, 1.0); }

tk::Color FromCmyk(double c, double m, double y, double k)
{
    // A plain subtractive conversion with no profile: cyan 0.2 and black 0.5 give red
    // (1-0.2)(1-0.5) = 0.4.
    return {Clamp((1 - c) * (1 - k)), Clamp((1 - m) * (1 - k)), Clamp((1 - y) * (1 - k)), 1};
}

// Lab (D50) to screen RGB, close enough for a tile.
tk::Color FromLab(double L, double a, double b)
{
    // Inverts the Lab curve to XYZ scaled by the D50 white: L 100 with a and b at 0 gives fy 1, so
    // X 0.9642, Y 1, Z 0.8249.
    double fy = (L + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
    // Below 6/29 the inverse follows the linear segment of the Lab definition instead of the cube.
    auto f = [](double t) { return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29); };
    double X = 0.9642 * f(fx), Y = f(fy), Z = 0.8249 * f(fz);
    // A fixed matrix takes XYZ to linear RGB; the results may fall outside 0..1 and are clamped
    // after the curve.
    double r = 3.1339 * X - 1.6169 * Y - 0.4906 * Z;
    double g = -0.9788 * X + 1.9161 * Y + 0.0335 * Z;
    double bl = 0.0719 * X - 0.2290 * Y + 1.4052 * Z;
    // The sRGB encoding curve, linear near black, then clamped to 0..1.
    auto gamma = [](double v) { return Clamp(v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055); };
    return {gamma(r), gamma(g), gamma(bl), 1};
}

// Case-insensitive match, byte by byte through tolower; with `atStart` only a prefix counts. Text
// longer than the name never matches.
bool ContainsFolded(const std::string& name, const std::string& text, bool atStart)
{
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
    auto fold = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    if (text.size() > name.size()) return false;
    auto same = [&](size_t at) {
        for (size_t i = 0; i < text.size(); ++i)
            if (fold(name[at + i]) != fold(text[i])) return false;
        return true;
    };
    // The size check above keeps every index of a prefix test inside the name.
    if (atStart) return same(0);
    for (size_t at = 0; at + text.size() <= name.size(); ++at)
        if (same(at)) return true;
    return false;
}

// The colour-type and colour-mode icons of a list row.
void SetIcons(Row& row)
{
    // Only Global and Spot get a type icon; other kinds leave it empty. Kinds not listed keep both
    // icons empty.
    switch (row.kind) {
    case swatches::SwatchKind::None: row.modeIcon = "NoneSmallIcon"; break;
    case swatches::SwatchKind::Registration: row.modeIcon = "SP_RegistColor_Xs_N"; break;
    case swatches::SwatchKind::Process:
        // Any process colour that is neither gray nor four-colour shows the RGB icon.
        row.modeIcon = row.color.kind == kLMGrayColor   ? "SP_Grayscale_Xs_N"
                       : row.color.kind == kLMFourColor ? "SP_CMYKColor_Xs_N"
                                                        : "SP_RGBColor_Xs_N";
        break;
    case swatches::SwatchKind::Global:
    case swatches::SwatchKind::Spot: {
        row.typeIcon = row.kind == swatches::SwatchKind::Spot ? "SP_SpotColor_Xs_N" : "SP_Global_Xs_N";
        // The custom colour's own model picks the mode icon; a host error here propagates to the
        // caller of ReadSwatch, and an unlisted model leaves the icon empty.
        auto model = lm::CustomColor.GetCustomColor(row.color.c.c.color).model;
        row.modeIcon = model == kLMCustomFourColor    ? "SP_CMYKColor_Xs_N"
                       : model == kLMCustomThreeColor ? "SP_RGBColor_Xs_N"
                       : model == kLMCustomLabColor   ? "SP_LABColor_Xs_N"
                                                      : "";
        break;
    }
    case swatches::SwatchKind::Group: row.modeIcon = "SP_ColorGroups_Md_N"; break;
    default: break;
    }
}

void SetTile(Row& row)
{
    // A None colour leaves the tile empty, which the view reads as the None swatch; a pattern sets
    // an image and no tile colour.
    switch (row.color.kind) {
    case kLMNoneColor: break;
    case kLMPatternColor: row.tileImage = "Pattern_Grid"; break;
    case kLMGradientColor: {
        auto g = row.color.c.b.gradient;
        // Stops the host cannot read are left out of the tile.
        int32_t stops = 0;
        try {
            // When the count fails, stops stays 0 and the tile falls back to grey below.
            stops = lm::Gradient.CountGradientStops(g);
        } catch (const lm::Error&) {}
        for (int32_t i = 0; i < stops; ++i) {
            try {
                const LMGradientStop stop = lm::Gradient.GetNthGradientStop(g, i);
                // The position is the stop's rampPoint divided by 100, paired with its screen
                // colour.
                row.gradient.emplace_back(stop.rampPoint / 100, ScreenColor(stop.color));
            } catch (const lm::Error&) {}
        }
        // A gradient's flat tile is its first readable stop's colour, or mid grey when none could
        // be read.
        row.tile = row.gradient.empty() ? tk::Color{0.5, 0.5, 0.5, 1} : row.gradient.front().second;
        break;
    }
    default: row.tile = ScreenColor(row.color);
    }
}

// Global, Spot and Registration count as custom; every kind not named, None included, follows the
// process flag.
bool Passes(const swatches::KindFilter& f, swatches::SwatchKind kind)
{
    switch (kind) {
    case swatches::SwatchKind::Gradient: return f.gradients;
    case swatches::SwatchKind::Pattern: return f.patterns;
    case swatches::SwatchKind::Global:
    case swatches::SwatchKind::Spot:
    case swatches::SwatchKind::Registration: return f.custom;
    case swatches::SwatchKind::Group: return f.groups;
    default: return f.process;
    }
}

}  // namespace

tk::Color ScreenColor(const LMColor& color)
{
    switch (color.kind) {
    case kLMGrayColor: {
        // Gray holds ink, so gray 0.25 shows as 0.75 on each channel.
        double v = Clamp(1 - color.c.g.gray);
        return {v, v, v, 1};
    }
    case kLMFourColor: return FromCmyk(color.c.f.cyan, color.c.f.magenta, color.c.f.yellow, color.c.f.black);
    case kLMThreeColor: return {Clamp(color.c.rgb.red), Clamp(color.c.rgb.green), Clamp(color.c.rgb.blue), 1};
    case kLMCustomColor: {
        LMCustomColorDefinition def{};
        try {
            def = lm::CustomColor.GetCustomColor(color.c.c.color);
        } catch (const lm::Error&) {
            // An unreadable definition shows mid grey rather than failing the row.
            return {0.5, 0.5, 0.5, 1};
        }
        const double* v = def.values;
        tk::Color c = def.model == kLMCustomFourColor    ? FromCmyk(v[0], v[1], v[2], v[3])
                      : def.model == kLMCustomThreeColor ? tk::Color{Clamp(v[0]), Clamp(v[1]), Clamp(v[2]), 1}
                      : def.model == kLMCustomLabColor   ? FromLab(v[0], v[1], v[2])
                                                         : tk::Color{0.5, 0.5, 0.5, 1};
        // A tint lightens towards paper white.
        double t = Clamp(color.c.c.tint);
        // Each channel moves toward 1 by the tint: red 0.2 at tint 0.5 gives 0.2 + 0.8 * 0.5 =
        // 0.6.
        return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, 1};
    }
    default: return {0.5, 0.5, 0.5, 1};
    }
}

// An invalid style changes nothing; the version is bumped only when the style is stored.
bool SwatchList::SetViewStyle(int32_t style, bool force)
{
    if (!IsValidStyle(style)) return false;
    if (style == fStyle && !force) return false;
    fStyle = style;
    Touch();
    return true;
}

LMSwatchListHandle SwatchList::Resolve() const
{
    // Asked each time, so a null list follows whichever document is in front; the host calls can
    // throw.
    return fList ? fList : lm::Document.GetSwatchList(lm::Document.GetDocument());
}

Row SwatchList::ReadSwatch(LMSwatchHandle swatch, LMSwatchGroupHandle group, size_t groupIndex, size_t index) const
{
    Row row;
    row.color = lm::SwatchList.GetSwatchColor(swatch);
    row.kind = swatches::KindOf(row.color);
    // Main-group swatches carry a null group in their entry, so only colour-group swatches record
    // their group.
    row.entry = {swatch, groupIndex > 0 ? group : nullptr};
    row.group = uint16_t(groupIndex);
    row.swatch = uint16_t(index);
    row.name = lm::SwatchList.GetSwatchName(swatch);
    row.display = swatches::DisplayName(row.name, row.color);
    SetIcons(row);
    SetTile(row);
    return row;
}

// Under a shown header a group's colours all show; elsewhere the filter decides.
Row SwatchList::ReadHeader(LMSwatchGroupHandle group, size_t groupIndex) const
{
    // The swatch index stays kGroupHeaderIndex, which is what makes isHeader true; no colour or
    // tile is read.
    Row row;
    row.entry = {nullptr, group};
    row.group = uint16_t(groupIndex);
    row.kind = swatches::SwatchKind::Group;
    row.name = row.display = lm::SwatchGroup.GetGroupName(group);
    SetIcons(row);
    return row;
}

bool SwatchList::Shows(size_t group, swatches::SwatchKind kind) const
{
    // Inside a colour group whose headers show, every kind shows; the main group always goes
    // through the kind filter.
    return (group > 0 && fFilter.groups) || Passes(fFilter, kind);
}

LMErr SwatchList::Refresh()
{
    // Everything is reset first so a failure part way leaves no stale rows; the selection sets are
    // kept so the new rows can read them.
    fRows.clear();
    fKeys.clear();
    fGroups.clear();
    fRevision.reset();
    fReadList = nullptr;
    fSelectedCount = 0;
    fAnchor = -1;
    Touch();
    try {
        const LMSwatchListHandle list = Resolve();
        // The revision first: a change made while reading is followed again, never lost.
        if (lm::sSwatchListLog) {
            // The revision is read before any group, so a change made during the read is newer
            // than it and Follow picks it up; without the log it stays empty and Follow always
            // re-reads.
            uint64_t revision = 0;
            if (lm::sSwatchListLog->GetRevision(list, &revision) == kLMNoErr) fRevision = revision;
        }
        // Follow compares this with the current list to notice a switch of document.
        fReadList = list;
        const int32_t groups = lm::SwatchGroup.CountGroups(list);
        for (int32_t g = 0; g < groups; ++g) {
            const LMSwatchGroupHandle group = lm::SwatchGroup.GetNthGroup(list, g);
            GroupMirror mirror{group, {}};
            int header = -1;
            // Group 0 is the main group and never gets a header.
            if (g > 0 && fFilter.groups) {
                auto row = std::make_unique<Row>(ReadHeader(group, size_t(g)));
                row->selected = fSelectedGroups.count(group) > 0;
                header = int(fRows.size());
                fKeys.push_back(group);
                fRows.push_back(std::move(row));
            }
            const int32_t count = lm::SwatchGroup.CountSwatchesInGroup(group);
            mirror.swatches.reserve(size_t(count));
            for (int32_t i = 0; i < count; ++i) {
                const LMSwatchHandle swatch = lm::SwatchGroup.GetNthSwatchInGroup(group, i);
                // The mirror holds every swatch, hidden or not, so the log's indexes can be
                // matched against it later.
                mirror.swatches.push_back(swatch);
                const LMColor color = lm::SwatchList.GetSwatchColor(swatch);
                // A hidden swatch gets neither a row nor a key.
                if (!Shows(size_t(g), swatches::KindOf(color))) continue;
                auto row = std::make_unique<Row>(ReadSwatch(swatch, group, size_t(g), size_t(i)));
                row->header = header;
                row->selected = fSelectedSwatches.count(swatch) > 0;
                // fKeys stays parallel to fRows, one handle per row.
                fKeys.push_back(swatch);
                fRows.push_back(std::move(row));
            }
            fGroups.push_back(std::move(mirror));
        }
    } catch (const lm::Error& e) {
        fRows.clear();
        fKeys.clear();
        fGroups.clear();
        fRevision.reset();
        return e.code();
    }
    // Entries that went away leave the selection.
    fSelectedSwatches.clear();
    fSelectedGroups.clear();
    for (size_t i = 0; i < fRows.size(); ++i)
        if (fRows[i]->selected) Mark(int(i), true);
    return kLMNoErr;
}

// Keeps the handle sets, the row flag and the count in step; it does not bump the version, so
// callers must.
void SwatchList::Mark(int index, bool on)
{
    auto& row = *fRows[size_t(index)];
    if (row.isHeader())
        on ? (void)fSelectedGroups.insert(row.entry.group) : (void)fSelectedGroups.erase(row.entry.group);
    else on ? (void)fSelectedSwatches.insert(row.entry.swatch) : (void)fSelectedSwatches.erase(row.entry.swatch);
    row.selected = on;
    fSelectedCount = fSelectedSwatches.size() + fSelectedGroups.size();
}

size_t SwatchList::SelectedGroupCount() const { return fSelectedGroups.size(); }

void SwatchList::ClearSelection()
{
    // The row loop is skipped when the count says nothing is selected.
    if (fSelectedCount > 0)
        for (auto& row : fRows) row->selected = false;
    fSelectedSwatches.clear();
    fSelectedGroups.clear();
    fSelectedCount = 0;
    Touch();
}

void SwatchList::Select(int row, bool extend)
{
    if (row < 0 || size_t(row) >= fRows.size()) return;
    if (!extend) ClearSelection();
    Mark(row, true);
    fAnchor = row;
    Touch();
}

void SwatchList::Deselect(int row)
{
    if (row < 0 || size_t(row) >= fRows.size()) return;
    Mark(row, false);
    Touch();
}

void SwatchList::SelectRows(const std::vector<int>& rows)
{
    ClearSelection();
    // Out-of-range rows are ignored; the anchor ends on the last valid row.
    for (int r : rows)
        if (r >= 0 && size_t(r) < fRows.size()) Mark(r, true), fAnchor = r;
}

std::vector<std::string> SwatchList::SelectByDisplayName(const std::vector<std::string>& names)
{
    ClearSelection();
    std::vector<std::string> missing;
    for (auto& name : names) {
        // A duplicated display name selects only its first row.
        auto it = std::find_if(fRows.begin(), fRows.end(), [&](const auto& r) { return r->display == name; });
        if (it == fRows.end()) missing.push_back(name);
        else Mark(int(it - fRows.begin()), true), fAnchor = int(it - fRows.begin());
    }
    return missing;
}

std::vector<int> SwatchList::SelectedRows() const
{
    std::vector<int> out;
    if (fSelectedCount == 0) return out;
    for (size_t i = 0; i < fRows.size(); ++i)
        if (fRows[i]->selected) out.push_back(int(i));
    return out;
}

std::vector<swatches::Entry> SwatchList::SelectedEntries() const
{
    std::vector<swatches::Entry> out;
    if (fSelectedCount == 0) return out;
    for (auto& row : fRows)
        if (row->selected) out.push_back(row->entry);
    return out;
}

void SwatchList::SetSelectedEntries(const std::vector<swatches::Entry>& entries)
{
    ClearSelection();
    std::unordered_set<const void*> swatchesWanted, groupsWanted;
    for (auto& e : entries) e.isGroup() ? (void)groupsWanted.insert(e.group) : (void)swatchesWanted.insert(e.swatch);
    for (size_t i = 0; i < fRows.size(); ++i) {
        auto& row = *fRows[i];
        // Matching is by handle, so entries with no row are ignored.
        if (row.isHeader() ? groupsWanted.count(row.entry.group) : swatchesWanted.count(row.entry.swatch))
            Mark(int(i), true), fAnchor = int(i);
    }
}

bool SwatchList::SelectColor(const LMColor& color)
{
    LMSwatchHandle wanted = nullptr;
    try {
        // A lookup failure is treated like no match.
        wanted = lm::SwatchList.GetSwatchByColor(fList, color);
    } catch (const lm::Error&) {}
    if (!wanted) {
        ClearSelection();
        return false;
    }
    // A matching swatch that has no row (filtered out) also clears the selection and gives false.
    for (size_t i = 0; i < fRows.size(); ++i)
        if (fRows[i]->entry.swatch == wanted) {
            Select(int(i));
            return true;
        }
    ClearSelection();
    return false;
}

SwatchList::ClickResult SwatchList::Click(int index, int modifiers, std::optional<int32_t> side)
{
    ClickResult result;
    if (index < 0 || size_t(index) >= fRows.size()) return result;
    // Shift marks the range from the anchor without clearing: anchor 2, click 5 marks rows 2 to 5.
    // Shift with no anchor falls through to the later branches.
    if ((modifiers & tk::kModShift) && fAnchor >= 0) {
        for (int i = std::min(fAnchor, index); i <= std::max(fAnchor, index); ++i) Mark(i, true);
        Touch();
    } else if (modifiers & (tk::kModCommand | tk::kModOption)) {
        Mark(index, !fRows[size_t(index)]->selected);
        fAnchor = index;
        Touch();
    } else {
        Select(index);
    }
    return ApplyRow(index, modifiers, side);
}

SwatchList::ClickResult SwatchList::ApplyRow(int index, int modifiers, std::optional<int32_t> side)
{
    ClickResult result;
    if (index < 0 || size_t(index) >= fRows.size()) return result;
    // Shift or Option only change the selection; nothing is applied.
    if (modifiers & (tk::kModShift | tk::kModOption)) return result;

    const Row& row = *fRows[size_t(index)];
    LMSwatchHandle swatch = row.entry.swatch;
    if (row.isHeader()) {
        // The clicked group is what the host's colour harmony works from next.
        if (lm::sColorHarmony) lm::sColorHarmony->SetCurrentGroup(row.entry.group);
        try {
            // An empty group has nothing to apply, so the result stays not applied.
            if (lm::SwatchGroup.CountSwatchesInGroup(row.entry.group) == 0) return result;
            swatch = lm::SwatchGroup.GetNthSwatchInGroup(row.entry.group, 0);
        } catch (const lm::Error&) {
            return result;
        }
    }
    result.swatch = swatch;
    try {
        result.swatchName = lm::SwatchList.GetSwatchName(swatch);
    } catch (const lm::Error&) {}
    result.outcome = swatches::ApplySwatch(swatch, side);
    // Applied means the outcome reported error 0.
    result.applied = result.outcome.error == 0;
    return result;
}

std::optional<std::string> SwatchList::FindByName(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    // Two passes, swatch rows first and then headers; within a pass a prefix match wins at once,
    // else the first row containing the text. Text "re" over "Dark Red" and "Red" selects "Red".
    for (bool headers : {false, true}) {
        int contains = -1;
        for (size_t i = 0; i < fRows.size(); ++i) {
            const Row& row = *fRows[i];
            if (row.isHeader() != headers) continue;
            if (ContainsFolded(row.name, text, true)) {
                Select(int(i));
                return row.name;
            }
            if (contains < 0 && ContainsFolded(row.name, text, false)) contains = int(i);
        }
        if (contains >= 0) {
            Select(contains);
            return fRows[size_t(contains)]->name;
        }
    }
    return std::nullopt;
}

}  // namespace panel
