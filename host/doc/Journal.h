// A document's undo history as a journal of its own operations: every change
// records how to put it back and how to make it again, so an undo step holds
// only what changed and rolling back costs the change, not the document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumarch::doc {

class DocState;

// What a change touched, for the notifications the host sends after it.
enum Change : uint8_t {
    kSwatchListChange = 1,  // swatches, groups, custom colours, gradients, patterns
    kSelectionChange = 2,
    kArtPaintChange = 4,  // fill, stroke or stroke weight of existing art
    kOtherChange = 8,
};
inline constexpr int kChangeKinds = 4;

// The history keeps its newest steps: at most this many, and no more memory than this
// beyond the newest step, so that a long session does not grow without end.
inline constexpr size_t kUndoStepLimit = 200;
inline constexpr size_t kUndoByteLimit = size_t(64) << 20;

struct JournalEntry {
    std::function<void(DocState&)> undo, redo;
    uint8_t changes = 0;
    size_t bytes = 0;  // what the entry keeps beyond itself
};

struct UndoStep {
    std::vector<JournalEntry> entries;
    std::string undoText, redoText;
    // Memory the step holds.
    size_t bytes() const;
};

class Journal {
public:
    // Changes are journaled while a message is running on the document.
    bool recording() const { return !marks_.empty(); }
    const std::vector<JournalEntry>& open() const { return open_; }
    const std::vector<UndoStep>& past() const { return past_; }
    const std::vector<UndoStep>& future() const { return future_; }
    // Memory the steps that can be undone and redone hold.
    size_t historyBytes() const { return pastBytes_ + futureBytes_; }
    size_t levels() const { return marks_.size(); }

    // The change counter when `kind` last changed; counters only grow, across documents.
    uint64_t changedAt(Change kind) const;
    static uint64_t now();

    // Messages nest; `depth` counts the running ones, the outermost 1. A document
    // opened during a message has no start at the outer levels: each starts now.
    void enter(size_t depth);
    // The message at `depth + 1` ended. At the outermost level its changes become
    // one undo step, or join the step before when `silent`; true when a step was made.
    bool leave(size_t depth, const std::string& undoText, const std::string& redoText, bool silent);
    // Puts back, in `s`, what the innermost running message changed, and the change
    // counters it began with; false when no message is running on the document.
    bool rollBack(DocState& s);
    // Whether the innermost running message has changed `kind` so far.
    bool openChanged(Change kind) const;
    // Whether the step undo or redo would take back or make again changes `kind`.
    bool undoChanges(Change kind) const;
    bool redoChanges(Change kind) const;
    // Take the last step back, or make the last step taken back again; false when there is none.
    bool undo(DocState& s);
    bool redo(DocState& s);

private:
    friend class DocState;

    void touch(uint8_t changes);
    void add(JournalEntry entry);
    // Changes the host makes outside every message are not undoable; older
    // steps would bring back a document without them.
    void forget();
    // Drops the oldest steps past the limits.
    void trim();

    std::vector<JournalEntry> open_;
    // Where each running message began, outermost first: its place in open_
    // and the change counters then, which a rollback puts back so that a
    // message undone whole is not announced.
    struct Mark {
        size_t at = 0;
        uint64_t changed[kChangeKinds] = {0, 0, 0, 0};
    };
    Mark mark() const;
    std::vector<Mark> marks_;
    std::vector<UndoStep> past_, future_;
    size_t pastBytes_ = 0, futureBytes_ = 0;
    uint64_t changed_[kChangeKinds] = {0, 0, 0, 0};
};

}  // namespace lumarch::doc
