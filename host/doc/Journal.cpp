/*
 * Implements the undo journal. Changes recorded while messages run collect in open_, and marks_
 * remember where each nesting level began. Closing the outermost level turns open_ into one
 * UndoStep, or appends it to the last step when silent, and clears redo. Undo and redo replay a
 * step's entries backwards or forwards, move it between past_ and future_ with its byte count, and
 * stamp the change counters through touch. One clock shared by all journals stamps each change
 * kind, so counters from different documents compare.
 */
#include "doc/Journal.h"

#include "doc/DocState.h"

#include <algorithm>
#include <iterator>

namespace lumarch::doc {
namespace {

// Shared by every Journal; only touch advances it.
uint64_t gClock = 0;

// Index of the lowest set bit, capped at the last slot: kArtPaintChange (4) gives 2, and 0 gives
// 3.
int slot(Change kind)
{
    int i = 0;
    while (i < kChangeKinds - 1 && !(kind & (1 << i))) ++i;
    return i;
}

}  // namespace

size_t UndoStep::bytes() const
{
    // Counts string capacities and each entry's declared extra bytes, not the closures' own heap
    // use.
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
    // One tick stamps every kind in the mask: changes 5 sets slots 0 and 2 to the same new value.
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

void Journal::enter(size_t depth)
{
    // Only missing levels are filled, each with the current open_ size and counters, so a document
    // that joins mid-message starts each outer level now.
    if (marks_.size() < depth) marks_.resize(depth, mark());
}

bool Journal::leave(size_t depth, const std::string& undoText, const std::string& redoText, bool silent)
{
    // With depth > 0 an inner message ended: its mark is dropped and its entries stay in open_ for
    // the outer one. Empty marks_ means nothing was entered on this journal.
    if (depth > 0 || marks_.empty()) {
        // A nested message's changes join the one around it.
        if (marks_.size() > depth) marks_.resize(depth);
        return false;
    }
    marks_.clear();
    // An outermost message that changed nothing makes no step and keeps the redo steps.
    if (open_.empty()) return false;
    if (silent && !past_.empty()) {
        // A silent change joins the step before it.
        pastBytes_ -= past_.back().bytes();
        auto& entries = past_.back().entries;
        std::move(open_.begin(), open_.end(), std::back_inserter(entries));
    } else {
        past_.push_back(UndoStep{std::move(open_), undoText, redoText});
    }
    pastBytes_ += past_.back().bytes();
    open_.clear();
    // Any new step discards everything that could have been redone.
    future_.clear();
    futureBytes_ = 0;
    trim();
    return true;
}

void Journal::trim()
{
    size_t drop = 0;
    size_t bytes = pastBytes_;
    // The oldest steps go while past the step limit, or past the byte limit while more than one
    // remains, so the newest step is kept however large. With 201 steps, one is dropped.
    while (past_.size() - drop > kUndoStepLimit || (past_.size() - drop > 1 && bytes > kUndoByteLimit))
        bytes -= past_[drop++].bytes();
    past_.erase(past_.begin(), past_.begin() + std::ptrdiff_t(drop));
    pastBytes_ = bytes;
}

bool Journal::rollBack(DocState& s)
{
    if (marks_.empty()) return false;
    auto& start = marks_.back();
    // Entries are undone newest first down to the innermost mark. The mark itself stays, so the
    // message is still running.
    while (open_.size() > start.at) {
        open_.back().undo(s);
        open_.pop_back();
    }
    std::copy(std::begin(start.changed), std::end(start.changed), changed_);
    return true;
}

namespace {
bool anyOf(const std::vector<JournalEntry>& entries, size_t from, Change kind)
{
    return std::any_of(entries.begin() + std::ptrdiff_t(from), entries.end(),
                       [kind](const JournalEntry& e) { return (e.changes & kind) != 0; });
}
}  // namespace

bool Journal::openChanged(Change kind) const { return !marks_.empty() && anyOf(open_, marks_.back().at, kind); }
bool Journal::undoChanges(Change kind) const { return !past_.empty() && anyOf(past_.back().entries, 0, kind); }
bool Journal::redoChanges(Change kind) const { return !future_.empty() && anyOf(future_.back().entries, 0, kind); }

bool Journal::undo(DocState& s)
{
    if (past_.empty()) return false;
    auto& step = past_.back();
    // Entries are undone newest first, and each one stamps the counters, so an undo is announced
    // like an edit.
    for (auto it = step.entries.rbegin(); it != step.entries.rend(); ++it) {
        it->undo(s);
        touch(it->changes);
    }
    // The size is taken before the move, since the moved-from step no longer holds the entries.
    const size_t bytes = step.bytes();
    pastBytes_ -= bytes;
    futureBytes_ += bytes;
    future_.push_back(std::move(step));
    past_.pop_back();
    return true;
}

bool Journal::redo(DocState& s)
{
    if (future_.empty()) return false;
    auto& step = future_.back();
    for (auto& e : step.entries) {
        e.redo(s);
        touch(e.changes);
    }
    const size_t bytes = step.bytes();
    futureBytes_ -= bytes;
    pastBytes_ += bytes;
    past_.push_back(std::move(step));
    future_.pop_back();
    return true;
}

void Journal::forget()
{
    // Only the history goes; open entries and marks stay.
    past_.clear();
    future_.clear();
    pastBytes_ = futureBytes_ = 0;
}

}  // namespace lumarch::doc
