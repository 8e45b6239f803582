// The view styles of a swatch view and the visible kinds with the filters they set.
#pragma once

#include "editor/Commands.h"
#include "swatches/SwatchKinds.h"

#include <array>
#include <cstdint>

namespace panel {

enum ViewStyle : int32_t {
    kSmallThumbnailView = 0,
    kMediumThumbnailView = 1,
    kLargeThumbnailView = 2,
    kSmallListView = 3,
    kLargeListView = 4,
    kTouchListView = 5,
    kTileStripView = 6,
};
inline constexpr int32_t kViewStyleCount = 7;

enum class ViewControl { Grid, Tree, TileList };

// Tile size of the thumbnail styles, row height of the list styles.
int32_t StyleSize(int32_t style);
ViewControl StyleControl(int32_t style);
// The style is one the flyout offers as a list (the sheet's list mode).
inline bool IsFlyoutListStyle(int32_t style) { return style == kSmallListView || style == kLargeListView; }
inline bool IsValidStyle(int32_t style) { return style >= 0 && style < kViewStyleCount; }

struct KindInfo {
    const char* menuText;  // Swatch Kinds item kind + 1
    swatches::KindFilter filter;
    int32_t defaultStyle;
    const char* styleKey;  // preference of the style remembered for the kind
    const char* buttonImage;  // Swatch Kinds button
};
const KindInfo& Kind(int32_t kind);

// The visible kind a filter stands for, so that menus and buttons agree with it.
int32_t KindOfFilter(const swatches::KindFilter& filter);

}  // namespace panel
