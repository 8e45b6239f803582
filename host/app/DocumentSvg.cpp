/*
 * Renders a document's layers as an SVG string. viewOf takes the extent of every placed path,
 * strokes included, and adds a 10-unit margin; with no paths it uses a 0–100 square. Writer walks
 * each art tree and emits rects and ellipses, flipping y about the view's top. A repeat that only
 * moves refers to a shared definition, and one that scales or turns is drawn out in full.
 * documentSvg writes the body to its own stream first, so the definitions it collected can be
 * written ahead of it. It then syncs the annotators' view and draws their output on top.
 */
#include "app/DocumentSvg.h"

#include "doc/ArtGeometry.h"
#include "doc/DocumentServices.h"
#include "doc/Isolation.h"
#include "lmsdk/LMColorConversionSuite.h"
#include "services/HostServices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace lumarch::app {
namespace {

using doc::Art;
using doc::Id;

// "#rrggbb" of a paint; patterns and gradients show as their mid-tone.
std::string rgbOf(const doc::DocState& s, const doc::Paint& p)
{
    // Grey is kept for kinds not handled and for a missing custom colour. 0.5 × 255 = 127.5 rounds
    // to 128, giving #808080.
    double rgb[3] = {0.5, 0.5, 0.5};
    auto convert = [&](int32_t space, const double* v) { doc::convertColor(space, v, kLMSpaceRGB, rgb); };
    switch (p.kind) {
    case kLMGrayColor: convert(kLMSpaceGray, p.v); break;
    case kLMFourColor: convert(kLMSpaceCMYK, p.v); break;
    case kLMThreeColor: std::copy(p.v, p.v + 3, rgb); break;
    // The custom colour's model picks the source space: Lab is used for any model that is neither
    // four- nor three-colour. Worked tint: with tint 0.25, a channel at 0.2 becomes 1 − 0.8 × 0.75
    // = 0.4.
    case kLMCustomColor:
        if (auto* c = s.find<doc::CustomColor>(p.ref)) {
            convert(c->model == kLMCustomFourColor    ? kLMSpaceCMYK
                    : c->model == kLMCustomThreeColor ? kLMSpaceRGB
                                                      : kLMSpaceLab,
                    c->values);
            // A tint is the colour thinned towards paper white.
            for (double& v : rgb) v = 1 - (1 - v) * (1 - p.tint);
        }
        break;
    case kLMGradientColor:
        // Uses the middle stop, index size/2, so with four stops it is stop 2. The recursion
        // resolves a stop of any paint kind the same way. A missing gradient, or one with no
        // stops, stays grey.
        if (auto* g = s.find<doc::Gradient>(p.ref); g && !g->stops.empty())
            return rgbOf(s, g->stops[g->stops.size() / 2].color);
        break;
    default: break;
    }
    char text[8];
    // Clamps to 0..1 before scaling: 1.2 gives 255 and 0.5 gives 128.
    auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    // Eight bytes fit exactly: the '#', six hex digits (each clamped byte needs at most two) and
    // the terminator.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(rgb[0]), byte(rgb[1]), byte(rgb[2]));
    return text;
}

// Emits SVG for art trees. It records in used_ the source of each repeat drawn by reference, so
// definitions must be called only after every art call.
class Writer {
public:
    Writer(const doc::DocState& s, double top) : s_(s), top_(top) {}

    // `m` places the art (null: where it is), for a repeat drawn out in full.
    void art(Id id, std::ostringstream& out, int depth, const double* m = nullptr)
    {
        // The id must name art in the state, because the found pointer is dereferenced directly.
        const Art& a = *s_.find<Art>(id);
        // Two spaces per depth level. repeat recovers the depth as the indent length divided by
        // two.
        const std::string indent(size_t(depth) * 2, ' ');
        std::string opacity;
        // The opacity attribute is written only when the opacity is not exactly 1.
        if (a.opacity != 1) opacity = " opacity=\"" + number(a.opacity) + "\"";
        if (doc::hasParts(a)) {
            // The document shows a plug-in group's result; while it is isolated, its edit art on top.
            out << indent << "<g data-art=\"" << id << "\" data-class=\"" << escaped(a.pluginClass) << "\"" << opacity
                << ">\n";
            art(a.children[1], out, depth + 1, m);
            if (doc::workspace().isolation.art() == id) art(a.children[0], out, depth + 1, m);
            out << indent << "</g>\n";
            return;
        }
        if (a.type == doc::kRepeatArt) {
            repeat(a, out, indent, opacity, m);
            return;
        }
        if (a.type == doc::kGroupArt) {
            out << indent << "<g data-art=\"" << id << "\"" << opacity << ">\n";
            for (Id c : a.children) art(c, out, depth + 1, m);
            out << indent << "</g>\n";
            return;
        }
        // Only path art with a shape produces an element; other art types draw nothing.
        if (a.type != doc::kPathArt || a.shape == doc::kNoShape) return;
        double placed[4];
        // Bounds are two corners in any order, so after the optional mapping, min and max give
        // left, right, top and bottom.
        if (m) doc::mapBounds(m, a.bounds, placed);
        const double* bounds = m ? placed : a.bounds;
        const double l = std::min(bounds[0], bounds[2]), r = std::max(bounds[0], bounds[2]);
        // The document's y runs up, so t is the larger y and the SVG y is top_ − t. For example,
        // top_ 110 and t 100 give y 10.
        const double t = std::max(bounds[1], bounds[3]), b = std::min(bounds[1], bounds[3]);
        // With no fill paint the fill is none. A stroke is written only when stroke paint is on
        // and the weight is above zero.
        std::string paint = " fill=\"" + (a.style.fillPaint ? rgbOf(s_, a.style.fill) : std::string("none")) + "\"";
        if (a.style.strokePaint && a.style.strokeWeight > 0)
            paint +=
                " stroke=\"" + rgbOf(s_, a.style.stroke) + "\" stroke-width=\"" + number(a.style.strokeWeight) + "\"";
        out << indent;
        // Any shape other than a rect is drawn as the ellipse inscribed in its bounds. For
        // example, l 0, r 20, b 0, t 10 and top_ 110 give cx 10, cy 105, rx 10, ry 5.
        if (a.shape == doc::kRectShape)
            out << "<rect x=\"" << number(l) << "\" y=\"" << number(top_ - t) << "\" width=\"" << number(r - l)
                << "\" height=\"" << number(t - b) << "\"";
        else
            out << "<ellipse cx=\"" << number((l + r) / 2) << "\" cy=\"" << number(top_ - (t + b) / 2) << "\" rx=\""
                << number((r - l) / 2) << "\" ry=\"" << number((t - b) / 2) << "\"";
        out << " data-art=\"" << id << "\"" << paint << opacity << "/>\n";
    }

    // Each source a repeat showed, drawn once as a definition the repeats refer to.
    void definitions(std::ostringstream& out)
    {
        // With no repeat drawn by reference, no defs element is written.
        if (used_.empty()) return;
        out << "  <defs>\n";
        // Drawing a definition may refer to further sources.
        for (size_t n = 0; n < used_.size(); ++n) {
            out << "    <g id=\"" << defId(used_[n]) << "\">\n";
            for (Id c : s_.children(used_[n])) art(c, out, 3);
            out << "    </g>\n";
        }
        out << "  </defs>\n";
    }

    static std::string number(double v)
    {
        char text[32];
        // Four significant digits: 123.456 prints as 123.5 and 12345.6 as 1.235e+04. Magnitudes
        // under 1e-9 print as 0, so float noise and −0 read as 0.
        std::snprintf(text, sizeof text, "%.4g", std::fabs(v) < 1e-9 ? 0.0 : v);
        return text;
    }

private:
    static std::string defId(Id source) { return "art-" + std::to_string(source); }

    // A moved repeat refers to its source's definition; one that scales is drawn out,
    // so that its strokes keep their weight as a copy's would.
    void repeat(const Art& a, std::ostringstream& out, const std::string& indent, const std::string& opacity,
                const double* m)
    {
        // Composes the outer placement, or identity when there is none, with the repeat's own
        // matrix. Elements 4 and 5 hold the translation.
        double through[6];
        doc::composeMatrix(m ? m : doc::kIdentityMatrix, a.matrix, through);
        // A scaled or turned repeat draws the source's children one level deeper, each placed by
        // the composed matrix.
        if (!doc::isTranslation(through)) {
            out << indent << "<g data-art=\"" << a.id << "\"" << opacity << ">\n";
            for (Id c : s_.children(a.source)) art(c, out, int(indent.size() / 2) + 1, through);
            out << indent << "</g>\n";
            return;
        }
        // Each source is recorded once, in the order first met.
        if (std::find(used_.begin(), used_.end(), a.source) == used_.end()) used_.push_back(a.source);
        out << indent << "<use href=\"#" << defId(a.source) << "\" data-art=\"" << a.id << "\"";
        // The picture's y runs down.
        if (through[4] != 0 || through[5] != 0)
            out << " transform=\"translate(" << number(through[4]) << " " << number(-through[5]) << ")\"";
        out << opacity << "/>\n";
    }

    // Escapes &, < and ", which is enough for a double-quoted attribute value.
    static std::string escaped(const std::string& text)
    {
        std::string out;
        for (char c : text) {
            if (c == '&') out += "&amp;";
            else if (c == '<') out += "&lt;";
            else if (c == '"') out += "&quot;";
            else out += c;
        }
        return out;
    }

    const doc::DocState& s_;
    double top_;
    std::vector<Id> used_;  // sources of the repeats drawn, in the order first met
};

// The extent of every path of the layers as drawn, y upwards.
bool extent(const doc::DocState& s, double box[4])
{
    // The first path seeds the box, so its incoming values matter only when there are no paths;
    // then the box is left untouched and false is returned.
    bool any = false;
    for (auto& layer : s.layers())
        doc::forEachPlacedPath(s, layer.group, [&](const Art& a, const double bounds[4]) {
            const double l = std::min(bounds[0], bounds[2]), r = std::max(bounds[0], bounds[2]);
            const double t = std::max(bounds[1], bounds[3]), b = std::min(bounds[1], bounds[3]);
            // A painted stroke widens every side by half its weight: weight 4 adds 2.
            const double w = a.style.strokePaint ? a.style.strokeWeight / 2 : 0;
            if (!any) box[0] = l - w, box[1] = t + w, box[2] = r + w, box[3] = b - w;
            box[0] = std::min(box[0], l - w), box[1] = std::max(box[1], t + w);
            box[2] = std::max(box[2], r + w), box[3] = std::min(box[3], b - w);
            any = true;
        });
    return any;
}

}  // namespace

namespace {

// left and top are document coordinates with y up; width and height include the margin.
struct View {
    double left, top, width, height;
};

View viewOf(const doc::Document& d)
{
    // This default box stays when there is nothing to draw. It gives View{−10, 110, 120, 120}.
    double box[4] = {0, 100, 100, 0};
    extent(d.s, box);
    const double margin = 10;
    return View{box[0] - margin, box[1] + margin, box[2] - box[0] + 2 * margin, box[1] - box[3] + 2 * margin};
}

}  // namespace

// x needs no offset because the viewBox starts at the view's left in document x.
std::array<double, 2> documentSvgOrigin(const doc::Document& d)
{
    // x is drawn as it is; y is flipped about the view's top.
    return {0, viewOf(d).top};
}

// Does nothing when the host services are absent.
void updateView(const doc::Document& d)
{
    if (!host::Services::exists()) return;
    const View v = viewOf(d);
    auto& annotators = host::Services::instance().annotators;
    annotators.viewLeft = v.left;
    annotators.viewTop = v.top;
}

std::string documentSvg(const doc::Document& d)
{
    const View v = viewOf(d);
    const double left = v.left, top = v.top, width = v.width, height = v.height;
    Writer w(d.s, top);
    std::ostringstream out, body;
    // The viewBox's x starts at the view's left, and its y at 0 because y is drawn as top − y.
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << Writer::number(left) << " 0 "
        << Writer::number(width) << " " << Writer::number(height) << "\" width=\"" << Writer::number(width)
        << "\" height=\"" << Writer::number(height) << "\">\n";
    out << "  <rect x=\"" << Writer::number(left) << "\" y=\"0\" width=\"" << Writer::number(width) << "\" height=\""
        << Writer::number(height) << "\" fill=\"#ffffff\"/>\n";
    // Dimming applies only when the workspace's isolation belongs to this very document.
    const bool isolating = doc::workspace().isolation.document() == &d;
    for (auto& layer : d.s.layers()) {
        for (Id id : d.s.children(layer.group)) {
            // Isolation mode sets back everything but the isolated art.
            const Id isolated = doc::workspace().isolation.art();
            bool back = false;
            if (isolating && id != isolated) {
                const std::vector<Id> inside = d.s.subtree(id);
                back = std::find(inside.begin(), inside.end(), isolated) == inside.end();
            }
            // Dimmed art is wrapped in a half-opacity group and indented one level deeper.
            if (back) body << "  <g opacity=\"0.5\">\n";
            w.art(id, body, back ? 2 : 1);
            if (back) body << "  </g>\n";
        }
    }
    // Definitions go before the body, which is why the body was written to its own stream first.
    w.definitions(out);
    out << body.str();
    // Annotations draw on top, in view coordinates.
    if (host::Services::exists()) {
        // Keeps the annotators' origin in step with this picture before they draw.
        updateView(d);
        std::string drawn = host::Services::instance().annotators.drawSvg(LMRect{0, 0, width, height});
        // Annotators draw in a width × height rect at 0,0; the translate by left maps that onto
        // the viewBox.
        if (!drawn.empty())
            out << "  <g transform=\"translate(" << Writer::number(left) << " 0)\">\n" << drawn << "  </g>\n";
    }
    out << "</svg>\n";
    return out.str();
}

}  // namespace lumarch::app
