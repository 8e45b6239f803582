/*
 * Holds swatchbook text as raw bytes tagged Ascii, Utf8 or Utf16, and converts between the
 * encodings only when asked. The factory and Assign methods just copy bytes and set the tag.
 * ToUtf16, AppendUtf16, ToUtf8, Utf16Size and operator== convert through UTF-16. Malformed UTF-8
 * and lone surrogates become U+FFFD, and Ascii bytes of 128 or more become U+007F.
 */
#include "formats/SwatchbookString.h"

#include <cstring>

namespace lm {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points from 0x10000 up become a surrogate pair: for U+1F600, 0xF600 gives 0xD800+0x3D and
// 0xDC00+0x200, that is D83D DE00. The decoder below passes only values it has limited to
// U+10FFFF.
void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out.push_back(char16_t(c));
    } else {
        c -= 0x10000;
        out.push_back(char16_t(0xD800 + (c >> 10)));
        out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
    }
}

void AppendUtf8(std::string& out, char32_t c)
{
    // Emits one to four bytes by size; U+00E9 gives 0xC0|3 = 0xC3 followed by 0x80|0x29 = 0xA9.
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view s)
{
    std::u16string out;
    AppendUtf8AsUtf16(s, out);
    return out;
}

void AppendUtf8AsUtf16(std::string_view s, std::u16string& out)
{
    // Most names are ASCII: widen that run in one pass, then decode the rest.
    size_t i = 0;
    while (i < s.size() && uint8_t(s[i]) < 0x80) ++i;
    const size_t at = out.size();
    out.resize(at + i);
    for (size_t k = 0; k < i; ++k) out[at + k] = char16_t(uint8_t(s[k]));
    if (i == s.size()) return;
    out.reserve(out.size() + s.size() - i);
    while (i < s.size()) {
        const auto b = uint8_t(s[i]);
        // Counts continuation bytes from the lead byte's high bits; a stray continuation byte
        // (10xxxxxx), or any byte of 0xF8 and above, gets -1.
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        // A sequence needs extra+1 bytes, so a three-byte lead (extra 2) with only two bytes left
        // is cut short and replaced.
        if (extra < 0 || size_t(extra) >= s.size() - i) {
            out.push_back(char16_t(kReplacement));
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cb = uint8_t(s[i + size_t(k)]);
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms (C0 80 decodes to 0, below the two-byte minimum of 0x80), values
        // past U+10FFFF and surrogate code points. Only one byte is skipped, so for C3 28 the lead
        // becomes U+FFFD and the '(' is still decoded.
        if (!ok || c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
            out.push_back(char16_t(kReplacement));
            ++i;
            continue;
        }
        AppendUtf16(out, c);
        i += size_t(extra) + 1;
    }
}

std::string Utf16ToUtf8(std::u16string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        // A high surrogate is combined only when a low one follows it directly: D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Any other surrogate becomes U+FFFD.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

SwatchbookString SwatchbookString::FromAscii(std::string_view text)
{
    SwatchbookString s;
    s.encoding_ = Ascii;
    s.bytes_.assign(text);
    return s;
}

SwatchbookString SwatchbookString::FromUtf8(std::string_view text)
{
    SwatchbookString s;
    s.encoding_ = Utf8;
    s.bytes_.assign(text);
    return s;
}

SwatchbookString SwatchbookString::FromUtf16(std::u16string_view text)
{
    SwatchbookString s;
    s.encoding_ = Utf16;
    s.bytes_.resize(text.size() * 2);
    // An empty view may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!text.empty()) std::memcpy(s.bytes_.data(), text.data(), s.bytes_.size());
    return s;
}

void SwatchbookString::AssignUtf8(std::string_view text)
{
    encoding_ = Utf8;
    bytes_.assign(text);
}

void SwatchbookString::AssignUtf16(std::u16string_view text)
{
    encoding_ = Utf16;
    bytes_.resize(text.size() * 2);
    if (!text.empty()) std::memcpy(bytes_.data(), text.data(), bytes_.size());
}

void SwatchbookString::AppendUtf16(std::u16string& out) const
{
    switch (encoding_) {
    case Utf16: {
        const size_t at = out.size();
        out.resize(at + bytes_.size() / 2);
        if (out.size() > at) std::memcpy(out.data() + at, bytes_.data(), (out.size() - at) * 2);
        return;
    }
    case Utf8: AppendUtf8AsUtf16(bytes_, out); return;
    // Bytes of 128 or more are not ASCII and become U+007F rather than being widened.
    case Ascii:
    default:
        out.reserve(out.size() + bytes_.size());
        for (char c : bytes_) out.push_back(uint8_t(c) >= 128 ? u'\x7F' : char16_t(c));
        return;
    }
}

std::u16string SwatchbookString::ToUtf16() const
{
    switch (encoding_) {
    case Utf16: {
        std::u16string out(bytes_.size() / 2, u'\0');
        if (!out.empty()) std::memcpy(out.data(), bytes_.data(), out.size() * 2);
        return out;
    }
    case Utf8: return Utf8ToUtf16(bytes_);
    case Ascii:
    default: {
        std::u16string out;
        out.reserve(bytes_.size());
        for (char c : bytes_) out.push_back(uint8_t(c) >= 128 ? u'\x7F' : char16_t(c));
        return out;
    }
    }
}

std::string SwatchbookString::ToUtf8() const
{
    // UTF-8 text is returned as stored, without validation; other encodings go through UTF-16, so
    // their ASCII bytes of 128 or more come out as 0x7F.
    if (encoding_ == Utf8) return bytes_;
    return Utf16ToUtf8(ToUtf16());
}

// Converts the whole string just to count units; ASCII "Red" gives 3 * 2 + 2 = 8.
size_t SwatchbookString::Utf16Size() const { return ToUtf16().size() * 2 + 2; }

bool operator==(const SwatchbookString& a, const SwatchbookString& b)
{
    // Equal encodings compare bytes. Mixed ones compare the UTF-16 each decodes to, so Ascii "A"
    // equals Utf8 "A".
    if (a.encoding_ == b.encoding_) return a.bytes_ == b.bytes_;
    return a.ToUtf16() == b.ToUtf16();
}

}  // namespace lm
