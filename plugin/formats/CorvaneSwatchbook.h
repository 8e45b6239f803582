/*
 * Declares the abstract swatch book that readers fill and writers query. It holds header fields
 * (version, colours per page, key colour, title, ID, description, name prefix and postfix), a
 * table of formats describing how colour values are encoded, groups of colours, and each colour's
 * name, key, swatch type, tint and values per format. Most operations are pure; the few with plain
 * declarations are supplied by the base class and may be overridden. The two non-virtual helpers
 * and the flag constant occupy no slot.
 */
#pragma once
// The swatch book every reader fills and every writer queries. The virtual
// operations are declared in their fixed slot order; do not reorder them.

#include <cstdint>
#include <vector>

#include "formats/SwatchbookString.h"

namespace lm {

// Only virtual members take slot positions, so non-virtual helpers and constants may be added
// below the last slot without shifting any slot.
class CorvaneSwatchbook {
public:
    // Not pure, so the base class defines it; concrete books are deleted through this type.
    virtual ~CorvaneSwatchbook();  // 0

    virtual int32_t GetVersion() const = 0;  // 1
    virtual int32_t SetVersion(int32_t version) = 0;  // 2
    virtual int32_t GetColorsPerPage() const = 0;  // 3
    virtual int32_t SetColorsPerPage(int32_t count) = 0;  // 4
    virtual int32_t GetKeyColor() const = 0;  // 5
    virtual int32_t SetKeyColor(int32_t position) = 0;  // 6
    virtual SwatchbookString GetTitle() const = 0;  // 7
    virtual int32_t SetTitle(const SwatchbookString& title) = 0;  // 8
    virtual int32_t GetBookID() const = 0;  // 9
    virtual int32_t SetBookID(int32_t id) = 0;  // 10
    virtual SwatchbookString GetDescription() const = 0;  // 11
    virtual int32_t SetDescription(const SwatchbookString& text) = 0;  // 12
    virtual SwatchbookString GetPrefix() const = 0;  // 13
    virtual int32_t SetPrefix(const SwatchbookString& prefix) = 0;  // 14
    virtual SwatchbookString GetPostfix() const = 0;  // 15
    virtual int32_t SetPostfix(const SwatchbookString& postfix) = 0;  // 16
    virtual int32_t CountColors() const = 0;  // 17
    // In the memory book this empties all formats, groups, colours and stored text before a reader
    // fills the book.
    virtual void BeginRead() = 0;  // 18
    virtual void EndRead() = 0;  // 19
    virtual int32_t CountFormats() const = 0;  // 20
    virtual int32_t GetFormatColorType(int32_t format) const = 0;  // 21
    virtual int32_t GetFormatValueFormat(int32_t format) const = 0;  // 22
    virtual SwatchbookString GetFormatCondition(int32_t format) const = 0;  // 23
    virtual int32_t GetComponentCount(int32_t format) const = 0;  // 24
    // With useDefault set, the format table fills an unset colour space from the colour type, for
    // example "RGB" for an RGB format.
    virtual SwatchbookString GetFormatColorSpace(int32_t format, bool useDefault) const = 0;  // 25
    // With useDefault set, the format table gives an unset ID as the format's index in decimal,
    // for example "3".
    virtual SwatchbookString GetFormatID(int32_t format, bool useDefault) const = 0;  // 26
    virtual int32_t AddFormat() = 0;  // 27
    virtual int32_t SetFormatColorType(int32_t format, int32_t colorType) = 0;  // 28
    virtual int32_t SetFormatValueFormat(int32_t format, int32_t valueFormat) = 0;  // 29
    virtual int32_t SetFormatCondition(int32_t format, const SwatchbookString& text) = 0;  // 30
    virtual int32_t SetFormatColorSpace(int32_t format, const SwatchbookString& text) = 0;  // 31
    virtual int32_t SetFormatChannels(int32_t format, int32_t channels) = 0;  // 32
    virtual int32_t SetFormatID(int32_t format, const SwatchbookString& id) = 0;  // 33
    // The format table overrides this to return the first matching index, or -1; an unnamed format
    // matches its own index in decimal.
    virtual int32_t FindFormat(const SwatchbookString& id) const;  // 34
    virtual int32_t AddGroup() = 0;  // 35
    virtual int32_t EndGroup() = 0;  // 36
    // The memory book always stores 1 through rootCount.
    virtual int32_t CountGroups(int32_t* rootCount) const = 0;  // 37
    virtual int32_t SelectGroup(int32_t group) = 0;  // 38
    virtual int32_t IsRootGroup(int32_t group) const = 0;  // 39
    virtual int32_t CountGroupColors() const = 0;  // 40
    virtual int32_t SetGroupName(const SwatchbookString& name) = 0;  // 41
    virtual SwatchbookString GetGroupName() const = 0;  // 42
    // The memory book joins the book's prefix and postfix around the stored name when withAffixes
    // is set.
    virtual SwatchbookString GetColorName(int32_t color, bool withAffixes) const = 0;  // 43
    virtual SwatchbookString GetColorKey(int32_t color) const = 0;  // 44
    virtual int32_t GetSwatchType(int32_t color) const = 0;  // 45
    virtual int32_t GetColorNativeType(int32_t color) const = 0;  // 46
    // The memory book sets hasColor to 1 only when the colour index exists in the current group.
    virtual double GetTint(int32_t color, int32_t* hasColor) const = 0;  // 47
    // The memory book copies exactly as many bytes as the format's component count times its bytes
    // per component, so the buffer must hold that many.
    virtual int32_t GetColorValuesNative(int32_t color, int32_t format, void* buffer) const = 0;  // 48
    virtual int32_t GetColorFormats(int32_t color, std::vector<int32_t>* formats) const = 0;  // 49
    virtual int32_t FindColorByName(const SwatchbookString& name, int32_t flags, int32_t start) const;  // 50
    virtual SwatchbookString StripNameAffixes(const SwatchbookString& fullName) const;  // 51
    // The memory book appends when index is out of range, including -1, and otherwise inserts
    // there.
    virtual int32_t AddColor(int32_t index) = 0;  // 52
    virtual int32_t SetSwatchType(int32_t color, int32_t swatchType) = 0;  // 53
    virtual int32_t SetColorName(int32_t color, const SwatchbookString& name) = 0;  // 54
    virtual int32_t SetColorKey(int32_t color, const SwatchbookString& key) = 0;  // 55
    virtual int32_t SetTint(int32_t color, double tint) = 0;  // 56
    virtual int32_t SetColorValues16(int32_t color, int32_t format, const uint16_t* values);  // 57
    virtual int32_t SetColorValues8(int32_t color, int32_t format, const uint8_t* values);  // 58
    virtual int32_t SetColorValuesFloat(int32_t color, int32_t format, const double* values);  // 59
    virtual int32_t SetColorValues(int32_t color, int32_t format, int32_t valueFormat, const void* values);  // 60
    virtual int32_t SetColorValuesNative(int32_t color, int32_t format, const void* values) = 0;  // 61

    // Values of a colour in `format` as doubles (components of the format's
    // colour type); returns 0 when the colour has none in that format.
    int32_t GetColorValuesFloat(int32_t color, int32_t format, double* values) const;
    // The format to use for a colour, preferring colour type `preferred`
    // (0: any); −1 when the colour has no suitable format.
    int32_t PickColorFormat(int32_t color, int32_t preferred) const;

    // FindColorByName flag: compare names with the book's prefix and postfix.
    static constexpr int32_t kMatchFullName = 1;
};

}  // namespace lm
