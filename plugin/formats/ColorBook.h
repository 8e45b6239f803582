#pragma once
// Colour book files ("8BCB"): read-only catalogues of named colours in one
// colour space.

#include <cstdint>

#include "formats/CorvaneSwatchbook.h"
#include "formats/CorvaneSwatchbookStream.h"

namespace lm {

namespace ColorBookResult {
constexpr int32_t Ok = 0, StreamFailed = 1, BadMagic = 3, BadVersion = 4, Truncated = 5, BadColorSpace = 8;
}

namespace ColorBookOption {
constexpr int32_t KeepLocalisationKeys = 1 << 0;
constexpr int32_t StoreKeys = 1 << 1;
constexpr int32_t AllSpot = 1 << 2;
constexpr int32_t AllGlobal = 1 << 3;
constexpr int32_t KeepBlankSlots = 1 << 4;
}  // namespace ColorBookOption

bool IsColorBookFile(CorvaneSwatchbookStream& stream);
int32_t ReadColorBook(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream, int32_t options);

}  // namespace lm
