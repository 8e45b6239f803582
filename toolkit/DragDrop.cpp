/*
 * Keeps process-wide registries of drag type names and of the current cursor, and holds a drag's
 * typed payloads. Items are added only under registered types. A promised payload is made on the
 * first get and then cached. The source's finished callback runs at most once for each onFinished,
 * through finish.
 */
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
    // Entries are never removed, so ids follow first registration: "a" then "b" get 1 and 2, and
    // "a" again returns 1.
    auto id = static_cast<uint32_t>(types.size() + 1);
    types.emplace(std::string(name), id);
    return id;
}

bool IsDragTypeRegistered(std::string_view name) { return typeRegistry().count(name) != 0; }

void DragData::add(std::string type, std::string payload)
{
    if (!IsDragTypeRegistered(type)) throw std::invalid_argument("drag type '" + type + "' is not registered");
    items_.push_back({std::move(type), std::move(payload), nullptr, false});
}

void DragData::promise(std::string type, std::function<std::string()> make)
{
    if (!IsDragTypeRegistered(type)) throw std::invalid_argument("drag type '" + type + "' is not registered");
    items_.push_back({std::move(type), {}, std::move(make), false});
}

// A promised item counts here even before it is made or after its promise failed.
bool DragData::has(std::string_view type) const
{
    for (auto& item : items_)
        if (item.type == type) return true;
    return false;
}

const std::string* DragData::get(std::string_view type) const
{
    for (auto& item : items_) {
        if (item.type != type) continue;
        if (item.failed) return nullptr;
        // The maker is moved out and cleared before it runs, so it runs at most once. A
        // std::exception marks the item failed, and every later get returns null too.
        if (item.make) {
            auto make = std::move(item.make);
            item.make = nullptr;
            try {
                item.payload = make();
            } catch (const std::exception&) {
                item.failed = true;
                return nullptr;
            }
        }
        return &item.payload;
    }
    return nullptr;
}

std::vector<std::string> DragData::types() const
{
    std::vector<std::string> out;
    for (auto& item : items_) out.push_back(item.type);
    return out;
}

void DragData::clear()
{
    items_.clear();
    finished_ = nullptr;
    kept_.clear();
}

void DragData::finish(bool dropped, int effect)
{
    // The callback is cleared before the call, so a callback that calls finish again does nothing.
    auto fn = std::move(finished_);
    finished_ = nullptr;
    if (fn) fn(dropped, effect);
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

// An empty name falls back to arrow, the resting cursor.
void SetCursor(std::string name) { cursorName() = name.empty() ? "arrow" : std::move(name); }
const std::string& CurrentCursor() { return cursorName(); }

}  // namespace tk
