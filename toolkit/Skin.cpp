#include "toolkit/Skin.h"

namespace tk {

namespace {
std::map<std::string, Skin, std::less<>>& skins()
{
    static std::map<std::string, Skin, std::less<>> all = [] {
        std::map<std::string, Skin, std::less<>> m;
        Skin swatch;
        swatch.stroke = {0.35, 0.35, 0.35, 1};
        swatch.accent = {0.1, 0.4, 0.95, 1};
        swatch.radius = 0;
        m.emplace("Palettor/V5LMSwatchSkin", swatch);
        Skin progress;
        progress.fill = {0.85, 0.85, 0.85, 1};
        progress.accent = {0.15, 0.55, 0.95, 1};
        progress.radius = 3;
        m.emplace("Palettor/V5TintaraProgressBarSkin", progress);
        return m;
    }();
    return all;
}
}  // namespace

void RegisterSkin(std::string name, Skin skin) { skins()[std::move(name)] = skin; }
bool HasSkin(std::string_view name) { return skins().count(name) != 0; }

const Skin& GetSkin(std::string_view name)
{
    static const Skin plain;
    auto it = skins().find(name);
    return it == skins().end() ? plain : it->second;
}

}  // namespace tk
