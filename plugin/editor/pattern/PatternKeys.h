// Dictionary keys of a pattern edit. The persistent ones travel from the edit
// group to the pattern's art on commit; the transient ones ("- ..." and "-...")
// never outlive one operation or one edit.
#pragma once

namespace lm::patternkey {

// Read as an integer; a value IsValidTileType rejects reads as 0, which TileTypeName calls Grid.
constexpr char kRepetitionType[] = "LMPattern_Editor_Repetition_Type";
// Read only for brick tile types, and only when finite with a magnitude below 1. The value 0.5 is
// stored as the key's absence.
constexpr char kBrickOffset[] = "LMPattern_Editor_Brick_Offset";
// When this reads false, the percent and auto-spacing keys are ignored and the spacing equals the
// tile size. WriteSettings writes those four keys only when SizeTileToArt holds.
constexpr char kAutoGrow[] = "LMPattern_Editor_AutoGrow";
constexpr char kTilePercentH[] = "LMPattern_Editor_Tile_PercentH";
constexpr char kTilePercentV[] = "LMPattern_Editor_Tile_PercentV";
constexpr char kAutoSpacingH[] = "LMPattern_Editor_AutoSpacing_H";
constexpr char kAutoSpacingV[] = "LMPattern_Editor_AutoSpacing_V";
constexpr char kTileWidth[] = "LMPattern_Editor_Tile_Width";
constexpr char kTileHeight[] = "LMPattern_Editor_Tile_Height";
// Clamped to 1..9 on read. When absent, the current count is kept, limited by LimitPreviewCount
// for large tiles.
constexpr char kPreviewRows[] = "LMPattern_Editor_Preview_Rows";
constexpr char kPreviewCols[] = "LMPattern_Editor_Preview_Cols";
constexpr char kLeftInFront[] = "LMPattern_Editor_Left_in_Front";
constexpr char kTopInFront[] = "LMPattern_Editor_Top_in_Front";
constexpr char kDimCopies[] = "LMPattern_Editor_Dim_Copies_Key";
constexpr char kDimPercent[] = "LMPattern_Editor_Dim_Percent_Key";
// One of nine positions 0..8 in row-major order, where position / 3 is the row and position % 3
// the column. Anything else reads as 4, the centre.
constexpr char kEditableCopyLoc[] = "LMPattern_Editor_Editable_Copy_Loc_Key";
// Each component is clamped to 0..65535 on read.
constexpr char kTileColorRed[] = "LMPattern_Editor_Tile_Color_Red";
constexpr char kTileColorGreen[] = "LMPattern_Editor_Tile_Color_Green";
constexpr char kTileColorBlue[] = "LMPattern_Editor_Tile_Color_Blue";
// Holds an art entry, the backing tile rectangle, which MeasureEditArt leaves out of the edit
// art's bounds.
constexpr char kBackingTileRect[] = "LMPattern_Editor_Backing_Tile_Rect";
constexpr char kGuideArt[] = "LMPattern_Editor_Guide_Art";
// Marker entries set on the preview's copies: repeated art on each moved copy, main copy on the
// editable one.
constexpr char kIsRepeatedArt[] = "LMPattern_Is_Repeated_Art";
constexpr char kIsMainCopy[] = "LMPattern_Is_Main_Copy_of_EditGroup";

constexpr char kEditPatternHandle[] = "- LM Edit Pattern Handle";
constexpr char kEditingPatternForPDM[] = "- LM Editing Pattern for PDM";
constexpr char kEditingGroupForPDM[] = "- LM Pattern Editing Group for PDM";
constexpr char kForMakeNew[] = "- LMPattern_Editor_ForMakeNew";
constexpr char kPatternInUse[] = "- LM Pattern is In Use";
constexpr char kTileRowsInSwatch[] = "- LM Pattern Tile Rows in Swatch";
constexpr char kTileColsInSwatch[] = "- LM Pattern Tile Cols in Swatch";
constexpr char kTileRowsToStitch[] = "- LM Tile Rows to Stitch";
constexpr char kTileColsToStitch[] = "- LM Tile Cols to Stitch";
constexpr char kBaseArtLeft[] = "-LMPattern_Editor_Base_Art_Left";
constexpr char kBaseArtRight[] = "-LMPattern_Editor_Base_Art_Right";
constexpr char kBaseArtTop[] = "-LMPattern_Editor_Base_Art_Top";
constexpr char kBaseArtBottom[] = "-LMPattern_Editor_Base_Art_Bottom";
constexpr char kUnderExpansion[] = "- LMPattern_Editor_Under_Expansion";
constexpr char kPreEditArtWasEmpty[] = "- LMPattern_Editor_PreEditArtWasEmpty";
constexpr char kTileBoundsContainedArt[] = "- LMPattern_Editor_TileBoundsContainedArt";
constexpr char kPreEditTileOffsetX[] = "- LMPattern_Editor_PreEditTileOffsetX";
constexpr char kPreEditTileOffsetY[] = "- LMPattern_Editor_PreEditTileOffsetY";
constexpr char kAdjustTileOnAfterEdit[] = "- LMPattern_Editor_AdjustTileOnAfterEdit";
constexpr char kEditWasTransform[] = "- LMPattern_Editor_EditWasTransform";

// Preferences: the defaults a new edit starts from.
constexpr char kDefaultTileColor[] = "LMPattern_Default_Tile_Color";
// The tile colour default is a preference section holding Red, Green and Blue integer entries. The
// dimming defaults are a boolean and a real; the real is clamped to 0..100 on read.
constexpr char kDefaultDimmingOn[] = "LMPattern_Default_Dimming_On";
constexpr char kDefaultDimPercent[] = "LMPattern_Default_Dim_Percent";

}  // namespace lm::patternkey
