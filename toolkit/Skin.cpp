/*
 * Keeps a process-wide registry of skins by name; the map's transparent comparator lets
 * string_view lookups work without building a string, and an unknown name yields a default skin.
 */
#include "toolkit/Skin.h"

namespace tk {

namespace {
std::map<std::string, Skin, std::less<>>& skins()
{
    static std::map<std::string, Skin, std::less<>> all;
    return all;
}
}  // namespace

// Registering a name that exists replaces its skin.
void RegisterSkin(std::string name, Skin skin) { skins()[std::move(name)] = skin; }
void UnregisterSkin(std::string_view name)
{
    if (auto it = skins().find(name); it != skins().end()) skins().erase(it);
}
bool HasSkin(std::string_view name) { return skins().count(name) != 0; }

std::vector<std::string> SkinNames()
{
    std::vector<std::string> names;
    for (const auto& [name, skin] : skins()) names.push_back(name);
    return names;
}

const Skin& GetSkin(std::string_view name)
{
    static const Skin plain;
    auto it = skins().find(name);
    return it == skins().end() ? plain : it->second;
}

}  // namespace tk
