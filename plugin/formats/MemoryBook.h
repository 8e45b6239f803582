#pragma once
// A book that keeps everything the swatchbook interface can hold: groups,
// key codes, tints and a colour's values in several formats. Group 0 is the
// root group; colour indexes count within the current group.

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/StoredBookHeader.h"

namespace lm {

class MemoryBook final : public StoredBookHeader {
public:
    MemoryBook();

    int32_t CountColors() const override;
    void BeginRead() override;
    void EndRead() override;

    int32_t AddGroup() override;
    int32_t EndGroup() override;
    int32_t CountGroups(int32_t* rootCount) const override;
    int32_t SelectGroup(int32_t group) override;
    int32_t IsRootGroup(int32_t group) const override;
    int32_t CountGroupColors() const override;
    int32_t SetGroupName(const SwatchbookString& name) override;
    SwatchbookString GetGroupName() const override;

    SwatchbookString GetColorName(int32_t color, bool withAffixes) const override;
    SwatchbookString GetColorKey(int32_t color) const override;
    int32_t GetSwatchType(int32_t color) const override;
    int32_t GetColorNativeType(int32_t color) const override;
    double GetTint(int32_t color, int32_t* hasColor) const override;
    int32_t GetColorValuesNative(int32_t color, int32_t format, void* buffer) const override;
    int32_t GetColorFormats(int32_t color, std::vector<int32_t>* formats) const override;
    int32_t AddColor(int32_t index) override;
    int32_t SetSwatchType(int32_t color, int32_t swatchType) override;
    int32_t SetColorName(int32_t color, const SwatchbookString& name) override;
    int32_t SetColorKey(int32_t color, const SwatchbookString& key) override;
    int32_t SetTint(int32_t color, double tint) override;
    int32_t SetColorValuesNative(int32_t color, int32_t format, const void* values) override;

    int32_t CurrentGroup() const { return current_; }

    // What a reader is about to add: colours to the current group, code
    // units of names and keys, and value sets (one per colour and format)
    // with their bytes, in all groups.
    struct Sizes {
        size_t colors = 0, textUnits = 0, valueSets = 0, valueBytes = 0;
    };
    // Makes room for `more`, so a reader that knows its sizes fills the book
    // without regrowth.
    void Reserve(const Sizes& more);
    // Bytes of storage `sizes` take.
    static size_t StorageBytes(const Sizes& sizes);
    // SetColorName for text already in UTF-16.
    int32_t SetColorNameUtf16(int32_t color, std::u16string_view name);
    // What AddColor(-1), SetColorName, SetTint, SetSwatchType and, when
    // `values` is given, SetColorValuesNative do, in one step. Returns the
    // new colour's index.
    int32_t AppendColor(std::u16string_view name, double tint, int32_t swatchType, int32_t format, const void* values);

private:
    // Colours are plain records; their text and value bytes live in the
    // book's shared pools so adding a colour allocates nothing of its own.
    struct Text {
        uint32_t at = 0, size = 0;  // code units in text_
    };
    struct Color {
        Text name, key;
        double tint = 0.0;
        int32_t values = -1;  // first of its slots, in ascending format order
        int8_t swatchType = 3;  // a colour nobody typed is a plain process colour
        int8_t nativeType = 0;  // colour type of the first values stored
    };
    struct ValueSlot {
        int32_t format;
        int32_t next;
        uint64_t at : 55;  // into bytes_
        uint64_t size : 9;  // bytes the values took when stored
    };
    struct Group {
        std::u16string name;
        std::vector<Color> colors;
    };
    const Color* Find(int32_t color) const;
    Color* Find(int32_t color);
    Text Store(const SwatchbookString& s);
    std::u16string_view View(Text t) const { return std::u16string_view(text_).substr(t.at, t.size); }

    std::vector<Group> groups_;
    int32_t current_ = 0;
    std::u16string text_;
    std::vector<ValueSlot> slots_;
    // Value bytes of all colours. Appending is a bounds check and a copy,
    // with nothing zero-filled first.
    class BytePool {
    public:
        BytePool() = default;
        BytePool(const BytePool& other) { *this = other; }
        BytePool& operator=(const BytePool& other);
        BytePool(BytePool&& other) noexcept { *this = std::move(other); }
        BytePool& operator=(BytePool&& other) noexcept
        {
            data_ = std::move(other.data_);
            size_ = std::exchange(other.size_, 0);
            capacity_ = std::exchange(other.capacity_, 0);
            return *this;
        }

        const uint8_t* data() const { return data_.get(); }
        uint8_t* data() { return data_.get(); }
        size_t size() const { return size_; }
        void clear() { size_ = 0; }
        void reserve(size_t n)
        {
            if (n > capacity_) Grow(n);
        }
        // Returns where the bytes went.
        size_t Append(const void* bytes, size_t n)
        {
            if (capacity_ - size_ < n) Grow(size_ + n);
            std::memcpy(data_.get() + size_, bytes, n);
            size_ += n;
            return size_ - n;
        }

    private:
        void Grow(size_t atLeast);
        std::unique_ptr<uint8_t[]> data_;
        size_t size_ = 0, capacity_ = 0;
    };
    BytePool bytes_;
};

}  // namespace lm
