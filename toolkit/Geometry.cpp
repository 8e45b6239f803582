// Layout of a node tree: columns stack, rows line up, overlays share their rectangle.
// Hidden nodes take no space, so a view shown by a sheet cell pushes the others down.
#include <algorithm>

#include "toolkit/HostControls.h"

namespace tk {

namespace {

// Space between adjacent visible children along a row or column, never before the first or after
// the last.
constexpr double kGap = 4;

// Only these kinds are sized and placed from their children. Every other kind keeps its
// naturalSize.
bool holdsChildren(const UI_Node& n)
{
    switch (n.kind()) {
    case NodeKind::Container:
    case NodeKind::SubView:
    case NodeKind::ScrollView:
    case NodeKind::Panel:
    case NodeKind::Dialog: return true;
    default: return false;
    }
}

// Inset applied on every side of the content.
double padding(const UI_Node& n)
{
    switch (n.kind()) {
    case NodeKind::Panel:
    case NodeKind::Dialog: return 6;
    case NodeKind::SubView: return 2;
    default: return 0;
    }
}

// Controls that fill the width of a column; the others keep their natural width.
bool stretches(const UI_Node& n)
{
    switch (n.kind()) {
    case NodeKind::Container:
    case NodeKind::SubView:
    case NodeKind::ScrollView:
    case NodeKind::ColorEditor:
    case NodeKind::TextEdit:
    case NodeKind::FindField:
    case NodeKind::Grid:
    case NodeKind::Tree:
    case NodeKind::TileList:
    case NodeKind::ProgressBar: return true;
    default: return false;
    }
}

// Lists and grids without a fixed height take the height a column has left over.
bool flexible(const UI_Node& n)
{
    if (n.fixedHeight() > 0) return false;
    return n.kind() == NodeKind::Grid || n.kind() == NodeKind::Tree ||
           (n.kind() == NodeKind::Container && n.flow() == Flow::Overlay);
}

// Returns the size a node asks for. A hidden node with a parent takes no space, but a parentless
// root is measured even when hidden. Containers sum their children along the flow and take the
// maximum across it, then add gaps and padding. For example, a subview column with visible
// children 50x20 and 30x10 gives 50 x (30 + 4), plus 2 padding on each side: 54x38.
Point measure(const UI_Node& n)
{
    if (!n.isVisible() && n.parent()) return {0, 0};
    Point size = n.naturalSize();
    if (holdsChildren(n)) {
        double pad = padding(n), w = 0, h = 0;
        int count = 0;
        for (auto& c : n.children()) {
            if (!c->isVisible()) continue;
            Point s = measure(*c);
            if (n.flow() == Flow::Row) w += s.x, h = std::max(h, s.y);
            else if (n.flow() == Flow::Column) h += s.y, w = std::max(w, s.x);
            else w = std::max(w, s.x), h = std::max(h, s.y);
            ++count;
        }
        // Overlays stack children on one rectangle, so they get no gaps.
        double gaps = n.flow() == Flow::Overlay || count == 0 ? 0 : kGap * (count - 1);
        if (n.flow() == Flow::Row) w += gaps;
        else if (n.flow() == Flow::Column) h += gaps;
        size = {w + 2 * pad, h + 2 * pad};
    }
    // A fixed size overrides the measured one even when the children need more room.
    if (n.fixedWidth() > 0) size.x = n.fixedWidth();
    if (n.fixedHeight() > 0) size.y = n.fixedHeight();
    return size;
}

// Sets the node's rect and then positions its children relative to it. Hidden children are not
// measured, and children are placed recursively.
void place(UI_Node& n, Rect r)
{
    n.setRect(r);
    if (!holdsChildren(n)) return;
    double pad = padding(n);
    double x = pad, y = pad, innerW = std::max(0.0, r.w - 2 * pad), innerH = std::max(0.0, r.h - 2 * pad);
    // Scroll views shift the content origin back by the scroll position, so scrolling down 30
    // places the first child at y = pad - 30.
    if (auto scroll = dynamic_cast<const UI_ScrollView*>(&n))
        x -= scroll->scrollPosition().x, y -= scroll->scrollPosition().y;
    double spare = 0;
    UI_Node* flex = nullptr;
    int spacers = 0;
    if (n.flow() != Flow::Overlay) {
        const bool column = n.flow() == Flow::Column;
        double used = 0;
        int count = 0;
        for (auto& c : n.children()) {
            if (!c->isVisible()) continue;
            Point s = measure(*c);
            used += column ? s.y : s.x, ++count;
            if (dynamic_cast<const UI_Spacer*>(c.get())) ++spacers;
            else if (column && !flex && flexible(*c)) flex = c.get();
        }
        // The room left along the flow after sizes and gaps. Without spacers it can be negative,
        // which then shrinks the flexible child.
        spare = (column ? innerH : innerW) - used - (count > 1 ? kGap * (count - 1) : 0);
        if (spacers) {
            spare = std::max(0.0, spare);
            flex = nullptr;  // spacers take the spare room, not the lists
        } else if (!column) {
            spare = 0;
        }
    }
    // Cross-axis alignment. For example, room 100 and size 40 give 30 for Center, 60 for End and 0
    // otherwise.
    auto offset = [](UI_Node::Align a, double room, double size) {
        double free = std::max(0.0, room - size);
        return a == UI_Node::Align::Center ? free / 2 : a == UI_Node::Align::End ? free : 0;
    };
    for (auto& c : n.children()) {
        if (!c->isVisible()) {
            // Hidden children get an empty rect at the current cursor and do not advance it.
            c->setRect({x, y, 0, 0});
            continue;
        }
        Point s = measure(*c);
        // The first flexible child absorbs the spare room but never drops below 20. For example,
        // s.y 40 with spare -50 gives 20, not -10.
        if (c.get() == flex) s.y = std::max(20.0, s.y + spare);
        if (spacers && dynamic_cast<const UI_Spacer*>(c.get()))
            (n.flow() == Flow::Column ? s.y : s.x) += spare / spacers;
        switch (n.flow()) {
        case Flow::Column: {
            // Stretching kinds fill the inner width unless they have a fixed width. Others keep
            // their natural width, capped at the inner width.
            double w = (stretches(*c) && c->fixedWidth() <= 0) ? innerW : std::min(s.x, innerW);
            place(*c, {x + offset(c->align(), innerW, w), y, w, s.y});
            y += s.y + kGap;
            break;
        }
        case Flow::Row: {
            // In rows, the width is not capped, so children may run past the inner width.
            double h = (stretches(*c) && c->fixedHeight() <= 0) ? innerH : s.y;
            place(*c, {x, y + offset(c->align(), innerH, h), s.x, h});
            x += s.x + kGap;
            break;
        }
        case Flow::Overlay: place(*c, {x, y, innerW, innerH}); break;
        }
    }
}

}  // namespace

// Keeps the current position and size unless a dimension is unset or fixed, in which case the
// measured size is used, then places the whole subtree.
void UI_Node::relayout()
{
    Point s = measure(*this);
    Rect r = rect_;
    if (r.w <= 0 || fixedW_ > 0) r.w = s.x;
    if (r.h <= 0 || fixedH_ > 0) r.h = s.y;
    place(*this, r);
    invalidate();
}

}  // namespace tk
