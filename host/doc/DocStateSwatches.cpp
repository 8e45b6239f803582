// DocState's swatches and colour groups.
#include "doc/DocStateEdits.h"
#include "doc/Rules.h"

namespace lumarch::doc {

// Places a new swatch at `at` in `group`, clamped to the group's end, and returns its id. A
// nonzero `id` must not already name a swatch. Redo and undo both work by position, so the undo
// relies on `pos` again holding this swatch when it runs, as it does when the journal's later
// steps have been undone first.
Id DocState::insertSwatch(Id group, size_t at, std::string name, const Paint& color, Id id)
{
    assert(find<SwatchGroup>(group) && !checkName(name));
    assert(!id || !swatches_.count(id));
    Id sid = take(id);
    size_t size = find<SwatchGroup>(group)->swatches.size();
    // For example, `at` = 7 in a group of 3 swatches gives pos 3, an append.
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
    // The log takes the clamped position, not the requested one.
    listLog_.record({ListChange::SwatchInserted, sid, group, 0, uint32_t(pos)});
    return sid;
}

void DocState::removeSwatch(Id swatch)
{
    // Copied whole, name, colour and group, so the undo can put the swatch back exactly as it was.
    Placed placed = swatches_.at(swatch);
    // positionOf asserts that the swatch is listed in the group its entry names.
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
    listLog_.record({ListChange::SwatchRemoved, swatch, placed.group, 0, uint32_t(pos)});
}

void DocState::setSwatchName(Id swatch, std::string name)
{
    assert(!checkName(name));
    auto& w = swatches_.at(swatch).swatch;
    // An unchanged name adds no journal step and no log record.
    if (w.name == name) return;
    std::string before = w.name;
    change(
        kSwatchListChange, [swatch, name](DocState& s) { s.swatches_.at(swatch).swatch.name = name; },
        [swatch, before](DocState& s) { s.swatches_.at(swatch).swatch.name = before; });
    listLog_.record({ListChange::SwatchRenamed, swatch, swatches_.at(swatch).group});
}

void DocState::setSwatchColor(Id swatch, const Paint& color)
{
    auto& w = swatches_.at(swatch).swatch;
    // As with names, an unchanged colour is neither journalled nor logged.
    if (w.color == color) return;
    Paint before = w.color;
    change(
        kSwatchListChange, [swatch, color](DocState& s) { s.swatches_.at(swatch).swatch.color = color; },
        [swatch, before](DocState& s) { s.swatches_.at(swatch).swatch.color = before; });
    listLog_.record({ListChange::SwatchRecolored, swatch, swatches_.at(swatch).group});
}

void DocState::moveSwatch(Id swatch, Id group, size_t at)
{
    assert(find<SwatchGroup>(group));
    Id from = swatches_.at(swatch).group;
    size_t fromPos = positionOf(find<SwatchGroup>(from)->swatches, swatch);
    // Within one group the list is one shorter once the swatch is erased, so the bound drops by
    // one. For example, moving a to `at` = 5 in [a, b, c] gives size 2, toPos 2 and [b, c, a].
    size_t size = find<SwatchGroup>(group)->swatches.size() - (from == group ? 1 : 0);
    size_t toPos = at > size ? size : at;
    if (from == group && fromPos == toPos) return;
    // Serves both directions: the undo calls it with the two ends swapped, erasing at toPos in
    // `group` and inserting at fromPos in `from`.
    auto move = [swatch](DocState& s, Id a, size_t aPos, Id b, size_t bPos) {
        eraseAt(s.edit<SwatchGroup>(a)->swatches, aPos);
        insertAt(s.edit<SwatchGroup>(b)->swatches, bPos, swatch);
        s.swatches_.at(swatch).group = b;
    };
    change(
        kSwatchListChange, [=](DocState& s) { move(s, from, fromPos, group, toPos); },
        [=](DocState& s) { move(s, group, toPos, from, fromPos); });
    // Records the target group and position first, then the source group and position.
    listLog_.record({ListChange::SwatchMoved, swatch, group, from, uint32_t(toPos), uint32_t(fromPos)});
}

Id DocState::addGroup(std::string name, Id id)
{
    assert(!checkName(name));
    Id gid = take(id);
    SwatchGroup g{gid, std::move(name), {}};
    append(kSwatchListChange, &DocState::groups_, g);
    // The new group is always last, so its position is the list size less one.
    listLog_.record({ListChange::GroupInserted, 0, gid, 0, uint32_t(groups_.size() - 1)});
    return gid;
}

void DocState::removeGroup(Id group, bool keepSwatches)
{
    // The first group cannot be removed: it is where kept swatches go.
    size_t at = indexOf(groups_, group);
    assert(at != kAtEnd && at != 0);
    std::vector<Id> inside = groups_[at].swatches;
    if (keepSwatches) {
        for (Id w : inside) moveSwatch(w, groups_.front().id, kAtEnd);
    } else {
        // Removing from the back means each logged position is the swatch's original index; going
        // from the front would log every removal at 0.
        for (auto it = inside.rbegin(); it != inside.rend(); ++it) removeSwatch(*it);
    }
    // By now the group's swatches have gone in their own journalled steps, so it is restored
    // empty. Undoing the steps from last to first brings back the empty group before those steps
    // refill it.
    eraseEntry(kSwatchListChange, &DocState::groups_, at, SwatchGroup{group, groups_[at].name, {}});
    listLog_.record({ListChange::GroupRemoved, 0, group, 0, uint32_t(at)});
}

void DocState::setGroupName(Id group, std::string name)
{
    const std::string before = find<SwatchGroup>(group)->name;
    rename<SwatchGroup>(group, std::move(name));
    // rename returns nothing and skips an unchanged name, so the names are compared to log only a
    // real change.
    if (find<SwatchGroup>(group)->name != before) listLog_.record({ListChange::GroupRenamed, 0, group});
}

void DocState::reorderSwatches(Id group, const std::vector<Id>& order)
{
    auto& now = find<SwatchGroup>(group)->swatches;
    // `order` must hold exactly the group's current swatches, in any order.
    assert(order.size() == now.size() && std::is_permutation(order.begin(), order.end(), now.begin()));
    if (order == now) return;
    std::vector<Id> before = now;
    change(
        kSwatchListChange, [group, order](DocState& s) { s.edit<SwatchGroup>(group)->swatches = order; },
        [group, before](DocState& s) { s.edit<SwatchGroup>(group)->swatches = before; });
    // A reorder writes no log record of its own; the log is reset instead.
    listLog_.reset();
}

void DocState::reorderGroups(const std::vector<Id>& order)
{
    // `order` names every group but the first, which always stays in front. For example, groups
    // [G0, G1, G2] with order [G2, G1] give [G0, G2, G1].
    std::vector<SwatchGroup> after{groups_.front()};
    for (Id id : order) after.push_back(*find<SwatchGroup>(id));
    // Only the count is checked here; a repeated or missing id in `order` is not caught.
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
    listLog_.reset();
}

// The journalled rename shared by the four named list types; the explicit instantiations below
// provide it to other sources.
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

}  // namespace lumarch::doc
