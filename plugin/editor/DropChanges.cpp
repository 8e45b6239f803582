/*
 * Carries out drops on the front document's swatch list. Each change runs through RunChange with
 * its undo texts and ListChange::Yes. Groups are addressed by number, with 0 the main group.
 * MoveEntries reorders whole groups first, then moves each loose swatch before an anchor swatch,
 * recomputing its index after every move. CopyDropped inserts records in order through one
 * ForeignColors. A definition shared by several dropped swatches is therefore brought only once,
 * and a group record collects the records of its source group that follow it.
 */
#include "editor/DropChanges.h"

#include "base/Error.h"
#include "editor/ForeignColors.h"
#include "editor/Frame.h"
#include "editor/SwatchQueries.h"
#include "editor/host/CustomColorChanges.h"
#include "editor/host/SwatchGroupChanges.h"
#include "editor/host/SwatchListChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/SwatchNames.h"
#include "swatches/UniqueNames.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace swatches {
namespace {

// Looks up the front document on every call rather than caching it.
LMSwatchListHandle FrontList() { return lm::Document.GetSwatchList(lm::Document.GetDocument()); }

LMSwatchGroupHandle NthGroup(int32_t n) { return lm::SwatchGroup.GetNthGroup(FrontList(), n); }

// Returns -1 when the swatch is not in the group.
int32_t IndexIn(LMSwatchGroupHandle group, LMSwatchHandle swatch)
{
    auto all = lm::SwatchGroup.SwatchesInGroup(group);
    auto it = std::find(all.begin(), all.end(), swatch);
    return it == all.end() ? -1 : int32_t(it - all.begin());
}

// Colour groups hold colours only.
bool MayJoinGroup(const LMColor& color)
{
    const SwatchKind kind = KindOf(color);
    return kind == SwatchKind::Process || kind == SwatchKind::Global || kind == SwatchKind::Spot;
}

// Rebuilds the order of every colour group except group 0. The dragged groups go, in drag order,
// just before the group at the drop point. Example: groups main, A, B, C; drag C to group 1 gives
// C, A, B. Dropping at group 0 gives A, B, C. If the group at the point is itself being moved, it
// is never met and the dragged groups go to the end.
void MoveGroups(const std::vector<Entry>& dragged, const std::unordered_set<LMSwatchGroupHandle>& moved, DropPoint at)
{
    const LMSwatchListHandle list = FrontList();
    const int32_t count = lm::SwatchGroup.CountGroups(list);
    const LMSwatchGroupHandle before = at.group > 0 ? NthGroup(at.group) : nullptr;
    std::vector<LMSwatchGroupHandle> order;
    auto addMoved = [&] {
        for (auto& e : dragged)
            if (e.isGroup()) order.push_back(e.group);
    };
    for (int32_t g = 1; g < count; ++g) {
        const LMSwatchGroupHandle h = NthGroup(g);
        if (moved.count(h)) continue;
        if (h == before) addMoved();
        order.push_back(h);
    }
    // Fewer than count - 1 groups collected means the dragged groups were not placed yet, so they
    // go last.
    if (order.size() < size_t(count - 1)) addMoved();
    lm::SwatchGroupChanges.ReorderGroups(list, order);
}

}  // namespace

LMErr MoveEntries(const std::vector<Entry>& dragged, DropPoint at)
{
    return RunChange(kMoveTexts, ListChange::Yes, [&] {
        std::unordered_set<LMSwatchGroupHandle> movedGroups;
        for (auto& e : dragged)
            if (e.isGroup()) movedGroups.insert(e.group);
        // Groups move first. The target below is then looked up in the new order.
        if (!movedGroups.empty()) MoveGroups(dragged, movedGroups, at);
        const LMSwatchGroupHandle target = NthGroup(at.group);
        std::unordered_set<LMSwatchHandle> moving;
        // Swatches of a moved group travel with it and are not moved on their own.
        for (auto& e : dragged)
            if (!e.isGroup() && !(e.group && movedGroups.count(e.group))) moving.insert(e.swatch);
        // The swatch the moved ones go before: the first at the point that is not moved.
        LMSwatchHandle anchor = nullptr;
        // With index -1 there is no anchor, and MoveSwatch gets -1 (the end).
        if (at.index >= 0) {
            auto inTarget = lm::SwatchGroup.SwatchesInGroup(target);
            // Scans forward from the drop index for a swatch that stays put. In [a, b, c, d] at
            // index 1 with b and c moving, the anchor is d.
            for (size_t i = size_t(at.index); i < inTarget.size() && !anchor; ++i)
                if (!moving.count(inTarget[i])) anchor = inTarget[i];
        }
        for (auto& e : dragged) {
            if (!moving.count(e.swatch)) continue;
            // Non-colours dropped into a colour group are skipped and stay where they were.
            if (at.group > 0 && !MayJoinGroup(lm::SwatchList.GetSwatchColor(e.swatch))) continue;
            int32_t index = -1;
            if (anchor) {
                // Recomputed for each swatch because earlier moves shift positions.
                index = IndexIn(target, anchor);
                const LMSwatchGroupHandle from = lm::SwatchGroup.GetGroupOfSwatch(e.swatch);
                // The index is counted as if the swatch were already taken out. Moving a before d
                // in [a, b, c, d]: d is at 3, a is at 0, so the index becomes 2, which is d's
                // place in [b, c, d].
                if (from == target && IndexIn(target, e.swatch) < index) --index;
            }
            lm::SwatchGroupChanges.MoveSwatch(e.swatch, target, index);
        }
    });
}

LMErr ReplaceSwatchColor(LMSwatchHandle swatch, const LMColor& color)
{
    return RunChange(kSwatchChangesTexts, ListChange::Yes,
                     [&] { lm::SwatchListChanges.SetSwatchColor(swatch, color); });
}

LMErr CopyDropped(const std::vector<LMDragSwatchRecord>& records, DropPoint at)
{
    return RunChange(kNewSwatchesTexts, ListChange::Yes, [&] {
        const LMDocumentHandle front = lm::Document.GetDocument();
        const LMSwatchGroupHandle target = NthGroup(at.group);
        int32_t index = at.index;
        // One ForeignColors serves the whole drop, so a definition used by several records is
        // brought once.
        ForeignColors foreign;
        // Dropped groups come as new groups with their colours.
        LMSwatchGroupHandle sourceGroup = nullptr, newGroup = nullptr;
        for (auto& r : records) {
            // The name field may fill its array without a terminator; strnlen bounds the read to
            // the array.
            std::string name(r.name, strnlen(r.name, sizeof r.name));
            // A record without a swatch starts a new group with a unique name. The following
            // records of the same source group are collected into it.
            if (!r.swatch) {
                newGroup = lm::SwatchGroupChanges.NewGroup(lm::Document.GetSwatchList(front));
                lm::SwatchGroupChanges.SetGroupName(newGroup, UniqueGroupName(name, false));
                sourceGroup = r.group;
                continue;
            }
            LMColor color = r.color;
            // Swatches of the front document keep their colour as is.
            if (r.document != front) {
                color = foreign.Bring(r.color);
                // A definition that came under another name gives it to its swatch while no
                // swatch has it.
                const std::string renamed = foreign.NewNameOf(r.color);
                // Asks with the original, foreign colour, because NewNameOf keys on the source
                // handle. If "Gold" had to come in as "Gold 2", the swatch takes that name while
                // no swatch has it.
                if (!renamed.empty() && !SwatchNameTaken(renamed)) name = renamed;
            }
            const std::string free = FreeName(name, kMaxSwatchNameLength, SwatchNameTaken);
            // Records of the group just started go to its end, ignoring the drop point.
            if (newGroup && r.group == sourceGroup && sourceGroup) {
                InsertSwatch(newGroup, -1, free, color);
            } else {
                const bool intoGroup = at.group > 0 && MayJoinGroup(color);
                // The drop index applies only where the swatch lands at the drop point: in the
                // target colour group, or in the main group when dropping there. A colour-group
                // drop of a gradient goes to the main group's end. Advancing the index keeps
                // dropped order: three colours at index 2 land at 2, 3 and 4.
                InsertSwatch(intoGroup ? target : nullptr, intoGroup || at.group == 0 ? index : -1, free, color);
                if (index >= 0 && (intoGroup || at.group == 0)) ++index;
            }
        }
    });
}

}  // namespace swatches
