// Drag and drop: data types registered by name, typed drag data, drop targets and cursors.
#pragma once

#include "toolkit/Export.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/Value.h"

namespace tk {

// Registering a name twice gives the same type id; ids start at 1.
uint32_t RegisterDragType(std::string_view name);
bool IsDragTypeRegistered(std::string_view name);

// Drop effects a target reports back to the source.
inline constexpr int kDropEffectNone = 0, kDropEffectCopy = 1, kDropEffectMove = 4;

// Payloads keyed by registered type name, in the order the source added them. A promised
// payload is made the first time a target asks for it.
class TK_API DragData {
public:
    void add(std::string type, std::string payload);  // throws for an unregistered type
    void promise(std::string type, std::function<std::string()> make);  // likewise
    bool has(std::string_view type) const;
    // Null when the type is not offered or its promise failed (threw).
    const std::string* get(std::string_view type) const;
    std::vector<std::string> types() const;
    bool empty() const { return items_.empty(); }
    void clear();

    // The source hears how the drag ended (dropped or not, and the target's effect).
    void onFinished(std::function<void(bool dropped, int effect)> fn) { finished_ = std::move(fn); }
    void finish(bool dropped, int effect);
    // Keeps an object of the source's alive as long as the data.
    void attach(std::shared_ptr<void> keep) { kept_.push_back(std::move(keep)); }

private:
    struct Item {
        std::string type;
        mutable std::string payload;
        mutable std::function<std::string()> make;
        mutable bool failed = false;
    };
    std::vector<Item> items_;
    std::function<void(bool, int)> finished_;
    std::vector<std::shared_ptr<void>> kept_;
};

enum class DropPhase { Enter, Over, Leave, Drop };
const char* dropPhaseName(DropPhase phase);

struct DropEvent {
    DropPhase phase = DropPhase::Enter;
    Point point;  // in the target's own coordinates
    const DragData* data = nullptr;
    int modifiers = 0;
};

struct DropAnswer {
    bool accept = false;
    std::string cursor;  // empty: the toolkit's default for the answer
    int effect = -1;  // a drop's effect; -1: copy when accepted, else none
};

using DropHandler = std::function<DropAnswer(const DropEvent&)>;

struct DropTarget {
    std::vector<std::string> acceptedTypes;  // a drag offers none of these: the target is never told
    DropHandler handler;
};

// Fills the data for a drag starting at a point of the source; false means nothing to drag.
using DragSourceFn = std::function<bool(Point, int modifiers, DragData&)>;

// Named cursors: "arrow" at rest, "copy"/"no-drop" by default during a drag.
void SetCursor(std::string name);
const std::string& CurrentCursor();

}  // namespace tk
