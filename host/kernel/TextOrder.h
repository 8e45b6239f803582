// The order in which the host lists names: as people read them. Letters compare without
// regard to case or accents first ("apple" before "Zebra", "émile" beside "emile"), runs of
// digits by their value ("Book 9" before "Book 10"); accents, then case (lower first), then
// the bytes break ties, so only identical names are equal.
#pragma once

#include <string_view>

namespace lumarch::host {

// Negative, zero or positive as `a` comes before, with or after `b`. Text that is not
// valid UTF-8 compares its stray bytes as characters of their own value.
int compareText(std::string_view a, std::string_view b);

}  // namespace lumarch::host
