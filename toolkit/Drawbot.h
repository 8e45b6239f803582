// Drawing for custom-drawn controls and renderers: pens, brushes, paths, images and text,
// recorded as SVG.
#pragma once

#include "toolkit/Export.h"
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/Value.h"

namespace tk {

struct Pen {
    Color color;
    double width = 1;
};

struct Brush {
    Color color;
};

struct Font {
    double size = 11;
    bool bold = false;
};

class TK_API Path {
public:
    Path& moveTo(Point p);
    Path& lineTo(Point p);
    Path& curveTo(Point c1, Point c2, Point p);
    Path& close();
    Path& rect(const Rect& r);
    const std::string& data() const { return d_; }

private:
    std::string d_;
};

class TK_API Drawbot {
public:
    // Finds the SVG file of a named image; empty when unknown.
    using ImageResolver = std::function<std::string(std::string_view name)>;
    explicit Drawbot(ImageResolver images = {}) : images_(std::move(images)) {}

    void setPen(std::optional<Pen> pen) { pen_ = pen; }
    void setBrush(std::optional<Brush> brush) { brush_ = brush; }
    void setFont(Font font) { font_ = font; }

    void drawPath(const Path& path);
    void drawRect(const Rect& r, double radius = 0);
    void drawEllipse(const Rect& r);
    void drawLine(Point a, Point b);
    // A rectangle filled left to right through the stops (position 0 to 1, colour), outlined with the pen.
    void drawGradientRect(const Rect& r, const std::vector<std::pair<double, Color>>& stops);
    // anchor: "start", "middle" or "end"; y is the baseline.
    void drawText(std::string_view text, Point at, std::string_view anchor = "start");
    // An unknown image draws as a crossed grey box, so a missing picture shows.
    void drawImage(std::string_view name, const Rect& r);
    // Clips and fades nest; each begin has its end.
    void beginClip(const Rect& r);
    void endClip();
    void beginFade(double opacity);
    void endFade();

    const std::string& body() const { return body_; }
    std::string document(double width, double height) const;

    struct Picture {
        bool found = false;
        std::string viewBox, inner;
    };

private:
    std::string style() const;
    ImageResolver images_;
    std::optional<Pen> pen_ = Pen{};
    std::optional<Brush> brush_;
    Font font_;
    std::string body_;
    int clips_ = 0;
    std::map<std::string, const Picture*, std::less<>> pictures_;
};

std::string xmlEscape(std::string_view text);

}  // namespace tk
