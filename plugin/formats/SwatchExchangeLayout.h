#pragma once
// Layout of swatch exchange files shared by detection, reader and writer.

#include <cstdint>
#include <span>

#include "formats/ByteOrder.h"

namespace lm::exchange {

constexpr uint32_t kMagic = FourCC("CSEF");
constexpr uint16_t kMajorVersion = 1;
constexpr uint32_t kMaxBlocks = 10000;
constexpr size_t kHeaderSize = 12;
constexpr size_t kBlockHeaderSize = 6;

constexpr uint16_t kColorBlock = 0x0001;
constexpr uint16_t kTintedColorBlock = 0x0002;
constexpr uint16_t kGroupStart = 0xC001;
constexpr uint16_t kGroupEnd = 0xC002;
// Unknown block types below this one are swatches this reader cannot import.
constexpr uint16_t kFirstPrivateType = 0x8000;

constexpr uint32_t kGray = FourCC("Gray");
constexpr uint32_t kRgb = FourCC("RGB ");
constexpr uint32_t kCmyk = FourCC("CMYK");
constexpr uint32_t kLab = FourCC("LAB ");
constexpr uint32_t kXyz = FourCC("XYZ ");

// Checks magic, version and block count; returns a reader result code and
// the block count.
int32_t CheckHeader(ByteReader& in, uint32_t& blockCount);

}  // namespace lm::exchange
