/*
 * Converts the variant Value to truth, number and text with fixed rules for each alternative,
 * compares values, writes colours as hex and cleans label strings for display.
 */
#include "toolkit/Value.h"

#include <cmath>
#include <cstdio>

namespace tk {

bool isNone(const Value& v) { return std::holds_alternative<std::monostate>(v); }

bool truthy(const Value& v)
{
    if (auto b = std::get_if<bool>(&v)) return *b;
    if (auto d = std::get_if<double>(&v)) return *d != 0;
    if (auto s = std::get_if<std::string>(&v)) return !s->empty();
    // The empty alternative and any other one count as false.
    return false;
}

double toNumber(const Value& v)
{
    if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto d = std::get_if<double>(&v)) return *d;
    if (auto s = std::get_if<std::string>(&v)) {
        char* end = nullptr;
        double d = std::strtod(s->c_str(), &end);
        // Only a string parsed to its end counts: "12abc" and "" give 0, while leading spaces are
        // accepted by strtod.
        return (end && *end == '\0' && !s->empty()) ? d : 0;
    }
    return 0;
}

std::string toText(const Value& v)
{
    if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto d = std::get_if<double>(&v)) {
        // Whole numbers below 1e15 print without a decimal point, so 3.0 gives "3"; others use %g,
        // so 2.5 gives "2.5".
        if (std::isfinite(*d) && *d == std::floor(*d) && std::fabs(*d) < 1e15)
            return std::to_string(static_cast<long long>(*d));
        char buf[40];
        std::snprintf(buf, sizeof buf, "%g", *d);
        return buf;
    }
    if (auto s = std::get_if<std::string>(&v)) return *s;
    return "";
}

bool sameValue(const Value& a, const Value& b)
{
    if (a.index() != b.index()) return false;
    return a == b;
}

std::string Color::hex() const
{
    // Each channel is clamped to 0..1 and rounded onto 0..255: 0.5 gives 128, written "80".
    auto c = [](double x) { return static_cast<int>(std::lround(std::fmin(1.0, std::fmax(0.0, x)) * 255)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c(r), c(g), c(b));
    return buf;
}

std::string displayText(std::string_view text)
{
    // Text of the form "$$$/key=Label" shows only what follows the first '='; without '=' it shows
    // unchanged.
    if (text.substr(0, 4) == "$$$/") {
        auto eq = text.find('=');
        if (eq != std::string_view::npos) return std::string(text.substr(eq + 1));
    }
    return std::string(text);
}

std::string stripMnemonic(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            // "&&" keeps one '&' and any other '&' is dropped, so "Save &As" gives "Save As".
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace tk
