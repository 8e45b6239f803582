#pragma once
// An in-memory book for looking up colour-book colours by full name. It keeps
// no groups, key codes, tints or per-colour format lists.

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "formats/StoredBookHeader.h"

namespace lm {

// A found colour as the host's colour record wants it.
struct ColorDescription {
    enum Kind : int32_t { Cmyk = 0, Rgb = 1, Lab = 2, Unknown = -1 };
    bool spot = false;
    int32_t kind = Unknown;
    int32_t count = 0;
    std::array<double, 4> values{};
};

class ReferenceBook : public StoredBookHeader {
public:
    int32_t SetPrefix(const SwatchbookString& s) override;
    int32_t SetPostfix(const SwatchbookString& s) override;
    int32_t CountColors() const override { return int32_t(colors_.size()); }
    void BeginRead() override;
    void EndRead() override;

    int32_t AddGroup() override { return -1; }
    int32_t EndGroup() override { return 1; }
    int32_t CountGroups(int32_t* rootCount) const override;
    int32_t SelectGroup(int32_t) override { return 0; }
    int32_t IsRootGroup(int32_t) const override { return 0; }
    int32_t CountGroupColors() const override { return CountColors(); }
    int32_t SetGroupName(const SwatchbookString&) override { return 0; }
    SwatchbookString GetGroupName() const override { return {}; }

    SwatchbookString GetColorName(int32_t color, bool withAffixes) const override;
    SwatchbookString GetColorKey(int32_t) const override { return {}; }
    int32_t GetSwatchType(int32_t color) const override;
    int32_t GetColorNativeType(int32_t) const override { return 0; }
    double GetTint(int32_t, int32_t* hasColor) const override;
    int32_t GetColorValuesNative(int32_t color, int32_t format, void* buffer) const override;
    int32_t GetColorFormats(int32_t, std::vector<int32_t>* formats) const override;
    int32_t AddColor(int32_t index) override;
    int32_t SetSwatchType(int32_t color, int32_t swatchType) override;
    int32_t SetColorName(int32_t color, const SwatchbookString& name) override;
    int32_t SetColorKey(int32_t color, const SwatchbookString&) override { return Valid(color) ? 1 : 0; }
    int32_t SetTint(int32_t color, double) override { return Valid(color) ? 1 : 0; }
    int32_t SetColorValuesNative(int32_t color, int32_t format, const void* values) override;

    // Position of the colour whose full name (with prefix and postfix) is
    // `fullName`, or −1.
    int32_t FindColor(const SwatchbookString& fullName) const;
    // Describes the colour at `position`; false when there is none.
    bool DescribeColor(int32_t position, ColorDescription* out) const;

    // Longest stored name in bytes of UTF-16, terminator included.
    static constexpr size_t kMaxNameBytes = 64;

private:
    struct Color {
        int32_t swatchType = 0;
        std::u16string name;
        int32_t colorType = 0;
        std::array<double, 4> values{};
    };
    bool Valid(int32_t color) const { return color >= 0 && size_t(color) < colors_.size(); }
    void Touch() { indexBuilt_ = false; }

    std::vector<Color> colors_;
    mutable std::unordered_map<std::u16string, int32_t> index_;
    mutable bool indexBuilt_ = false;
};

}  // namespace lm
