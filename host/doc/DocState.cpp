// DocState: equality, lookups, the document's own fields and dictionaries,
// and the history the Model drives. The lists live in DocState*.cpp by what they keep.
#include "doc/DocStateEdits.h"
#include "doc/Rules.h"
#include "lmsdk/LMArtSuite.h"

#include <memory>
#include <optional>

namespace lumarch::doc {

// Every content field is compared, nextId_ included, so the same content with a different next id
// counts as unequal; journal_ and listLog_ take no part.
bool DocState::operator==(const DocState& o) const
{
    return colorModel_ == o.colorModel_ && spotMode_ == o.spotMode_ && activeSide_ == o.activeSide_ &&
           dict_ == o.dict_ && groups_ == o.groups_ && swatches_ == o.swatches_ && customs_ == o.customs_ &&
           gradients_ == o.gradients_ && patterns_ == o.patterns_ && art_ == o.art_ && roots_ == o.roots_ &&
           layers_ == o.layers_ && styles_ == o.styles_ && brushes_ == o.brushes_ && newArt_ == o.newArt_ &&
           nextId_ == o.nextId_;
}

// Records a change whose effects live outside the state: the journal calls onUndo on undo and
// onRedo on redo.
void DocState::noteUndoAction(std::function<void()> onUndo, std::function<void()> onRedo)
{
    // The redo half runs once now, as every change does; that first run is not a redo.
    change(
        kOtherChange,
        [onRedo = std::move(onRedo), made = std::make_shared<bool>(false)](DocState&) {
            // made is shared by every copy of the lambda, so only the first run is skipped; a null
            // onRedo is never called, but onUndo is called without a check.
            if (*made && onRedo) onRedo();
            *made = true;
        },
        [onUndo = std::move(onUndo)](DocState&) { onUndo(); });
}

// ---- lookups ----

Id DocState::groupOf(Id swatch) const
{
    auto it = swatches_.find(swatch);
    // 0 for an unknown swatch.
    return it == swatches_.end() ? 0 : it->second.group;
}

Id DocState::nthSwatch(size_t n) const
{
    // Counts across groups in order: with groups of 3 and 2 swatches, n = 4 gives the second
    // swatch of the second group, and n = 5 runs off the end and gives 0.
    for (auto& g : groups_) {
        if (n < g.swatches.size()) return g.swatches[n];
        n -= g.swatches.size();
    }
    return 0;
}

const std::vector<Id>& DocState::children(Id group) const
{
    // A static empty list keeps the returned reference valid for ids that are not art.
    static const std::vector<Id> none;
    auto it = art_.find(group);
    return it == art_.end() ? none : it->second.children;
}

std::vector<Id> DocState::subtree(Id root) const
{
    // Breadth-first: out grows while being read, giving the root, then its children, then
    // grandchildren, and so on.
    std::vector<Id> out{root};
    for (size_t i = 0; i < out.size(); ++i)
        for (Id c : children(out[i])) out.push_back(c);
    return out;
}

std::vector<Id> DocState::allArt() const
{
    std::vector<Id> out;
    out.reserve(art_.size());
    // Depth-first pre-order from each root in roots_ order, unlike the level order of subtree.
    auto walk = [&](auto& self, Id id) -> void {
        out.push_back(id);
        for (Id c : children(id)) self(self, c);
    };
    for (Id root : roots_) walk(walk, root);
    return out;
}

Id DocState::rootOf(Id id) const
{
    // Climbs parent links to the top; if the id or any ancestor is not art, the result is 0.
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
    // True only when the top ancestor is the group of some layer.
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
            // A selected child is listed as a whole and its descendants are not visited; the layer
            // groups themselves are never listed.
            if (art_.at(c).attrs & kLMArtIsSelected) out.push_back(c);
            else self(self, c);
        }
    };
    for (auto& l : layers_) walk(walk, l.group);
    return out;
}

// ---- document ----

Id DocState::take(Id wanted)
{
    // wanted = 0 takes nextId_; a nonzero wanted is used as given and can only raise nextId_. With
    // nextId_ = 10, wanted 42 returns 42 and sets nextId_ to 43, while wanted 5 returns 5 and
    // leaves it at 10.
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
// Id 0 selects the document's own dictionary; any other id goes through at(), which throws for an
// id that is not art.
Dictionary& dictIn(Dictionary& doc, std::unordered_map<Id, Art>& art, Id id) { return id ? art.at(id).dict : doc; }
}  // namespace

void DocState::setDictEntry(Id art, const std::string& key, DictValue value)
{
    assert(!art || art_.count(art));
    auto& d = dictIn(dict_, art_, art);
    auto it = d.find(key);
    std::optional<DictValue> before;
    if (it != d.end()) {
        // Setting the value a key already holds records no change.
        if (it->second == value) return;
        before = it->second;
    }
    // The lambdas capture art, key and values by value, not references, so undo and redo find the
    // dictionary again in the state they run on.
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

// ---- history ----

void DocState::endMessage(size_t depth, const std::string& undoText, const std::string& redoText, bool silent)
{
    // Invariants are checked only when leave returns true.
    if (journal_.leave(depth, undoText, redoText, silent)) assert(checkInvariants());
}

// Taking changes back or making them again runs the journal, not the operations: views
// of the swatch list read it again.
void DocState::rollBackMessage()
{
    // Whether the open message changed the swatch list is read before rolling back, and listLog_
    // is reset only in that case.
    const bool list = journal_.openChanged(kSwatchListChange);
    if (journal_.rollBack(*this)) assert(checkInvariants());
    if (list) listLog_.reset();
}

bool DocState::undo()
{
    // As with rollback, the swatch-list question is asked first, and the log is reset only if
    // something was actually undone.
    const bool list = journal_.undoChanges(kSwatchListChange);
    bool undone = journal_.undo(*this);
    assert(checkInvariants());
    if (undone && list) listLog_.reset();
    return undone;
}

bool DocState::redo()
{
    const bool list = journal_.redoChanges(kSwatchListChange);
    bool redone = journal_.redo(*this);
    assert(checkInvariants());
    if (redone && list) listLog_.reset();
    return redone;
}

}  // namespace lumarch::doc
