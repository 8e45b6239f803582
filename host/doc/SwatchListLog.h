// The recent changes of a document's swatch list, each numbered by a revision, so that a
// view can follow what changed instead of reading the whole list again. The swatch and
// group operations of DocState write it; a change it cannot describe cheaply (an undo, a
// roll-back, a definition that rows draw from) is a reset, after which views read the list again.
#pragma once

#include "doc/Types.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace lumarch::doc {

struct ListChange {
    enum Kind : uint8_t {
        Reset,
        SwatchInserted,  // `swatch` at `index` of `group`
        SwatchRemoved,  // `swatch` was at `index` of `group`
        SwatchRenamed,
        SwatchRecolored,
        SwatchMoved,  // from `fromIndex` of `fromGroup` to `index` of `group`
        GroupInserted,  // `group` at `index` of the groups (the main group is 0)
        GroupRemoved,  // `group` was at `index`, emptied first
        GroupRenamed,
    };
    Kind kind = Reset;
    Id swatch = 0, group = 0, fromGroup = 0;
    uint32_t index = 0, fromIndex = 0;
    bool operator==(const ListChange&) const = default;
};

class SwatchListLog {
public:
    // Older changes are dropped: a view that far behind reads the list again, which costs less.
    static constexpr size_t kCapacity = 1024;

    uint64_t revision() const { return revision_; }
    void record(const ListChange& change);
    void reset() { record(ListChange{}); }
    // The changes after `revision`, oldest first, at most `max` of them. False when the log
    // no longer reaches back that far, or `revision` is not one of this log's.
    bool since(uint64_t revision, size_t max, std::vector<ListChange>& out) const;

private:
    std::deque<ListChange> entries_;  // the last entry has revision_
    uint64_t revision_ = 0;
};

}  // namespace lumarch::doc
