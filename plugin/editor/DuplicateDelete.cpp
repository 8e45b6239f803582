// Duplicate and Delete of the view's selected swatches and colour groups.
#include "base/Error.h"
#include "editor/DefinitionCopies.h"
#include "editor/Frame.h"
#include "editor/SwatchQueries.h"
#include "editor/host/SwatchGroupChanges.h"
#include "editor/host/SwatchListChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "swatches/suites/UserCalls.h"

#include <algorithm>

namespace swatches {

using lm::Check;

namespace {

constexpr const char* kDeleteQuestion = "$$$/Palettor/Str/16807=Delete the swatch selection?";

// None and Registration swatches are never duplicated or deleted, and their presence disables both
// menu items.
bool Special(SwatchKind k) { return k == SwatchKind::None || k == SwatchKind::Registration; }

bool HasGroup(const std::vector<Entry>& selection)
{
    return std::any_of(selection.begin(), selection.end(), [](const Entry& e) { return e.isGroup(); });
}

// Only loose swatch entries are checked; group entries pass. A failed read disables the command.
bool SwatchesAllowed(const std::vector<Entry>& selection)
{
    try {
        for (auto& e : selection)
            if (!e.isGroup() && Special(KindOf(lm::SwatchList.GetSwatchColor(e.swatch)))) return false;
    } catch (const lm::Error&) {
        return false;
    }
    return true;
}

// A copy of a swatch, its own definition under a unique name, at the end of `group`.
LMSwatchHandle Copy(LMSwatchHandle swatch, LMSwatchGroupHandle group)
{
    SwatchInfo info = Describe(swatch);
    LMColor color = info.color;
    std::string name = info.name;
    // Spot and global swatches get their own custom colour copy. Process swatches stay process.
    // makeUnique gives the copy a free name, and a failure throws out of the enclosing change.
    bool custom = info.kind == SwatchKind::Spot || info.kind == SwatchKind::Global;
    Check(MakeSwatchDefinition(&color, true, name, custom, info.kind == SwatchKind::Spot));
    return InsertSwatch(group, -1, name, color);
}

}  // namespace

bool MayDelete(const std::vector<Entry>& selection) { return !selection.empty() && SwatchesAllowed(selection); }

bool MayDuplicate(const std::vector<Entry>& selection) { return !selection.empty() && SwatchesAllowed(selection); }

Outcome Duplicate(const ViewState& view)
{
    Outcome out;
    if (view.selection.empty()) return out;
    std::vector<Entry> sources;
    try {
        for (auto& e : view.selection)
            if (e.isGroup() || !Special(KindOf(lm::SwatchList.GetSwatchColor(e.swatch)))) sources.push_back(e);
    } catch (const lm::Error& e) {
        out.error = ReportFailure(e.code());
        return out;
    }
    // A selection of only special swatches does nothing and reports no error.
    if (sources.empty()) return out;
    std::vector<Entry> made;
    bool group = HasGroup(sources);
    // Any group in the sources picks the group texts. Otherwise the plural texts are used for more
    // than one swatch.
    const UndoTexts& texts = group ? kDuplicateGroupTexts : sources.size() > 1 ? kNewSwatchesTexts : kNewSwatchTexts;
    out.error = RunChange(texts, ListChange::Yes, [&] {
        for (auto& e : sources) {
            if (e.isGroup()) {
                LMSwatchGroupHandle copy = lm::SwatchGroupChanges.NewGroup();
                lm::SwatchGroupChanges.SetGroupName(copy, UniqueGroupName(lm::SwatchGroup.GetGroupName(e.group), true));
                // The group's swatches are copied into the new group in their order.
                for (auto w : lm::SwatchGroup.SwatchesInGroup(e.group)) Copy(w, copy);
                made.push_back(Entry{nullptr, copy});
                continue;
            }
            // A loose copy goes to the end of its source swatch's own group.
            LMSwatchGroupHandle where = GroupOf(e.swatch);
            made.push_back(Entry{Copy(e.swatch, where), where});
        }
    });
    if (out.error) return out;
    out.done = true;
    // The new selection is the copies, in the order of the selection.
    out.select = made;
    return out;
}

Outcome Delete(const ViewState& view, bool ask, bool quiet)
{
    Outcome out;
    if (view.selection.empty()) return out;
    std::vector<LMSwatchHandle> swatches;
    std::vector<LMSwatchGroupHandle> groups;
    try {
        // A null group (the main group) never counts as selected.
        auto groupSelected = [&](LMSwatchGroupHandle g) {
            return g && std::find(groups.begin(), groups.end(), g) != groups.end();
        };
        // Groups are gathered first so the next pass can tell whether a swatch's group is going,
        // whatever the selection order.
        for (auto& e : view.selection)
            if (e.isGroup()) groups.push_back(e.group);
        bool locked = false;
        // One locked colour, whether loose or inside a selected group, refuses the whole deletion
        // before anything is asked or changed.
        for (auto& e : view.selection) {
            if (e.isGroup()) {
                for (auto w : lm::SwatchGroup.SwatchesInGroup(e.group))
                    locked = locked || IsLocked(lm::SwatchList.GetSwatchColor(w));
                continue;
            }
            LMColor c = lm::SwatchList.GetSwatchColor(e.swatch);
            locked = locked || IsLocked(c);
            // None and Registration stay; a group's own swatches go with it.
            if (!Special(KindOf(c)) && !groupSelected(e.group)) swatches.push_back(e.swatch);
        }
        if (locked) {
            RefuseLocked(quiet);
            return out;
        }
        if (ask) {
            // Answering No returns with no change and no error.
            if (!lm::User.YesNoAlert(kDeleteQuestion)) return out;
        }
    } catch (const lm::Error& e) {
        out.error = ReportFailure(e.code());
        return out;
    }
    // For example, a selection of only a None swatch leaves nothing to remove.
    if (swatches.empty() && groups.empty()) return out;
    out.error = RunChange(groups.empty() ? kDeleteSwatchesTexts : kDeleteGroupTexts, ListChange::Yes, [&] {
        // Loose swatches go first, then whole groups with their contents.
        for (auto w : swatches) lm::SwatchListChanges.RemoveSwatch(nullptr, w);
        for (auto g : groups) lm::SwatchGroupChanges.RemoveGroup(nullptr, g, false);
    });
    if (out.error) return out;
    out.done = true;
    // An empty selection is returned because every selected entry is gone.
    out.select = std::vector<Entry>{};
    return out;
}

}  // namespace swatches
