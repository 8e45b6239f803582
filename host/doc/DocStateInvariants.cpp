// The rules between DocState's parts, checked whole where a message or an undo step ends.
#include "doc/DocStateEdits.h"
#include "doc/Rules.h"
#include "lmsdk/LMArtSuite.h"

#include <string>

namespace lumarch::doc {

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
        // A repeat shows the edit art of the plug-in group whose result art holds it.
        if (a.type == kRepeatArt) {
            const Art* result = a.parent ? find<Art>(a.parent) : nullptr;
            const Art* holder = result && result->parent ? find<Art>(result->parent) : nullptr;
            ok = ok && !checkMatrix(a.matrix) && holder && hasParts(*holder) && holder->children.size() == 2 &&
                 holder->children[1] == a.parent && holder->children[0] == a.source;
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
