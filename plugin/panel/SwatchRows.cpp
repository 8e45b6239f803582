/*
 * Turns view-model rows into toolkit list items and puts them into a selection view, either by a
 * full refill or by replaying the list's row edits in order.
 */
#include "panel/SwatchRows.h"

#include "toolkit/SelectionView.h"

namespace panel {

namespace {
// Dark images take a "_D" suffix, so "Foo" becomes "Foo_D"; an empty image name stays empty.
std::string Dark(const std::string& image, bool dark) { return dark && !image.empty() ? image + "_D" : image; }
}  // namespace

tk::ListItem ItemOf(const Row& row, int32_t style, bool dark)
{
    tk::ListItem item;
    item.text = row.display;
    item.isGroup = row.isHeader();
    if (row.isHeader()) {
        // Headers get only a text and a group icon sized by the style: an item size above 20 picks
        // the 27x27 icon.
        item.image = Dark(StyleSize(style) > 20 ? "SP_ColorGroups_27x27_N" : "SP_ColorGroups_Md_N", dark);
        return item;
    }
    item.color = row.tile;
    item.image = row.tileImage;
    item.gradient = row.gradient;
    item.mark = row.kind == swatches::SwatchKind::Spot     ? tk::ListItem::Mark::Spot
                : row.kind == swatches::SwatchKind::Global ? tk::ListItem::Mark::Global
                                                           : tk::ListItem::Mark::None;
    // The first column stays empty; the other two carry the type and mode icons.
    item.columns = {"", Dark(row.typeIcon, dark), Dark(row.modeIcon, dark)};
    item.toolTip = row.display;
    return item;
}

void FillView(tk::UI_SelectionView& view, tk::UI_SelectionView* other, const SwatchList& list, bool dark)
{
    const int32_t style = list.GetViewStyle();
    if (other && other != &view) other->removeAllItems();
    view.removeAllItems();
    view.setItemSize(StyleSize(style));
    const auto& rows = list.Rows();
    for (const Row& row : rows) {
        auto item = ItemOf(row, style, dark);
        if (row.isHeader()) view.addGroup(std::move(item));
        else if (row.header >= 0) view.addChildItem(row.header, std::move(item));
        else view.addItem(std::move(item));
    }
    // Selection is set in a second pass, once every row index exists in the view.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].selected) view.select(int(i), true);
}

void ApplyEdits(tk::UI_SelectionView& view, const std::vector<RowEdit>& edits, int32_t style, bool dark)
{
    // Each edit's row index goes straight to the view, so the edits are applied in the order
    // given.
    for (const RowEdit& e : edits) {
        switch (e.kind) {
        case RowEdit::Insert:
            view.insertItem(e.row, ItemOf(e.content, style, dark), e.content.header);
            if (e.content.selected) view.select(e.row, true);
            break;
        case RowEdit::Remove: view.removeItem(e.row); break;
        case RowEdit::Update: view.replaceItem(e.row, ItemOf(e.content, style, dark)); break;
        }
    }
}

}  // namespace panel
