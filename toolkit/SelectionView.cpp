/*
 * Keeps items in one flat vector where each group is followed directly by its children, with a
 * parallel vector of selection flags, and turns them into rows and rectangles on demand. Every
 * structural edit goes through insertItem or removeItem, which renumber parent indices and the
 * anchor, then mark the cached layout stale and bump the items stamp. layout() rebuilds the
 * visible rows, which each subclass's layOut places; hit testing, scrolling and range selection
 * all read those rows. User actions change the selection and then notify listeners, while the
 * plain selection calls stay silent.
 */
#include "toolkit/SelectionView.h"

#include <algorithm>
#include <cmath>

namespace tk {

int UI_SelectionView::addItem(ListItem item)
{
    // Appends with no parent; the split check cannot fire because no item sits at the end
    // position.
    return insertItem(static_cast<int>(items_.size()), std::move(item), -1);
}

int UI_SelectionView::addGroup(ListItem item)
{
    item.isGroup = true;
    return addItem(std::move(item));
}

int UI_SelectionView::addChildItem(int group, ListItem item)
{
    checkIndex(group);
    // Children follow their group and its earlier children, so view order stays grouped.
    int at = group + 1;
    while (at < static_cast<int>(items_.size()) && items_[at]->parent == group) ++at;
    // For a group at 2 with children at 3 and 4, the scan stops at 5 and the new child lands
    // there.
    return insertItem(at, std::move(item), group);
}

int UI_SelectionView::insertItem(int at, ListItem item, int parent)
{
    const int size = static_cast<int>(items_.size());
    // at may equal the size, which appends.
    if (at < 0 || at > size) throw EventError("view '" + nodeId() + "' cannot insert at " + std::to_string(at));
    if (parent >= 0) {
        checkIndex(parent);
        if (!items_[parent]->isGroup) throw EventError("item " + std::to_string(parent) + " is not a group");
        // The child must land right after the group or right after one of its children, so the run
        // of children stays unbroken: for group 2 with children 3 and 4, positions 3, 4 and 5
        // pass, while 6 fails because item 5 is not a child of 2.
        if (at <= parent || (at > parent + 1 && items_[at - 1]->parent != parent))
            throw EventError("item " + std::to_string(at) + " is not among the children of " + std::to_string(parent));
    } else if (at < size && items_[at]->parent >= 0 && items_[at]->parent < at) {
        // A top-level item may not land where the current item is a child of an earlier group, as
        // that would cut the group's children in two.
        throw EventError("item " + std::to_string(at) + " would split the children of a group");
    }
    // A group is always top-level, even when a parent was passed.
    item.parent = item.isGroup ? -1 : parent;
    // Only items after the new one can point at a group it moves.
    for (int i = at; i < size; ++i)
        if (items_[i]->parent >= at) ++items_[i]->parent;
    // The anchor is an item index, so it follows its item past the insertion.
    if (anchor_ >= at) ++anchor_;
    items_.insert(items_.begin() + at, std::make_unique<ListItem>(std::move(item)));
    // selected_ stays as long as items_; the new item starts unselected and existing flags stay
    // with their items.
    selected_.insert(selected_.begin() + at, false);
    layoutValid_ = false;
    itemsChanged();
    invalidate();
    return at;
}

void UI_SelectionView::removeItem(int index)
{
    checkIndex(index);
    const int size = static_cast<int>(items_.size());
    // Children directly follow their group, so looking at the next item alone tells whether the
    // group still has any.
    if (index + 1 < size && items_[index + 1]->parent == index)
        throw EventError("group " + std::to_string(index) + " of '" + nodeId() + "' still has children");
    items_.erase(items_.begin() + index);
    selected_.erase(selected_.begin() + index);
    // Only items after the removed one can refer to a later group, because a child's parent always
    // comes before it.
    for (int i = index; i < size - 1; ++i)
        if (items_[i]->parent > index) --items_[i]->parent;
    // Removing the anchor item leaves no anchor, so a following Shift-click acts as a plain click.
    if (anchor_ == index) anchor_ = -1;
    else if (anchor_ > index) --anchor_;
    layoutValid_ = false;
    itemsChanged();
    invalidate();
}

void UI_SelectionView::replaceItem(int index, ListItem item)
{
    checkIndex(index);
    // The old item's grouping fields overwrite the new one's, so a replacement cannot disturb the
    // parent indices or open state the layout relies on.
    item.parent = items_[index]->parent;
    item.isGroup = items_[index]->isGroup;
    item.open = items_[index]->open;
    *items_[index] = std::move(item);
    // Places depend only on the items' grouping, which a replacement keeps.
    itemsChanged();
    invalidate();
}

void UI_SelectionView::removeAllItems()
{
    items_.clear();
    selected_.clear();
    anchor_ = -1;
    // Scrolling resets because no row remains to scroll to.
    scroll_ = 0;
    layoutValid_ = false;
    itemsChanged();
    invalidate();
}

ListItem& UI_SelectionView::item(int index)
{
    checkIndex(index);
    // The caller may change anything through the reference, grouping included, so layout and stamp
    // are invalidated up front.
    layoutValid_ = false;
    itemsChanged();
    return *items_[index];
}

void UI_SelectionView::setGroupOpen(int group, bool open)
{
    checkIndex(group);
    // The flag only affects layout in a tree, where children of a closed group are hidden.
    items_[group]->open = open;
    layoutValid_ = false;
    itemsChanged();
    invalidate();
}

void UI_SelectionView::itemsChanged()
{
    // One counter for every view: a stamp is never reused, even by a view made in place of another.
    static uint64_t counter = 0;
    // Stamps start at 1, so a stamp of 0 means the view's items were never edited.
    itemsStamp_ = ++counter;
}

void UI_SelectionView::checkIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= items_.size())
        throw EventError("view '" + nodeId() + "' has no row " + std::to_string(index));
}

void UI_SelectionView::select(int index, bool extend)
{
    checkIndex(index);
    // Without multiple selection, extend is ignored and the call replaces the selection.
    if (!extend || !multiple_) std::fill(selected_.begin(), selected_.end(), false);
    selected_[index] = true;
    // The selected item becomes the pivot for a later Shift-click range.
    anchor_ = index;
    invalidate();
}

void UI_SelectionView::deselect(int index)
{
    checkIndex(index);
    selected_[index] = false;
    invalidate();
}

void UI_SelectionView::clearSelection()
{
    std::fill(selected_.begin(), selected_.end(), false);
    invalidate();
}

void UI_SelectionView::setSelection(const std::vector<int>& indices)
{
    // Every index is checked before any flag changes, so a bad index throws with the old selection
    // intact; duplicates set the same flag twice.
    for (int i : indices) checkIndex(i);
    std::fill(selected_.begin(), selected_.end(), false);
    for (int i : indices) selected_[i] = true;
    // The last index becomes the anchor; an empty list leaves the anchor as it was.
    if (!indices.empty()) anchor_ = indices.back();
    invalidate();
}

bool UI_SelectionView::isSelected(int index) const
{
    // Out-of-range indices read as unselected instead of throwing.
    return index >= 0 && static_cast<size_t>(index) < selected_.size() && selected_[index];
}

std::vector<int> UI_SelectionView::selection() const
{
    std::vector<int> out;
    for (size_t i = 0; i < selected_.size(); ++i)
        if (selected_[i]) out.push_back(static_cast<int>(i));
    return out;
}

const UI_SelectionView::Layout& UI_SelectionView::layout() const
{
    // The cache is reused only when nothing invalidated it and the width is the one it was built
    // for, since grid columns and tree row widths depend on width.
    if (layoutValid_ && layoutWidth_ == rect().w) return layout_;
    Layout l;
    l.rowOf.assign(items_.size(), -1);
    l.rows.reserve(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        int p = items_[i]->parent;
        // Only a tree hides children of closed groups; grids and tile lists show every item.
        // Checking the direct parent suffices because groups never have a parent.
        if (p >= 0 && kind() == NodeKind::Tree && !items_[p]->open) continue;
        l.rowOf[i] = static_cast<int>(l.rows.size());
        l.rows.push_back(static_cast<int>(i));
    }
    l.rects.reserve(l.rows.size());
    // The subclass appends one rectangle per row, in row order.
    layOut(l.rows, l.rects);
    layout_ = std::move(l);
    layoutValid_ = true;
    layoutWidth_ = rect().w;
    return layout_;
}

const std::vector<int>& UI_SelectionView::rows() const { return layout().rows; }

int UI_SelectionView::rowOfItem(int index) const
{
    auto& l = layout();
    return index < 0 || static_cast<size_t>(index) >= l.rowOf.size() ? -1 : l.rowOf[index];
}

Rect UI_SelectionView::rowRect(int row) const
{
    auto& l = layout();
    if (row < 0 || static_cast<size_t>(row) >= l.rects.size())
        throw EventError("view '" + nodeId() + "' has no row " + std::to_string(row));
    return l.rects[row];
}

std::pair<int, int> UI_SelectionView::rowsBetween(double start, double end) const
{
    // Rows run in order along the scrolling axis: lines of a grid, rows of a tree, tiles of a list.
    auto& rects = layout().rects;
    bool across = scrollsHorizontally();
    // Both searches need rectangles sorted along the scrolling axis, as every layOut makes them.
    // In a tree with rows of 19, start 10 and end 20 keep row 0 (it ends at 19) and stop before
    // row 2 (it starts at 38), giving rows 0 and 1.
    auto from = std::partition_point(rects.begin(), rects.end(),
                                     [&](const Rect& r) { return (across ? r.x + r.w : r.y + r.h) <= start; });
    auto to = std::partition_point(from, rects.end(), [&](const Rect& r) { return (across ? r.x : r.y) < end; });
    return {static_cast<int>(from - rects.begin()), static_cast<int>(to - rects.begin())};
}

int UI_SelectionView::hitTest(Point local) const
{
    // Adding the scroll offset along the scrolling axis turns a view point into layout
    // coordinates.
    Point p = local;
    (scrollsHorizontally() ? p.x : p.y) += scroll_;
    auto& l = layout();
    double along = scrollsHorizontally() ? p.x : p.y;
    // The half-open range up to the next representable double picks just the rows whose span along
    // the axis contains the point, such as every tile of one grid line.
    auto [first, last] = rowsBetween(along, std::nextafter(along, along + 1));
    if (first >= last) return -1;
    // Within one line of a grid the tiles run left to right.
    auto begin = l.rects.begin() + first, end = l.rects.begin() + last;
    // Those tiles are sorted by x, so a second binary search finds the first one ending past the
    // point; a point in the gap between tiles then fails the contains test.
    auto at = std::partition_point(begin, end, [&](const Rect& r) { return r.x + r.w <= p.x; });
    if (at == end || !at->contains(p)) return -1;
    return l.rows[at - l.rects.begin()];
}

double UI_SelectionView::viewExtent() const
{
    Point n = naturalSize();
    // Before the view has a size, the natural size stands in for the visible extent.
    if (scrollsHorizontally()) return rect().w > 0 ? rect().w : n.x;
    return rect().h > 0 ? rect().h : n.y;
}

UI_InlineTextEdit* UI_SelectionView::beginRename(int index)
{
    checkIndex(index);
    // Without a handler nothing scrolls and no editor opens.
    if (!rename_) return nullptr;
    scrollIntoView(index);
    return rename_(*this, index);
}

void UI_SelectionView::scrollIntoView(int index)
{
    checkIndex(index);
    int row = rowOfItem(index);
    // -1 means the item is a child of a closed tree group.
    if (row < 0) {
        // A hidden child row: open its group first.
        setGroupOpen(items_[index]->parent, true);
        row = rowOfItem(index);
    }
    Rect r = rowRect(row);
    double start = scrollsHorizontally() ? r.x : r.y;
    double size = scrollsHorizontally() ? r.w : r.h;
    double extent = viewExtent();
    // Scrolls the least distance that shows the whole row: with extent 90, scroll 0 and a row at
    // 95 of height 19, the row ends at 114, so scroll becomes 24.
    if (start < scroll_) scroll_ = start;
    else if (start + size > scroll_ + extent) scroll_ = start + size - extent;
    invalidate();
}

void UI_SelectionView::notifySelection()
{
    invalidate();
    // Listeners run from a copy, so one may add listeners without disturbing the loop.
    auto listeners = selectionListeners_;
    for (auto& fn : listeners) fn(*this);
}

void UI_SelectionView::onClick(Point local, int modifiers)
{
    int index = hitTest(local);
    if (index < 0) {
        // Empty space clears only when an empty selection is allowed and the click is not a Shift
        // or Command one.
        if (allowEmpty_ && !(modifiers & (kModShift | kModCommand))) {
            clearSelection();
            notifySelection();
        }
        return;
    }
    userClickItem(index, modifiers);
}

void UI_SelectionView::userClickItem(int index, int modifiers)
{
    checkIndex(index);
    // Shift selects every row in view order between anchor and clicked item and leaves the anchor
    // in place, so further Shift-clicks pivot on it.
    if (multiple_ && (modifiers & kModShift) && anchor_ >= 0) {
        int a = rowOfItem(anchor_), b = rowOfItem(index);
        // If either end is hidden, the selection stays, though the click is still reported.
        if (a >= 0 && b >= 0) {
            auto& r = rows();
            std::fill(selected_.begin(), selected_.end(), false);
            for (int row = std::min(a, b); row <= std::max(a, b); ++row) selected_[r[row]] = true;
        }
    } else if (multiple_ && (modifiers & kModCommand)) {
        bool on = !selected_[index];
        // Turning an item off is refused when it is the last selected one and an empty selection
        // is not allowed.
        if (on || allowEmpty_ || selection().size() > 1) selected_[index] = on;
        anchor_ = index;
    } else {
        select(index);
    }
    // Selection listeners hear of the change before click listeners hear of the click.
    notifySelection();
    auto listeners = clickListeners_;
    for (auto& fn : listeners) fn(*this, index, modifiers);
}

void UI_SelectionView::userSelectItems(const std::vector<int>& indices)
{
    for (int i : indices) checkIndex(i);
    // Count rules are checked after every index and before any change, so a failing call leaves
    // the selection untouched.
    if (indices.size() > 1 && !multiple_) throw EventError("view '" + nodeId() + "' selects one row at a time");
    if (indices.empty() && !allowEmpty_) throw EventError("view '" + nodeId() + "' needs a selection");
    std::fill(selected_.begin(), selected_.end(), false);
    for (int i : indices) selected_[i] = true;
    if (!indices.empty()) anchor_ = indices.back();
    notifySelection();
}

void UI_SelectionView::userDoubleClick(int index)
{
    checkIndex(index);
    // A double-click on the only selected item neither reselects nor notifies.
    if (!isSelected(index) || selection().size() != 1) {
        select(index);
        notifySelection();
    }
    auto listeners = doubleClickListeners_;
    for (auto& fn : listeners) fn(*this, index);
}

int UI_GridView::columnsPerLine() const
{
    double w = rect().w > 0 ? rect().w : naturalSize().x;
    // Each tile takes its size plus a 2-unit gap inside a 2-unit margin: at width 216 and size 16,
    // (216 - 4) / 18 gives 11 columns, and never fewer than one.
    return std::max(1, static_cast<int>((w - 4) / (itemSize() + 2)));
}

void UI_GridView::layOut(const std::vector<int>& rows, std::vector<Rect>& rects) const
{
    // Group rows start a new line, as colour groups do in a thumbnail grid.
    int line = 0, col = 0, perLine = columnsPerLine();
    double step = itemSize() + 2;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row wraps to a new line when the line is full or when it is a group.
        if (i > 0 && (++col >= perLine || items()[rows[i]].isGroup)) col = 0, ++line;
        rects.push_back({2 + col * step, 2 + line * step, itemSize(), itemSize()});
    }
}

void UI_MultiColumnTree::layOut(const std::vector<int>& rows, std::vector<Rect>& rects) const
{
    double w = rect().w > 0 ? rect().w : naturalSize().x;
    // Rows stack from the top with no gap, each as wide as the view.
    for (size_t row = 0; row < rows.size(); ++row) rects.push_back({0, double(row) * itemSize(), w, itemSize()});
}

void UI_TileList::layOut(const std::vector<int>& rows, std::vector<Rect>& rects) const
{
    // Tiles run left to right with a 2-unit gap, one unit below the top, so only x grows.
    for (size_t row = 0; row < rows.size(); ++row)
        rects.push_back({2 + double(row) * (itemSize() + 2), 1, itemSize(), itemSize()});
}

}  // namespace tk
