#include "kernel/TextOrder.h"

#include <cstdint>
#include <vector>

namespace lumarch::host {
namespace {

// One character decoded from UTF-8; a byte that starts no valid sequence stands for itself.
char32_t next(std::string_view s, size_t& i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    const size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (length <= 1 || i + length > s.size()) return char32_t(byte(i++));
    char32_t c = b & (0xff >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return char32_t(byte(i++));
        c = (c << 6) | (byte(i + k) & 0x3f);
    }
    i += length;
    return c;
}

char32_t lower(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7)) return c + 0x20;
    if (c == 0x178) return 0xff;
    if (c >= 0x391 && c <= 0x3a9) return c + 0x20;  // Greek
    if (c >= 0x410 && c <= 0x42f) return c + 0x20;  // Cyrillic
    if (c >= 0x400 && c <= 0x40f) return c + 0x50;
    if (c >= 0x100 && c <= 0x17f && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17f) {
        // Latin Extended-A pairs capital and small letters, the capital first; from U+0139 to
        // U+0148 and from U+0179 on the pairs start one place later.
        const bool shifted = (c >= 0x139 && c <= 0x148) || c >= 0x179;
        return ((c % 2 == 1) == shifted) ? c + 1 : c;
    }
    return c;
}

// The letter an accented Latin letter is read as.
char32_t base(char32_t c)
{
    static constexpr char32_t kLatin1[] = U"aaaaaa\0ceeeeiiiidnooooo\0ouuuuy\0y";  // from U+00E0
    static constexpr char32_t kExtendedA[] =
        U"aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkklllllll"  // from U+0100
        U"lllnnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
    if (c >= 0xe0 && c <= 0xff) return kLatin1[c - 0xe0] ? kLatin1[c - 0xe0] : c;
    if (c >= 0x100 && c <= 0x17f) return kExtendedA[c - 0x100];
    return c;
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The comparison keys of a name, one list per level.
struct Keys {
    std::vector<uint64_t> letters;  // folded letters; a run of digits is one key of its value
    std::vector<char32_t> accents;  // folded characters
    std::vector<char32_t> cases;  // the characters as written
};

Keys keysOf(std::string_view s)
{
    Keys k;
    constexpr uint64_t kNumber = uint64_t(1) << 62;  // numbers come before letters
    for (size_t i = 0; i < s.size();) {
        const char32_t c = next(s, i);
        if (isDigit(c)) {
            uint64_t value = c - U'0';
            k.accents.push_back(c);
            k.cases.push_back(c);
            while (i < s.size() && isDigit(char32_t(s[i]))) {
                const char32_t d = char32_t(s[i++]);
                if (value < kNumber / 10) value = value * 10 + (d - U'0');
                k.accents.push_back(d);
                k.cases.push_back(d);
            }
            k.letters.push_back(value);
            continue;
        }
        const char32_t folded = lower(c);
        k.letters.push_back(kNumber + base(folded));
        k.accents.push_back(folded);
        // Small letters come before their capitals.
        k.cases.push_back(folded == c ? c : folded + 0x110000);
    }
    return k;
}

template <class T>
int compareKeys(const std::vector<T>& a, const std::vector<T>& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

int compareText(std::string_view a, std::string_view b)
{
    const Keys ka = keysOf(a), kb = keysOf(b);
    if (int r = compareKeys(ka.letters, kb.letters)) return r;
    if (int r = compareKeys(ka.accents, kb.accents)) return r;
    if (int r = compareKeys(ka.cases, kb.cases)) return r;
    return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

}  // namespace lumarch::host
