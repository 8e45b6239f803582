#pragma once
// The format table shared by the concrete books: one record per colour
// representation, its strings kept in a pool by index.

#include <string>
#include <vector>

#include "formats/ColorCodes.h"
#include "formats/CorvaneSwatchbook.h"

namespace lm {

class CorvaneSwatchbookFormat : public CorvaneSwatchbook {
public:
    void BeginRead() override;
    void EndRead() override;
    int32_t CountFormats() const override;
    int32_t GetFormatColorType(int32_t format) const override;
    int32_t GetFormatValueFormat(int32_t format) const override;
    SwatchbookString GetFormatCondition(int32_t format) const override;
    int32_t GetComponentCount(int32_t format) const override;
    SwatchbookString GetFormatColorSpace(int32_t format, bool useDefault) const override;
    SwatchbookString GetFormatID(int32_t format, bool useDefault) const override;
    int32_t AddFormat() override;
    int32_t SetFormatColorType(int32_t format, int32_t colorType) override;
    int32_t SetFormatValueFormat(int32_t format, int32_t valueFormat) override;
    int32_t SetFormatCondition(int32_t format, const SwatchbookString& text) override;
    int32_t SetFormatColorSpace(int32_t format, const SwatchbookString& text) override;
    int32_t SetFormatChannels(int32_t format, int32_t channels) override;
    int32_t SetFormatID(int32_t format, const SwatchbookString& id) override;
    int32_t FindFormat(const SwatchbookString& id) const override;

protected:
    bool ValidFormat(int32_t format) const { return format >= 0 && size_t(format) < formats_.size(); }
    // Bytes one colour's values take in `format`; 0 for an unusable format.
    size_t ValueBytes(int32_t format) const
    {
        if (!ValidFormat(format)) return 0;
        const Record& r = formats_[size_t(format)];
        return size_t(r.components) * size_t(ValueFormat::BytesPerComponent(r.valueFormat));
    }
    // GetFormatColorType without the virtual call, for the books' own use.
    int32_t FormatColorType(int32_t format) const
    {
        return ValidFormat(format) ? formats_[size_t(format)].colorType : 0;
    }

private:
    struct Record {
        int32_t colorType = 0;
        int32_t valueFormat = 0;
        int32_t components = 0;
        size_t condition = 0;  // indexes into pool_; 0 is the empty string
        size_t colorSpace = 0;
        size_t id = 0;
    };
    size_t Pool(const SwatchbookString& text);
    SwatchbookString PoolText(size_t index) const;

    std::vector<Record> formats_;
    std::vector<std::u16string> pool_{std::u16string()};
};

}  // namespace lm
