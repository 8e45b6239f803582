#pragma once
// Names in swatch files may be localisation keys: "$$$/path=Default text".

#include <string>
#include <string_view>

namespace lm {

enum class KeyWithoutText { KeepWhole, Empty };

// Drops everything up to and including the first "=" of a text that begins
// with "$$$". A key with no "=" is kept whole or emptied, as the format says.
std::u16string StripLocalisationKey(std::u16string text, KeyWithoutText rule);
// The same, as a view into `text`.
std::u16string_view StripLocalisationKey(std::u16string_view text, KeyWithoutText rule);

}  // namespace lm
