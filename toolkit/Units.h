// Length units of number edits: a value typed in one unit lands in the field's own.
#pragma once

#include "toolkit/Export.h"

#include <optional>
#include <string_view>

namespace tk {

// Points in one of the unit ("pt", "mm", "cm", "in", "pc"); none for any other text.
TK_API std::optional<double> pointsPerUnit(std::string_view unit);
// `value` given in `from` expressed in `to`; none when either is not a length unit.
TK_API std::optional<double> convertLength(double value, std::string_view from, std::string_view to);

}  // namespace tk
