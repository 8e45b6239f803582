#pragma once
// Swatch exchange files ("CSEF"): detection, reading into any book, writing
// any book.

#include <cstdint>

#include "formats/CorvaneSwatchbook.h"
#include "formats/CorvaneSwatchbookStream.h"

namespace lm {

namespace ExchangeResult {
constexpr int32_t Ok = 0, StreamFailed = 1, BadMagic = 3, BadVersion = 4, Truncated = 5, TooManyBlocks = 6;
}

namespace ExchangeOption {
constexpr int32_t KeepLocalisationKeys = 1 << 0;
}

// True when the stream holds a structurally valid exchange file; counts the
// blocks of unknown types below 0x8000 into `unsupported`.
bool IsSwatchExchangeFile(CorvaneSwatchbookStream& stream, uint32_t* unsupported);
int32_t ReadSwatchExchange(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream, int32_t options);
// 1 on success, 0 on any failure.
int32_t WriteSwatchExchange(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream);

}  // namespace lm
