#include "doc/Journal.h"

#include <algorithm>

namespace lumarch::doc {
namespace {

uint64_t gClock = 0;

int slot(Change kind)
{
    int i = 0;
    while (i < kChangeKinds - 1 && !(kind & (1 << i))) ++i;
    return i;
}

}  // namespace

size_t UndoStep::bytes() const
{
    size_t total = sizeof(UndoStep) + undoText.capacity() + redoText.capacity();
    for (auto& e : entries) total += sizeof(JournalEntry) + e.bytes;
    return total;
}

uint64_t Journal::changedAt(Change kind) const { return changed_[slot(kind)]; }

uint64_t Journal::now() { return gClock; }

void Journal::touch(uint8_t changes)
{
    if (!changes) return;
    ++gClock;
    for (int i = 0; i < kChangeKinds; ++i)
        if (changes & (1 << i)) changed_[i] = gClock;
}

Journal::Mark Journal::mark() const
{
    Mark m;
    m.at = open_.size();
    std::copy(std::begin(changed_), std::end(changed_), m.changed);
    return m;
}

void Journal::add(JournalEntry entry) { open_.push_back(std::move(entry)); }

void Journal::forget()
{
    past_.clear();
    future_.clear();
}

}  // namespace lumarch::doc
