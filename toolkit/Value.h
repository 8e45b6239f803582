// Basic value types shared by controls, property sheets and renderers.
#pragma once

#include "toolkit/Export.h"
#include <string>
#include <string_view>
#include <variant>

namespace tk {

// A cell or control value: nothing, a boolean, a number or a string.
using Value = std::variant<std::monostate, bool, double, std::string>;

bool isNone(const Value& v);
bool truthy(const Value& v);
double toNumber(const Value& v);
std::string toText(const Value& v);
// Values of different kinds are never equal, except that numbers compare numerically.
bool sameValue(const Value& a, const Value& b);

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Point center() const { return {x + w / 2, y + h / 2}; }
};

// Colour components 0 to 1.
struct TK_API Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
    std::string hex() const;  // "#rrggbb"
};

// Localisable text "$$$/path=default" shows as its default text; anything else shows unchanged.
std::string displayText(std::string_view text);
// Menu texts mark their mnemonic with '&'; "&&" is a literal ampersand.
std::string stripMnemonic(std::string_view text);

}  // namespace tk
