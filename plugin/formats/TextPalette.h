#pragma once
// Plain-text palettes: a header line, optional "Name:" and "Columns:" lines,
// "#" comments and one colour a line as "red green blue name" (0 to 255).
// The reader is forgiving about what hand-edited files do: any run of blanks
// between fields, a missing name, CRLF line ends and a UTF-8 byte-order mark.

#include <cstdint>
#include <string_view>

#include "formats/CorvaneSwatchbook.h"
#include "formats/CorvaneSwatchbookStream.h"

namespace lm {

// The first line of every plain-text palette.
inline constexpr std::string_view kTextPaletteHeader = "GIMP Palette";

// Colours one palette may hold, and bytes one line may take.
inline constexpr int32_t kMaxTextPaletteColors = 10000;
inline constexpr size_t kMaxTextPaletteLine = 4096;

namespace TextPaletteResult {
constexpr int32_t Ok = 0, StreamFailed = 1, BadHeader = 3, BadLine = 5, TooManyColors = 6;
}

namespace TextPaletteOption {
// The colours go into a group named after the palette (when it has a name),
// so formats without a book title keep the palette's name.
constexpr int32_t GroupUnderName = 1 << 0;
}  // namespace TextPaletteOption

// True when the stream starts with the header line (after an optional
// byte-order mark).
bool IsTextPaletteFile(CorvaneSwatchbookStream& stream);

// Reads the whole palette into `book`. On BadLine or TooManyColors `line`
// (when given) receives the 1-based number of the offending line.
int32_t ReadTextPalette(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream, int32_t options,
                        int32_t* line = nullptr);

}  // namespace lm
