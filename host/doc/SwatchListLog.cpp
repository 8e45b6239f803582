/*
 * Keeps at most kCapacity changes in a deque, counting each recorded change in revision_, and
 * hands out the changes after a given revision while that revision still lies within the kept
 * entries.
 */
#include "doc/SwatchListLog.h"

#include <algorithm>

namespace lumarch::doc {

void SwatchListLog::record(const ListChange& change)
{
    if (entries_.size() == kCapacity) entries_.pop_front();
    entries_.push_back(change);
    ++revision_;
}

bool SwatchListLog::since(uint64_t revision, size_t max, std::vector<ListChange>& out) const
{
    out.clear();
    if (revision > revision_ || revision_ - revision > entries_.size()) return false;
    const size_t first = entries_.size() - size_t(revision_ - revision);
    const size_t last = std::min(entries_.size(), first + max);
    out.assign(entries_.begin() + std::ptrdiff_t(first), entries_.begin() + std::ptrdiff_t(last));
    return true;
}

}  // namespace lumarch::doc
