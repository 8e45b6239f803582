// The Swatches panel's flyout items and the action codes the recordable action
// "lm_plugin_swatches" stores for them: one table shared by the panels, recording and replay.
#pragma once

#include "lmsdk/LMTypes.h"

#include <cstdint>

namespace swatches {

// The parameters of a recorded step.
inline constexpr uint32_t kMenuKey = uint32_t(lmFourCC("menu"));  // the action code
inline constexpr uint32_t kSwatchKey = uint32_t(lmFourCC("swch"));  // the name of an applied swatch
inline constexpr uint32_t kGlobalKey = uint32_t(lmFourCC("glob"));
inline constexpr uint32_t kTintKey = uint32_t(lmFourCC("tint"));
inline constexpr uint32_t kLabKey = uint32_t(lmFourCC("labs"));
inline constexpr uint32_t kAllUsedKey = uint32_t(lmFourCC("allu"));

// Flyout item ids of the swatch views (the menu resources use the same numbers).
enum MenuItem : int {
    kNewSwatchItem = 1,
    kNewColorGroupItem = 2,
    kDuplicateItem = 3,
    kMergeItem = 4,
    kDeleteItem = 5,
    kUngroupItem = 6,
    kSelectAllUnusedItem = 8,
    kAddUsedColorsItem = 9,
    kSortByNameItem = 11,
    kSortByKindItem = 12,
    kShowFindFieldItem = 13,
    kSmallThumbnailsItem = 15,  // 15 to 19: view styles 0 to 4
    kMediumThumbnailsItem = 16,
    kLargeThumbnailsItem = 17,
    kSmallListItem = 18,
    kLargeListItem = 19,
    kFirstViewStyleItem = kSmallThumbnailsItem,
    kLastViewStyleItem = kLargeListItem,
    kSwatchOptionsItem = 21,
    kSpotColorsItem = 22,
    kOpenLibraryItem = 24,
    kSaveExchangeItem = 25,
    kSaveDocumentItem = 26,
    kOtherLibraryItem = 28,
    kSaveAsDocumentCommand = 16001,
    kOtherLibraryCommand = 16002,
    kNoLibrariesCommand = 16003,  // the disabled item of an empty catalogue
    kFirstLibraryCommand = 30000,
};

// The 'menu' parameter of a recorded step.
enum ActionCode : int32_t {
    kNoAction = 0,
    kNewSwatchAction = 1,
    kDuplicateAction = 2,
    kDeleteAction = 3,
    kLargeListAction = 4,
    kSmallListAction = 5,
    kSmallThumbnailsAction = 6,
    kLargeThumbnailsAction = 7,
    kMediumThumbnailsAction = 8,
    kAddUsedColorsAction = 9,
    kSpotColorsAction = 10,
    kSelectAllUnusedAction = 11,
    kSortByKindAction = 13,
    kSortByNameAction = 14,
    kMergeAction = 16,
    kNewColorGroupAction = 17,
    kUngroupAction = 18,
};

// What a recorded step's dialog does on replay.
enum DialogState : int32_t {
    kNoDialog = 0,
    kDialogOnReplay = 1,
    kDialogOptional = 3,
};

// The action code a menu item records under (kNoAction: not recorded), and back (0: none).
int32_t ActionCodeOf(int menuItem);
int MenuItemOf(int32_t actionCode);
// The action palette's title of a code (localisable key), or null.
const char* ActionTitle(int32_t actionCode);

}  // namespace swatches
