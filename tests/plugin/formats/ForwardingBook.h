/*
 * Every virtual operation overridden here forwards unchanged to the public MemoryBook member
 * inner, so all data and return codes come from that one book, while the outer object is a
 * different derived type. Describe renders a MemoryBook's header, formats, groups and colours as
 * text. Comparing the Describe output of inner with that of a book filled directly shows whether
 * two reading paths stored the same things.
 */
#pragma once
// A book that is not a memory book but keeps everything in one: the readers
// take their generic path through every virtual operation, so what it holds
// can be compared with what the memory book's own path stores.

#include "formats/MemoryBook.h"

namespace fixture {

// Marked final, so no further override can come between a call and its forward to inner.
class ForwardingBook final : public lm::CorvaneSwatchbook {
public:
    // Public so callers can Describe or query the stored data after a read.
    lm::MemoryBook inner;

    // Each override returns inner's result unchanged, so return codes match a direct MemoryBook as
    // well as data.
    int32_t GetVersion() const override { return inner.GetVersion(); }
    int32_t SetVersion(int32_t v) override { return inner.SetVersion(v); }
    int32_t GetColorsPerPage() const override { return inner.GetColorsPerPage(); }
    int32_t SetColorsPerPage(int32_t n) override { return inner.SetColorsPerPage(n); }
    int32_t GetKeyColor() const override { return inner.GetKeyColor(); }
    int32_t SetKeyColor(int32_t p) override { return inner.SetKeyColor(p); }
    lm::SwatchbookString GetTitle() const override { return inner.GetTitle(); }
    int32_t SetTitle(const lm::SwatchbookString& s) override { return inner.SetTitle(s); }
    int32_t GetBookID() const override { return inner.GetBookID(); }
    int32_t SetBookID(int32_t id) override { return inner.SetBookID(id); }
    lm::SwatchbookString GetDescription() const override { return inner.GetDescription(); }
    int32_t SetDescription(const lm::SwatchbookString& s) override { return inner.SetDescription(s); }
    lm::SwatchbookString GetPrefix() const override { return inner.GetPrefix(); }
    int32_t SetPrefix(const lm::SwatchbookString& s) override { return inner.SetPrefix(s); }
    lm::SwatchbookString GetPostfix() const override { return inner.GetPostfix(); }
    int32_t SetPostfix(const lm::SwatchbookString& s) override { return inner.SetPostfix(s); }
    int32_t CountColors() const override { return inner.CountColors(); }
    // BeginRead and EndRead are forwarded too, so whatever inner does around a read happens here
    // as well.
    void BeginRead() override { inner.BeginRead(); }
    void EndRead() override { inner.EndRead(); }
    int32_t CountFormats() const override { return inner.CountFormats(); }
    int32_t GetFormatColorType(int32_t f) const override { return inner.GetFormatColorType(f); }
    int32_t GetFormatValueFormat(int32_t f) const override { return inner.GetFormatValueFormat(f); }
    lm::SwatchbookString GetFormatCondition(int32_t f) const override { return inner.GetFormatCondition(f); }
    int32_t GetComponentCount(int32_t f) const override { return inner.GetComponentCount(f); }
    lm::SwatchbookString GetFormatColorSpace(int32_t f, bool d) const override
    {
        return inner.GetFormatColorSpace(f, d);
    }
    lm::SwatchbookString GetFormatID(int32_t f, bool d) const override { return inner.GetFormatID(f, d); }
    int32_t AddFormat() override { return inner.AddFormat(); }
    int32_t SetFormatColorType(int32_t f, int32_t t) override { return inner.SetFormatColorType(f, t); }
    int32_t SetFormatValueFormat(int32_t f, int32_t v) override { return inner.SetFormatValueFormat(f, v); }
    int32_t SetFormatCondition(int32_t f, const lm::SwatchbookString& s) override
    {
        return inner.SetFormatCondition(f, s);
    }
    int32_t SetFormatColorSpace(int32_t f, const lm::SwatchbookString& s) override
    {
        return inner.SetFormatColorSpace(f, s);
    }
    int32_t SetFormatChannels(int32_t f, int32_t c) override { return inner.SetFormatChannels(f, c); }
    int32_t SetFormatID(int32_t f, const lm::SwatchbookString& s) override { return inner.SetFormatID(f, s); }
    int32_t AddGroup() override { return inner.AddGroup(); }
    int32_t EndGroup() override { return inner.EndGroup(); }
    // roots is an out-parameter passed straight through.
    int32_t CountGroups(int32_t* roots) const override { return inner.CountGroups(roots); }
    // Group selection lives in inner, so SelectGroup changes what CountGroupColors, GetGroupName
    // and the per-colour getters see.
    int32_t SelectGroup(int32_t g) override { return inner.SelectGroup(g); }
    int32_t IsRootGroup(int32_t g) const override { return inner.IsRootGroup(g); }
    int32_t CountGroupColors() const override { return inner.CountGroupColors(); }
    int32_t SetGroupName(const lm::SwatchbookString& s) override { return inner.SetGroupName(s); }
    lm::SwatchbookString GetGroupName() const override { return inner.GetGroupName(); }
    lm::SwatchbookString GetColorName(int32_t c, bool a) const override { return inner.GetColorName(c, a); }
    lm::SwatchbookString GetColorKey(int32_t c) const override { return inner.GetColorKey(c); }
    int32_t GetSwatchType(int32_t c) const override { return inner.GetSwatchType(c); }
    int32_t GetColorNativeType(int32_t c) const override { return inner.GetColorNativeType(c); }
    double GetTint(int32_t c, int32_t* has) const override { return inner.GetTint(c, has); }
    // b receives values in format f's native encoding, as inner writes them.
    int32_t GetColorValuesNative(int32_t c, int32_t f, void* b) const override
    {
        return inner.GetColorValuesNative(c, f, b);
    }
    int32_t GetColorFormats(int32_t c, std::vector<int32_t>* f) const override { return inner.GetColorFormats(c, f); }
    int32_t AddColor(int32_t i) override { return inner.AddColor(i); }
    int32_t SetSwatchType(int32_t c, int32_t t) override { return inner.SetSwatchType(c, t); }
    int32_t SetColorName(int32_t c, const lm::SwatchbookString& s) override { return inner.SetColorName(c, s); }
    int32_t SetColorKey(int32_t c, const lm::SwatchbookString& s) override { return inner.SetColorKey(c, s); }
    int32_t SetTint(int32_t c, double t) override { return inner.SetTint(c, t); }
    int32_t SetColorValuesNative(int32_t c, int32_t f, const void* v) override
    {
        return inner.SetColorValuesNative(c, f, v);
    }
};

// Everything a book holds, as text, for comparing two books.
inline std::string Describe(lm::MemoryBook& book)
{
    // Header line: title, prefix, postfix, book ID and format count, separated by '|'.
    std::string out = book.GetTitle().ToUtf8() + "|" + book.GetPrefix().ToUtf8() + "|" + book.GetPostfix().ToUtf8() +
                      "|" + std::to_string(book.GetBookID()) + "|" + std::to_string(book.CountFormats()) + "\n";
    for (int32_t f = 0; f < book.CountFormats(); ++f)
        out += "format " + std::to_string(book.GetFormatColorType(f)) + "/" +
               std::to_string(book.GetFormatValueFormat(f)) + "\n";
    // roots is required by CountGroups but is not part of the text.
    int32_t roots = 0;
    const int32_t groups = book.CountGroups(&roots);
    for (int32_t g = 0; g < groups; ++g) {
        book.SelectGroup(g);
        out += "group " + book.GetGroupName().ToUtf8() + "\n";
        // Each colour line holds its bare name (false drops prefix and postfix), key, swatch type
        // and tint, then values for each format it has.
        for (int32_t i = 0; i < book.CountGroupColors(); ++i) {
            int32_t has = 0;
            out += " " + book.GetColorName(i, false).ToUtf8() + " key=" + book.GetColorKey(i).ToUtf8() +
                   " type=" + std::to_string(book.GetSwatchType(i)) + " tint=" + std::to_string(book.GetTint(i, &has));
            std::vector<int32_t> formats;
            book.GetColorFormats(i, &formats);
            for (int32_t f : formats) {
                // Zeroed first, so a failed float read prints zeros instead of leftover values.
                double v[lm::kMaxChannels] = {};
                book.GetColorValuesFloat(i, f, v);
                out += " f" + std::to_string(f) + ":";
                // Also bounded by kMaxChannels, so a format that reports more components than the
                // array holds cannot overrun it.
                for (int32_t k = 0; k < book.GetComponentCount(f) && k < lm::kMaxChannels; ++k)
                    out += std::to_string(v[k]) + ",";
            }
            out += "\n";
        }
    }
    // The last group visited stays selected.
    return out;
}

}  // namespace fixture
