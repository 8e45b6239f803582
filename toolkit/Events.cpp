/*
 * Simulates user actions on a node tree and reports misuse as EventError. Nodes are found by
 * identifier below a root and must be shown and effectively enabled before they take clicks,
 * typing, keys or values. Drags run the source's drag source function and walk a path of nodes
 * through their drop targets in enter, over, leave and drop phases. Every drag ends through
 * DragEnd, which resets the cursor and tells the source the outcome.
 */
#include "toolkit/Events.h"

#include "toolkit/Controls.h"
#include "toolkit/SelectionView.h"

namespace tk::events {

namespace {

// Combines the lookup with the two checks a real user faces; the error names which check failed.
UI_Node& usable(UI_Node& root, std::string_view id)
{
    UI_Node& n = find(root, id);
    if (!n.isShown()) throw EventError("node '" + std::string(id) + "' is hidden");
    if (!n.isEffectivelyEnabled()) throw EventError("node '" + std::string(id) + "' is disabled");
    return n;
}

template <class T>
T& as(UI_Node& n, const char* what)
{
    auto p = dynamic_cast<T*>(&n);
    if (!p) throw EventError("node '" + n.nodeId() + "' (" + kindName(n.kind()) + ") is not " + what);
    return *p;
}

}  // namespace

UI_Node& find(UI_Node& root, std::string_view id)
{
    if (id.empty()) throw EventError("no node identifier given");
    auto n = root.find(id);
    if (!n) throw EventError("no node '" + std::string(id) + "' in '" + root.nodeId() + "'");
    return *n;
}

void click(UI_Node& root, std::string_view id, int modifiers)
{
    UI_Node& n = usable(root, id);
    // Clicks the centre in the node's own coordinates: a rect 100 wide and 20 high is clicked at
    // 50, 10.
    n.onClick({n.rect().w / 2, n.rect().h / 2}, modifiers);
}

void clickAt(UI_Node& node, Point local, int modifiers)
{
    if (!node.isShown() || !node.isEffectivelyEnabled())
        throw EventError("node '" + node.nodeId() + "' cannot be clicked");
    node.onClick(local, modifiers);
}

void typeText(UI_Node& root, std::string_view id, std::string_view text) { usable(root, id).onType(text); }

void typeOver(UI_Node& root, std::string_view id, int start, int length, std::string_view text)
{
    auto& edit = as<UI_TextEdit>(usable(root, id), "a text edit");
    // Negative values are refused here; setSelectionRange then clamps the range to the text.
    if (start < 0 || length < 0) throw EventError("a selection has a start and a length of 0 or more");
    edit.setSelectionRange(start, length);
    edit.typeOverSelection(text);
}

void hover(UI_Node& root, std::string_view id)
{
    // A hidden node cannot be under the pointer; a disabled one still shows its tip.
    UI_Node& n = find(root, id);
    if (!n.isShown()) throw EventError("node '" + std::string(id) + "' is hidden");
    n.userHover(true);
}

void focus(UI_Node& root, std::string_view id) { usable(root, id).userFocus(true); }

namespace {
Rect shownRow(UI_SelectionView& view, int item)
{
    // Out-of-range items map to -1 without asking the view. A negative row from rowOfItem means
    // the item is not shown, so both cases throw.
    int row = item < 0 || static_cast<size_t>(item) >= view.items().size() ? -1 : view.rowOfItem(item);
    if (row < 0) throw EventError("row " + std::to_string(item) + " of '" + view.nodeId() + "' is not shown");
    return view.rowRect(row);
}
}  // namespace

void clickRow(UI_Node& root, std::string_view id, int item, int modifiers)
{
    auto& view = as<UI_SelectionView>(usable(root, id), "a grid, tree or tile list");
    Rect r = shownRow(view, item);
    clickRowAt(root, id, item, {r.w / 2, r.h / 2}, modifiers);
}

void clickRowAt(UI_Node& root, std::string_view id, int item, Point inRow, int modifiers)
{
    auto& view = as<UI_SelectionView>(usable(root, id), "a grid, tree or tile list");
    Rect r = shownRow(view, item);
    if (inRow.x < 0 || inRow.y < 0 || inRow.x >= r.w || inRow.y >= r.h)
        throw EventError("the point is outside row " + std::to_string(item));
    view.scrollIntoView(item);
    double scroll = view.scrollOffset();
    Point at{r.x + inRow.x, r.y + inRow.y};
    (view.scrollsHorizontally() ? at.x : at.y) -= scroll;
    view.onClick(at, modifiers);
}

void pressKey(UI_Node& root, std::string_view id, std::string_view key) { usable(root, id).onKey(key); }

void setValue(UI_Node& root, std::string_view id, const Value& value)
{
    as<UI_ControlView>(usable(root, id), "a value control").userSetValue(value);
}

void choosePopupItem(UI_Node& root, std::string_view id, int index)
{
    as<UI_Popup>(usable(root, id), "a popup").chooseIndex(index);
}

void chooseButtonMenuItem(UI_Node& root, std::string_view id, int item)
{
    auto& b = as<UI_Button>(usable(root, id), "a button");
    if (!b.popupMenu()) throw EventError("button '" + std::string(id) + "' has no menu");
    // The button is pressed at its corner with no modifiers, and its menu is read again before the
    // item is checked and chosen.
    b.onClick({0, 0}, 0);  // the press opens the menu
    auto menu = b.popupMenu();
    auto entry = menu->findItem(item);
    if (!entry) throw EventError("menu of '" + std::string(id) + "' has no item " + std::to_string(item));
    if (!entry->enabled) throw EventError("menu item " + std::to_string(item) + " is disabled");
    if (menu->chosen) menu->chosen(item);
}

void chooseFlyoutItem(UI_PanelRoot& root, int item)
{
    // The root itself is not checked for being shown or enabled.
    if (!root.flyoutMenu()) throw EventError("'" + root.nodeId() + "' has no flyout menu");
    root.flyoutMenu()->choose(item);
}

void selectRows(UI_Node& root, std::string_view id, const std::vector<int>& rows)
{
    as<UI_SelectionView>(usable(root, id), "a selection view").userSelectItems(rows);
}

void doubleClick(UI_Node& root, std::string_view id, int row)
{
    UI_Node& n = usable(root, id);
    // Selection views handle the row themselves. Other nodes take only a negative row and run a
    // DoubleClickAction held in their user data, doing nothing when there is none.
    if (auto* view = dynamic_cast<UI_SelectionView*>(&n)) return view->userDoubleClick(row);
    if (row >= 0) throw EventError("node '" + n.nodeId() + "' (" + kindName(n.kind()) + ") has no rows");
    if (auto* action = std::any_cast<DoubleClickAction>(&n.userData()); action && action->run) action->run();
}

Point pointOf(UI_Node& node, int row)
{
    // A negative row means the node's centre, in its own coordinates.
    if (row < 0) return {node.rect().w / 2, node.rect().h / 2};
    auto& view = as<UI_SelectionView>(node, "a selection view");
    int r = view.rowOfItem(row);
    if (r < 0) throw EventError("row " + std::to_string(row) + " of '" + node.nodeId() + "' is not shown");
    return view.rowRect(r).center();
}

namespace {

// The node itself or its nearest ancestor whose drop target takes one of the offered types.
UI_Node* dropTargetFor(UI_Node& n, const DragData& data)
{
    // Walks up from the node, skipping targets without a handler; the first target that accepts
    // any offered type wins.
    for (UI_Node* p = &n; p; p = p->parent()) {
        auto t = p->dropTarget();
        if (!t || !t->handler) continue;
        for (auto& type : t->acceptedTypes)
            if (data.has(type)) return p;
    }
    return nullptr;
}

Point toNode(UI_Node& from, Point p, UI_Node& to)
{
    Rect a = from.globalRect(), b = to.globalRect();
    // Shifts by the difference of global origins: with from at 10, 20 and to at 4, 5, the point 3,
    // 3 becomes 9, 18.
    return {p.x + a.x - b.x, p.y + a.y - b.y};
}

}  // namespace

namespace {

UI_SelectionView* renamingView(UI_Node& n)
{
    // Hidden subtrees are skipped; the search is depth-first, and the first view with a rename
    // handler is used.
    if (!n.isShown()) return nullptr;
    if (auto* v = dynamic_cast<UI_SelectionView*>(&n); v && v->hasRenameHandler()) return v;
    for (auto& child : n.children())
        if (auto* v = renamingView(*child)) return v;
    return nullptr;
}

}  // namespace

RenameResult renameRow(UI_Node& root, int row, std::string_view text, bool commit)
{
    auto* view = renamingView(root);
    if (!view) throw EventError("'" + root.nodeId() + "' shows no rows that can be renamed");
    if (row < 0 || size_t(row) >= view->items().size())
        throw EventError("row " + std::to_string(row) + " of '" + view->nodeId() + "' does not exist");
    auto* editor = view->beginRename(row);
    if (!editor) throw EventError("row " + std::to_string(row) + " of '" + view->nodeId() + "' cannot be renamed");
    // Holds the editor in a NodePtr for the rest of the call.
    NodePtr keep(editor);
    editor->onType(text);
    RenameResult result;
    // The error is read after typing but before Return or Escape ends the edit; the text is read
    // after that key.
    result.error = editor->hasError();
    result.reason = editor->error();
    editor->onKey(commit ? "Return" : "Escape");
    result.text = toText(editor->value());
    return result;
}

namespace {

void startDrag(UI_Node& source, Point from, int modifiers, DragData& data)
{
    if (!source.isShown() || !source.isEffectivelyEnabled())
        throw EventError("drag source '" + source.nodeId() + "' cannot be used");
    if (!source.dragSource()) throw EventError("node '" + source.nodeId() + "' is not a drag source");
    // A source that returns true but adds nothing is treated the same as one that refuses.
    if (!source.dragSource()(from, modifiers, data) || data.empty())
        throw EventError("nothing to drag from '" + source.nodeId() + "'");
}

// Puts the cursor back and tells the source how the drag ended, however it ends.
struct DragEnd {
    DragData& data;
    DragResult& result;
    // Declared after result, end is destroyed first and sees the final outcome. On an exception,
    // the source hears whatever result held at that point.
    ~DragEnd()
    {
        SetCursor("arrow");
        data.finish(result.dropped, result.effect);
    }
};

}  // namespace

DragResult dragOut(UI_Node& source, Point from, int modifiers, const std::function<DropAnswer(const DragData&)>& drop)
{
    DragData data;
    startDrag(source, from, modifiers, data);
    DragResult result;
    DragEnd end{data, result};
    SetCursor("grab");
    result.cursors.push_back(CurrentCursor());
    auto answer = drop(data);
    // An empty answer cursor falls back to copy or no-drop. The effect is none when the drop is
    // refused and copy when it is accepted with -1, so accepting with 4 reports a move.
    SetCursor(!answer.cursor.empty() ? answer.cursor : answer.accept ? "copy" : "no-drop");
    result.cursors.push_back(CurrentCursor());
    result.dropped = answer.accept;
    result.effect = !answer.accept ? kDropEffectNone : answer.effect >= 0 ? answer.effect : kDropEffectCopy;
    return result;
}

DragResult dragAndDrop(UI_Node& source, Point from, UI_Node& target, Point to, int modifiers,
                       const std::vector<UI_Node*>& via)
{
    DragData data;
    startDrag(source, from, modifiers, data);

    DragResult result;
    DragEnd end{data, result};
    auto setCursor = [&](const std::string& name) {
        SetCursor(name);
        result.cursors.push_back(CurrentCursor());
    };
    setCursor("grab");

    std::vector<std::pair<UI_Node*, Point>> path;
    // Intermediate nodes are crossed at their centres and null entries are skipped; the target
    // comes last, at the given point.
    for (auto n : via)
        if (n) path.emplace_back(n, Point{n->rect().w / 2, n->rect().h / 2});
    path.emplace_back(&target, to);

    for (size_t i = 0; i < path.size(); ++i) {
        auto [node, point] = path[i];
        bool last = i + 1 == path.size();
        // A hidden node, or one with no accepting target, records a no-drop cursor and gets no
        // events.
        UI_Node* t = node->isShown() ? dropTargetFor(*node, data) : nullptr;
        if (!t) {
            setCursor("no-drop");
            continue;
        }
        auto& handler = t->dropTarget()->handler;
        DropEvent ev{DropPhase::Enter, toNode(*node, point, *t), &data, modifiers};
        // Each step sends enter and then over; only the over answer sets the cursor and decides
        // the drop.
        auto answer = handler(ev);
        ev.phase = DropPhase::Over;
        answer = handler(ev);
        setCursor(!answer.cursor.empty() ? answer.cursor : answer.accept ? "copy" : "no-drop");
        // Only the last step can drop, and only onto an enabled target; every other target visited
        // gets leave.
        if (last && answer.accept && t->isEffectivelyEnabled()) {
            ev.phase = DropPhase::Drop;
            auto dropped = handler(ev);
            result.dropped = true;
            int effect = dropped.effect >= 0 ? dropped.effect : answer.effect;
            // dropped is true once the drop phase runs. Its effect falls back to the over answer's
            // effect, then to copy, and a refusing drop handler makes it none.
            result.effect = !dropped.accept ? kDropEffectNone : effect >= 0 ? effect : kDropEffectCopy;
        } else {
            ev.phase = DropPhase::Leave;
            handler(ev);
        }
    }
    // For example, with one via node lacking a target and an accepting target naming no cursor,
    // cursors read grab, no-drop, copy.
    return result;
}

}  // namespace tk::events
