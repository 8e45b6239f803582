// The frame every document-changing swatch command runs in: one undo step with the
// command's texts, the unknown-error alert and the host's roll-back on a failure, and the
// swatch-list broadcast after a list change.
#pragma once

#include "lmsdk/LMTypes.h"

#include <functional>
#include <string>

namespace swatches {

struct UndoTexts {
    const char* undo;
    const char* redo;
};

inline constexpr UndoTexts kNewSwatchTexts{"$$$/Palettor/Str/16833=Undo New Swatch",
                                           "$$$/Palettor/Str/16834=Redo New Swatch"};
inline constexpr UndoTexts kNewSwatchesTexts{"$$$/Palettor/Str/16815=Undo New Swatches",
                                             "$$$/Palettor/Str/16816=Redo New Swatches"};
inline constexpr UndoTexts kDeleteSwatchesTexts{"$$$/Palettor/Str/16817=Undo Delete Swatches",
                                                "$$$/Palettor/Str/16818=Redo Delete Swatches"};
inline constexpr UndoTexts kDeleteGroupTexts{"$$$/Palettor/Undo/DelCG=Undo Delete Color Group",
                                             "$$$/Palettor/Redo/DelCG=Redo Delete Color Group"};
inline constexpr UndoTexts kDuplicateGroupTexts{"$$$/Palettor/Undo/DupCG=Undo Duplicate Color Group",
                                                "$$$/Palettor/Redo/DupCG=Redo Duplicate Color Group"};
inline constexpr UndoTexts kMergeTexts{"$$$/Palettor/Str/16824=Undo Merge Swatches",
                                       "$$$/Palettor/Str/16825=Redo Merge Swatches"};
inline constexpr UndoTexts kAddUsedTexts{"$$$/Palettor/Undo/AddUsed=Undo Add Used Colors",
                                         "$$$/Palettor/Redo/AddUsed=Redo Add Used Colors"};
inline constexpr UndoTexts kApplyTexts{"$$$/Palettor/Str/16812=Undo Apply Swatch",
                                       "$$$/Palettor/Str/16813=Redo Apply Swatch"};
inline constexpr UndoTexts kMoveTexts{"$$$/Palettor/Str/16819=Undo Move Swatches",
                                      "$$$/Palettor/Str/16820=Redo Move Swatches"};
inline constexpr UndoTexts kNewGroupTexts{"$$$/Palettor/Undo/NewCG=Undo New Color Group",
                                          "$$$/Palettor/Redo/NewCG=Redo New Color Group"};
inline constexpr UndoTexts kUngroupTexts{"$$$/Palettor/Undo/Ungroup=Undo Ungroup Colors",
                                         "$$$/Palettor/Redo/Ungroup=Redo Ungroup Colors"};

inline constexpr const char* kUnknownError = "$$$/Palettor/Str/16412=Unknown swatch error!";
inline constexpr const char* kLockedWarning =
    "$$$/Palettor/Str/16416=Spot colors used in linked EPS or PDF files, legacy text, or non-native art cannot be "
    "deleted or changed.";

enum class ListChange { No, Yes };

// Runs `change`, which throws lm::Error on a failing host call. On success sets the texts
// and, for a list change, broadcasts it; on failure shows the unknown-error alert (not for
// the user's stop, "STOP") and rolls the message's changes back. Returns the code.
LMErr RunChange(const UndoTexts& texts, ListChange list, const std::function<void()>& change);

// The locked-colour refusal: a beep when quiet, else the warning.
void RefuseLocked(bool quiet);
void Beep();

}  // namespace swatches
