// What the commands read of the document's swatch list and art, over the host's suites.
// Functions throw lm::Error when a host call fails.
#pragma once

#include "editor/Commands.h"
#include "swatches/SwatchNames.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace swatches {

struct SwatchInfo {
    LMSwatchHandle handle = nullptr;
    LMSwatchGroupHandle group = nullptr;  // null: the main group
    std::string name;
    LMColor color{};
    SwatchKind kind = SwatchKind::None;
};

SwatchInfo Describe(LMSwatchHandle swatch);

LMSwatchGroupHandle MainGroup();
// The colour groups, in list order (not the main group).
std::vector<LMSwatchGroupHandle> ColorGroups();
// The colour group an entry's swatch lies in; null for the main group.
LMSwatchGroupHandle GroupOf(LMSwatchHandle swatch);

bool ArtSelected();
// The side a view serves, else the side the host reports as active.
int32_t SideFor(std::optional<int32_t> side);
bool IsLocked(const LMColor& color);
bool IsSolid(const LMColor& color);  // gray, CMYK, RGB or a custom colour
bool IsPureBlackOrWhite(const LMColor& color);

// Colours as swatches tell them apart: values for process colours, the definition (and
// the tint) for the others; `tintAsBase` drops the tint.
struct ColorKey {
    int32_t kind = kLMNoneColor;
    double v[4] = {0, 0, 0, 0};
    const void* ref = nullptr;
    double tint = 0;
    bool operator==(const ColorKey&) const = default;
};
struct ColorKeyHash {
    size_t operator()(const ColorKey& k) const;
};
ColorKey KeyOf(const LMColor& color, bool tintAsBase = false);

// The colours the host hands out in lists (art walks), given back when done.
class HostColorList {
public:
    using Dispose = LMErr (*)(LMColor*);
    HostColorList(LMColor* colors, int32_t count, Dispose dispose) : colors_(colors), count_(count), dispose_(dispose)
    {}
    ~HostColorList()
    {
        if (colors_ && dispose_) dispose_(colors_);
    }
    HostColorList(const HostColorList&) = delete;
    HostColorList& operator=(const HostColorList&) = delete;
    const LMColor* begin() const { return colors_; }
    const LMColor* end() const { return colors_ ? colors_ + count_ : colors_; }
    int32_t size() const { return count_; }

private:
    LMColor* colors_;
    int32_t count_;
    Dispose dispose_;
};

// The solid colours of the selected art (or of all art); see the paint-style walk.
std::vector<LMColor> WalkArtColors(bool selectedArt);

// A colour-group name no group has: the base with the first free number from 1 (a number
// the base ends with is replaced when `numbered`).
std::string UniqueGroupName(const std::string& base, bool numbered);
// The name a new colour group is proposed under.
std::string NewGroupName();

// Inserts a new swatch with this name and colour at index `at` of the group (null: the
// main group; negative: at the end).
LMSwatchHandle InsertSwatch(LMSwatchGroupHandle group, int32_t at, const std::string& name, const LMColor& color);

}  // namespace swatches
