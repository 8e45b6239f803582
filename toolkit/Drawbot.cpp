/*
 * Records drawing calls as SVG markup appended to a body string, which document wraps in a root
 * element of the given size. Fills and strokes come from the current optional brush and pen
 * through style. Clip and fade groups share one open-group counter, so document can close any left
 * open. Images resolve a name to an SVG file whose parsed markup is cached per path for the
 * process and per name for each Drawbot.
 */
#include "toolkit/Drawbot.h"

#include <algorithm>
#include <map>

#include <cstdio>

#include "toolkit/resources/ResourceError.h"

namespace tk {

namespace {
// Formats with two decimals, then strips trailing zeros and a bare dot. For example, 1.5 gives
// "1.50" then "1.5", 3 gives "3", and -0.001 gives "-0.00", then "-0", which is returned as "0".
std::string num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}
std::string pt(Point p) { return num(p.x) + " " + num(p.y); }
}  // namespace

std::string xmlEscape(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Other control characters, newline included, are dropped; bytes from 0x80 up pass
            // through unchanged.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
        }
    }
    return out;
}

// Each command ends in a space, so commands chain onto the data string.
Path& Path::moveTo(Point p) { return d_ += "M" + pt(p) + " ", *this; }
Path& Path::lineTo(Point p) { return d_ += "L" + pt(p) + " ", *this; }
Path& Path::curveTo(Point c1, Point c2, Point p)
{
    return d_ += "C" + pt(c1) + " " + pt(c2) + " " + pt(p) + " ", *this;
}
Path& Path::close() { return d_ += "Z ", *this; }
Path& Path::rect(const Rect& r)
{
    // Corners go top-left, top-right, bottom-right, bottom-left, and then the path closes.
    return moveTo({r.x, r.y}).lineTo({r.x + r.w, r.y}).lineTo({r.x + r.w, r.y + r.h}).lineTo({r.x, r.y + r.h}).close();
}

std::string Drawbot::style() const
{
    // No brush gives fill none, and an alpha below 1 adds fill-opacity. A stroke is written only
    // while a pen is set, and a default pen is set from construction.
    std::string s = " fill=\"" + (brush_ ? brush_->color.hex() : std::string("none")) + "\"";
    if (brush_ && brush_->color.a < 1) s += " fill-opacity=\"" + num(brush_->color.a) + "\"";
    if (pen_) s += " stroke=\"" + pen_->color.hex() + "\" stroke-width=\"" + num(pen_->width) + "\"";
    return s;
}

void Drawbot::drawPath(const Path& path) { body_ += "<path d=\"" + path.data() + "\"" + style() + "/>\n"; }

void Drawbot::drawRect(const Rect& r, double radius)
{
    body_ +=
        "<rect x=\"" + num(r.x) + "\" y=\"" + num(r.y) + "\" width=\"" + num(r.w) + "\" height=\"" + num(r.h) + "\"";
    if (radius > 0) body_ += " rx=\"" + num(radius) + "\"";
    body_ += style() + "/>\n";
}

void Drawbot::drawGradientRect(const Rect& r, const std::vector<std::pair<double, Color>>& stops)
{
    // The body's length makes the id unique within this drawing, since every draw call lengthens
    // the body; stop positions are clamped into 0 to 1.
    std::string id = "g" + std::to_string(body_.size());
    body_ += "<defs><linearGradient id=\"" + id + "\">";
    for (auto& [at, color] : stops)
        body_ += "<stop offset=\"" + num(std::clamp(at, 0.0, 1.0)) + "\" stop-color=\"" + color.hex() + "\"/>";
    body_ += "</linearGradient></defs><rect x=\"" + num(r.x) + "\" y=\"" + num(r.y) + "\" width=\"" + num(r.w) +
             "\" height=\"" + num(r.h) + "\" fill=\"url(#" + id + ")\"";
    if (pen_) body_ += " stroke=\"" + pen_->color.hex() + "\" stroke-width=\"" + num(pen_->width) + "\"";
    body_ += "/>\n";
}

void Drawbot::drawEllipse(const Rect& r)
{
    body_ += "<ellipse cx=\"" + num(r.x + r.w / 2) + "\" cy=\"" + num(r.y + r.h / 2) + "\" rx=\"" + num(r.w / 2) +
             "\" ry=\"" + num(r.h / 2) + "\"" + style() + "/>\n";
}

void Drawbot::drawLine(Point a, Point b)
{
    if (!pen_) return;
    body_ += "<line x1=\"" + num(a.x) + "\" y1=\"" + num(a.y) + "\" x2=\"" + num(b.x) + "\" y2=\"" + num(b.y) +
             "\" stroke=\"" + pen_->color.hex() + "\" stroke-width=\"" + num(pen_->width) + "\"/>\n";
}

void Drawbot::drawText(std::string_view text, Point at, std::string_view anchor)
{
    // Text fills with the brush colour, or with a dark grey when there is no brush; the pen is not
    // used.
    Color c = brush_ ? brush_->color : Color{0.1, 0.1, 0.1, 1};
    body_ += "<text x=\"" + num(at.x) + "\" y=\"" + num(at.y) + "\" font-family=\"sans-serif\" font-size=\"" +
             num(font_.size) + "\"";
    if (font_.bold) body_ += " font-weight=\"bold\"";
    // start is the SVG default, so only other anchors are written.
    if (anchor != "start") body_ += " text-anchor=\"" + std::string(anchor) + "\"";
    body_ += " fill=\"" + c.hex() + "\">" + xmlEscape(text) + "</text>\n";
}

namespace {

// A picture's view box and inner markup, read once per file for the whole process.
const Drawbot::Picture& pictureAt(const std::string& path)
{
    static std::map<std::string, Drawbot::Picture, std::less<>> files;
    if (auto it = files.find(path); it != files.end()) return it->second;
    Drawbot::Picture pic;
    std::string content;
    try {
        // An empty path or a ResourceError yields a picture that is not found, and that result is
        // cached as well.
        content = path.empty() ? std::string() : readResourceFile(path);
    } catch (const ResourceError&) {
        content.clear();
    }
    auto open = content.find("<svg");
    auto openEnd = open == std::string::npos ? open : content.find('>', open);
    auto close = content.rfind("</svg>");
    // Needs an opening tag, its closing bracket and a last closing tag after it. The view box
    // defaults to 0 0 16 16 when the opening tag has none.
    if (openEnd != std::string::npos && close != std::string::npos && close >= openEnd) {
        pic.found = true;
        pic.viewBox = "0 0 16 16";
        auto head = content.substr(open, openEnd - open);
        if (auto vb = head.find("viewBox=\""); vb != std::string::npos) {
            // 9 is the length of viewBox=" so the value starts just after the quote.
            auto end = head.find('"', vb + 9);
            if (end != std::string::npos) pic.viewBox = head.substr(vb + 9, end - vb - 9);
        }
        pic.inner = content.substr(openEnd + 1, close - openEnd - 1);
    }
    // std::map nodes do not move, so the returned reference, and the pointers pictures_ keeps to
    // it, stay valid.
    return files.emplace(path, std::move(pic)).first->second;
}

}  // namespace

void Drawbot::drawImage(std::string_view name, const Rect& r)
{
    // Names resolve once per drawing; files are read once per process.
    auto known = pictures_.find(name);
    if (known == pictures_.end())
        known = pictures_.emplace(std::string(name), &pictureAt(images_ ? images_(name) : std::string())).first;
    const Picture& pic = *known->second;
    if (!pic.found) {
        // Pen and brush are swapped for the grey placeholder and restored afterwards, so the
        // caller's drawing state is unchanged.
        auto savedPen = pen_;
        auto savedBrush = brush_;
        pen_ = Pen{{0.5, 0.5, 0.5, 1}, 1};
        brush_ = Brush{{0.9, 0.9, 0.9, 1}};
        drawRect(r);
        drawLine({r.x, r.y}, {r.x + r.w, r.y + r.h});
        drawLine({r.x + r.w, r.y}, {r.x, r.y + r.h});
        pen_ = savedPen, brush_ = savedBrush;
        return;
    }
    // The image keeps its name, so a reader of the picture can tell which one was drawn.
    body_ += "<svg data-image=\"" + xmlEscape(name) + "\" x=\"" + num(r.x) + "\" y=\"" + num(r.y) + "\" width=\"" +
             num(r.w) + "\" height=\"" + num(r.h) + "\" viewBox=\"" + pic.viewBox + "\">" + pic.inner + "</svg>\n";
}

void Drawbot::beginClip(const Rect& r)
{
    // Clips and fades count the same open groups, so endFade closes whichever group is innermost.
    ++clips_;
    std::string id = "c" + std::to_string(body_.size());
    body_ += "<clipPath id=\"" + id + "\"><rect x=\"" + num(r.x) + "\" y=\"" + num(r.y) + "\" width=\"" + num(r.w) +
             "\" height=\"" + num(r.h) + "\"/></clipPath><g clip-path=\"url(#" + id + ")\">\n";
}

void Drawbot::endClip()
{
    // An end without a matching begin is ignored.
    if (clips_ == 0) return;
    --clips_;
    body_ += "</g>\n";
}

void Drawbot::beginFade(double opacity)
{
    ++clips_;
    body_ += "<g opacity=\"" + num(opacity) + "\">\n";
}

void Drawbot::endFade() { endClip(); }

std::string Drawbot::document(double width, double height) const
{
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(width) + "\" height=\"" + num(height) +
                      "\" viewBox=\"0 0 " + num(width) + " " + num(height) + "\">\n";
    out += body_;
    // Groups still open are closed only in the returned copy; the body itself stays open.
    for (int i = 0; i < clips_; ++i) out += "</g>\n";
    return out + "</svg>\n";
}

}  // namespace tk
