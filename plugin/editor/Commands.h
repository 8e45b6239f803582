// The commands of the swatch views over the front document: each runs inside the
// current message's undo step, sets its undo texts, reports its own failures
// (alert and roll-back) and broadcasts the list change. No widgets here: a view
// passes what it holds and applies the outcome.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace swatches {

// An entry of a swatch view: a swatch (with the colour group holding it, null for
// the main group), or a whole colour group (swatch null).
struct Entry {
    LMSwatchHandle swatch = nullptr;
    LMSwatchGroupHandle group = nullptr;
    bool isGroup() const { return swatch == nullptr; }
    friend bool operator==(const Entry&, const Entry&) = default;
};

// The kinds a view shows.
struct KindFilter {
    bool process = true, custom = true, gradients = true, patterns = true, groups = true;
    friend bool operator==(const KindFilter&, const KindFilter&) = default;
};

// What a command needs of the view it runs from.
struct ViewState {
    std::vector<Entry> selection;  // in view order
    KindFilter filter;
    // The side a popup serves (kLMFillSide, kLMStrokeSide); none: the host's active side.
    std::optional<int32_t> side;
    // New Swatch takes the selection's paint (else the style for new art).
    bool followSelection = true;
};

// What the view does afterwards.
struct Outcome {
    LMErr error = 0;  // a failure, already reported to the user
    bool done = false;  // the command changed or did something worth recording
    std::optional<std::vector<Entry>> select;  // the view's new selection
    std::optional<int> showKind;  // the visible kind to switch to
};

Outcome NewSwatch(const ViewState& view, bool showDialog, bool makeSpot, bool makeGlobal);
// Makes a swatch of `color` named `name` at the end of the main list (a dialog's answer).
LMErr AddSwatch(LMColor color, std::string name, bool global, bool spot);
Outcome NewColorGroup(const ViewState& view, bool showDialog);
Outcome Duplicate(const ViewState& view);
Outcome Delete(const ViewState& view, bool ask, bool quiet);
Outcome Merge(const ViewState& view);
Outcome Ungroup(const ViewState& view);
// Selects, among the view's entries, every swatch no art, pattern brush or graphic style uses.
Outcome SelectAllUnused(const std::vector<Entry>& entries);

struct AddUsedOptions {
    bool showDialog = true;
    bool global = true;  // 'glob'
    bool tints = false;  // 'tint'
    bool allUsed = false;  // 'allu'
    bool selectedOnly = false;
};
Outcome AddUsedColors(const ViewState& view, const AddUsedOptions& options);

enum class SortOrder { ByName = 0, ByKind = 1 };
Outcome Sort(const ViewState& view, SortOrder order);

// Applies a swatch's colour to the selected art (side as the view says), one undo step.
Outcome ApplySwatch(LMSwatchHandle swatch, std::optional<int32_t> side);

// Opens the host's colour-group editor on the groups (on one, it may recolour the selected art
// when `artSelected`); what it changes is one undo step. A group without swatches is refused
// with its message; Cancel changes nothing and is no error.
Outcome EditColorGroups(const std::vector<LMSwatchGroupHandle>& groups, bool artSelected);

// Applies (old, new) colour pairs in order throughout the document's art; stops at the first failure.
// `pairs` holds 2 * pairCount colours; at most kMaxReplacePairs pairs.
inline constexpr int32_t kMaxReplacePairs = 32767;
LMErr ReplaceColors(const LMColor* pairs, int32_t pairCount);
// True while ReplaceColors runs.
bool ReplacingColors();

// Questions the views ask to enable their menus and buttons.
bool MayDelete(const std::vector<Entry>& selection);
bool MayDuplicate(const std::vector<Entry>& selection);
bool MayMerge(const std::vector<Entry>& selection);
// Whether New Swatch has a paint to capture for this side.
bool NewSwatchPaintDefined(std::optional<int32_t> side);

}  // namespace swatches
