#pragma once
// The colours of a book closest to a given one by CIEDE2000.

#include <string>
#include <vector>

#include "ColorDistance.h"

namespace swatchbook {

struct Match {
    std::string name;  // with the book's prefix and postfix
    std::string group;  // empty for the root group
    Lab lab{};
    std::string hex;  // its sRGB approximation, #rrggbb
    double distance = 0;
};

// At most `count` matches, closest first; ties keep book order.
std::vector<Match> NearestColors(lm::CorvaneSwatchbook& book, const Lab& target, size_t count);
std::string NearestToJson(const Lab& target, const std::vector<Match>& matches);

}  // namespace swatchbook
