/*
 * Checks the twelve-byte header, then walks every block header to confirm that each declared
 * length fits inside the data. Along the way it counts the unknown block types that lie below the
 * private range.
 */
#include "formats/SwatchExchange.h"

#include <vector>

#include "formats/StreamData.h"
#include "formats/SwatchExchangeLayout.h"

namespace lm {

int32_t exchange::CheckHeader(ByteReader& in, uint32_t& blockCount)
{
    uint32_t magic, version;
    if (!in.U32(magic)) return ExchangeResult::Truncated;
    if (magic != kMagic) return ExchangeResult::BadMagic;
    if (!in.U32(version)) return ExchangeResult::Truncated;
    // Only the high 16 bits, the major version, must match, so any minor version passes: for
    // example, 0x00010005 is accepted.
    if ((version >> 16) != kMajorVersion) return ExchangeResult::BadVersion;
    if (!in.U32(blockCount)) return ExchangeResult::Truncated;
    if (blockCount > kMaxBlocks) return ExchangeResult::TooManyBlocks;
    return ExchangeResult::Ok;
}

bool IsSwatchExchangeFile(CorvaneSwatchbookStream& stream, uint32_t* unsupported)
{
    if (unsupported) *unsupported = 0;
    if (!stream.IsOpen() || !stream.IsReading()) return false;
    StreamBytes data;
    if (!ReadWholeStream(stream, data)) return false;
    ByteReader in(data);
    uint32_t count = 0;
    if (exchange::CheckHeader(in, count) != ExchangeResult::Ok) return false;
    uint32_t skipped = 0;
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t type;
        uint32_t length;
        // Skip fails when a length runs past the data, so one cut-short block rejects the whole
        // file.
        if (!in.U16(type) || !in.U32(length) || !in.Skip(length)) return false;
        // Colour blocks are readable and group blocks (0xC001, 0xC002) lie above 0x8000, so
        // neither is counted.
        if (type < exchange::kFirstPrivateType && type != exchange::kColorBlock && type != exchange::kTintedColorBlock)
            ++skipped;
    }
    if (unsupported) *unsupported = skipped;
    return true;
}

}  // namespace lm
