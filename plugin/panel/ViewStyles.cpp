/*
 * Maps view styles to their tile or row size and to the control that shows them, and maps visible
 * kinds to their menu text, filter, default style, style preference and button image. Styles and
 * kinds outside their range fall back to the first table entry. KindOfFilter works the other way,
 * from a filter back to the visible kind, so that the menu and button can show whichever kind a
 * stored filter matches.
 */
#include "panel/ViewStyles.h"

namespace panel {

namespace {

// One size per ViewStyle, in enum order; StyleSize returns the first entry for any invalid style.
constexpr int32_t kSizes[kViewStyleCount] = {15, 20, 29, 19, 31, 31, 25};

// One entry per visible kind, in kind order; Kind returns the first entry, Show All, for an index
// out of range.
const KindInfo kKinds[swatches::kVisibleKindCount] = {
    {"$$$/Palettor/Str/ShowAll=Show All Swatches",
     {true, true, true, true, true},
     kSmallThumbnailView,
     "ShowAllListStyle",
     "SP_ShowAllSwatchesTri_Wi_N"},
    {"$$$/Palettor/Str/ShowSolids=Show Color Swatches",
     {true, true, false, false, true},
     kSmallThumbnailView,
     "ColorListStyle",
     "SP_ShowColorSwatchesTri_Wi_N"},
    {"$$$/Palettor/Str/ShowGradients=Show Gradient Swatches",
     {false, false, true, false, false},
     kMediumThumbnailView,
     "GradientListStyle",
     "SP_ShowGradientSwatchesTri_Wi_N"},
    {"$$$/Palettor/Str/ShowPatterns=Show Pattern Swatches",
     {false, false, false, true, false},
     kMediumThumbnailView,
     "PatternListStyle",
     "SP_ShowPatternSwatchesTri_Wi_N"},
    {"$$$/Palettor/Str/ShowGroups=Show Color Groups",
     {false, false, false, false, true},
     kSmallListView,
     "GroupsListStyle",
     "SP_ShowColorGroupsTri_Wi_N"},
};

}  // namespace

int32_t StyleSize(int32_t style) { return IsValidStyle(style) ? kSizes[style] : kSizes[0]; }

ViewControl StyleControl(int32_t style)
{
    // The three list styles go to the tree and the tile strip to the tile list; the thumbnail
    // styles and any value outside the enum go to the grid.
    if (style >= kSmallListView && style <= kTouchListView) return ViewControl::Tree;
    if (style == kTileStripView) return ViewControl::TileList;
    return ViewControl::Grid;
}

const KindInfo& Kind(int32_t kind) { return kKinds[(kind >= 0 && kind < swatches::kVisibleKindCount) ? kind : 0]; }

// Traced cases: gradients alone gives kShowGradients; colours with groups but no gradients or
// patterns gives kShowColors; groups alone gives kShowGroups; colours with gradients gives
// kShowAll; and so does a filter with nothing set.
int32_t KindOfFilter(const swatches::KindFilter& f)
{
    bool colors = f.process || f.custom;
    if (!colors && !f.groups)
        return f.gradients ? swatches::kShowGradients : f.patterns ? swatches::kShowPatterns : swatches::kShowAll;
    if (f.gradients || f.patterns) return swatches::kShowAll;
    if (!colors) return swatches::kShowGroups;
    return swatches::kShowColors;
}

}  // namespace panel
