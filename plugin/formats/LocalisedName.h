#pragma once
// Names in swatch files may be localisation keys: "$$$/path=Default text".

#include <string>

namespace lm {

enum class KeyWithoutText { KeepWhole, Empty };

// Drops everything up to and including the first "=" of a text that begins
// with "$$$". A key with no "=" is kept whole or emptied, as the format says.
std::u16string StripLocalisationKey(std::u16string text, KeyWithoutText rule);

}  // namespace lm
