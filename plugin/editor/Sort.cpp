// Sort by Name and Sort by Kind of the main group's swatches, and of the colour groups.
#include "base/Error.h"
#include "editor/Frame.h"
#include "editor/SwatchQueries.h"
#include "editor/host/SwatchGroupChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "swatches/suites/UserCalls.h"

#include <algorithm>
#include <cctype>

namespace swatches {

using lm::Check;

namespace {

std::string Folded(std::string s)
{
    // Lowercases byte by byte. The cast keeps bytes above 127 valid arguments for std::tolower.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Names compare without regard to case, then as written; equal names keep their order.
struct SortKey {
    int rank = 0;
    std::string folded, name;
    size_t index = 0;
    // Keys order by rank, then folded name, then exact name, then original index. For example,
    // "Apple" and "apple" fold equal, and "Apple" then sorts first because uppercase ASCII bytes
    // are smaller. The index makes every key distinct, so std::sort keeps equal names in their
    // list order.
    bool operator<(const SortKey& o) const
    {
        if (rank != o.rank) return rank < o.rank;
        if (folded != o.folded) return folded < o.folded;
        if (name != o.name) return name < o.name;
        return index < o.index;
    }
};

// None always ranks 0 and Registration 1. By name, every other kind ranks 2. By kind, global and
// spot rank 3, gradient 4, pattern 5, and any other kind 2.
int Rank(SwatchKind kind, SortOrder order)
{
    switch (kind) {
    case SwatchKind::None: return 0;
    case SwatchKind::Registration: return 1;
    default: break;
    }
    if (order == SortOrder::ByName) return 2;
    switch (kind) {
    case SwatchKind::Global:
    case SwatchKind::Spot: return 3;
    case SwatchKind::Gradient: return 4;
    case SwatchKind::Pattern: return 5;
    default: return 2;
    }
}

// Sorts a list of indices rather than the items, so keys[i] stays paired with items[i]. `keys`
// must have one entry per item.
template <class H>
std::vector<H> Sorted(const std::vector<H>& items, std::vector<SortKey>& keys)
{
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<H> out;
    out.reserve(items.size());
    for (size_t i : order) out.push_back(items[i]);
    return out;
}

}  // namespace

Outcome Sort(const ViewState& view, SortOrder order)
{
    Outcome out;
    const KindFilter& f = view.filter;
    // The main group is sorted only when some swatch kind is shown. Colour groups are sorted only
    // when groups are shown.
    bool swatchesShown = f.process || f.custom || f.gradients || f.patterns;
    std::vector<LMSwatchGroupHandle> groups, sortedGroups;
    LMSwatchGroupHandle main = nullptr;
    std::vector<LMSwatchHandle> swatches, sortedSwatches;
    try {
        if (f.groups) {
            groups = ColorGroups();
            std::vector<SortKey> keys;
            for (size_t i = 0; i < groups.size(); ++i) {
                std::string name = lm::SwatchGroup.GetGroupName(groups[i]);
                // Every group has rank 0, so groups sort by name alone.
                keys.push_back(SortKey{0, Folded(name), name, i});
            }
            sortedGroups = Sorted(groups, keys);
        }
        if (swatchesShown) {
            main = MainGroup();
            // Only swatches of the main group are reordered; swatches inside colour groups keep
            // their order.
            swatches = lm::SwatchGroup.SwatchesInGroup(main);
            std::vector<SortKey> keys;
            keys.reserve(swatches.size());
            for (size_t i = 0; i < swatches.size(); ++i) {
                LMColor c = lm::SwatchList.GetSwatchColor(swatches[i]);
                SwatchKind kind = KindOf(c);
                std::string name = lm::SwatchList.GetSwatchName(swatches[i]);
                // When sorting by kind, global and spot swatches compare by their displayed name;
                // otherwise the stored name is used.
                if (order == SortOrder::ByKind && (kind == SwatchKind::Global || kind == SwatchKind::Spot))
                    name = DisplayName(name, c);
                keys.push_back(SortKey{Rank(kind, order), Folded(name), name, i});
            }
            sortedSwatches = Sorted(swatches, keys);
        }
    } catch (const lm::Error& e) {
        out.error = ReportFailure(e.code());
        return out;
    }
    // Sorting counts as done even when nothing moves.
    out.done = true;
    // A part that was skipped leaves both of its vectors empty, so they compare equal and that
    // part is left alone. If everything is already in order, no undo step is made.
    if (groups == sortedGroups && swatches == sortedSwatches) return out;
    out.error = RunChange(kMoveTexts, ListChange::Yes, [&] {
        if (groups != sortedGroups) lm::SwatchGroupChanges.ReorderGroups(nullptr, sortedGroups);
        if (swatches != sortedSwatches) lm::SwatchGroupChanges.ReorderSwatches(main, sortedSwatches);
    });
    // done ends true only if the reorder change returned no error.
    out.done = out.error == kLMNoErr;
    return out;
}

}  // namespace swatches
