// Drag and drop: data types registered by name, typed drag data, drop targets and cursors.
#pragma once

#include "toolkit/Export.h"
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/Value.h"

namespace tk {

// Registering a name twice gives the same type id; ids start at 1.
uint32_t RegisterDragType(std::string_view name);
bool IsDragTypeRegistered(std::string_view name);

// Payloads keyed by registered type name, in the order the source added them.
class TK_API DragData {
public:
    void add(std::string type, std::string payload);  // throws for an unregistered type
    bool has(std::string_view type) const;
    const std::string* get(std::string_view type) const;
    const std::vector<std::pair<std::string, std::string>>& items() const { return items_; }

private:
    std::vector<std::pair<std::string, std::string>> items_;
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
