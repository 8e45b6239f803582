/*
 * Draws a node tree as an SVG picture through a Drawbot. renderSvg puts the theme's palette into
 * the thread-local `look` for one call and lays the tree out if the root has no size. It then
 * draws a title strip for titled panel roots and hands the tree to drawNode. drawNode recurses
 * depth-first: it turns each parent-relative rect into picture coordinates, draws either the
 * node's drawer or a picture chosen by its kind, then draws its children on top. Selection views
 * go through drawSelectionView, which draws only the scrolled-into-view rows, using swatchTile and
 * tile for the swatches.
 */
#include <algorithm>
#include <utility>

#include "toolkit/Dialog.h"
#include "toolkit/Drawbot.h"
#include "toolkit/HostControls.h"
#include "toolkit/Render.h"
#include "toolkit/SelectionView.h"
#include "toolkit/Skin.h"
#include "toolkit/WebContent.h"
#include "toolkit/resources/ResourceLibrary.h"

namespace tk {

namespace {

// The colours of one interface theme.
struct Palette {
    // The palettes below are filled by position, so this field order decides which brace entry
    // each colour takes.
    Color text, frame, field, face, panel, select;
    Color edge;  // of panels, dialogs and the title strip
    Color subView, subViewFrame, titleStrip, rowSelected, rowLine, buttonOn, glass;
};

// Entries follow the field order text, frame, field, face, panel, select, edge, subView,
// subViewFrame, titleStrip, rowSelected, rowLine, buttonOn, glass, each with four components.
const Palette kLightLook{{0.12, 0.12, 0.12, 1}, {0.6, 0.6, 0.6, 1},    {1, 1, 1, 1},          {0.9, 0.9, 0.9, 1},
                         {0.96, 0.96, 0.96, 1}, {0.2, 0.45, 0.9, 1},   {0.45, 0.45, 0.45, 1}, {0.93, 0.93, 0.93, 1},
                         {0.8, 0.8, 0.8, 1},    {0.82, 0.82, 0.82, 1}, {0.8, 0.87, 1, 1},     {0.9, 0.9, 0.9, 1},
                         {0.78, 0.78, 0.78, 1}, {0.45, 0.45, 0.45, 1}};
// Same field order as the light palette.
const Palette kDarkLook{{0.9, 0.9, 0.9, 1},    {0.42, 0.42, 0.42, 1}, {0.16, 0.16, 0.16, 1}, {0.27, 0.27, 0.27, 1},
                        {0.2, 0.2, 0.2, 1},    {0.35, 0.6, 1, 1},     {0.08, 0.08, 0.08, 1}, {0.23, 0.23, 0.23, 1},
                        {0.33, 0.33, 0.33, 1}, {0.13, 0.13, 0.13, 1}, {0.2, 0.3, 0.5, 1},    {0.26, 0.26, 0.26, 1},
                        {0.4, 0.4, 0.4, 1},    {0.7, 0.7, 0.7, 1}};

// The look of the picture being drawn; renderSvg sets it for the length of one drawing.
thread_local const Palette* look = &kLightLook;

// Adds the parent's absolute origin and keeps the size. For example, {5, 10, 40, 20} under origin
// {100, 50} becomes {105, 60, 40, 20}.
Rect offset(Rect r, Point o) { return {r.x + o.x, r.y + o.y, r.w, r.h}; }

// Draws in the current palette's text colour. The stored text passes through displayText and has
// its mnemonic marker stripped first, so callers pass it unchanged.
void label(Drawbot& d, const std::string& text, Point at, std::string_view anchor = "start", double size = 11)
{
    d.setBrush(Brush{look->text});
    d.setFont(Font{size, false});
    d.drawText(stripMnemonic(displayText(text)), at, anchor);
}

// Sets both pen and brush, and later drawing calls inherit them until they are set again. The
// stroke is always 1 wide.
void box(Drawbot& d, const Rect& r, Color fill, Color stroke, double radius = 0)
{
    d.setPen(Pen{stroke, 1});
    d.setBrush(Brush{fill});
    d.drawRect(r, radius);
}

// The rectangle grows by 1.5 on each side, and the 2-wide pen is centred on it, so the ring covers
// from 0.5 to 2.5 outside the tile's edge. The brush is cleared so the tile shows through.
void selectionRing(Drawbot& d, const Rect& r, const Skin& skin)
{
    d.setPen(Pen{skin.accent, 2});
    d.setBrush(std::nullopt);
    d.drawRect({r.x - 1.5, r.y - 1.5, r.w + 3, r.h + 3});
}

// A tile's second edge, one pixel inside its outline, when the skin has one.
void innerOutline(Drawbot& d, const Rect& r, const Skin& skin)
{
    // Tiles 2 or less wide or high are skipped, since the inset rectangle would have no size.
    if (!skin.innerStroke || r.w <= 2 || r.h <= 2) return;
    d.setBrush(std::nullopt);
    d.setPen(Pen{*skin.innerStroke, 1});
    d.drawRect({r.x + 1, r.y + 1, r.w - 2, r.h - 2});
}

void tile(Drawbot& d, const Rect& r, const std::optional<Color>& color, const std::string& image, bool selected,
          const Skin& skin)
{
    // A colour wins over an image; with neither, the None swatch is drawn.
    if (color) {
        box(d, r, *color, skin.stroke);
        innerOutline(d, r, skin);
    } else if (!image.empty()) {
        // Image tiles get neither stroke nor inner outline.
        d.drawImage(image, r);
    } else {
        // The None swatch: white with a red diagonal.
        box(d, r, {1, 1, 1, 1}, skin.stroke);
        d.setPen(Pen{{0.9, 0.1, 0.1, 1}, 1.5});
        d.drawLine({r.x + r.w, r.y}, {r.x, r.y + r.h});
        innerOutline(d, r, skin);
    }
    if (selected) selectionRing(d, r, skin);
}

// A swatch row's tile: its own picture, a gradient or a colour, then the corner mark.
void swatchTile(Drawbot& d, const Rect& r, const ListItem& item, bool selected, const Skin& skin)
{
    // The drawer is clipped to the tile so its art cannot spill out. The outline comes after it so
    // that it stays on top.
    if (item.drawer) {
        d.beginClip(r);
        item.drawer(d, r);
        d.endClip();
        d.setPen(Pen{skin.stroke, 1});
        d.setBrush(std::nullopt);
        d.drawRect(r);
        innerOutline(d, r, skin);
    } else if (!item.gradient.empty()) {
        d.setPen(Pen{skin.stroke, 1});
        d.drawGradientRect(r, item.gradient);
        innerOutline(d, r, skin);
    } else {
        // Passes false for selected, so that the ring is drawn once below, over the corner mark.
        tile(d, r, item.color, item.image, false, skin);
    }
    if (item.mark != ListItem::Mark::None) {
        // Global colours carry a white corner; spot colours a white corner with a dot.
        double m = std::max(4.0, r.w * 0.4);
        // The corner triangle's legs are m = max(4, 0.4 × width): a 20-wide tile gets 8, while a
        // 6-wide tile gets 4 rather than 2.4.
        Path corner;
        corner.moveTo({r.x + r.w, r.y + r.h - m})
            .lineTo({r.x + r.w, r.y + r.h})
            .lineTo({r.x + r.w - m, r.y + r.h})
            .close();
        d.setPen(Pen{skin.stroke, 0.5});
        d.setBrush(Brush{{1, 1, 1, 1}});
        d.drawPath(corner);
        if (item.mark == ListItem::Mark::Spot) {
            d.setPen(std::nullopt);
            d.setBrush(Brush{{0, 0, 0, 1}});
            // The dot is 0.3·m across, centred 0.35·m in from the bottom-right corner; for m = 8
            // that is a 2.4 dot centred 2.8 in.
            double dot = m * 0.3;
            d.drawEllipse({r.x + r.w - m * 0.35 - dot / 2, r.y + r.h - m * 0.35 - dot / 2, dot, dot});
        }
    }
    if (selected) selectionRing(d, r, skin);
}

void drawSelectionView(Drawbot& d, const UI_SelectionView& v, const Rect& r)
{
    // A view with no skin name uses the fixed swatch skin.
    const Skin& skin = GetSkin(v.skin().empty() ? "Palettor/V5LMSwatchSkin" : v.skin());
    box(d, r, look->field, look->frame);
    // The clip cuts partly scrolled rows at the view's edges.
    d.beginClip(r);
    // Horizontal views scroll along x and the rest along y. The span passed to rowsBetween is the
    // view's width or its height to match.
    bool horizontal = v.scrollsHorizontally();
    auto& rows = v.rows();
    // Only the rows inside the visible rectangle are drawn.
    double start = v.scrollOffset();
    // The loop treats rowsBetween's result as a half-open range [first, last) of row numbers.
    auto [first, last] = v.rowsBetween(start, start + (horizontal ? r.w : r.h));
    for (int row = first; row < last; ++row) {
        // rows holds item indices. rowRect takes the row number, while items() and isSelected take
        // the item index.
        int index = rows[row];
        auto& item = v.items()[index];
        Rect rr = v.rowRect(row);
        // The row rectangle is relative to the view and ignores scrolling; the offset is
        // subtracted on the scrolling axis only. For example, a row at y 40 with offset 30, in a
        // view at y 100, lands at 110.
        rr = {r.x + rr.x - (horizontal ? v.scrollOffset() : 0), r.y + rr.y - (horizontal ? 0 : v.scrollOffset()), rr.w,
              rr.h};
        if (v.kind() == NodeKind::Tree) {
            if (v.isSelected(index)) box(d, rr, look->rowSelected, look->rowSelected);
            // Rows with a parent indent to 14 and top-level rows to 2. The swatch is 4 shorter
            // than the row, leaving 2 above and below.
            double indent = item.parent >= 0 ? 14 : 2;
            double s = rr.h - 4;
            if (item.isGroup) {
                d.setPen(std::nullopt);
                d.setBrush(Brush{look->text});
                Path tri;
                // Open groups get a downward triangle, closed ones a rightward one.
                if (item.open)
                    tri.moveTo({rr.x + 3, rr.y + 6})
                        .lineTo({rr.x + 11, rr.y + 6})
                        .lineTo({rr.x + 7, rr.y + 12})
                        .close();
                else
                    tri.moveTo({rr.x + 5, rr.y + 4})
                        .lineTo({rr.x + 11, rr.y + 9})
                        .lineTo({rr.x + 5, rr.y + 14})
                        .close();
                d.drawPath(tri);
                d.drawImage(item.image.empty() ? "SP_ColorGroups_Md_N" : item.image, {rr.x + 14, rr.y + 2, s, s});
            } else {
                swatchTile(d, {rr.x + indent, rr.y + 2, s, s}, item, false, skin);
            }
            // The label starts 16 past the swatch's right edge.
            label(d, item.text, {rr.x + indent + s + 16, rr.y + rr.h / 2 + 4});
            // Extra columns hold icon names, right-aligned in their widths.
            double x = rr.x + rr.w;
            auto& widths = v.columnWidths();
            for (size_t c = item.columns.size(); c-- > 0;) {
                // widths[0] goes with the main column, so extra column c uses widths[c + 1], or 20
                // when there is none; columns are placed leftward from the right edge. With the
                // right edge at 300 and widths {200, 30}, column 0 spans 270 to 300 and its
                // 12-wide icon starts at 279.
                double cw = c + 1 < widths.size() ? widths[c + 1] : 20;
                x -= cw;
                if (!item.columns[c].empty())
                    d.drawImage(item.columns[c], {x + (cw - 12) / 2, rr.y + (rr.h - 12) / 2, 12, 12});
            }
            d.setPen(Pen{look->rowLine, 1});
            d.drawLine({rr.x, rr.y + rr.h}, {rr.x + rr.w, rr.y + rr.h});
        } else if (item.isGroup && v.kind() == NodeKind::Grid) {
            // In grids a group fills its whole cell with its icon.
            d.drawImage(item.image.empty() ? "SP_ColorGroups_Md_N" : item.image, rr);
            if (v.isSelected(index)) selectionRing(d, rr, skin);
        } else {
            // All other items, groups in tile lists included, are drawn as swatch tiles with their
            // own selection ring.
            swatchTile(d, rr, item, v.isSelected(index), skin);
        }
    }
    d.endClip();
}

void drawNode(Drawbot& d, const UI_Node& n, Point origin)
{
    // A hidden node skips its whole subtree, since children are drawn only further down.
    if (!n.isVisible()) return;
    Rect r = offset(n.rect(), origin);
    bool faded = !n.isEnabled();
    // endFade comes after the children, so a disabled node fades everything inside it, whatever
    // the children's own flags.
    if (faded) d.beginFade(0.4);
    const Skin& skin = GetSkin(n.skin());
    // A drawer replaces the kind's picture, but children are still drawn over it.
    if (n.drawer()) {
        n.drawer()(d, r);
    } else if (auto web = dynamic_cast<const UI_WebContent*>(&n)) {
        // The page itself is the web front end's to draw; a picture names it.
        box(d, r, look->field, look->frame);
        label(d, web->page, {r.x + 4, r.y + 14});
    } else {
        switch (n.kind()) {
        case NodeKind::Panel:
        case NodeKind::Dialog: box(d, r, look->panel, look->edge); break;
        case NodeKind::SubView: box(d, r, look->subView, look->subViewFrame); break;
        case NodeKind::StaticText: label(d, n.text(), {r.x + 2, r.y + r.h / 2 + 4}); break;
        case NodeKind::Image: d.drawImage(n.image(), r); break;
        case NodeKind::Button:
        case NodeKind::PictureButton: {
            auto& b = static_cast<const UI_Button&>(n);
            // A button whose action is "ok" is outlined in the selection colour.
            bool isDefault = b.action() == "ok";
            box(d, r, n.kind() == NodeKind::Button ? look->face : look->panel, isDefault ? look->select : look->frame,
                3);
            if (!n.image().empty()) {
                // An image is drawn as a centred square 4 smaller than the shorter side. A 60 by
                // 22 button gets an 18 square, 21 in from the left and 2 down.
                double s = std::min(r.w, r.h) - 4;
                d.drawImage(n.image(), {r.x + (r.w - s) / 2, r.y + (r.h - s) / 2, s, s});
            } else {
                label(d, n.text(), {r.x + r.w / 2, r.y + r.h / 2 + 4}, "middle");
            }
            // A small triangle in the bottom-right corner shows that a popup menu is attached.
            if (b.popupMenu()) {
                d.setPen(std::nullopt);
                d.setBrush(Brush{look->text});
                Path tri;
                tri.moveTo({r.x + r.w - 6, r.y + r.h - 5})
                    .lineTo({r.x + r.w - 2, r.y + r.h - 5})
                    .lineTo({r.x + r.w - 4, r.y + r.h - 2})
                    .close();
                d.drawPath(tri);
            }
            break;
        }
        case NodeKind::CheckBox: {
            auto& c = static_cast<const UI_CheckBox&>(n);
            Rect b{r.x + 1, r.y + (r.h - 12) / 2, 12, 12};
            box(d, b, look->field, look->frame, 2);
            d.setPen(Pen{look->text, 1.6});
            // The mixed state wins over the value and draws a dash instead of the tick.
            if (c.isMixed()) d.drawLine({b.x + 3, b.y + 6}, {b.x + 9, b.y + 6});
            else if (truthy(c.value())) {
                d.setBrush(std::nullopt);
                Path tick;
                tick.moveTo({b.x + 2.5, b.y + 6}).lineTo({b.x + 5, b.y + 9}).lineTo({b.x + 10, b.y + 3});
                d.drawPath(tick);
            }
            label(d, n.text(), {r.x + 18, r.y + r.h / 2 + 4});
            break;
        }
        case NodeKind::Radio: {
            auto& c = static_cast<const UI_RadioButton&>(n);
            Rect b{r.x + 1, r.y + (r.h - 12) / 2, 12, 12};
            d.setPen(Pen{look->frame, 1});
            d.setBrush(Brush{look->field});
            d.drawEllipse(b);
            // A mixed radio shows no dot even when on.
            if (c.isOn() && !c.isMixed()) {
                d.setPen(std::nullopt);
                d.setBrush(Brush{look->text});
                d.drawEllipse({b.x + 3.5, b.y + 3.5, 5, 5});
            }
            label(d, n.text(), {r.x + 18, r.y + r.h / 2 + 4});
            break;
        }
        case NodeKind::Popup: {
            auto& p = static_cast<const UI_Popup&>(n);
            box(d, r, look->face, look->frame, 3);
            int i = p.currentIndex();
            // A currentIndex below 0 leaves the label empty.
            label(d, i >= 0 ? p.items()[i].text : std::string(), {r.x + 6, r.y + r.h / 2 + 4});
            d.setPen(std::nullopt);
            d.setBrush(Brush{look->text});
            Path tri;
            tri.moveTo({r.x + r.w - 13, r.y + r.h / 2 - 2})
                .lineTo({r.x + r.w - 5, r.y + r.h / 2 - 2})
                .lineTo({r.x + r.w - 9, r.y + r.h / 2 + 3})
                .close();
            d.drawPath(tri);
            break;
        }
        case NodeKind::ButtonBar: {
            auto& p = static_cast<const UI_ButtonBar&>(n);
            // count is at least 1, so an empty bar never divides by zero, and the loop then draws
            // no cells. Cells share the width equally: 90 wide with 3 items gives 30 each.
            size_t count = std::max<size_t>(1, p.items().size());
            double w = r.w / static_cast<double>(count);
            for (size_t i = 0; i < p.items().size(); ++i) {
                Rect cell{r.x + w * static_cast<double>(i), r.y, w, r.h};
                bool on = static_cast<int>(i) == p.currentIndex();
                box(d, cell, on ? look->buttonOn : look->face, look->frame, 2);
                if (!p.items()[i].image.empty())
                    d.drawImage(p.items()[i].image, {cell.x + (cell.w - 14) / 2, cell.y + (cell.h - 14) / 2, 14, 14});
                else label(d, p.items()[i].text, {cell.x + cell.w / 2, cell.y + cell.h / 2 + 4}, "middle", 9);
            }
            break;
        }
        case NodeKind::TextEdit:
        case NodeKind::FindField:
        case NodeKind::InlineEdit:
        case NodeKind::NumberEdit: {
            // A find field gets a corner radius of half its height, which rounds its ends, and a
            // magnifier that moves the text 14 further right.
            box(d, r, look->field, look->frame, n.kind() == NodeKind::FindField ? r.h / 2 : 0);
            double x = r.x + 5;
            if (n.kind() == NodeKind::FindField) {
                d.setPen(Pen{look->glass, 1.3});
                d.setBrush(std::nullopt);
                d.drawEllipse({r.x + 6, r.y + r.h / 2 - 5, 8, 8});
                d.drawLine({r.x + 13, r.y + r.h / 2 + 2}, {r.x + 16, r.y + r.h / 2 + 5});
                x += 14;
            }
            // Number edits show their formatted text; other edits show their value converted to
            // text.
            std::string shown = n.kind() == NodeKind::NumberEdit
                                    ? static_cast<const UI_NumberEdit&>(n).formatted()
                                    : toText(static_cast<const UI_ControlView&>(n).value());
            label(d, shown, {x, r.y + r.h / 2 + 4});
            break;
        }
        case NodeKind::Swatch: {
            auto& s = static_cast<const UI_Swatch&>(n);
            // Swatches always use the fixed swatch skin, never the node's own.
            tile(d, r, s.color, n.image(), false, GetSkin("Palettor/V5LMSwatchSkin"));
            break;
        }
        case NodeKind::ProgressBar: {
            auto& p = static_cast<const UI_ProgressBar&>(n);
            box(d, r, skin.fill, skin.fill, r.h / 2);
            // The fraction is clamped, so a value of 1.5 fills the whole bar and a negative value
            // fills none of it.
            double f = std::clamp(toNumber(p.value()), 0.0, 1.0);
            if (f > 0) box(d, {r.x, r.y, r.w * f, r.h}, skin.accent, skin.accent, r.h / 2);
            break;
        }
        case NodeKind::Grid:
        case NodeKind::Tree:
        case NodeKind::TileList: drawSelectionView(d, static_cast<const UI_SelectionView&>(n), r); break;
        case NodeKind::StrokeFill: {
            auto& sf = static_cast<const UI_StrokeFillSelector&>(n);
            // Both squares are 0.62 of the shorter side, placed at the top-left and bottom-right
            // so they overlap. The stroke square gets a panel-coloured centre 0.4 of its size.
            double s = std::min(r.w, r.h) * 0.62;
            Rect fillBox{r.x, r.y, s, s}, strokeBox{r.x + r.w - s, r.y + r.h - s, s, s};
            auto drawFill = [&] {
                tile(d, fillBox, sf.fill, std::string(), false, GetSkin("Palettor/V5LMSwatchSkin"));
            };
            auto drawStroke = [&] {
                tile(d, strokeBox, sf.stroke, std::string(), false, GetSkin("Palettor/V5LMSwatchSkin"));
                box(d, {strokeBox.x + s * 0.3, strokeBox.y + s * 0.3, s * 0.4, s * 0.4}, look->panel, look->frame);
            };
            // The active one is drawn on top.
            if (sf.strokeActive()) drawFill(), drawStroke();
            else drawStroke(), drawFill();
            break;
        }
        case NodeKind::ColorEditor: {
            auto& ce = static_cast<const UI_ColorEditor&>(n);
            auto parts = ce.components();
            // A 24-unit preview square, then one bar per component, 14 apart and at least 10 wide.
            box(d, {r.x, r.y + 2, 24, 24}, ce.preview(), look->frame);
            for (size_t i = 0; i < parts.size(); ++i) {
                auto [lo, hi] = UI_ColorEditor::range(ce.mode(), i);
                Rect bar{r.x + 30, r.y + 4 + 14.0 * static_cast<double>(i), std::max(10.0, r.w - 34), 8};
                box(d, bar, look->field, look->frame, 4);
                // The fill is the component's fraction of its range, clamped to 0..1. For a range
                // of 0 to 255, a component of 128 fills about half the bar.
                double f = (parts[i] - lo) / (hi - lo);
                box(d, {bar.x, bar.y, bar.w * std::clamp(f, 0.0, 1.0), bar.h}, look->select, look->select, 4);
            }
            break;
        }
        case NodeKind::ScrollView: box(d, r, look->field, look->frame); break;
        // Containers draw nothing of their own, only their children.
        case NodeKind::Container: break;
        }
    }
    // Children's rects are relative to this node, so its absolute top-left becomes their origin.
    Point inner{r.x, r.y};
    // Only scroll views clip their children to their own rectangle.
    bool clip = n.kind() == NodeKind::ScrollView;
    if (clip) d.beginClip(r);
    for (auto& c : n.children()) drawNode(d, *c, inner);
    if (clip) d.endClip();
    if (faded) d.endFade();
}

}  // namespace

std::string renderSvg(UI_Node& root, const ResourceLibrary* images, Theme theme)
{
    // The guard's destructor puts the previous palette back when the function returns or throws,
    // so later drawing on the same thread is not left in this theme.
    struct Looking {
        const Palette* before;
        ~Looking() { look = before; }
    } looking{std::exchange(look, theme == Theme::Dark ? &kDarkLook : &kLightLook)};
    // The tree is laid out only when the root has no size; otherwise the rects are drawn as they
    // stand.
    if (root.rect().w <= 0 || root.rect().h <= 0) root.relayout();
    // With no library, every image name resolves to an empty path.
    Drawbot d([images](std::string_view name) { return images ? images->imagePath(name) : std::string(); });
    // The origin cancels the root's own position, so the root lands at 0,0 in the picture.
    Point origin{-root.rect().x, -root.rect().y};
    double titleBar = 0;
    // Only panel roots with a title get the 18-unit strip, and the whole tree is then drawn that
    // much lower.
    if (auto panel = dynamic_cast<const UI_PanelRoot*>(&root); panel && !panel->text().empty()) {
        // A window title strip, so the picture reads as a panel or dialog.
        titleBar = 18;
        box(d, {0, 0, root.rect().w, titleBar}, look->titleStrip, look->edge);
        d.setBrush(Brush{look->text});
        d.setFont(Font{11, true});
        double textAt = 6;
        if (!panel->image().empty()) {
            // The panel's icon, as the host shows it beside the title.
            d.drawImage(panel->image(), {3, 2, 14, 14});
            // The icon pushes the title from 6 to 21.
            textAt = 21;
        }
        d.drawText(displayText(panel->text()), {textAt, 13});
        // Three short lines at the right end of the strip stand for the flyout menu.
        if (panel->flyoutMenu()) {
            d.setPen(Pen{look->text, 1.2});
            for (double y : {6.0, 9.0, 12.0}) d.drawLine({root.rect().w - 14, y}, {root.rect().w - 5, y});
        }
    }
    drawNode(d, root, {origin.x, origin.y + titleBar});
    // The height adds the strip, so the bottom of the tree is not cut off.
    return d.document(root.rect().w, root.rect().h + titleBar);
}

}  // namespace tk
