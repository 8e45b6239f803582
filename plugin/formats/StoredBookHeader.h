/*
 * Keeps the book-level fields as plain members. Every getter returns the stored value, with
 * strings converted from UTF-16. Every setter stores its argument and returns 1. Derived books can
 * reach the fields directly through the protected members and reset all of them with ClearHeader.
 */
#pragma once
// The book-level fields (version, title, prefix and the rest) kept in memory,
// for the concrete books that hold their own copy of them.

#include <string>

#include "formats/CorvaneSwatchbookFormat.h"

namespace lm {

class StoredBookHeader : public CorvaneSwatchbookFormat {
public:
    int32_t GetVersion() const override { return version_; }
    // There is no range check: any value, negative included, is kept as given.
    int32_t SetVersion(int32_t v) override
    {
        version_ = v;
        return 1;
    }
    int32_t GetColorsPerPage() const override { return colorsPerPage_; }
    int32_t SetColorsPerPage(int32_t n) override
    {
        colorsPerPage_ = n;
        return 1;
    }
    int32_t GetKeyColor() const override { return keyColor_; }
    int32_t SetKeyColor(int32_t p) override
    {
        keyColor_ = p;
        return 1;
    }
    SwatchbookString GetTitle() const override { return SwatchbookString::FromUtf16(title_); }
    int32_t SetTitle(const SwatchbookString& s) override
    {
        title_ = s.ToUtf16();
        return 1;
    }
    int32_t GetBookID() const override { return bookId_; }
    int32_t SetBookID(int32_t id) override
    {
        bookId_ = id;
        return 1;
    }
    SwatchbookString GetDescription() const override { return SwatchbookString::FromUtf16(description_); }
    int32_t SetDescription(const SwatchbookString& s) override
    {
        description_ = s.ToUtf16();
        return 1;
    }
    SwatchbookString GetPrefix() const override { return SwatchbookString::FromUtf16(prefix_); }
    int32_t SetPrefix(const SwatchbookString& s) override
    {
        prefix_ = s.ToUtf16();
        return 1;
    }
    SwatchbookString GetPostfix() const override { return SwatchbookString::FromUtf16(postfix_); }
    int32_t SetPostfix(const SwatchbookString& s) override
    {
        postfix_ = s.ToUtf16();
        return 1;
    }

protected:
    // Returns all eight fields to the values a new object starts with: zero for the numbers and
    // empty for the strings.
    void ClearHeader()
    {
        version_ = colorsPerPage_ = keyColor_ = bookId_ = 0;
        title_.clear();
        description_.clear();
        prefix_.clear();
        postfix_.clear();
    }

    // keyColor_ holds whatever position it was given and is not checked against any colour count.
    int32_t version_ = 0, colorsPerPage_ = 0, keyColor_ = 0, bookId_ = 0;
    std::u16string title_, description_, prefix_, postfix_;
};

}  // namespace lm
