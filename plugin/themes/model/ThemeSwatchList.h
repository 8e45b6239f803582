// The panel's themes as colour groups of a swatch list of its own, never a
// document's: one group per theme, named after it.
#pragma once

#include "lmsdk/LMColor.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lm::themes {

struct ThemeGroup {
    std::string name;
    std::vector<LMColor> colors;
};

class ThemeSwatchList {
public:
    // Returns the new group's index.
    std::size_t AddGroup(std::string name);
    void AddColor(std::size_t group, const LMColor& color) { groups_.at(group).colors.push_back(color); }
    const ThemeGroup& Group(std::size_t index) const { return groups_.at(index); }
    std::size_t CountGroups() const { return groups_.size(); }
    void Clear() { groups_.clear(); }

private:
    std::vector<ThemeGroup> groups_;
};

// What the panel knows of one theme besides its colours.
struct ThemeEntry {
    std::string name;
    std::string owner;
    double likes = 0;
    std::size_t group = 0;
};

}  // namespace lm::themes
