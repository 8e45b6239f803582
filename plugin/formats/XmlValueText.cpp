#include "formats/XmlValueText.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "formats/ColorCodes.h"

namespace lm {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Powers of ten a double holds exactly, so dividing by one gives what
// dividing by pow's result would; longer fractions still ask pow.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double TenTo(int n) { return size_t(n) < std::size(kExactTens) ? kExactTens[size_t(n)] : std::pow(10.0, n); }

// A run of digits, with "-" anywhere making it negative and, for doubles, the
// first "." marking where the fraction starts; later dots are ignored.
// Returns false when no run starts at `pos`.
bool ParseRun(std::string_view text, size_t& pos, bool decimal, double& value)
{
    double digits = 0;
    int fraction = -1;
    bool negative = false, any = false;
    while (pos < text.size()) {
        const char c = text[pos];
        if (IsDigit(c)) {
            digits = digits * 10 + (c - '0');
            if (fraction >= 0) ++fraction;
        } else if (c == '-') {
            negative = true;
        } else if (c == '.' && decimal) {
            if (fraction < 0) fraction = 0;
        } else {
            break;
        }
        any = true;
        ++pos;
    }
    if (!any) return false;
    if (fraction > 0) digits /= TenTo(fraction);
    if (digits != digits) digits = 0;  // overlong runs: infinity over infinity
    value = negative ? -digits : digits;
    return true;
}

void Store(void* out, int32_t valueFormat, int32_t i, double v)
{
    auto* bytes = static_cast<uint8_t*>(out);
    if (valueFormat == ValueFormat::Double) {
        std::memcpy(bytes + 8 * i, &v, 8);
        return;
    }
    const double hi = valueFormat == ValueFormat::Byte ? 255 : 65535;
    const double clamped = !(v >= 0) ? 0 : v > hi ? hi : v;
    if (valueFormat == ValueFormat::Byte) {
        bytes[i] = uint8_t(clamped);
    } else {
        const auto w = uint16_t(clamped);
        std::memcpy(bytes + 2 * i, &w, 2);
    }
}

}  // namespace

void ParseXmlValues(std::string_view text, int32_t valueFormat, int32_t count, void* out)
{
    if (!ValueFormat::Valid(valueFormat) || count <= 0) return;
    std::memset(out, 0, size_t(count) * size_t(ValueFormat::BytesPerComponent(valueFormat)));
    size_t pos = 0;
    for (int32_t i = 0; i < count; ++i) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        double v;
        // Any other character ends the list; what was read so far stays.
        if (!ParseRun(text, pos, valueFormat == ValueFormat::Double, v)) return;
        Store(out, valueFormat, i, v);
    }
}

}  // namespace lm
