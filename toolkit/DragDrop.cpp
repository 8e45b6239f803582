#include "toolkit/DragDrop.h"

#include <map>
#include <stdexcept>

namespace tk {

namespace {
std::map<std::string, uint32_t, std::less<>>& typeRegistry()
{
    static std::map<std::string, uint32_t, std::less<>> types;
    return types;
}
std::string& cursorName()
{
    static std::string name = "arrow";
    return name;
}
}  // namespace

uint32_t RegisterDragType(std::string_view name)
{
    if (name.empty()) throw std::invalid_argument("drag type name is empty");
    auto& types = typeRegistry();
    auto it = types.find(name);
    if (it != types.end()) return it->second;
    auto id = static_cast<uint32_t>(types.size() + 1);
    types.emplace(std::string(name), id);
    return id;
}

bool IsDragTypeRegistered(std::string_view name) { return typeRegistry().count(name) != 0; }

void DragData::add(std::string type, std::string payload)
{
    if (!IsDragTypeRegistered(type)) throw std::invalid_argument("drag type '" + type + "' is not registered");
    items_.emplace_back(std::move(type), std::move(payload));
}

bool DragData::has(std::string_view type) const { return get(type) != nullptr; }

const std::string* DragData::get(std::string_view type) const
{
    for (auto& [t, p] : items_)
        if (t == type) return &p;
    return nullptr;
}

const char* dropPhaseName(DropPhase phase)
{
    switch (phase) {
    case DropPhase::Enter: return "enter";
    case DropPhase::Over: return "over";
    case DropPhase::Leave: return "leave";
    case DropPhase::Drop: return "drop";
    }
    return "?";
}

void SetCursor(std::string name) { cursorName() = name.empty() ? "arrow" : std::move(name); }
const std::string& CurrentCursor() { return cursorName(); }

}  // namespace tk
