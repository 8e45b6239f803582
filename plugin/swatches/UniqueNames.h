// The one way the plug-in makes a name free: swatches, colour groups, patterns, dropped
// swatches and theme groups. The host's unique-name service forms the numbered name; its
// limit counts UTF-16 units, as names are stored, and it never splits a character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace swatches {

using NameTaken = std::function<bool(const std::string&)>;

// The base, a space and the first number from `number` on that `taken` refuses, the base
// shortened to fit `maxLength`; `number` receives the one used. With `generated`, the number
// the base ends with is replaced. Throws lm::Error when no name is free or the host fails.
std::string NumberedName(const std::string& base, size_t maxLength, bool generated, int32_t& number,
                         const NameTaken& taken);

// The name itself when it is empty or free, else numbered from 2.
std::string FreeName(const std::string& name, size_t maxLength, const NameTaken& taken);

// Name tests of the front document. The host takes a second swatch of a name, so a swatch
// name the host cannot look up is the change's failure (throws lm::Error); for the
// others a host failure counts as free: the host's own check when the name is set
// reports it.
bool SwatchNameTaken(const std::string& name);
bool GroupNameTaken(const std::string& name);  // colour groups only
bool PatternNameTaken(const std::string& name);

}  // namespace swatches
