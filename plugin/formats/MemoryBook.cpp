/*
 * Implements a book held in memory. Each group owns a vector of plain Color records; names and
 * keys are (offset, length) ranges in one shared UTF-16 string, and values are linked ValueSlot
 * records in slots_, with their bytes in a growable byte pool. Every colour call acts on the
 * current group chosen by SelectGroup, so colour indexes are relative to it. Text and bytes are
 * only ever appended, so a replaced name, or values of a new size, stay in the pools unused until
 * BeginRead resets everything to a single empty root group.
 */
#include "formats/MemoryBook.h"

#include <cstring>

#include "formats/ColorCodes.h"

namespace lm {

// ValueSlot::size is a 9-bit field holding at most 511, so the largest value set must stay below
// that.
static_assert(kMaxValueBytes < 512, "a value slot keeps its size in 9 bits");

// Group 0 exists from construction, so current_ = 0 always indexes a valid group.
MemoryBook::MemoryBook() : groups_(1) {}

MemoryBook::BytePool& MemoryBook::BytePool::operator=(const BytePool& other)
{
    if (this == &other) return *this;
    clear();
    reserve(other.size_);
    // Only the used bytes are copied; reserve grows only when the target's capacity is too small.
    if (other.size_) std::memcpy(data_.get(), other.data_.get(), other.size_);
    size_ = other.size_;
    return *this;
}

void MemoryBook::BytePool::Grow(size_t atLeast)
{
    // Capacity at least doubles: from 64 with 100 needed it becomes 128, and from 0 with 12 needed
    // it becomes 12.
    const size_t capacity = atLeast > capacity_ * 2 ? atLeast : capacity_ * 2;
    // The new bytes are left uninitialised; only the first size_ are copied, and Append writes the
    // rest before anything reads them.
    auto grown = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    if (size_) std::memcpy(grown.get(), data_.get(), size_);
    data_ = std::move(grown);
    capacity_ = capacity;
}

int32_t MemoryBook::CountColors() const
{
    size_t n = 0;
    // Counts colours in all groups, unlike CountGroupColors, which counts only the current one.
    for (const Group& g : groups_) n += g.colors.size();
    return int32_t(n);
}

void MemoryBook::BeginRead()
{
    CorvaneSwatchbookFormat::BeginRead();
    ClearHeader();
    // Leaves just the unnamed root group, keeping the invariant that group 0 exists.
    groups_.assign(1, Group());
    current_ = 0;
    text_.clear();
    slots_.clear();
    bytes_.clear();
}

void MemoryBook::EndRead()
{
    CorvaneSwatchbookFormat::EndRead();
    current_ = 0;
}

int32_t MemoryBook::AddGroup()
{
    // Groups are flat siblings: the new group is not selected, and only group 0 is ever root.
    groups_.emplace_back();
    return int32_t(groups_.size() - 1);
}

// Colours that follow the end of a group belong to no group, so they go back
// to the root group rather than the group selected last.
int32_t MemoryBook::EndGroup()
{
    current_ = 0;
    return 1;
}

int32_t MemoryBook::CountGroups(int32_t* rootCount) const
{
    if (rootCount) *rootCount = 1;
    return int32_t(groups_.size());
}

int32_t MemoryBook::SelectGroup(int32_t group)
{
    // A bad index leaves the current selection unchanged.
    if (group < 0 || size_t(group) >= groups_.size()) return 0;
    current_ = group;
    return 1;
}

int32_t MemoryBook::IsRootGroup(int32_t group) const { return group == 0 ? 1 : 0; }

int32_t MemoryBook::CountGroupColors() const { return int32_t(groups_[size_t(current_)].colors.size()); }

int32_t MemoryBook::SetGroupName(const SwatchbookString& name)
{
    groups_[size_t(current_)].name = name.ToUtf16();
    return 1;
}

SwatchbookString MemoryBook::GetGroupName() const
{
    return SwatchbookString::FromUtf16(groups_[size_t(current_)].name);
}

const MemoryBook::Color* MemoryBook::Find(int32_t color) const
{
    const auto& colors = groups_[size_t(current_)].colors;
    // Returns null for an index outside the current group, so getters then give 0 or empty and
    // setters give 0.
    return color >= 0 && size_t(color) < colors.size() ? &colors[size_t(color)] : nullptr;
}

MemoryBook::Color* MemoryBook::Find(int32_t color)
{
    return const_cast<Color*>(static_cast<const MemoryBook*>(this)->Find(color));
}

MemoryBook::Text MemoryBook::Store(const SwatchbookString& s)
{
    const size_t at = text_.size();
    s.AppendUtf16(text_);
    // The returned range is the appended span: with text_ at 10 units, storing "Red" gives {10,
    // 3}.
    return Text{uint32_t(at), uint32_t(text_.size() - at)};
}

SwatchbookString MemoryBook::GetColorName(int32_t color, bool withAffixes) const
{
    const Color* c = Find(color);
    if (!c) return {};
    if (!withAffixes) return SwatchbookString::FromUtf16(View(c->name));
    std::u16string full;
    full.reserve(prefix_.size() + c->name.size + postfix_.size());
    full.append(prefix_).append(View(c->name)).append(postfix_);
    return SwatchbookString::FromUtf16(full);
}

SwatchbookString MemoryBook::GetColorKey(int32_t color) const
{
    const Color* c = Find(color);
    return c ? SwatchbookString::FromUtf16(View(c->key)) : SwatchbookString();
}

int32_t MemoryBook::GetSwatchType(int32_t color) const
{
    const Color* c = Find(color);
    return c ? c->swatchType : 0;
}

int32_t MemoryBook::GetColorNativeType(int32_t color) const
{
    const Color* c = Find(color);
    return c ? c->nativeType : 0;
}

double MemoryBook::GetTint(int32_t color, int32_t* hasColor) const
{
    const Color* c = Find(color);
    if (hasColor) *hasColor = c ? 1 : 0;
    return c ? c->tint : 0.0;
}

int32_t MemoryBook::GetColorValuesNative(int32_t color, int32_t format, void* buffer) const
{
    const Color* c = Find(color);
    if (!c) return 0;
    // Slots are sorted by ascending format, so the walk stops at the first larger format: with
    // formats 0 and 2 stored, asking for 1 skips 0, meets 2 and returns 0.
    for (int32_t i = c->values; i >= 0; i = slots_[size_t(i)].next) {
        const ValueSlot& v = slots_[size_t(i)];
        if (v.format < format) continue;
        // If the format's component count or value format changed since storing, the stored size
        // no longer matches, and the values are refused rather than copied at the wrong length.
        if (v.format > format || v.size != ValueBytes(format)) return 0;
        if (v.size) std::memcpy(buffer, bytes_.data() + v.at, v.size);
        return 1;
    }
    return 0;
}

int32_t MemoryBook::GetColorFormats(int32_t color, std::vector<int32_t>* formats) const
{
    if (formats) formats->clear();
    const Color* c = Find(color);
    if (!c) return 0;
    int32_t n = 0;
    // The count is taken even when formats is null, so passing null just counts.
    for (int32_t i = c->values; i >= 0; i = slots_[size_t(i)].next, ++n)
        if (formats) formats->push_back(slots_[size_t(i)].format);
    return n;
}

int32_t MemoryBook::AddColor(int32_t index)
{
    auto& colors = groups_[size_t(current_)].colors;
    if (index < 0 || size_t(index) >= colors.size()) {
        colors.emplace_back();
        return int32_t(colors.size() - 1);
    }
    // Inserting shifts every later colour up by one, so indexes held from before move.
    colors.insert(colors.begin() + index, Color());
    return index;
}

int32_t MemoryBook::SetSwatchType(int32_t color, int32_t swatchType)
{
    Color* c = Find(color);
    // Accepts only the codes from Spot through Blank.
    if (!c || swatchType < SwatchType::Spot || swatchType > SwatchType::Blank) return 0;
    c->swatchType = int8_t(swatchType);
    return 1;
}

int32_t MemoryBook::SetColorName(int32_t color, const SwatchbookString& name)
{
    Color* c = Find(color);
    if (!c) return 0;
    c->name = Store(name);
    return 1;
}

int32_t MemoryBook::SetColorNameUtf16(int32_t color, std::u16string_view name)
{
    Color* c = Find(color);
    if (!c) return 0;
    // Like Store, but with no conversion, since the name is already UTF-16.
    c->name = Text{uint32_t(text_.size()), uint32_t(name.size())};
    text_.append(name);
    return 1;
}

int32_t MemoryBook::AppendColor(std::u16string_view name, double tint, int32_t swatchType, int32_t format,
                                const void* values)
{
    auto& colors = groups_[size_t(current_)].colors;
    // A fresh colour has no slots yet, so its single slot gets next = -1 with no sorting needed.
    Color& c = colors.emplace_back();
    c.name = Text{uint32_t(text_.size()), uint32_t(name.size())};
    text_.append(name);
    c.tint = tint;
    // An out-of-range type keeps the default process type 3.
    if (swatchType >= SwatchType::Spot && swatchType <= SwatchType::Blank) c.swatchType = int8_t(swatchType);
    const size_t bytes = ValueBytes(format);
    // Without values, or with a format of zero bytes, no slot is made and nativeType stays 0.
    if (values && bytes) {
        const auto* source = static_cast<const uint8_t*>(values);
        c.values = int32_t(slots_.size());
        slots_.push_back(ValueSlot{format, -1, uint64_t(bytes_.Append(source, bytes)), uint64_t(bytes)});
        c.nativeType = int8_t(FormatColorType(format));
    }
    return int32_t(colors.size() - 1);
}

void MemoryBook::Reserve(const Sizes& more)
{
    auto& group = groups_[size_t(current_)].colors;
    // Room is reserved beyond the current sizes, not as absolute totals.
    group.reserve(group.size() + more.colors);
    text_.reserve(text_.size() + more.textUnits);
    slots_.reserve(slots_.size() + more.valueSets);
    bytes_.reserve(bytes_.size() + more.valueBytes);
}

size_t MemoryBook::StorageBytes(const Sizes& sizes)
{
    // Sums only element sizes; spare container capacity is not counted.
    return sizes.colors * sizeof(Color) + sizes.textUnits * sizeof(char16_t) + sizes.valueSets * sizeof(ValueSlot) +
           sizes.valueBytes;
}

int32_t MemoryBook::SetColorKey(int32_t color, const SwatchbookString& key)
{
    Color* c = Find(color);
    if (!c) return 0;
    c->key = Store(key);
    return 1;
}

int32_t MemoryBook::SetTint(int32_t color, double tint)
{
    Color* c = Find(color);
    if (!c) return 0;
    c->tint = tint;
    return 1;
}

int32_t MemoryBook::SetColorValuesNative(int32_t color, int32_t format, const void* values)
{
    Color* c = Find(color);
    const size_t bytes = ValueBytes(format);
    if (!c || bytes == 0) return 0;
    const auto* source = static_cast<const uint8_t*>(values);
    // Find the slot for this format, or where one goes to keep formats sorted.
    int32_t* link = &c->values;
    while (*link >= 0 && slots_[size_t(*link)].format < format) link = &slots_[size_t(*link)].next;
    ValueSlot* slot = *link >= 0 && slots_[size_t(*link)].format == format ? &slots_[size_t(*link)] : nullptr;
    // Same size: overwrite in place. Otherwise new bytes are appended and the old ones are
    // abandoned.
    if (slot && slot->size == bytes) {
        std::memcpy(bytes_.data() + slot->at, source, bytes);
    } else {
        const size_t at = bytes_.Append(source, bytes);
        if (slot) {
            slot->at = uint64_t(at);
            slot->size = uint64_t(bytes);
        } else {
            const auto index = int32_t(slots_.size());
            // Keeps the list sorted: inserting format 1 between formats 0 and 2 links the new slot
            // to format 2's slot.
            const int32_t next = *link;
            *link = index;  // before push_back: `link` may point into slots_
            slots_.push_back(ValueSlot{format, next, uint64_t(at), uint64_t(bytes)});
        }
    }
    // Only the first values ever stored set the native type; later formats leave it unchanged.
    if (c->nativeType == 0) c->nativeType = int8_t(FormatColorType(format));
    return 1;
}

}  // namespace lm
