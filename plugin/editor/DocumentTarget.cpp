/*
 * Runs the swatch commands on the front document when no panel is present. DocumentEntries lists
 * the document's entries in view order. RunMenuItem dispatches a menu item to its command, using
 * the ViewState this target keeps, and stores the selection the command returns. The stored
 * selection belongs to one document and is cleared when the front document changes. FindSwatch
 * looks a swatch up by name in the document's list.
 */
#include "editor/DocumentTarget.h"

#include "base/Error.h"
#include "editor/SwatchQueries.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

namespace swatches {

std::vector<Entry> DocumentEntries()
{
    // On any host error the partly built list is dropped, so callers get either the whole list or
    // an empty one.
    std::vector<Entry> out;
    try {
        for (auto w : lm::SwatchGroup.SwatchesInGroup(MainGroup())) out.push_back(Entry{w, nullptr});
        for (auto g : ColorGroups()) {
            out.push_back(Entry{nullptr, g});
            for (auto w : lm::SwatchGroup.SwatchesInGroup(g)) out.push_back(Entry{w, g});
        }
    } catch (const lm::Error&) {
        out.clear();
    }
    return out;
}

void DocumentTarget::RunMenuItem(int menuItem, bool showDialog, const AddUsedOptions& addUsed)
{
    // Without a document the panel's commands are disabled.
    const LMDocumentHandle front = lm::Document.FindDocument();
    if (!front) return;
    // The stored entries hold handles of the previous document, so they are cleared when the front
    // document changes.
    if (front != document_) view_.selection.clear(), document_ = front;
    Outcome out;
    switch (menuItem) {
    case kNewSwatchItem: out = NewSwatch(view_, showDialog, false, false); break;
    case kNewColorGroupItem: out = NewColorGroup(view_, showDialog); break;
    case kDuplicateItem: out = Duplicate(view_); break;
    case kMergeItem: out = Merge(view_); break;
    case kDeleteItem: out = Delete(view_, showDialog, false); break;
    case kUngroupItem: out = Ungroup(view_); break;
    // Scans the whole document's entries, not the stored selection.
    case kSelectAllUnusedItem: out = SelectAllUnused(DocumentEntries()); break;
    case kAddUsedColorsItem: out = AddUsedColors(view_, addUsed); break;
    case kSortByNameItem: out = Sort(view_, SortOrder::ByName); break;
    case kSortByKindItem: out = Sort(view_, SortOrder::ByKind); break;
    // Unknown items leave the selection untouched.
    default: return;  // view styles need a view
    }
    // Errors are already reported by the command. Only a returned selection is kept; `done` is not
    // used here.
    if (out.select) view_.selection = *out.select;
}

LMSwatchHandle DocumentTarget::FindSwatch(const std::string& name)
{
    return lm::SwatchList.FindSwatchByName(nullptr, name);
}

}  // namespace swatches
