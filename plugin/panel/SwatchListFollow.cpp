// Following the host's log of swatch-list changes: each logged change becomes row edits
// the view applies to its items, so a change costs what it changed.
#include "panel/SwatchList.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

#include <algorithm>

namespace panel {

// Any failure takes the refill path: the list is read again and edits gathered so far are dropped,
// since the rows were rebuilt beneath them.
SwatchList::FollowResult SwatchList::Follow()
{
    FollowResult result;
    auto refill = [&] {
        Refresh();
        result.edits.clear();
        result.refill = true;
        return result;
    };
    // Without the log, or a revision from the last reading, there is nothing to compare against.
    if (!lm::sSwatchListLog || !fRevision) return refill();
    LMSwatchListHandle list = nullptr;
    try {
        list = Resolve();
    } catch (const lm::Error&) {
        return refill();
    }
    uint64_t now = 0;
    // Another list (a different document) or a revision that went backwards cannot be followed.
    if (list != fReadList || lm::sSwatchListLog->GetRevision(list, &now) != kLMNoErr || now < *fRevision)
        return refill();
    // Same revision: no edits and no refill.
    if (now == *fRevision) return result;
    // Past a few changes per row a new reading costs less than following each.
    if (now - *fRevision > std::max<uint64_t>(64, fRows.size() / 4)) return refill();
    // One slot per revision step; a host returning fewer changes than that re-reads.
    std::vector<LMSwatchListChange> changes(size_t(now - *fRevision));
    uint64_t reached = *fRevision;
    int32_t count = 0;
    if (lm::sSwatchListLog->GetChangesSince(list, reached, changes.data(), int32_t(changes.size()), &count, &reached) !=
            kLMNoErr ||
        size_t(count) != changes.size())
        return refill();
    try {
        for (const auto& change : changes)
            if (!Apply(change, result.edits)) return refill();
    } catch (const lm::Error&) {
        return refill();
    }
    // The revision moves only after every change applied, so a failure leaves the old one for the
    // re-read to replace.
    fRevision = reached;
    // The version is bumped only when some edit reached the rows.
    if (!result.edits.empty()) Touch();
    return result;
}

std::optional<size_t> SwatchList::GroupIndex(LMSwatchGroupHandle group) const
{
    for (size_t g = 0; g < fGroups.size(); ++g)
        if (fGroups[g].group == group) return g;
    return std::nullopt;
}

// Keys are swatch or group handles compared as plain pointers; -1 when the entry has no row.
int SwatchList::RowOf(const void* key) const
{
    // Changes come mostly at the end of the list: look from there.
    for (size_t i = fKeys.size(); i-- > 0;)
        if (fKeys[i] == key) return int(i);
    return -1;
}

int SwatchList::HeaderRowOf(size_t group) const
{
    // -1 for the main group or when headers are hidden; `group` must index fGroups.
    return group > 0 && fFilter.groups ? RowOf(fGroups[group].group) : -1;
}

// Example: swatch 3 of group 1 whose swatches 0 to 2 have no rows and whose header is row 10 goes
// at row 11; with nothing before it in any group it goes at row 0.
int SwatchList::PlaceFor(size_t group, size_t index) const
{
    // After the nearest shown swatch before it in its group, else after its header, else
    // after the last row of the groups before.
    for (size_t g = group + 1; g-- > 0;) {
        const auto& swatches = fGroups[g].swatches;
        // In its own group only swatches before `index` count; min keeps an index past the end
        // inside the mirror.
        for (size_t i = g == group ? std::min(index, swatches.size()) : swatches.size(); i-- > 0;)
            if (int r = RowOf(swatches[i]); r >= 0) return r + 1;
        if (int r = HeaderRowOf(g); r >= 0) return r + 1;
    }
    return 0;
}

void SwatchList::InsertRow(int at, Row row, bool shifts, std::vector<RowEdit>& edits)
{
    const void* key = row.isHeader() ? static_cast<const void*>(row.entry.group) : row.entry.swatch;
    // Only swatch rows shift indexes; a header has no swatch index.
    const bool moves = shifts && !row.isHeader();
    for (size_t i = size_t(at); i < fRows.size(); ++i) {
        Row& r = *fRows[i];
        // Header references at or past the insertion point move down with the rows.
        if (r.header >= at) ++r.header;
        if (moves && !r.isHeader() && r.group == row.group && r.swatch >= row.swatch) ++r.swatch;
    }
    if (fAnchor >= at) ++fAnchor;
    const bool selected = row.selected;
    // The row goes in unselected so Mark can add its handle to the sets and count; the recorded
    // edit is then flipped to selected to match.
    row.selected = false;
    edits.push_back({RowEdit::Insert, at, row});
    fKeys.insert(fKeys.begin() + at, key);
    fRows.insert(fRows.begin() + at, std::make_unique<Row>(std::move(row)));
    if (selected) Mark(at, true), edits.back().content.selected = true;
}

void SwatchList::RemoveRow(int at, bool shifts, std::vector<RowEdit>& edits)
{
    // Unmarking first takes the handle out of the sets and the count before the row is gone.
    if (fRows[size_t(at)]->selected) Mark(at, false);
    const Row gone = *fRows[size_t(at)];
    fKeys.erase(fKeys.begin() + at);
    fRows.erase(fRows.begin() + at);
    for (size_t i = size_t(at); i < fRows.size(); ++i) {
        Row& r = *fRows[i];
        if (r.header > at) --r.header;
        if (shifts && !gone.isHeader() && !r.isHeader() && r.group == gone.group && r.swatch > gone.swatch) --r.swatch;
    }
    // Removing the anchor row leaves no anchor.
    if (fAnchor == at) fAnchor = -1;
    else if (fAnchor > at) --fAnchor;
    edits.push_back({RowEdit::Remove, at, {}});
}

bool SwatchList::InsertSwatch(LMSwatchHandle swatch, size_t group, size_t index, bool selected,
                              std::vector<RowEdit>& edits)
{
    auto& mirror = fGroups[group].swatches;
    // An index equal to the size appends; anything past it disagrees with the log and forces a
    // re-read.
    if (index > mirror.size()) return false;
    mirror.insert(mirror.begin() + std::ptrdiff_t(index), swatch);
    Row row = ReadSwatch(swatch, fGroups[group].group, group, index);
    if (!Shows(group, row.kind)) {
        // Shown swatches after it in the group move up one place.
        for (auto& r : fRows)
            if (!r->isHeader() && r->group == group && r->swatch >= index) ++r->swatch;
        return true;
    }
    row.header = HeaderRowOf(group);
    row.selected = selected;
    InsertRow(PlaceFor(group, index), std::move(row), true, edits);
    return true;
}

bool SwatchList::RemoveSwatch(LMSwatchHandle swatch, size_t group, size_t index, bool& wasSelected,
                              std::vector<RowEdit>& edits)
{
    auto& mirror = fGroups[group].swatches;
    // The log must name the swatch the mirror holds at that index; otherwise the rows cannot
    // follow.
    if (index >= mirror.size() || mirror[index] != swatch) return false;
    mirror.erase(mirror.begin() + std::ptrdiff_t(index));
    wasSelected = false;
    if (int r = RowOf(swatch); r >= 0) {
        wasSelected = fRows[size_t(r)]->selected;
        RemoveRow(r, true, edits);
    } else {
        for (auto& r : fRows)
            if (!r->isHeader() && r->group == group && r->swatch > index) --r->swatch;
    }
    return true;
}

// A rename or recolour can change the kind and so whether the swatch shows: a hidden one that now
// shows gets a row, a shown one that no longer shows loses it, else the row is replaced in place
// keeping its header and selection. Group membership is unchanged, so neither path shifts indexes.
bool SwatchList::UpdateSwatch(LMSwatchHandle swatch, std::vector<RowEdit>& edits)
{
    const int at = RowOf(swatch);
    size_t group = 0, index = 0;
    if (at >= 0) {
        group = fRows[size_t(at)]->group;
        index = fRows[size_t(at)]->swatch;
    } else {
        bool found = false;
        // A swatch with no row is found through the mirrors; one in no group cannot be followed.
        for (size_t g = 0; g < fGroups.size() && !found; ++g) {
            auto& list = fGroups[g].swatches;
            if (auto it = std::find(list.begin(), list.end(), swatch); it != list.end())
                group = g, index = size_t(it - list.begin()), found = true;
        }
        if (!found) return false;
    }
    Row row = ReadSwatch(swatch, fGroups[group].group, group, index);
    const bool shows = Shows(group, row.kind);
    if (at < 0) {
        if (shows) {
            row.header = HeaderRowOf(group);
            InsertRow(PlaceFor(group, index), std::move(row), false, edits);
        }
        return true;
    }
    if (!shows) {
        RemoveRow(at, false, edits);
        return true;
    }
    Row& now = *fRows[size_t(at)];
    row.header = now.header;
    row.selected = now.selected;
    now = std::move(row);
    edits.push_back({RowEdit::Update, at, now});
    return true;
}

bool SwatchList::Apply(const LMSwatchListChange& change, std::vector<RowEdit>& edits)
{
    auto group = GroupIndex(change.group);
    switch (change.kind) {
    case kLMListChangeSwatchInserted:
        return group && InsertSwatch(change.swatch, *group, size_t(change.index), false, edits);
    case kLMListChangeSwatchRemoved: {
        bool selected = false;
        return group && RemoveSwatch(change.swatch, *group, size_t(change.index), selected, edits);
    }
    case kLMListChangeSwatchRenamed:
    case kLMListChangeSwatchRecolored: return UpdateSwatch(change.swatch, edits);
    case kLMListChangeSwatchMoved: {
        auto from = GroupIndex(change.fromGroup);
        bool selected = false;
        // A move is a removal from the old place and an insertion at the new one, carrying the
        // row's selection across; both groups must be known.
        return group && from && RemoveSwatch(change.swatch, *from, size_t(change.fromIndex), selected, edits) &&
               InsertSwatch(change.swatch, *group, size_t(change.index), selected, edits);
    }
    case kLMListChangeGroupInserted:
        // A new group comes last; its header, when headers show, ends the rows.
        if (group || size_t(change.index) != fGroups.size()) return false;
        fGroups.push_back({change.group, {}});
        if (fFilter.groups) {
            // A new group has no swatches yet, so its header is simply the last row.
            InsertRow(int(fRows.size()), ReadHeader(change.group, size_t(change.index)), false, edits);
        }
        return true;
    case kLMListChangeGroupRenamed: {
        if (!group) return false;
        const int at = HeaderRowOf(*group);
        // With headers hidden a group rename touches no row.
        if (at < 0) return true;
        Row& row = *fRows[size_t(at)];
        row.name = row.display = lm::SwatchGroup.GetGroupName(change.group);
        edits.push_back({RowEdit::Update, at, row});
        return true;
    }
    default: return false;  // a reset, a removed group: read again
    }
}

}  // namespace panel
