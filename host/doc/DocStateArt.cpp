// DocState's art: objects and their trees, layers, graphic styles, pattern
// brushes, the selection and painting it.
#include "doc/ArtGeometry.h"
#include "doc/DocStateEdits.h"
#include "doc/Rules.h"
#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMPaintStyleSuite.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace lumarch::doc {

// Takes the number through take() (a given id is kept, 0 gets a new one) and pushes the object
// last among its parent's children, or last among the roots, which puts it on top. Undo pops that
// last entry, so it relies on undo running newest first, when the object is still last.
Id DocState::addArt(Art art)
{
    assert(art.children.empty() && !checkPathStyle(art.style));
    // The parent must be a group, or an object for which hasParts holds and which takes a group as
    // its first or second child. The size check caps such an object at the two groups
    // addPluginGroup gives it.
    assert(!art.parent || (art_.count(art.parent) && (art_.at(art.parent).type == kGroupArt ||
                                                      (hasParts(art_.at(art.parent)) && art.type == kGroupArt &&
                                                       art_.at(art.parent).children.size() < 2))));
    assert(!art.id || !art_.count(art.id));
    art.id = take(art.id);
    // Adding art that already carries the selected flag counts as a selection change, so the
    // selection's summary is worked out again.
    uint8_t changes = (art.attrs & kLMArtIsSelected) ? kSelectionChange : kOtherChange;
    change(
        changes,
        [art](DocState& s) {
            (art.parent ? s.art_.at(art.parent).children : s.roots_).push_back(art.id);
            s.art_.emplace(art.id, art);
        },
        [id = art.id, parent = art.parent](DocState& s) {
            (parent ? s.art_.at(parent).children : s.roots_).pop_back();
            s.art_.erase(id);
        });
    return art.id;
}

// Every record of the subtree is copied before anything goes, so undo can put back records whose
// children lists are still filled in. The root's index in its parent's list (or in the roots) is
// kept so undo restores it at the same place.
void DocState::removeArt(Id root)
{
    std::vector<Art> gone;
    uint8_t changes = kOtherChange;
    for (Id id : subtree(root)) {
        gone.push_back(art_.at(id));
        if (gone.back().attrs & kLMArtIsSelected) changes |= kSelectionChange;
    }
    // subtree lists parents first, so the first copy is the root.
    Id parent = gone.front().parent;
    size_t pos = positionOf(parent ? art_.at(parent).children : roots_, root);
    change(
        changes,
        [parent, pos, ids = subtree(root)](DocState& s) {
            eraseAt(parent ? s.art_.at(parent).children : s.roots_, pos);
            for (Id id : ids) s.art_.erase(id);
        },
        [parent, pos, gone](DocState& s) {
            for (auto& a : gone) s.art_.emplace(a.id, a);
            insertAt(parent ? s.art_.at(parent).children : s.roots_, pos, gone.front().id);
        });
}

// The first part added becomes children[0], the edit art, and the second children[1], the result
// art. addRepeat reads them in that order.
Id DocState::addPluginGroup(Id parent, const std::string& pluginClass)
{
    assert(!pluginClass.empty());
    Art group;
    group.type = kPluginGroupArt;
    group.pluginClass = pluginClass;
    group.parent = parent;
    Id id = addArt(group);
    Art part;
    part.type = kGroupArt;
    part.parent = id;
    addArt(part);
    addArt(part);
    return id;
}

// The repeat starts as a copy of the edit group's record, so its opacity and dictionary match. It
// is then made a childless, unselected repeat of that group, placed on top of the result group.
Id DocState::addRepeat(Id pluginGroup, const double matrix[6])
{
    const Art& group = art_.at(pluginGroup);
    assert(hasParts(group) && !checkMatrix(matrix));
    Art repeat = art_.at(group.children[0]);
    repeat.id = 0;
    repeat.type = kRepeatArt;
    repeat.children.clear();
    repeat.parent = group.children[1];
    repeat.source = group.children[0];
    repeat.attrs &= ~kLMArtIsSelected;
    // -0 and 0 are one place: keep the one that reads as 0.
    for (int i = 0; i < 6; ++i) repeat.matrix[i] = matrix[i] + 0.0;
    return addArt(std::move(repeat));
}

void DocState::setRepeatMatrix(Id repeat, const double matrix[6])
{
    // Wrapping the six numbers in a struct lets each half capture its matrix by value.
    struct Matrix {
        double m[6];
    } after{}, before{};
    // Same -0 to 0 step as addRepeat, so a matrix set here compares equal to one made there.
    for (int i = 0; i < 6; ++i) after.m[i] = matrix[i] + 0.0;
    std::copy(art_.at(repeat).matrix, art_.at(repeat).matrix + 6, before.m);
    auto put = [repeat](DocState& s, const Matrix& v) { std::copy(v.m, v.m + 6, s.art_.at(repeat).matrix); };
    change(
        kOtherChange, [put, after](DocState& s) { put(s, after); }, [put, before](DocState& s) { put(s, before); });
}

void DocState::setOpacity(Id art, double opacity)
{
    assert(opacity >= 0 && opacity <= 1);
    double before = art_.at(art).opacity;
    // An unchanged opacity leaves no journal entry.
    if (before == opacity) return;
    change(
        kOtherChange, [art, opacity](DocState& s) { s.art_.at(art).opacity = opacity; },
        [art, before](DocState& s) { s.art_.at(art).opacity = before; });
}

// The matrix has no b or c terms, so a mapped box stays axis-aligned and paths only need their
// bounds moved. Groups keep their record, since what they show comes from their children. Every
// path and repeat change is journalled on its own.
void DocState::transformArt(Id root, const double m[6])
{
    assert(m[1] == 0 && m[2] == 0);
    const std::vector<Id> ids = subtree(root);
    for (Id id : ids) {
        const Art& a = art_.at(id);
        if (a.type == kRepeatArt) {
            // A repeat whose source moves along keeps its place beside it; else it moves alone.
            double r[6];
            if (std::find(ids.begin(), ids.end(), a.source) != ids.end()) conjugateMatrix(m, a.matrix, r);
            else composeMatrix(m, a.matrix, r);
            setRepeatMatrix(id, r);
            continue;
        }
        if (a.type != kPathArt) continue;
        double b[4];
        mapBounds(m, a.bounds, b);
        setShape(id, a.shape, b);
    }
}

Id DocState::copyArt(Id root, Id newParent) { return copyMapped(root, newParent, nullptr); }

// subtree lists parents first, so each parent is copied before its children and renumber already
// holds the parent's new number. The first object made is the copy of root, which is returned.
Id DocState::copyMapped(Id root, Id newParent, const double* m)
{
    std::vector<Id> ids = subtree(root);
    std::unordered_map<Id, Id> renumber;
    Id top = 0;
    for (Id id : ids) {
        Art a = art_.at(id);
        Id old = a.id;
        a.id = 0;
        a.children.clear();
        a.parent = old == root ? newParent : renumber.at(a.parent);
        a.attrs &= ~kLMArtIsSelected;
        // Bounds are mapped from the original record, not the copy being filled.
        if (m && a.type == kPathArt) mapBounds(m, art_.at(old).bounds, a.bounds);
        // What a repeat whose source stays behind shows, copied into the group it becomes.
        Id shown = 0;
        double through[6];
        if (a.type == kRepeatArt) {
            // The source has already been copied, so the copy points at the source's copy and
            // keeps its place beside it.
            if (auto it = renumber.find(a.source); it != renumber.end()) {
                a.source = it->second;
                if (m) conjugateMatrix(m, art_.at(old).matrix, a.matrix);
            } else {
                shown = a.source;
                if (m) composeMatrix(m, a.matrix, through);
                else std::copy(a.matrix, a.matrix + 6, through);
                // It becomes a plain group with the identity matrix, and the repeat's matrix
                // (after m) is carried by the copies of what it showed instead.
                a.type = kGroupArt;
                a.source = 0;
                std::copy(kIdentityMatrix, kIdentityMatrix + 6, a.matrix);
            }
        }
        Id made = addArt(std::move(a));
        renumber[old] = made;
        if (!top) top = made;
        if (shown) {
            // When the matrix is a translation by 0, the children are copied where they are rather
            // than mapped through it.
            const bool inPlace = isTranslation(through) && through[4] == 0 && through[5] == 0;
            // Taken by value before the recursive copies add art to the document.
            const std::vector<Id> inside = art_.at(shown).children;
            for (Id c : inside) copyMapped(c, made, inPlace ? nullptr : through);
        }
    }
    return top;
}

// Both outlines are kept whole in structs so each half of the journal entry puts back shape and
// bounds together.
void DocState::setShape(Id art, int32_t shape, const double bounds[4])
{
    const Art& a = art_.at(art);
    assert(a.type == kPathArt && !checkBounds(bounds));
    struct Outline {
        int32_t shape;
        double bounds[4];
    } after{shape, {bounds[0], bounds[1], bounds[2], bounds[3]}}, before{a.shape, {}};
    std::copy(a.bounds, a.bounds + 4, before.bounds);
    auto put = [art](DocState& s, const Outline& v) {
        Art& x = s.art_.at(art);
        x.shape = v.shape;
        std::copy(v.bounds, v.bounds + 4, x.bounds);
    };
    change(
        kOtherChange, [put, after](DocState& s) { put(s, after); }, [put, before](DocState& s) { put(s, before); });
}

// Only the bits in mask change. Example: before 0b0101, mask 0b0011, attrs 0b0010 gives (0b0101 &
// ~0b0011) | 0b0010 = 0b0110. Unchanged attributes leave no entry, and only a flip of the selected
// bit counts as a selection change.
void DocState::setAttrs(Id art, int32_t mask, int32_t attrs)
{
    int32_t before = art_.at(art).attrs;
    int32_t after = (before & ~mask) | (attrs & mask);
    if (after == before) return;
    uint8_t changes = ((before ^ after) & kLMArtIsSelected) ? kSelectionChange : kOtherChange;
    change(
        changes, [art, after](DocState& s) { s.art_.at(art).attrs = after; },
        [art, before](DocState& s) { s.art_.at(art).attrs = before; });
}

void DocState::setPathStyle(Id art, const PathStyle& style)
{
    assert(!checkPathStyle(style));
    const PathStyle& current = art_.at(art).style;
    if (current == style) return;
    // The old style is copied here, because `current` refers into the record the change
    // overwrites.
    PathStyle before = current;
    change(
        kArtPaintChange, [art, style](DocState& s) { s.art_.at(art).style = style; },
        [art, before](DocState& s) { s.art_.at(art).style = before; });
}

// The list is sorted once so each membership test is a binary search. Every object in each layer's
// tree except the layer group is set, and setAttrs journals only those whose flag flips. Ids
// outside the layers are ignored.
void DocState::selectOnly(const std::vector<Id>& ids)
{
    std::vector<Id> wanted = ids;
    std::sort(wanted.begin(), wanted.end());
    for (auto& l : layers_)
        for (Id id : subtree(l.group))
            if (id != l.group)
                setAttrs(id, kLMArtIsSelected,
                         std::binary_search(wanted.begin(), wanted.end(), id) ? kLMArtIsSelected : 0);
}

// Layer groups themselves are never selected or deselected here.
void DocState::selectAll(bool select)
{
    for (auto& l : layers_)
        for (Id id : subtree(l.group))
            if (id != l.group) setAttrs(id, kLMArtIsSelected, select ? kLMArtIsSelected : 0);
}

// The layer's group must be a root group that no other layer already uses.
Id DocState::addLayer(Layer layer)
{
    assert(!checkName(layer.name));
    assert(isRoot(layer.group) && art_.at(layer.group).type == kGroupArt && !inLayer(layer.group));
    layer.id = take(layer.id);
    append(kOtherChange, &DocState::layers_, layer);
    return layer.id;
}

void DocState::addStyle(GraphicStyle style) { append(kOtherChange, &DocState::styles_, std::move(style)); }

void DocState::addBrush(PatternBrush brush)
{
    // A brush must name an existing pattern, so removePattern can find and drop the brushes that
    // use it.
    assert(find<Pattern>(brush.pattern));
    append(kOtherChange, &DocState::brushes_, brush);
}

// Unlike the other edits, it changes the selected paths in place and then journals them once
// through record(). Paths that already show the paint on this side are left out. The style for new
// art is set too, so later art and the empty-selection case show the same paint.
void DocState::applyPaint(int32_t side, const Paint& paint)
{
    assert(!checkSide(side));
    bool on = paint.kind != kLMNoneColor;
    auto painted = [side, paint, on](PathStyle style) {
        (side == kLMFillSide ? style.fill : style.stroke) = paint;
        (side == kLMFillSide ? style.fillPaint : style.strokePaint) = on;
        return style;
    };
    // What one path's side showed before; only that side changes, so only it is kept.
    struct Before {
        Id id;
        bool on;
        Paint paint;
    };
    auto sideOf = [side](PathStyle& style) -> std::pair<Paint&, bool&> {
        if (side == kLMFillSide) return {style.fill, style.fillPaint};
        return {style.stroke, style.strokePaint};
    };
    // Checked before anything changes: the record below moves the change counters, and the summary
    // can be patched afterwards only if it was right before.
    const bool summaryWasCurrent = summaryCurrent();
    // One pass over the selection, and one journal entry keeping what each changed path showed.
    const auto& paths = selectedPaths();
    // Shared so both halves use one list; its size is passed as the memory they hold beyond
    // themselves.
    auto before = std::make_shared<std::vector<Before>>();
    before->reserve(paths.size());
    for (Id id : paths) {
        auto [shown, shownOn] = sideOf(art_.at(id).style);
        if (shown == paint && shownOn == on) continue;
        before->push_back({id, shownOn, shown});
        // Writes through the references into the path's own style.
        shown = paint, shownOn = on;
    }
    if (!before->empty())
        record(
            kArtPaintChange,
            [before, sideOf, paint, on](DocState& s) {
                for (auto& b : *before) {
                    auto [shown, shownOn] = sideOf(s.art_.at(b.id).style);
                    shown = paint, shownOn = on;
                }
            },
            [before, sideOf](DocState& s) {
                for (auto& b : *before) {
                    auto [shown, shownOn] = sideOf(s.art_.at(b.id).style);
                    shown = b.paint, shownOn = b.on;
                }
            },
            before->capacity() * sizeof(Before));
    setNewArtStyle(painted(newArt_));
    // The selection is as it was, and it (or the style for new art) now shows `paint` on this side.
    if (summaryWasCurrent) {
        // The selection is unchanged, so only this side of the summary is patched. It is no longer
        // mixed and shows the none paint when the side is unpainted. stampSummary then marks it
        // valid at the new counters instead of walking all the art again.
        selection_.sides[side] = {on ? paint : Paint{}, false};
        stampSummary();
    }
}

void DocState::applyStrokeWeight(double weight)
{
    auto weighted = [weight](PathStyle style) {
        style.strokeWeight = weight;
        return style;
    };
    assert(!checkPathStyle(weighted(newArt_)));
    // Copied, because selectedPaths refers into the summary that each setPathStyle below makes
    // stale.
    const std::vector<Id> paths = selectedPaths();
    for (Id id : paths) setPathStyle(id, weighted(art_.at(id).style));
    setNewArtStyle(weighted(newArt_));
}

// For each painted side, the first pair whose `from` matches wins and the scan stops. Example:
// with {A→B, B→C}, a fill of A becomes B, not C. Unpainted sides keep their paint, and
// setPathStyle skips paths that end up unchanged.
void DocState::recolorSelection(const std::vector<std::pair<Paint, Paint>>& map)
{
    auto mapped = [&map](Paint& paint) {
        for (auto& [from, to] : map)
            if (paint == from) {
                paint = to;
                return;
            }
    };
    const std::vector<Id> paths = selectedPaths();  // each change renews the selection's summary
    for (Id id : paths) {
        PathStyle style = art_.at(id).style;
        if (style.fillPaint) mapped(style.fill);
        if (style.strokePaint) mapped(style.stroke);
        setPathStyle(id, style);
    }
}

// Walks every art object, including pattern tiles; only painted sides are compared, and unchanged
// styles leave no entry.
void DocState::replacePaint(const Paint& from, const Paint& to)
{
    for (Id id : allArt()) {
        PathStyle style = art_.at(id).style;
        if (style.fillPaint && style.fill == from) style.fill = to;
        if (style.strokePaint && style.stroke == from) style.stroke = to;
        setPathStyle(id, style);
    }
}

}  // namespace lumarch::doc
