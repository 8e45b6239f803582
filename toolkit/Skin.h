// Named skins: colours and sizes custom-drawn controls take their look from.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Value.h"

namespace tk {

struct Skin {
    Color fill{0.94, 0.94, 0.94, 1};
    Color stroke{0.55, 0.55, 0.55, 1};
    // A second outline just inside the first, for tiles that must stand out on any colour.
    std::optional<Color> innerStroke;
    Color text{0.1, 0.1, 0.1, 1};
    Color accent{0.2, 0.45, 0.9, 1};
    double borderWidth = 1;
    double radius = 2;
};

// Skins by name, registered by whoever draws with them (a plug-in while it is loaded).
void RegisterSkin(std::string name, Skin skin);
void UnregisterSkin(std::string_view name);
bool HasSkin(std::string_view name);
// The registered names, in order.
std::vector<std::string> SkinNames();
// The default look for an unknown or empty name.
const Skin& GetSkin(std::string_view name);

}  // namespace tk
