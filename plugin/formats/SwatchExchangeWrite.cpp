/*
 * Writes a book group by group, in two passes over the same groups. CountBlocks runs first so the
 * header can state the block count. Group then emits a start block, the colour blocks and an end
 * block for each non-root group, and only the colour blocks for a root group. Both passes select
 * each group before asking for its colours and apply the same Skipped test, so the written count
 * matches the blocks that follow. Writing stops at the first short write, and the run then returns
 * 0.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "formats/ColorCodes.h"
#include "formats/SwatchExchange.h"
#include "formats/SwatchExchangeLayout.h"

namespace lm {

namespace {

using namespace exchange;

// Longest name a 16-bit count can hold with its terminator.
constexpr size_t kMaxNameUnits = 0xFFFE;

std::u16string Clipped(const SwatchbookString& s)
{
    std::u16string text = s.ToUtf16();
    // 0xFFFE units plus the terminator is 0xFFFF, the largest value the 16-bit count in PutName
    // can hold.
    if (text.size() > kMaxNameUnits) text.resize(kMaxNameUnits);
    return text;
}

void PutName(std::string& out, const std::u16string& name)
{
    // The count includes the terminator. For example, "Red" is written as 4 followed by R, e, d,
    // 0, which is 10 bytes in all.
    PutU16(out, uint16_t(name.size() + 1));
    for (char16_t c : name) PutU16(out, uint16_t(c));
    PutU16(out, 0);
}

// Narrows to a float without leaving its range; NaN becomes 0.
float ToFloat(double v)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    // Only NaN compares unequal to itself.
    if (!(v == v)) return 0.0f;
    return float(std::clamp(v, -kMax, kMax));
}

uint32_t ModelCode(int32_t colorType)
{
    switch (colorType) {
    case ColorType::Gray: return kGray;
    case ColorType::Lab: return kLab;
    case ColorType::Rgb: return kRgb;
    case ColorType::Cmyk: return kCmyk;
    case ColorType::Xyz: return kXyz;
    default: return 0;
    }
}

uint16_t FileColorType(int32_t swatchType)
{
    switch (swatchType) {
    case SwatchType::Spot: return 1;
    case SwatchType::Normal: return 2;
    default: return 0;
    }
}

// A colour is written unless it is no swatch at all or a tinted process colour.
bool Skipped(const CorvaneSwatchbook& book, int32_t color)
{
    const int32_t type = book.GetSwatchType(color);
    if (type == SwatchType::None) return true;
    int32_t hasColor = 0;
    // Only a Normal swatch with a tint above 0 is skipped; a tinted Spot or Global swatch is still
    // written.
    return book.GetTint(color, &hasColor) > 0 && type == SwatchType::Normal;
}

class ExchangeWriter {
public:
    ExchangeWriter(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream) : book_(book), stream_(stream) {}

    int32_t Run()
    {
        if (!stream_.IsOpen() || stream_.IsReading()) return 0;
        int32_t roots = 0;
        const int32_t groups = book_.CountGroups(&roots);
        const uint64_t blocks = CountBlocks(groups);
        // A file the reader would refuse is not worth writing.
        if (blocks > kMaxBlocks) return 0;
        std::string header;
        PutU32(header, kMagic);
        PutU32(header, uint32_t(kMajorVersion) << 16);
        // This fits in 32 bits because it was checked against kMaxBlocks above.
        PutU32(header, uint32_t(blocks));
        if (!Emit(header)) return 0;
        for (int32_t g = 0; g < groups; ++g)
            if (!Group(g)) return 0;
        return 1;
    }

private:
    uint64_t CountBlocks(int32_t groups)
    {
        uint64_t blocks = 0;
        for (int32_t g = 0; g < groups; ++g) {
            // CountGroupColors and the colour indices refer to the selected group, so the group
            // has to be selected before they are used.
            book_.SelectGroup(g);
            // A non-root group adds its start and end blocks.
            if (!book_.IsRootGroup(g)) blocks += 2;
            const int32_t n = book_.CountGroupColors();
            for (int32_t i = 0; i < n; ++i)
                if (!Skipped(book_, i)) ++blocks;
        }
        return blocks;
    }

    // Anything short of the whole string counts as a failure.
    bool Emit(const std::string& bytes) { return stream_.Write(bytes.data(), bytes.size()) == bytes.size(); }

    bool Group(int32_t g)
    {
        book_.SelectGroup(g);
        const bool root = book_.IsRootGroup(g) != 0;
        if (!root) {
            std::string block;
            PutU16(block, kGroupStart);
            const std::u16string name = Clipped(book_.GetGroupName());
            if (name.empty()) {
                // Four zero bytes, which a reader takes as a name count of 0 followed by two bytes
                // that the block length covers.
                PutU32(block, 4);
                PutU32(block, 0);
            } else {
                // This is the 2-byte count plus the name and its terminator: "Blues" gives 2 + 6 ×
                // 2 = 14.
                PutU32(block, uint32_t((name.size() + 1) * 2 + 2));
                PutName(block, name);
            }
            if (!Emit(block)) return false;
        }
        const int32_t n = book_.CountGroupColors();
        for (int32_t i = 0; i < n; ++i)
            if (!Skipped(book_, i) && !Color(i)) return false;
        if (!root) {
            std::string block;
            PutU16(block, kGroupEnd);
            PutU32(block, 0);
            if (!Emit(block)) return false;
        }
        return true;
    }

    bool Color(int32_t i)
    {
        const int32_t swatchType = book_.GetSwatchType(i);
        int32_t hasColor = 0;
        const double tint = book_.GetTint(i, &hasColor);
        const bool tinted = tint > 0;
        const std::u16string name = Clipped(book_.GetColorName(i, true));
        const uint32_t tintBytes = tinted ? 4 : 0;
        // This counts the name units and terminator only; the 2-byte count field is added in each
        // length below.
        const uint32_t nameBytes = uint32_t((name.size() + 1) * 2);

        std::string block;
        PutU16(block, tinted ? kTintedColorBlock : kColorBlock);
        if (!hasColor) {
            // Without a colour the block ends after the name: there is no model, no values and no
            // swatch type.
            PutU32(block, tintBytes + nameBytes + 2);
            if (tinted) PutF32(block, ToFloat(tint));
            PutName(block, name);
            return Emit(block);
        }
        const int32_t format = book_.PickColorFormat(i, book_.GetColorNativeType(i));
        const int32_t colorType = book_.GetFormatColorType(format);
        const int32_t n = std::clamp(book_.GetComponentCount(format), 0, kMaxChannels);
        std::array<double, kMaxChannels> values{};
        book_.GetColorValuesFloat(i, format, values.data());
        // 4 × (n + 2) covers the 4-byte model, n floats, the 2-byte swatch type and the 2-byte
        // name count. An untinted CMYK "Red" comes to 8 + 24 = 32.
        PutU32(block, tintBytes + nameBytes + 4 * uint32_t(n + 2));
        if (tinted) PutF32(block, ToFloat(tint));
        PutName(block, name);
        PutU32(block, ModelCode(colorType));
        for (int32_t k = 0; k < n; ++k) {
            double v = values[size_t(k)];
            if (colorType == ColorType::Gray) v = 1.0 - v;  // files keep gray as lightness
            // The book keeps lightness as 0..100 and the file as 0..1, so 50 is written as 0.5.
            if (colorType == ColorType::Lab && k == 0) v /= 100.0;
            PutF32(block, ToFloat(v));
        }
        // Spot becomes 1 and Normal becomes 2; any other type becomes 0, which the reader takes as
        // Global.
        PutU16(block, FileColorType(swatchType));
        return Emit(block);
    }

    CorvaneSwatchbook& book_;
    CorvaneSwatchbookStream& stream_;
};

}  // namespace

int32_t WriteSwatchExchange(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream)
{
    return ExchangeWriter(book, stream).Run();
}

}  // namespace lm
