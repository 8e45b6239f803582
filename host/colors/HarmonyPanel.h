// The host's Color Harmony panel ("ColorHarmony"): what the colour harmony works from (a
// colour group or a colour) and the colours in harmony with its base colour, the base and
// the two that complete a triad around the hue wheel.
#pragma once

#include "colors/PickedColor.h"
#include "lmsdk/LMColor.h"
#include "toolkit/Node.h"
#include "ui/WindowService.h"

#include <optional>
#include <string>
#include <vector>

namespace lumarch::colors {

// The group, or the colour, the harmony works from; setting one forgets the other.
struct HarmonySource {
    LMSwatchGroupHandle group = nullptr;
    std::optional<LMColor> color;
};

// The base colour of a source: the colour, or the group's first colour the editor can
// read (process or global); none when there is none.
std::optional<Rgb> baseColorOf(const HarmonySource& source);
// The base and the colours a third and two thirds of a turn from it.
std::vector<Rgb> triadOf(const Rgb& base);

class HarmonyPanel {
public:
    static constexpr const char* kIdentifier = "ColorHarmony";
    static constexpr const char* kTitle = "Color Harmony";
    static constexpr int kColors = 3;

    // Registers the panel, hidden, with the window service, which keeps the window for
    // as long as it lives.
    explicit HarmonyPanel(ui::WindowService& windows);
    HarmonyPanel(const HarmonyPanel&) = delete;
    HarmonyPanel& operator=(const HarmonyPanel&) = delete;

    // Shows what the source names now: its name and its harmony colours.
    void show(const HarmonySource& source);

private:
    tk::NodePtr root_;
};

}  // namespace lumarch::colors
