#pragma once
// The tagged string every swatchbook operation takes and returns.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lm {

class SwatchbookString {
public:
    enum Encoding : int32_t { Ascii = 0, Utf8 = 1, Utf16 = 2 };

    SwatchbookString() = default;
    static SwatchbookString FromAscii(std::string_view text);
    static SwatchbookString FromUtf8(std::string_view text);
    static SwatchbookString FromUtf16(std::u16string_view text);

    Encoding GetEncoding() const { return encoding_; }
    size_t ByteLength() const { return bytes_.size(); }
    const char* Bytes() const { return bytes_.data(); }
    bool Empty() const { return bytes_.empty(); }

    std::u16string ToUtf16() const;
    // Appends what ToUtf16 returns to `out`, without a temporary.
    void AppendUtf16(std::u16string& out) const;
    // Replace the text, reusing this string's storage.
    void AssignUtf8(std::string_view text);
    void AssignUtf16(std::u16string_view text);
    std::string ToUtf8() const;
    // Bytes a UTF-16 copy needs: two per code unit plus a zero terminator.
    size_t Utf16Size() const;

    friend bool operator==(const SwatchbookString& a, const SwatchbookString& b);

private:
    Encoding encoding_ = Ascii;
    std::string bytes_;  // UTF-16 text is kept in native byte order
};

std::u16string Utf8ToUtf16(std::string_view text);
void AppendUtf8AsUtf16(std::string_view text, std::u16string& out);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace lm
