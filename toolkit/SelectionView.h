// Selection views: thumbnail grid, multi-column tree with child rows, one-row tile list.
#pragma once

#include "toolkit/Export.h"
#include <memory>
#include <optional>

#include <boost/iterator/indirect_iterator.hpp>
#include <boost/range/iterator_range.hpp>

#include "toolkit/Drawbot.h"
#include "toolkit/Node.h"

namespace tk {
class UI_InlineTextEdit;

struct ListItem {
    std::string text;
    std::optional<Color> color;  // drawn as a colour tile; none and no image: a crossed tile
    std::string image;
    std::vector<std::string> columns;  // extra column texts or image names (tree)
    std::string toolTip;
    bool isGroup = false;  // group rows hold child rows (tree) or start a new line (grid)
    bool open = true;
    int parent = -1;  // index of the group row, or -1
    std::any data;
    // What a swatch tile shows beyond a flat colour: the corner mark of a global or spot
    // colour, the stops of a gradient (positions 0 to 1), or its own picture (a pattern's
    // art), drawn inside the tile's rectangle in place of colour and gradient.
    enum class Mark { None, Global, Spot };
    Mark mark = Mark::None;
    std::vector<std::pair<double, Color>> gradient{};
    std::function<void(Drawbot&, const Rect&)> drawer{};
};

// Items are addressed by index in insertion order; rows are the items currently
// visible in view order (children of a closed group are not rows).
class TK_API UI_SelectionView : public UI_ControlView {
    using ItemList = std::vector<std::unique_ptr<ListItem>>;

public:
    using Items = boost::iterator_range<boost::indirect_iterator<ItemList::const_iterator, const ListItem>>;

    int addItem(ListItem item);
    int addGroup(ListItem item);
    int addChildItem(int group, ListItem item);
    void removeAllItems();
    // Edits of single items, so that a view changes only what changed. An item inserted at
    // `at` goes under `parent` (a group before it, or -1), among or right after its children.
    int insertItem(int at, ListItem item, int parent = -1);
    // A group's children go before the group itself.
    void removeItem(int index);
    // New content for an item; its place, parent and selection stay.
    void replaceItem(int index, ListItem item);
    Items items() const { return {items_.cbegin(), items_.cend()}; }
    // Writable: the view lays its rows out again afterwards.
    ListItem& item(int index);
    void setGroupOpen(int group, bool open);
    // Changes with every edit of the items (not of the selection), so a reader can keep what it
    // made of them until the stamp moves.
    uint64_t itemsStamp() const { return itemsStamp_; }

    void setMultipleSelection(bool on) { multiple_ = on; }
    void setAllowEmptySelection(bool on) { allowEmpty_ = on; }
    void setItemSize(double size) { itemSize_ = size, layoutValid_ = false; }
    double itemSize() const { return itemSize_; }
    void setColumnWidths(std::vector<double> widths) { columnWidths_ = std::move(widths); }
    const std::vector<double>& columnWidths() const { return columnWidths_; }

    // Programmatic selection: silent.
    void select(int index, bool extend = false);
    void deselect(int index);
    void clearSelection();
    // Exactly these items selected.
    void setSelection(const std::vector<int>& indices);
    bool isSelected(int index) const;
    std::vector<int> selection() const;

    using SelectionFn = std::function<void(UI_SelectionView&)>;
    using DoubleClickFn = std::function<void(UI_SelectionView&, int index)>;
    void onSelectionChanged(SelectionFn fn) { selectionListeners_.push_back(std::move(fn)); }
    void onDoubleClick(DoubleClickFn fn) { doubleClickListeners_.push_back(std::move(fn)); }
    // After a click on an item has changed the selection: the item and the click's modifiers.
    using ClickFn = std::function<void(UI_SelectionView&, int index, int modifiers)>;
    void onItemClicked(ClickFn fn) { clickListeners_.push_back(std::move(fn)); }

    // In-place rename: the owner opens the editor of a row, or gives null when the row has none.
    using RenameFn = std::function<UI_InlineTextEdit*(UI_SelectionView&, int index)>;
    void setRenameHandler(RenameFn fn) { rename_ = std::move(fn); }
    bool hasRenameHandler() const { return bool(rename_); }
    UI_InlineTextEdit* beginRename(int index);

    // Rows and their rectangles come from a layout kept until items, sizes or the width change.
    const std::vector<int>& rows() const;
    int rowOfItem(int index) const;
    // Rectangle of a row in the view's own coordinates, before scrolling.
    Rect rowRect(int row) const;
    // Item under a point of the view (scrolling applied), or -1. Logarithmic in the rows.
    int hitTest(Point local) const;
    // The first and one past the last row that meet [start, end) along the scrolling axis.
    std::pair<int, int> rowsBetween(double start, double end) const;
    void scrollIntoView(int index);
    double scrollOffset() const { return scroll_; }

    // User actions: a click selects (Shift extends a range, Command toggles), a double-click
    // selects and reports, a row list replaces the selection. Each notifies.
    void onClick(Point local, int modifiers) override;
    void userClickItem(int index, int modifiers);
    void userSelectItems(const std::vector<int>& indices);
    void userDoubleClick(int index);

    bool scrollsHorizontally() const { return kind() == NodeKind::TileList; }

protected:
    explicit UI_SelectionView(NodeKind kind) : UI_ControlView(kind) {}
    double viewExtent() const;  // height (or width for the tile list) visible
    // Rectangles of the given rows, in order, for the current width.
    virtual void layOut(const std::vector<int>& rows, std::vector<Rect>& rects) const = 0;

private:
    struct Layout {
        std::vector<int> rows;
        std::vector<int> rowOf;  // per item, -1 when hidden
        std::vector<Rect> rects;
    };
    const Layout& layout() const;
    void checkIndex(int index) const;
    void notifySelection();
    void itemsChanged();
    // Items live apart from their order, so inserting one moves pointers, not items.
    ItemList items_;
    std::vector<bool> selected_;
    int anchor_ = -1;
    bool multiple_ = true, allowEmpty_ = true;
    double itemSize_ = 16, scroll_ = 0;
    uint64_t itemsStamp_ = 0;
    std::vector<double> columnWidths_;
    std::vector<SelectionFn> selectionListeners_;
    std::vector<DoubleClickFn> doubleClickListeners_;
    RenameFn rename_;
    std::vector<ClickFn> clickListeners_;
    mutable Layout layout_;
    mutable bool layoutValid_ = false;
    mutable double layoutWidth_ = -1;
};

class TK_API UI_GridView : public UI_SelectionView {
public:
    UI_GridView() : UI_SelectionView(NodeKind::Grid) {}
    int columnsPerLine() const;
    Point naturalSize() const override { return {216, 90}; }

protected:
    void layOut(const std::vector<int>& rows, std::vector<Rect>& rects) const override;
};

class TK_API UI_MultiColumnTree : public UI_SelectionView {
public:
    UI_MultiColumnTree() : UI_SelectionView(NodeKind::Tree) { setItemSize(19); }
    Point naturalSize() const override { return {216, 90}; }

protected:
    void layOut(const std::vector<int>& rows, std::vector<Rect>& rects) const override;
};

class TK_API UI_TileList : public UI_SelectionView {
public:
    UI_TileList() : UI_SelectionView(NodeKind::TileList) { setItemSize(25); }
    Point naturalSize() const override { return {216, 27}; }

protected:
    void layOut(const std::vector<int>& rows, std::vector<Rect>& rects) const override;
};

class TK_API UI_SwatchTileList : public UI_TileList {};

}  // namespace tk
