/*
 * Maps the flyout menu items of the swatch views to the action codes that recorded steps store,
 * and maps codes back to items and to localisable titles. All three lookups scan the one kActions
 * table, so adding a row there makes an item recordable, replayable and titled at once.
 */
#include "swatches/ActionCodes.h"

namespace swatches {
namespace {

struct ActionRow {
    ActionCode code;
    MenuItem menuItem;
    const char* title;
};

// Items without a row here are not recorded, for example the find field and swatch options. Codes
// 12 and 15 have no row.
constexpr ActionRow kActions[] = {
    {kNewSwatchAction, kNewSwatchItem, "$$$/Palettor/Str/17001=New Swatch"},
    {kDuplicateAction, kDuplicateItem, "$$$/Palettor/Str/17002=Duplicate Swatch"},
    {kDeleteAction, kDeleteItem, "$$$/Palettor/Str/17003=Delete Swatch"},
    {kLargeListAction, kLargeListItem, "$$$/Palettor/Str/17004=Large List View"},
    {kSmallListAction, kSmallListItem, "$$$/Palettor/Str/17005=Small List View"},
    {kSmallThumbnailsAction, kSmallThumbnailsItem, "$$$/Palettor/Str/17006=Small Thumbnail View"},
    {kLargeThumbnailsAction, kLargeThumbnailsItem, "$$$/Palettor/Str/17007=Large Thumbnail View"},
    {kMediumThumbnailsAction, kMediumThumbnailsItem, "$$$/Palettor/Str/17008=Medium Thumbnail View"},
    {kAddUsedColorsAction, kAddUsedColorsItem, "$$$/Palettor/Str/17009=Add Used Colors"},
    {kSpotColorsAction, kSpotColorsItem, "$$$/Palettor/Str/17010=Spot Color Options"},
    {kSelectAllUnusedAction, kSelectAllUnusedItem, "$$$/Palettor/Str/17011=Select All Unused"},
    {kSortByKindAction, kSortByKindItem, "$$$/Palettor/Str/17013=Sort By Kind"},
    {kSortByNameAction, kSortByNameItem, "$$$/Palettor/Str/17014=Sort By Name"},
    {kMergeAction, kMergeItem, "$$$/Palettor/Str/17016=Merge Swatches"},
    {kNewColorGroupAction, kNewColorGroupItem, "$$$/Palettor/Str/17017=New Color Group"},
    {kUngroupAction, kUngroupItem, "$$$/Palettor/Str/17018=Ungroup Colors"},
};

const ActionRow* RowOfCode(int32_t code)
{
    // A linear scan; the first matching row wins, and an unknown code gives null.
    for (auto& a : kActions)
        if (a.code == code) return &a;
    return nullptr;
}

}  // namespace

int32_t ActionCodeOf(int menuItem)
{
    // For example, kSortByKindItem (12) gives kSortByKindAction (13); an item with no row gives
    // kNoAction.
    for (auto& a : kActions)
        if (a.menuItem == menuItem) return a.code;
    return kNoAction;
}

int MenuItemOf(int32_t actionCode)
{
    const ActionRow* row = RowOfCode(actionCode);
    // 0 is not a MenuItem value, so it cannot be mistaken for an item.
    return row ? row->menuItem : 0;
}

const char* ActionTitle(int32_t actionCode)
{
    const ActionRow* row = RowOfCode(actionCode);
    // The title is a localisation key carrying its default English text after the '='.
    return row ? row->title : nullptr;
}

}  // namespace swatches
