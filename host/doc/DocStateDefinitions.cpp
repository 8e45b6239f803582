// DocState's definitions: custom colours, gradients and patterns, and what
// removing one does to the art, stops, styles and swatches that use it.
#include "doc/DocStateEdits.h"
#include "doc/DocumentServices.h"
#include "doc/Rules.h"
#include "lmsdk/LMColorConversionSuite.h"

#include <string>

namespace lumarch::doc {
namespace {

// The process colour a custom colour stands for (untinted).
Paint processEquivalent(const CustomColor& c)
{
    // A four-colour definition copies all four values. A three-colour one copies three. Any other
    // model is converted from Lab to RGB, and a nonzero result from convertColor leaves all three
    // components 0.
    Paint p;
    if (c.model == kLMCustomFourColor) {
        p.kind = kLMFourColor;
        std::copy(std::begin(c.values), std::end(c.values), p.v);
        return p;
    }
    p.kind = kLMThreeColor;
    if (c.model == kLMCustomThreeColor) std::copy(c.values, c.values + 3, p.v);
    else if (convertColor(kLMSpaceLab, c.values, kLMSpaceRGB, p.v) != 0) std::fill(p.v, p.v + 3, 0.0);
    return p;
}

// Strictly less, so stable_sort keeps stops with equal ramps in their order, and upper_bound
// places a new stop after those with an equal ramp.
bool byRamp(const GradientStop& a, const GradientStop& b) { return a.ramp < b.ramp; }

}  // namespace

Id DocState::addCustom(CustomColor color)
{
    assert(!checkCustomDefinition(color.model, color.flags, color.values) && !checkName(color.name));
    assert(!byName<CustomColor>(color.name));
    // Names stay unique within custom colours, which the byName assertion above requires.
    color.id = take(color.id);
    append(kSwatchListChange, &DocState::customs_, color);
    return color.id;
}

void DocState::setCustomDefinition(Id color, int32_t model, int32_t flags, const double values[4])
{
    assert(!checkCustomDefinition(model, flags, values));
    CustomColor* c = edit<CustomColor>(color);
    assert(c);
    CustomColor after = *c;
    after.model = model;
    after.flags = flags;
    std::copy(values, values + 4, after.values);
    // Setting the same definition leaves no journal entry and keeps the list log.
    if (after == *c) return;
    CustomColor before = *c;
    change(
        kSwatchListChange, [after](DocState& s) { *s.edit<CustomColor>(after.id) = after; },
        [before](DocState& s) { *s.edit<CustomColor>(before.id) = before; });
    // Rows of its swatches draw from the definition.
    listLog_.reset();
}

void DocState::setCustomLocked(Id color, bool locked)
{
    CustomColor* c = edit<CustomColor>(color);
    assert(c);
    if (c->locked == locked) return;
    // Undo can set !locked because this only runs when the flag actually changes.
    change(
        kSwatchListChange, [color, locked](DocState& s) { s.edit<CustomColor>(color)->locked = locked; },
        [color, locked](DocState& s) { s.edit<CustomColor>(color)->locked = !locked; });
}

// Every paint that refers to definition `id` of `kind` takes `with`: art sides, gradient stops,
// graphic styles and the style for new art. Each part is journalled through its own edit, so one
// undo step puts all of them back.
void DocState::replaceUses(int32_t kind, Id id, const Paint& with)
{
    auto uses = [&](const Paint& p) { return p.kind == kind && p.ref == id; };
    auto fixed = [&](PathStyle style) {
        // Replacing with the none paint turns the side off; otherwise the painted flag stays as it
        // was, so an unpainted side is never turned on.
        if (uses(style.fill)) style.fill = with, style.fillPaint = style.fillPaint && with.kind != kLMNoneColor;
        if (uses(style.stroke)) style.stroke = with, style.strokePaint = style.strokePaint && with.kind != kLMNoneColor;
        return style;
    };
    for (Id a : allArt())
        if (auto style = fixed(art_.at(a).style); !(style == art_.at(a).style)) setPathStyle(a, style);
    for (auto& g : gradients_) {
        for (size_t n = 0; n < g.stops.size(); ++n) {
            if (!uses(g.stops[n].color)) continue;
            GradientStop stop = g.stops[n];
            stop.color = with;
            // The ramp is unchanged, so setStop keeps the stop at index n and the loop's index
            // stays right.
            setStop(g.id, n, stop);
        }
    }
    for (size_t n = 0; n < styles_.size(); ++n) {
        GraphicStyle after = styles_[n];
        if (uses(after.fill)) after.fill = with;
        if (uses(after.stroke)) after.stroke = with;
        if (after == styles_[n]) continue;
        GraphicStyle before = styles_[n];
        change(
            kOtherChange, [n, after](DocState& s) { s.styles_[n] = after; },
            [n, before](DocState& s) { s.styles_[n] = before; });
    }
    setNewArtStyle(fixed(newArt_));
}

// The ids are gathered first, since removeSwatch changes the group lists that firstSwatch walks.
// They are then removed last first.
void DocState::removeUsingSwatches(int32_t kind, Id id)
{
    std::vector<Id> doomed;
    firstSwatch([&](const Swatch& w) {
        if (w.color.kind == kind && w.color.ref == id) doomed.push_back(w.id);
        return false;
    });
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) removeSwatch(*it);
}

// A registration colour cannot be removed. Uses take the process equivalent first and swatches go
// next, so nothing still refers to the colour when its entry is erased.
void DocState::removeCustom(Id color)
{
    const CustomColor* c = find<CustomColor>(color);
    assert(c && !(c->flags & kLMCustomRegistrationColor));
    replaceUses(kLMCustomColor, color, processEquivalent(*c));
    removeUsingSwatches(kLMCustomColor, color);
    size_t at = indexOf(customs_, color);
    eraseEntry(kSwatchListChange, &DocState::customs_, at, customs_[at]);
}

Id DocState::addGradient(Gradient gradient)
{
    assert(!checkName(gradient.name) && !checkGradientType(gradient.type) && gradient.stops.size() >= 2);
    assert(!byName<Gradient>(gradient.name));
    std::stable_sort(gradient.stops.begin(), gradient.stops.end(), byRamp);
    gradient.id = take(gradient.id);
    append(kSwatchListChange, &DocState::gradients_, gradient);
    return gradient.id;
}

void DocState::setGradientType(Id gradient, int32_t type)
{
    assert(!checkGradientType(type));
    Gradient* g = edit<Gradient>(gradient);
    if (g->type == type) return;
    int32_t before = g->type;
    change(
        kSwatchListChange, [gradient, type](DocState& s) { s.edit<Gradient>(gradient)->type = type; },
        [gradient, before](DocState& s) { s.edit<Gradient>(gradient)->type = before; });
}

// When the new ramp still lies between its neighbours, the stop stays at n; otherwise it is taken
// out and put back after the stops with an equal or lower ramp. Example: ramps 0, 50, 100 with n =
// 1 set to 120 gives 0, 100, then an insert at 2. The position is returned even when nothing
// changed.
size_t DocState::setStop(Id gradient, size_t n, const GradientStop& stop)
{
    assert(!checkStop(stop));
    const Gradient* g = find<Gradient>(gradient);
    assert(g && n < g->stops.size());
    std::vector<GradientStop> after = g->stops;
    size_t at = n;
    bool fits = (n == 0 || after[n - 1].ramp <= stop.ramp) && (n + 1 == after.size() || stop.ramp <= after[n + 1].ramp);
    if (fits) {
        after[n] = stop;
    } else {
        eraseAt(after, n);
        auto it = std::upper_bound(after.begin(), after.end(), stop, byRamp);
        at = size_t(it - after.begin());
        insertAt(after, at, stop);
    }
    if (after == g->stops) return at;
    std::vector<GradientStop> before = g->stops;
    change(
        kSwatchListChange, [gradient, after](DocState& s) { s.edit<Gradient>(gradient)->stops = after; },
        [gradient, before](DocState& s) { s.edit<Gradient>(gradient)->stops = before; });
    listLog_.reset();
    return at;
}

size_t DocState::insertStop(Id gradient, const GradientStop& stop)
{
    assert(!checkStop(stop));
    const Gradient* g = find<Gradient>(gradient);
    assert(g);
    auto it = std::upper_bound(g->stops.begin(), g->stops.end(), stop, byRamp);
    size_t at = size_t(it - g->stops.begin());
    change(
        kSwatchListChange, [gradient, at, stop](DocState& s) { insertAt(s.edit<Gradient>(gradient)->stops, at, stop); },
        [gradient, at](DocState& s) { eraseAt(s.edit<Gradient>(gradient)->stops, at); });
    listLog_.reset();
    return at;
}

void DocState::deleteStop(Id gradient, size_t n)
{
    const Gradient* g = find<Gradient>(gradient);
    // A gradient keeps at least two stops, as addGradient requires.
    assert(g && n < g->stops.size() && g->stops.size() > 2);
    GradientStop before = g->stops[n];
    change(
        kSwatchListChange, [gradient, n](DocState& s) { eraseAt(s.edit<Gradient>(gradient)->stops, n); },
        [gradient, n, before](DocState& s) { insertAt(s.edit<Gradient>(gradient)->stops, n, before); });
    listLog_.reset();
}

void DocState::removeGradient(Id gradient)
{
    assert(find<Gradient>(gradient));
    // Uses take the default Paint, the same value the selection summary shows for an unpainted
    // side.
    replaceUses(kLMGradientColor, gradient, Paint{});
    removeUsingSwatches(kLMGradientColor, gradient);
    size_t at = indexOf(gradients_, gradient);
    eraseEntry(kSwatchListChange, &DocState::gradients_, at, gradients_[at]);
}

// The number is taken before the tile group is made. An empty name takes the lowest free N: if
// "Unnamed Pattern 1" exists, the next is "Unnamed Pattern 2". The tile is a new root group with
// no parent, then handed to the other overload.
Id DocState::addPattern(const std::string& name)
{
    Id id = take(0);
    std::string chosen = name;
    for (int n = 1; chosen.empty(); ++n)
        if (!byName<Pattern>("Unnamed Pattern " + std::to_string(n))) chosen = "Unnamed Pattern " + std::to_string(n);
    Art group;
    group.type = kGroupArt;
    Id tile = addArt(group);
    return addPattern(Pattern{id, chosen, tile});
}

Id DocState::addPattern(const Pattern& pattern)
{
    // The group must be a root that is not a layer's, so a tile never shows in the layers' art.
    assert(!checkName(pattern.name) && !byName<Pattern>(pattern.name));
    assert(isRoot(pattern.art) && art_.at(pattern.art).type == kGroupArt && !inLayer(pattern.art));
    Pattern p = pattern;
    p.id = take(p.id);
    append(kSwatchListChange, &DocState::patterns_, p);
    return p.id;
}

// The old tile contents are removed last first, then copies are added. A root group's children are
// copied one by one, so the tile is not nested inside another group. `from` is looked up only
// after the removals.
void DocState::setPatternTile(Id pattern, Id source)
{
    const Pattern* p = find<Pattern>(pattern);
    assert(p && art_.count(source));
    Id tile = p->art;
    std::vector<Id> old = children(tile);
    for (auto it = old.rbegin(); it != old.rend(); ++it) removeArt(*it);
    const Art& from = art_.at(source);
    if (from.type == kGroupArt && from.parent == 0) {
        std::vector<Id> inside = from.children;
        for (Id child : inside) copyArt(child, tile);
    } else {
        copyArt(source, tile);
    }
}

void DocState::removePattern(Id pattern)
{
    const Pattern* p = find<Pattern>(pattern);
    assert(p);
    Id tile = p->art;
    // Walked from the back, so erasing a brush does not shift the indexes still to be visited.
    for (size_t n = brushes_.size(); n-- > 0;) {
        if (brushes_[n].pattern != pattern) continue;
        eraseEntry(kOtherChange, &DocState::brushes_, n, brushes_[n]);
    }
    replaceUses(kLMPatternColor, pattern, Paint{});
    removeUsingSwatches(kLMPatternColor, pattern);
    size_t at = indexOf(patterns_, pattern);
    eraseEntry(kSwatchListChange, &DocState::patterns_, at, patterns_[at]);
    // The tile goes last, after the pattern entry that names it is erased.
    removeArt(tile);
}

}  // namespace lumarch::doc
