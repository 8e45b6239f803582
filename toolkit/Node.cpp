/*
 * Keeps the node tree: children are owned through NodePtr while parent links are raw pointers that
 * the tree keeps consistent on add, remove and destruction. Visibility and enabled state are
 * inherited by walking up the parent chain, and hover and focus are each held by at most one node
 * per tree. Programmatic value changes are stored directly, while user changes go through
 * acceptUserValue and then notify listeners.
 */
#include "toolkit/Node.h"

#include <algorithm>

namespace tk {

// Used in error messages. A value outside the enumerators yields "?".
const char* kindName(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Container: return "container";
    case NodeKind::SubView: return "subview";
    case NodeKind::Panel: return "panel";
    case NodeKind::Dialog: return "dialog";
    case NodeKind::StaticText: return "text";
    case NodeKind::Image: return "image";
    case NodeKind::Button: return "button";
    case NodeKind::PictureButton: return "picturebutton";
    case NodeKind::CheckBox: return "checkbox";
    case NodeKind::Radio: return "radio";
    case NodeKind::Popup: return "popup";
    case NodeKind::TextEdit: return "edit";
    case NodeKind::FindField: return "findfield";
    case NodeKind::InlineEdit: return "inlineedit";
    case NodeKind::NumberEdit: return "number";
    case NodeKind::Swatch: return "swatch";
    case NodeKind::ButtonBar: return "buttonbar";
    case NodeKind::ProgressBar: return "progressbar";
    case NodeKind::Grid: return "grid";
    case NodeKind::Tree: return "tree";
    case NodeKind::TileList: return "tilelist";
    case NodeKind::ScrollView: return "scrollview";
    case NodeKind::StrokeFill: return "strokefill";
    case NodeKind::ColorEditor: return "coloreditor";
    }
    return "?";
}

UI_Node::UI_Node(NodeKind kind) : kind_(kind) {}

UI_Node::~UI_Node()
{
    // Children may outlive this node when held elsewhere, so their parent links are cleared rather
    // than left dangling.
    for (auto& c : children_) c->parent_ = nullptr;
}

Rect UI_Node::globalRect() const
{
    Rect r = rect_;
    // Rects are relative to the parent, so the ancestors' origins are summed. For example, a child
    // at (5, 5) inside a parent at (10, 20) under a root at (0, 0) comes out at (15, 25).
    for (auto p = parent_; p; p = p->parent_) r.x += p->rect_.x, r.y += p->rect_.y;
    return r;
}

void UI_Node::addChild(NodePtr child)
{
    if (!child || child.get() == this) throw std::invalid_argument("cannot add this node as a child");
    // Walks this node's own ancestors to refuse a cycle, which would loop forever in root(),
    // find() and the layout.
    for (auto p = parent_; p; p = p->parent_)
        if (p == child.get()) throw std::invalid_argument("cannot add an ancestor as a child");
    // Reparents by detaching from the old parent first. The local child pointer keeps the node
    // alive while the old parent drops its reference.
    if (child->parent_) child->parent_->removeChild(child.get());
    child->parent_ = this;
    children_.push_back(std::move(child));
    invalidate();
}

void UI_Node::removeChild(UI_Node* child)
{
    auto it = std::find_if(children_.begin(), children_.end(), [&](const NodePtr& c) { return c.get() == child; });
    // A node that is not a child of this one is ignored.
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
    invalidate();
}

void UI_Node::removeAllChildren()
{
    for (auto& c : children_) c->parent_ = nullptr;
    children_.clear();
    invalidate();
}

UI_Node* UI_Node::root()
{
    UI_Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

// Pre-order depth-first search: this node is tested before its children, and with duplicate ids
// the first match found wins.
UI_Node* UI_Node::find(std::string_view id)
{
    if (id_ == id) return this;
    for (auto& c : children_)
        if (auto f = c->find(id)) return f;
    return nullptr;
}

void UI_Node::setVisible(bool v)
{
    if (visible_ != v) visible_ = v, invalidate();
}

// Unlike the node's own flag, any hidden ancestor hides it.
bool UI_Node::isShown() const
{
    for (auto n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void UI_Node::setEnabled(bool e)
{
    if (enabled_ != e) enabled_ = e, invalidate();
}

bool UI_Node::isEffectivelyEnabled() const
{
    for (auto n = this; n; n = n->parent_)
        if (!n->enabled_) return false;
    return true;
}

void UI_Node::onClick(Point, int) {}

namespace {
UI_Node* findFlagged(UI_Node& n, bool (UI_Node::*flag)() const)
{
    if ((n.*flag)()) return &n;
    for (auto& c : n.children())
        if (auto f = findFlagged(*c, flag)) return f;
    return nullptr;
}
}  // namespace

void UI_Node::userHover(bool inside)
{
    if (hovered_ == inside) return;
    // Keeps a single hovered node per tree: the previous one hears its leave before this one hears
    // its enter.
    if (inside)
        if (auto other = findFlagged(*root(), &UI_Node::isHovered)) other->userHover(false);
    hovered_ = inside;
    // Iterates over a copy, so a listener may register further listeners without invalidating the
    // loop.
    auto listeners = hoverListeners_;
    for (auto& fn : listeners) fn(*this, inside);
}

void UI_Node::userFocus(bool focused)
{
    if (focused_ == focused) return;
    if (focused)
        if (auto other = findFlagged(*root(), &UI_Node::hasFocus)) other->userFocus(false);
    focused_ = focused;
    // The subclass hook runs before the listeners, so they see any state it changes.
    focusChanged(focused);
    auto listeners = focusListeners_;
    for (auto& fn : listeners) fn(*this, focused);
}

void UI_Node::focusChanged(bool) {}

void UI_Node::onType(std::string_view)
{
    // Nodes that do not override onType refuse text. The message names the id and kind.
    throw EventError("node '" + id_ + "' (" + kindName(kind_) + ") does not take text");
}

void UI_Node::onKey(std::string_view key)
{
    // Unhandled keys bubble up through the parents and are dropped at the root.
    if (parent_) return parent_->onKey(key);
}

Point UI_Node::naturalSize() const { return {0, 0}; }

void UI_ControlView::setValue(Value v)
{
    // Programmatic path: no acceptUserValue check and no listeners. Setting a value also clears
    // the mixed state.
    value_ = std::move(v);
    mixed_ = false;
    invalidate();
}

void UI_ControlView::setMixed(bool mixed)
{
    if (mixed_ != mixed) mixed_ = mixed, invalidate();
}

void UI_ControlView::userSetValue(Value v)
{
    // If acceptUserValue throws, value, mixed state and listeners are all left untouched.
    value_ = acceptUserValue(std::move(v));
    mixed_ = false;
    invalidate();
    // Copy: a listener may register further listeners.
    auto listeners = listeners_;
    for (auto& fn : listeners) fn(*this);
}

}  // namespace tk
