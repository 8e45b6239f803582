// The undo and redo texts of every change the plug-in makes, each written once.
#pragma once

namespace swatches {

// A pair of localizable string keys passed to RunChange: the text after '=' is the default wording
// the host shows for undo and for redo.
struct UndoTexts {
    // The text shown for undoing the change.
    const char* undo;
    // The text shown for redoing the change.
    const char* redo;
};

// The singular form. kNewSwatchesTexts below is the separate plural pair for adding several
// swatches at once.
inline constexpr UndoTexts kNewSwatchTexts{"$$$/Palettor/Str/16833=Undo New Swatch",
                                           "$$$/Palettor/Str/16834=Redo New Swatch"};
inline constexpr UndoTexts kNewSwatchesTexts{"$$$/Palettor/Str/16815=Undo New Swatches",
                                             "$$$/Palettor/Str/16816=Redo New Swatches"};
// Deleting swatches and deleting a colour group use different pairs, so the undo menu names what
// was removed.
inline constexpr UndoTexts kDeleteSwatchesTexts{"$$$/Palettor/Str/16817=Undo Delete Swatches",
                                                "$$$/Palettor/Str/16818=Redo Delete Swatches"};
inline constexpr UndoTexts kDeleteGroupTexts{"$$$/Palettor/Undo/DelCG=Undo Delete Color Group",
                                             "$$$/Palettor/Redo/DelCG=Redo Delete Color Group"};
inline constexpr UndoTexts kDuplicateGroupTexts{"$$$/Palettor/Undo/DupCG=Undo Duplicate Color Group",
                                                "$$$/Palettor/Redo/DupCG=Redo Duplicate Color Group"};
// The pair for merging swatches into one.
inline constexpr UndoTexts kMergeTexts{"$$$/Palettor/Str/16824=Undo Merge Swatches",
                                       "$$$/Palettor/Str/16825=Redo Merge Swatches"};
// Used by AddUsedColors for the step that adds the art's colours as swatches.
inline constexpr UndoTexts kAddUsedTexts{"$$$/Palettor/Undo/AddUsed=Undo Add Used Colors",
                                         "$$$/Palettor/Redo/AddUsed=Redo Add Used Colors"};
// The pair for applying a swatch.
inline constexpr UndoTexts kApplyTexts{"$$$/Palettor/Str/16812=Undo Apply Swatch",
                                       "$$$/Palettor/Str/16813=Redo Apply Swatch"};
// The pair for moving swatches within the list.
inline constexpr UndoTexts kMoveTexts{"$$$/Palettor/Str/16819=Undo Move Swatches",
                                      "$$$/Palettor/Str/16820=Redo Move Swatches"};
inline constexpr UndoTexts kNewGroupTexts{"$$$/Palettor/Undo/NewCG=Undo New Color Group",
                                          "$$$/Palettor/Redo/NewCG=Redo New Color Group"};
inline constexpr UndoTexts kGroupOptionsTexts{"$$$/Palettor/Undo/CGOptions=Undo Color Group Options",
                                              "$$$/Palettor/Redo/CGOptions=Redo Color Group Options"};
inline constexpr UndoTexts kEditColorsTexts{"$$$/Palettor/Undo/EditColors=Undo Edit Colors",
                                            "$$$/Palettor/Redo/EditColors=Redo Edit Colors"};
inline constexpr UndoTexts kUngroupTexts{"$$$/Palettor/Undo/Ungroup=Undo Ungroup Colors",
                                         "$$$/Palettor/Redo/Ungroup=Redo Ungroup Colors"};
// Used by ApplySwatchEdit, so a whole Swatch Options edit, over however many swatches, undoes as
// one step.
inline constexpr UndoTexts kSwatchChangesTexts{"$$$/Palettor/Str/16821=Undo Swatch Changes",
                                               "$$$/Palettor/Str/16822=Redo Swatch Changes"};
// A rename made directly in the list gets its own pair, separate from Swatch Options changes.
inline constexpr UndoTexts kRenameTexts{"$$$/Palettor/InlineEdit/undo=Undo Swatch Rename",
                                        "$$$/Palettor/InlineEdit/redo=Redo Swatch Rename"};
// Unlike the others, this pair's keys sit under a PaintStyle prefix rather than the plug-in's own.
inline constexpr UndoTexts kPaintStyleTexts{"$$$/PaintStyle/Str/PaintStyleUndoRedo/UndoPaintStyle=Undo Paint Style",
                                            "$$$/PaintStyle/Str/PaintStyleUndoRedo/RedoPaintStyle=Redo Paint Style"};
inline constexpr UndoTexts kStrokeTexts{"$$$/Palettor/Str/UndoStroke=Undo Stroke",
                                        "$$$/Palettor/Str/RedoStroke=Redo Stroke"};
// Used by the Color Themes adds, AddThemeGroup and AddThemeColor, so both read as "Add to
// Swatches".
inline constexpr UndoTexts kAddToSwatchesTexts{"$$$/Palettor/TintaraPanel/Undo/AddToSwatches=Undo Add to Swatches",
                                               "$$$/Palettor/TintaraPanel/Redo/AddToSwatches=Redo Add to Swatches"};
// The pattern pairs each name a different pattern change, so their undo steps stay distinct in the
// menu.
inline constexpr UndoTexts kPatternOptionsTexts{"$$$/Palettor/Undo/PatOptions=Undo Pattern Options",
                                                "$$$/Palettor/Redo/PatOptions=Redo Pattern Options"};
inline constexpr UndoTexts kPatternTileTexts{"$$$/Palettor/Undo/PatTile=Undo Pattern Tile",
                                             "$$$/Palettor/Redo/PatTile=Redo Pattern Tile"};
inline constexpr UndoTexts kTileColorTexts{"$$$/Palettor/Undo/TileColor=Undo Pattern Tile Color",
                                           "$$$/Palettor/Redo/TileColor=Redo Pattern Tile Color"};
inline constexpr UndoTexts kMakePatternTexts{"$$$/Palettor/Undo/MakePattern=Undo Make Pattern",
                                             "$$$/Palettor/Redo/MakePattern=Redo Make Pattern"};

}  // namespace swatches
