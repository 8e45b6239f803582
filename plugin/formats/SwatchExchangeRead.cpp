#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>

#include "formats/ColorCodes.h"
#include "formats/LocalisedName.h"
#include "formats/MemoryBook.h"
#include "formats/StreamData.h"
#include "formats/SwatchExchange.h"
#include "formats/SwatchExchangeLayout.h"

namespace lm {

namespace {

using namespace exchange;

// NaN clamps to the lower bound so no later conversion sees it.
double Clamp(double v, double lo, double hi)
{
    if (!(v >= lo)) return lo;
    return v > hi ? hi : v;
}

// Book is CorvaneSwatchbook, or MemoryBook for direct calls into the book
// most reads fill.
template <class Book>
class ExchangeReader {
    static constexpr bool kMemory = std::is_same_v<Book, MemoryBook>;

public:
    ExchangeReader(Book& book, std::span<const uint8_t> data, int32_t options)
        : book_(book), in_(data), options_(options)
    {}

    int32_t Run()
    {
        uint32_t count = 0;
        if (const int32_t r = CheckHeader(in_, count); r != ExchangeResult::Ok) return r;
        book_.BeginRead();
        if constexpr (kMemory) Reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            uint16_t type;
            uint32_t length;
            if (!in_.U16(type) || !in_.U32(length)) return ExchangeResult::Truncated;
            const uint64_t bodyStart = in_.Position();
            if (!Block(type)) return ExchangeResult::Truncated;
            if (!in_.Seek(bodyStart + length)) return ExchangeResult::Truncated;
        }
        return ExchangeResult::Ok;
    }

private:
    // Walks the block headers for the colours the root group will get and
    // the sizes of all names and values; stops at the first damaged block.
    void Reserve(uint32_t count) const
    {
        ByteReader in = in_;
        size_t rootColors = 0, colors = 0, units = 0, valueBytes = 0;
        bool inGroup = false;
        for (uint32_t i = 0; i < count; ++i) {
            uint16_t type, nameUnits;
            uint32_t length, model;
            if (!in.U16(type) || !in.U32(length) || length > in.Remaining()) break;
            ByteReader body(std::span<const uint8_t>(in.Here(), length));
            in.Skip(length);
            if (type == kGroupStart) inGroup = true;
            if (type == kGroupEnd) inGroup = false;
            if (type != kColorBlock && type != kTintedColorBlock) continue;
            if ((type == kTintedColorBlock && !body.Skip(4)) || !body.U16(nameUnits) ||
                !body.Skip(2 * size_t(nameUnits)) || !body.U32(model) || ModelSlot(model) < 0)
                continue;
            ++colors;
            rootColors += inGroup ? 0 : 1;
            units += nameUnits;
            valueBytes += size_t(FixedComponentCount(kModelTypes[size_t(ModelSlot(model))])) * sizeof(double);
        }
        book_.Reserve({.colors = rootColors, .textUnits = units, .valueSets = colors, .valueBytes = valueBytes});
    }

    // False when a field runs past the end of the data.
    bool Block(uint16_t type)
    {
        switch (type) {
        case kGroupStart: return GroupStart();
        case kGroupEnd: book_.EndGroup(); return true;
        case kColorBlock:
        case kTintedColorBlock: return Color(type == kTintedColorBlock);
        default: return true;
        }
    }

    // The name as a view into name_: cut at its first zero and, unless
    // keys are kept, with a localisation key stripped.
    bool Name(std::u16string_view& out)
    {
        uint16_t units;
        if (!in_.U16(units) || !in_.Utf16(units, name_)) return false;
        out = name_;
        if (const auto zero = out.find(u'\0'); zero != std::u16string_view::npos) out = out.substr(0, zero);
        if (!(options_ & ExchangeOption::KeepLocalisationKeys))
            out = StripLocalisationKey(out, KeyWithoutText::KeepWhole);
        return true;
    }

    bool GroupStart()
    {
        std::u16string_view name;
        if (!Name(name)) return false;
        const int32_t group = book_.AddGroup();
        if (group != -1 && book_.SelectGroup(group)) book_.SetGroupName(SwatchbookString::FromUtf16(name));
        return true;
    }

    static constexpr int32_t kModelTypes[] = {ColorType::Gray, ColorType::Rgb, ColorType::Cmyk, ColorType::Lab};

    // Index into formats_ for a model code, -1 for one this reader skips.
    static int ModelSlot(uint32_t model)
    {
        switch (model) {
        case kGray: return 0;
        case kRgb: return 1;
        case kCmyk: return 2;
        case kLab: return 3;
        default: return -1;
        }
    }

    int32_t FormatFor(int slot)
    {
        if (formats_[size_t(slot)] < 0) {
            const int32_t f = book_.AddFormat();
            book_.SetFormatValueFormat(f, ValueFormat::Double);
            book_.SetFormatColorType(f, kModelTypes[slot]);
            formats_[size_t(slot)] = f;
        }
        return formats_[size_t(slot)];
    }

    // Lightness comes as 0..1 and is stored as 0..100; the other channels
    // are clamped to their ranges.
    static double Channel(uint32_t model, int32_t k, float v)
    {
        if (model == kLab) return k == 0 ? Clamp(double(v) * 100.0, 0.0, 100.0) : Clamp(v, -128.0, 127.0);
        return Clamp(v, 0.0, 1.0);
    }

    static int32_t SwatchTypeOf(uint16_t colorType)
    {
        return (colorType & 1) ? SwatchType::Spot : (colorType & 2) ? SwatchType::Normal : SwatchType::Global;
    }

    bool Color(bool tinted)
    {
        float tint = 0.0f;
        if (tinted && !in_.F32(tint)) return false;
        uint32_t model;
        std::u16string_view name;
        if (!Name(name) || !in_.U32(model)) return false;
        const int slot = ModelSlot(model);
        if (slot < 0) return true;
        const int32_t format = FormatFor(slot);
        if constexpr (kMemory) {
            // The whole colour goes in at once; a block cut short leaves what
            // the setters one by one would have left: no values, or values
            // with the untyped default.
            double values[4];
            const int32_t n = FixedComponentCount(kModelTypes[slot]);
            for (int32_t k = 0; k < n; ++k) {
                float v;
                if (!in_.F32(v)) {
                    book_.AppendColor(name, tint, SwatchType::Normal, format, nullptr);
                    return false;
                }
                values[k] = Channel(model, k, v);
            }
            uint16_t colorType;
            const bool typed = in_.U16(colorType);
            book_.AppendColor(name, tint, typed ? SwatchTypeOf(colorType) : SwatchType::Normal, format, values);
            return typed;
        } else {
            const int32_t color = book_.AddColor(-1);
            nameText_.AssignUtf16(name);
            book_.SetColorName(color, nameText_);
            book_.SetTint(color, tint);
            std::array<double, kMaxChannels> values{};
            const int32_t n = std::clamp(book_.GetComponentCount(format), 0, kMaxChannels);
            for (int32_t k = 0; k < n; ++k) {
                float v;
                if (!in_.F32(v)) return false;
                values[size_t(k)] = Channel(model, k, v);
            }
            book_.SetColorValuesFloat(color, format, values.data());
            uint16_t colorType;
            if (!in_.U16(colorType)) return false;
            book_.SetSwatchType(color, SwatchTypeOf(colorType));
            return true;
        }
    }

    Book& book_;
    ByteReader in_;
    int32_t options_;
    std::array<int32_t, 4> formats_{-1, -1, -1, -1};
    // Reused from name to name so a name costs no allocation.
    std::u16string name_;
    SwatchbookString nameText_;
};

}  // namespace

int32_t ReadSwatchExchange(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream, int32_t options)
{
    StreamBytes data;
    if (!stream.IsOpen() || !ReadWholeStream(stream, data)) return ExchangeResult::StreamFailed;
    if (auto* memory = dynamic_cast<MemoryBook*>(&book))
        return ExchangeReader<MemoryBook>(*memory, data, options).Run();
    return ExchangeReader<CorvaneSwatchbook>(book, data, options).Run();
}

}  // namespace lm
