#include "doc/DocState.h"

#include "doc/DocumentServices.h"
#include "doc/Rules.h"
#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMColorConversionSuite.h"
#include "lmsdk/LMPaintStyleSuite.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <optional>

namespace lumarch::doc {

bool DocState::operator==(const DocState& o) const
{
    return colorModel_ == o.colorModel_ && spotMode_ == o.spotMode_ && activeSide_ == o.activeSide_ &&
           dict_ == o.dict_ && groups_ == o.groups_ && swatches_ == o.swatches_ && customs_ == o.customs_ &&
           gradients_ == o.gradients_ && patterns_ == o.patterns_ && art_ == o.art_ && roots_ == o.roots_ &&
           layers_ == o.layers_ && styles_ == o.styles_ && brushes_ == o.brushes_ && newArt_ == o.newArt_ &&
           nextId_ == o.nextId_;
}

template <class Redo, class Undo>
void DocState::change(uint8_t changes, Redo redo, Undo undo)
{
    redo(*this);
    journal_.touch(changes);
    if (!journal_.recording()) {
        journal_.forget();
        return;
    }
    journal_.add(JournalEntry{std::move(undo), std::move(redo), changes, sizeof(Redo) + sizeof(Undo)});
}

// A journalled change of one field of the document.
template <class T>
void DocState::setField(uint8_t changes, T DocState::*field, T value)
{
    T before = this->*field;
    change(
        changes, [field, value](DocState& s) { s.*field = value; },
        [field, before](DocState& s) { s.*field = before; });
}

void DocState::noteUndoAction(std::function<void()> onUndo, std::function<void()> onRedo)
{
    // The redo half runs once now, as every change does; that first run is not a redo.
    change(
        kOtherChange,
        [onRedo = std::move(onRedo), made = std::make_shared<bool>(false)](DocState&) {
            if (*made && onRedo) onRedo();
            *made = true;
        },
        [onUndo = std::move(onUndo)](DocState&) { onUndo(); });
}

namespace {

template <class T>
size_t indexOf(const std::vector<T>& list, Id id)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id == id) return i;
    return kAtEnd;
}

size_t positionOf(const std::vector<Id>& list, Id id)
{
    auto it = std::find(list.begin(), list.end(), id);
    assert(it != list.end());
    return size_t(it - list.begin());
}

template <class T>
void insertAt(std::vector<T>& list, size_t at, T value)
{
    list.insert(list.begin() + std::ptrdiff_t(at), std::move(value));
}

template <class T>
void eraseAt(std::vector<T>& list, size_t at)
{
    list.erase(list.begin() + std::ptrdiff_t(at));
}

// The process colour a custom colour stands for (untinted).
Paint processEquivalent(const CustomColor& c)
{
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

}  // namespace

// Journalled additions to and removals from one of the document's lists; a removal
// puts `restored` back when undone.
template <class T>
void DocState::append(uint8_t changes, std::vector<T> DocState::*list, T value)
{
    change(
        changes, [list, value](DocState& s) { (s.*list).push_back(value); },
        [list](DocState& s) { (s.*list).pop_back(); });
}

template <class T>
void DocState::eraseEntry(uint8_t changes, std::vector<T> DocState::*list, size_t at, T restored)
{
    change(
        changes, [list, at](DocState& s) { eraseAt(s.*list, at); },
        [list, at, restored](DocState& s) { insertAt(s.*list, at, restored); });
}

// ---- lookups ----

Id DocState::groupOf(Id swatch) const
{
    auto it = swatches_.find(swatch);
    return it == swatches_.end() ? 0 : it->second.group;
}

Id DocState::nthSwatch(size_t n) const
{
    for (auto& g : groups_) {
        if (n < g.swatches.size()) return g.swatches[n];
        n -= g.swatches.size();
    }
    return 0;
}

const std::vector<Id>& DocState::children(Id group) const
{
    static const std::vector<Id> none;
    auto it = art_.find(group);
    return it == art_.end() ? none : it->second.children;
}

std::vector<Id> DocState::subtree(Id root) const
{
    std::vector<Id> out{root};
    for (size_t i = 0; i < out.size(); ++i)
        for (Id c : children(out[i])) out.push_back(c);
    return out;
}

std::vector<Id> DocState::allArt() const
{
    std::vector<Id> out;
    out.reserve(art_.size());
    auto walk = [&](auto& self, Id id) -> void {
        out.push_back(id);
        for (Id c : children(id)) self(self, c);
    };
    for (Id root : roots_) walk(walk, root);
    return out;
}

Id DocState::rootOf(Id id) const
{
    for (;;) {
        auto it = art_.find(id);
        if (it == art_.end()) return 0;
        if (it->second.parent == 0) return id;
        id = it->second.parent;
    }
}

bool DocState::inLayer(Id id) const
{
    Id root = rootOf(id);
    return root && std::any_of(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.group == root; });
}

bool DocState::isRoot(Id id) const
{
    auto it = art_.find(id);
    return it != art_.end() && it->second.parent == 0;
}

std::vector<Id> DocState::selectedArt() const
{
    std::vector<Id> out;
    auto walk = [&](auto& self, Id id) -> void {
        for (Id c : children(id)) {
            if (art_.at(c).attrs & kLMArtIsSelected) out.push_back(c);
            else self(self, c);
        }
    };
    for (auto& l : layers_) walk(walk, l.group);
    return out;
}

std::vector<Id> DocState::selectedPaths() const
{
    std::vector<Id> out;
    for (Id id : selectedArt())
        for (Id inner : subtree(id))
            if (art_.at(inner).type == kPathArt) out.push_back(inner);
    return out;
}

// ---- document ----

Id DocState::take(Id wanted)
{
    Id before = nextId_;
    Id id = wanted ? wanted : nextId_;
    Id after = std::max(nextId_, id + 1);
    if (after != before) setField(0, &DocState::nextId_, after);
    return id;
}

void DocState::reserveIds(Id next)
{
    assert(next >= nextId_);
    setField(0, &DocState::nextId_, next);
}

void DocState::setColorModel(int32_t model)
{
    assert(model == 1 || model == 2);
    setField(kOtherChange, &DocState::colorModel_, model);
}

void DocState::setSpotMode(int32_t mode)
{
    assert(!checkSpotMode(mode));
    if (mode != spotMode_) setField(kOtherChange, &DocState::spotMode_, mode);
}

void DocState::setActiveSide(int32_t side)
{
    assert(!checkSide(side));
    if (side != activeSide_) setField(kOtherChange, &DocState::activeSide_, side);
}

void DocState::setNewArtStyle(const PathStyle& style)
{
    assert(!checkPathStyle(style));
    if (style != newArt_) setField(kOtherChange, &DocState::newArt_, style);
}

namespace {
Dictionary& dictIn(Dictionary& doc, std::unordered_map<Id, Art>& art, Id id) { return id ? art.at(id).dict : doc; }
}  // namespace

void DocState::setDictEntry(Id art, const std::string& key, DictValue value)
{
    assert(!art || art_.count(art));
    auto& d = dictIn(dict_, art_, art);
    auto it = d.find(key);
    std::optional<DictValue> before;
    if (it != d.end()) {
        if (it->second == value) return;
        before = it->second;
    }
    change(
        kOtherChange, [art, key, value](DocState& s) { dictIn(s.dict_, s.art_, art)[key] = value; },
        [art, key, before](DocState& s) {
            auto& dict = dictIn(s.dict_, s.art_, art);
            if (before) dict[key] = *before;
            else dict.erase(key);
        });
}

bool DocState::eraseDictEntry(Id art, const std::string& key)
{
    auto& d = dictIn(dict_, art_, art);
    auto it = d.find(key);
    if (it == d.end()) return false;
    DictValue before = it->second;
    change(
        kOtherChange, [art, key](DocState& s) { dictIn(s.dict_, s.art_, art).erase(key); },
        [art, key, before](DocState& s) { dictIn(s.dict_, s.art_, art)[key] = before; });
    return true;
}

// ---- swatches and colour groups ----

Id DocState::insertSwatch(Id group, size_t at, std::string name, const Paint& color, Id id)
{
    assert(find<SwatchGroup>(group) && !checkName(name));
    assert(!id || !swatches_.count(id));
    Id sid = take(id);
    size_t size = find<SwatchGroup>(group)->swatches.size();
    size_t pos = at > size ? size : at;
    Swatch w{sid, std::move(name), color};
    change(
        kSwatchListChange,
        [w, group, pos](DocState& s) {
            insertAt(s.edit<SwatchGroup>(group)->swatches, pos, w.id);
            s.swatches_.emplace(w.id, Placed{w, group});
        },
        [sid, group, pos](DocState& s) {
            eraseAt(s.edit<SwatchGroup>(group)->swatches, pos);
            s.swatches_.erase(sid);
        });
    return sid;
}

void DocState::removeSwatch(Id swatch)
{
    Placed placed = swatches_.at(swatch);
    size_t pos = positionOf(find<SwatchGroup>(placed.group)->swatches, swatch);
    change(
        kSwatchListChange,
        [swatch, group = placed.group, pos](DocState& s) {
            eraseAt(s.edit<SwatchGroup>(group)->swatches, pos);
            s.swatches_.erase(swatch);
        },
        [placed, pos](DocState& s) {
            insertAt(s.edit<SwatchGroup>(placed.group)->swatches, pos, placed.swatch.id);
            s.swatches_.emplace(placed.swatch.id, placed);
        });
}

void DocState::setSwatchName(Id swatch, std::string name)
{
    assert(!checkName(name));
    auto& w = swatches_.at(swatch).swatch;
    if (w.name == name) return;
    std::string before = w.name;
    change(
        kSwatchListChange, [swatch, name](DocState& s) { s.swatches_.at(swatch).swatch.name = name; },
        [swatch, before](DocState& s) { s.swatches_.at(swatch).swatch.name = before; });
}

void DocState::setSwatchColor(Id swatch, const Paint& color)
{
    auto& w = swatches_.at(swatch).swatch;
    if (w.color == color) return;
    Paint before = w.color;
    change(
        kSwatchListChange, [swatch, color](DocState& s) { s.swatches_.at(swatch).swatch.color = color; },
        [swatch, before](DocState& s) { s.swatches_.at(swatch).swatch.color = before; });
}

void DocState::moveSwatch(Id swatch, Id group, size_t at)
{
    assert(find<SwatchGroup>(group));
    Id from = swatches_.at(swatch).group;
    size_t fromPos = positionOf(find<SwatchGroup>(from)->swatches, swatch);
    size_t size = find<SwatchGroup>(group)->swatches.size() - (from == group ? 1 : 0);
    size_t toPos = at > size ? size : at;
    if (from == group && fromPos == toPos) return;
    auto move = [swatch](DocState& s, Id a, size_t aPos, Id b, size_t bPos) {
        eraseAt(s.edit<SwatchGroup>(a)->swatches, aPos);
        insertAt(s.edit<SwatchGroup>(b)->swatches, bPos, swatch);
        s.swatches_.at(swatch).group = b;
    };
    change(
        kSwatchListChange, [=](DocState& s) { move(s, from, fromPos, group, toPos); },
        [=](DocState& s) { move(s, group, toPos, from, fromPos); });
}

Id DocState::addGroup(std::string name, Id id)
{
    assert(!checkName(name));
    Id gid = take(id);
    SwatchGroup g{gid, std::move(name), {}};
    append(kSwatchListChange, &DocState::groups_, g);
    return gid;
}

void DocState::removeGroup(Id group, bool keepSwatches)
{
    size_t at = indexOf(groups_, group);
    assert(at != kAtEnd && at != 0);
    std::vector<Id> inside = groups_[at].swatches;
    if (keepSwatches) {
        for (Id w : inside) moveSwatch(w, groups_.front().id, kAtEnd);
    } else {
        for (auto it = inside.rbegin(); it != inside.rend(); ++it) removeSwatch(*it);
    }
    eraseEntry(kSwatchListChange, &DocState::groups_, at, SwatchGroup{group, groups_[at].name, {}});
}

void DocState::setGroupName(Id group, std::string name) { rename<SwatchGroup>(group, std::move(name)); }

void DocState::reorderSwatches(Id group, const std::vector<Id>& order)
{
    auto& now = find<SwatchGroup>(group)->swatches;
    assert(order.size() == now.size() && std::is_permutation(order.begin(), order.end(), now.begin()));
    if (order == now) return;
    std::vector<Id> before = now;
    change(
        kSwatchListChange, [group, order](DocState& s) { s.edit<SwatchGroup>(group)->swatches = order; },
        [group, before](DocState& s) { s.edit<SwatchGroup>(group)->swatches = before; });
}

void DocState::reorderGroups(const std::vector<Id>& order)
{
    std::vector<SwatchGroup> after{groups_.front()};
    for (Id id : order) after.push_back(*find<SwatchGroup>(id));
    assert(after.size() == groups_.size());
    std::vector<Id> was;
    for (auto& g : groups_) was.push_back(g.id);
    std::vector<Id> will{groups_.front().id};
    will.insert(will.end(), order.begin(), order.end());
    if (was == will) return;
    // Only the order changes; the groups' contents are taken as they are when applied.
    auto arrange = [](DocState& s, const std::vector<Id>& ids) {
        std::vector<SwatchGroup> out;
        for (Id id : ids) out.push_back(*s.find<SwatchGroup>(id));
        s.groups_ = std::move(out);
    };
    change(
        kSwatchListChange, [will, arrange](DocState& s) { arrange(s, will); },
        [was, arrange](DocState& s) { arrange(s, was); });
}

template <class T>
void DocState::rename(Id id, std::string name)
{
    assert(!checkName(name));
    T* item = edit<T>(id);
    assert(item);
    if (item->name == name) return;
    std::string before = item->name;
    change(
        kSwatchListChange, [id, name](DocState& s) { s.edit<T>(id)->name = name; },
        [id, before](DocState& s) { s.edit<T>(id)->name = before; });
}
template void DocState::rename<SwatchGroup>(Id, std::string);
template void DocState::rename<CustomColor>(Id, std::string);
template void DocState::rename<Gradient>(Id, std::string);
template void DocState::rename<Pattern>(Id, std::string);

// ---- custom colours, gradients, patterns ----

namespace {
// Appends to a list of definitions; undone by taking the last one off.
template <class T>
void appendTo(std::vector<T>& list, const T& item)
{
    list.push_back(item);
}
}  // namespace

Id DocState::addCustom(CustomColor color)
{
    assert(!checkCustomDefinition(color.model, color.flags, color.values) && !checkName(color.name));
    assert(!byName<CustomColor>(color.name));
    color.id = take(color.id);
    change(
        kSwatchListChange, [color](DocState& s) { appendTo(s.customs_, color); },
        [](DocState& s) { s.customs_.pop_back(); });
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
    if (after == *c) return;
    CustomColor before = *c;
    change(
        kSwatchListChange, [after](DocState& s) { *s.edit<CustomColor>(after.id) = after; },
        [before](DocState& s) { *s.edit<CustomColor>(before.id) = before; });
}

void DocState::setCustomLocked(Id color, bool locked)
{
    CustomColor* c = edit<CustomColor>(color);
    assert(c);
    if (c->locked == locked) return;
    change(
        kSwatchListChange, [color, locked](DocState& s) { s.edit<CustomColor>(color)->locked = locked; },
        [color, locked](DocState& s) { s.edit<CustomColor>(color)->locked = !locked; });
}

void DocState::replaceUses(int32_t kind, Id id, const Paint& with)
{
    auto uses = [&](const Paint& p) { return p.kind == kind && p.ref == id; };
    auto fixed = [&](PathStyle style) {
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

void DocState::removeUsingSwatches(int32_t kind, Id id)
{
    std::vector<Id> doomed;
    firstSwatch([&](const Swatch& w) {
        if (w.color.kind == kind && w.color.ref == id) doomed.push_back(w.id);
        return false;
    });
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) removeSwatch(*it);
}

void DocState::removeCustom(Id color)
{
    const CustomColor* c = find<CustomColor>(color);
    assert(c && !(c->flags & kLMCustomRegistrationColor));
    replaceUses(kLMCustomColor, color, processEquivalent(*c));
    removeUsingSwatches(kLMCustomColor, color);
    size_t at = indexOf(customs_, color);
    eraseEntry(kSwatchListChange, &DocState::customs_, at, customs_[at]);
}

namespace {
bool byRamp(const GradientStop& a, const GradientStop& b) { return a.ramp < b.ramp; }
}  // namespace

Id DocState::addGradient(Gradient gradient)
{
    assert(!checkName(gradient.name) && !checkGradientType(gradient.type) && gradient.stops.size() >= 2);
    assert(!byName<Gradient>(gradient.name));
    std::stable_sort(gradient.stops.begin(), gradient.stops.end(), byRamp);
    gradient.id = take(gradient.id);
    change(
        kSwatchListChange, [gradient](DocState& s) { appendTo(s.gradients_, gradient); },
        [](DocState& s) { s.gradients_.pop_back(); });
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
    return at;
}

void DocState::deleteStop(Id gradient, size_t n)
{
    const Gradient* g = find<Gradient>(gradient);
    assert(g && n < g->stops.size() && g->stops.size() > 2);
    GradientStop before = g->stops[n];
    change(
        kSwatchListChange, [gradient, n](DocState& s) { eraseAt(s.edit<Gradient>(gradient)->stops, n); },
        [gradient, n, before](DocState& s) { insertAt(s.edit<Gradient>(gradient)->stops, n, before); });
}

void DocState::removeGradient(Id gradient)
{
    assert(find<Gradient>(gradient));
    replaceUses(kLMGradientColor, gradient, Paint{});
    removeUsingSwatches(kLMGradientColor, gradient);
    size_t at = indexOf(gradients_, gradient);
    eraseEntry(kSwatchListChange, &DocState::gradients_, at, gradients_[at]);
}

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
    assert(!checkName(pattern.name) && !byName<Pattern>(pattern.name));
    assert(isRoot(pattern.art) && art_.at(pattern.art).type == kGroupArt && !inLayer(pattern.art));
    Pattern p = pattern;
    p.id = take(p.id);
    change(
        kSwatchListChange, [p](DocState& s) { appendTo(s.patterns_, p); }, [](DocState& s) { s.patterns_.pop_back(); });
    return p.id;
}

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
    for (size_t n = brushes_.size(); n-- > 0;) {
        if (brushes_[n].pattern != pattern) continue;
        eraseEntry(kOtherChange, &DocState::brushes_, n, brushes_[n]);
    }
    replaceUses(kLMPatternColor, pattern, Paint{});
    removeUsingSwatches(kLMPatternColor, pattern);
    size_t at = indexOf(patterns_, pattern);
    eraseEntry(kSwatchListChange, &DocState::patterns_, at, patterns_[at]);
    removeArt(tile);
}

// ---- art ----

Id DocState::addArt(Art art)
{
    assert(art.children.empty() && !checkPathStyle(art.style));
    assert(!art.parent || (art_.count(art.parent) && (art_.at(art.parent).type == kGroupArt ||
                                                      (hasParts(art_.at(art.parent)) && art.type == kGroupArt &&
                                                       art_.at(art.parent).children.size() < 2))));
    assert(!art.id || !art_.count(art.id));
    art.id = take(art.id);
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

void DocState::removeArt(Id root)
{
    std::vector<Art> gone;
    uint8_t changes = kOtherChange;
    for (Id id : subtree(root)) {
        gone.push_back(art_.at(id));
        if (gone.back().attrs & kLMArtIsSelected) changes |= kSelectionChange;
    }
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

void DocState::setOpacity(Id art, double opacity)
{
    assert(opacity >= 0 && opacity <= 1);
    double before = art_.at(art).opacity;
    if (before == opacity) return;
    change(
        kOtherChange, [art, opacity](DocState& s) { s.art_.at(art).opacity = opacity; },
        [art, before](DocState& s) { s.art_.at(art).opacity = before; });
}

void DocState::transformArt(Id root, const double m[6])
{
    assert(m[1] == 0 && m[2] == 0);
    for (Id id : subtree(root)) {
        const Art& a = art_.at(id);
        if (a.type != kPathArt) continue;
        double x0 = m[0] * a.bounds[0] + m[4], x1 = m[0] * a.bounds[2] + m[4];
        double y0 = m[3] * a.bounds[1] + m[5], y1 = m[3] * a.bounds[3] + m[5];
        // Artboard bounds keep y upwards: top is the larger.
        double b[4] = {std::min(x0, x1), std::max(y0, y1), std::max(x0, x1), std::min(y0, y1)};
        setShape(id, a.shape, b);
    }
}

Id DocState::copyArt(Id root, Id newParent)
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
        Id made = addArt(std::move(a));
        renumber[old] = made;
        if (!top) top = made;
    }
    return top;
}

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
    PathStyle before = current;
    change(
        kArtPaintChange, [art, style](DocState& s) { s.art_.at(art).style = style; },
        [art, before](DocState& s) { s.art_.at(art).style = before; });
}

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

void DocState::selectAll(bool select)
{
    for (auto& l : layers_)
        for (Id id : subtree(l.group))
            if (id != l.group) setAttrs(id, kLMArtIsSelected, select ? kLMArtIsSelected : 0);
}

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
    assert(find<Pattern>(brush.pattern));
    append(kOtherChange, &DocState::brushes_, brush);
}

void DocState::applyPaint(int32_t side, const Paint& paint)
{
    assert(!checkSide(side));
    bool on = paint.kind != kLMNoneColor;
    auto painted = [&](PathStyle style) {
        (side == kLMFillSide ? style.fill : style.stroke) = paint;
        (side == kLMFillSide ? style.fillPaint : style.strokePaint) = on;
        return style;
    };
    for (Id id : selectedPaths()) setPathStyle(id, painted(art_.at(id).style));
    setNewArtStyle(painted(newArt_));
}

void DocState::applyStrokeWeight(double weight)
{
    auto weighted = [weight](PathStyle style) {
        style.strokeWeight = weight;
        return style;
    };
    assert(!checkPathStyle(weighted(newArt_)));
    for (Id id : selectedPaths()) setPathStyle(id, weighted(art_.at(id).style));
    setNewArtStyle(weighted(newArt_));
}

void DocState::replacePaint(const Paint& from, const Paint& to)
{
    for (Id id : allArt()) {
        PathStyle style = art_.at(id).style;
        if (style.fillPaint && style.fill == from) style.fill = to;
        if (style.strokePaint && style.stroke == from) style.stroke = to;
        setPathStyle(id, style);
    }
}

// ---- invariants ----

bool DocState::checkInvariants() const
{
    bool ok = !groups_.empty();
    size_t placed = 0;
    for (auto& g : groups_)
        for (Id id : g.swatches) {
            auto it = swatches_.find(id);
            ok = ok && it != swatches_.end() && it->second.group == g.id && id < nextId_;
            ++placed;
        }
    ok = ok && placed == swatches_.size();
    auto uniqueNames = [](auto& list) {
        std::vector<std::string> names;
        for (auto& x : list) names.push_back(x.name);
        std::sort(names.begin(), names.end());
        return std::adjacent_find(names.begin(), names.end()) == names.end();
    };
    ok = ok && uniqueNames(customs_) && uniqueNames(gradients_) && uniqueNames(patterns_);
    for (auto& g : gradients_) {
        ok = ok && g.stops.size() >= 2 && !checkGradientType(g.type);
        for (size_t n = 0; n < g.stops.size(); ++n)
            ok = ok && !checkStop(g.stops[n]) && (n == 0 || g.stops[n - 1].ramp <= g.stops[n].ramp);
    }
    // Every object hangs from a root once, under a group that names it as its child.
    std::vector<Id> reached = allArt();
    ok = ok && reached.size() == art_.size();
    for (Id id : reached) {
        const Art& a = art_.at(id);
        ok = ok && a.id < nextId_ && !checkPathStyle(a.style) &&
             (a.type == kGroupArt || a.children.empty() || hasParts(a));
        // A plug-in group has its two parts; the parts themselves are groups.
        if (hasParts(a)) {
            ok = ok && a.children.size() == 2;
            for (Id c : a.children) ok = ok && art_.at(c).type == kGroupArt;
        }
        ok = ok && a.opacity >= 0 && a.opacity <= 1;
        for (Id c : a.children) ok = ok && art_.at(c).parent == id;
    }
    for (Id root : roots_) ok = ok && art_.at(root).parent == 0 && art_.at(root).type == kGroupArt;
    for (auto& l : layers_) ok = ok && isRoot(l.group);
    for (auto& p : patterns_) ok = ok && isRoot(p.art);
    ok = ok && roots_.size() == layers_.size() + patterns_.size() && !layers_.empty();
    return ok && !checkPathStyle(newArt_) && !checkSpotMode(spotMode_) && !checkSide(activeSide_);
}

}  // namespace lumarch::doc
