/*
 * Keeps the tools and annotators that plug-ins register, and serves the tool, annotator and
 * drawbot suites. Records are reached through handles that `find` maps back. Tools tracks one
 * selected tool and forwards select, deselect and cursor events to its owner as messages.
 * `drawSvg` sends each active annotator a draw message whose event carries an SvgDrawbot on
 * `drawSvg`'s stack. Drawbot calls during that message append SVG elements, so a drawbot reference
 * is usable only while the message runs. Each annotator's output is wrapped in its own group
 * element.
 */
#include "services/ToolServices.h"

#include "kernel/OperationFaults.h"
#include "kernel/RecordEntries.h"
#include "services/HostServices.h"

#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace lumarch::host {

namespace {

// Null becomes empty, and text longer than 255 bytes keeps only its first 255 bytes.
std::string cut(const char* text)
{
    std::string s = text ? text : "";
    return s.size() > 255 ? s.substr(0, 255) : s;
}

}  // namespace

// Names must be non-empty and unique among tools, so a duplicate is refused. Title and tooltip go
// through `cut`, and null icon names become empty strings.
LMErr Tools::add(LMPluginRef owner, const char* name, const LMToolData& data, LMToolHandle* out)
{
    if (!out || !name || !*name) return kLMBadParameterErr;
    *out = nullptr;
    if (!Host::instance().pluginByRef(owner) || byName(name)) return kLMBadParameterErr;
    tools_.push_back(Tool{owner, name, cut(data.title), cut(data.tooltip), data.iconName ? data.iconName : "",
                          data.darkIconName ? data.darkIconName : "", data.options});
    *out = handle(tools_.back());
    return kLMNoErr;
}

Tools::Tool* Tools::find(LMToolHandle h) { return recordOf(tools_, h); }

Tools::Tool* Tools::byName(const std::string& name) { return recordNamed(tools_, name); }

// A tool whose owner is gone or has no globals is skipped with success. Otherwise the message
// targets the tool and carries the event, which is null for select and deselect.
LMErr Tools::tell(Tool& t, const char* selector, const LMToolEvent* event)
{
    auto& host = Host::instance();
    auto* plugin = host.pluginByRef(t.owner);
    if (!plugin || !plugin->globals) return kLMNoErr;
    LMMessage m = host.newMessage(*plugin);
    m.target.tool = handle(t);
    m.data.toolEvent = event;
    return host.send(*plugin, kLMToolCaller, selector, m);
}

// Choosing the current tool again sends nothing. `selected_` changes before either message, so
// during deselect the plug-in already sees the new tool as selected. The deselect result is
// ignored, only the select result is returned, and null just deselects.
LMErr Tools::select(Tool* tool)
{
    if (tool == selected_) return kLMNoErr;
    Tool* before = selected_;
    selected_ = tool;
    if (before) tell(*before, kLMDeselectSelector, nullptr);
    if (tool) return tell(*tool, kLMSelectSelector, nullptr);
    return kLMNoErr;
}

// With no tool selected the call succeeds and does nothing. The event lives on this stack frame,
// so its pointer is usable only during delivery.
LMErr Tools::send(const char* selector, LMPoint cursor, int32_t modifiers)
{
    if (!selected_) return kLMNoErr;
    const LMToolEvent event{cursor, modifiers};
    return tell(*selected_, selector, &event);
}

// Unlike tool names, annotator names may repeat. Annotators start inactive with no invalid areas.
LMErr Annotators::add(LMPluginRef owner, const char* name, LMAnnotatorHandle* out)
{
    if (!out || !name || !*name) return kLMBadParameterErr;
    *out = nullptr;
    if (!Host::instance().pluginByRef(owner)) return kLMBadParameterErr;
    annotators_.push_back(Annotator{owner, name, false, {}});
    *out = handle(annotators_.back());
    return kLMNoErr;
}

Annotators::Annotator* Annotators::find(LMAnnotatorHandle h) { return recordOf(annotators_, h); }

namespace {

// What an annotator draws, as SVG elements in view coordinates.
struct SvgDrawbot {
    std::ostringstream out;
    std::string color = "#000000";
    double alpha = 1, width = 1;
    std::string dash;

    // "%.4g" keeps four significant digits: 12.34567 gives "12.35" and 123456 gives "1.235e+05".
    // Values within 1e-9 of zero print as 0, so -0 and tiny residue never appear.
    static std::string num(double v)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.4g", std::fabs(v) < 1e-9 ? 0.0 : v);
        return text;
    }
    // Opacity and dash attributes are added only when they differ from opaque and solid.
    std::string strokeAttributes() const
    {
        std::string s = " fill=\"none\" stroke=\"" + color + "\" stroke-width=\"" + num(width) + "\"";
        if (alpha != 1) s += " stroke-opacity=\"" + num(alpha) + "\"";
        if (!dash.empty()) s += " stroke-dasharray=\"" + dash + "\"";
        return s;
    }
    std::string fillAttributes() const
    {
        std::string s = " fill=\"" + color + "\"";
        if (alpha != 1) s += " fill-opacity=\"" + num(alpha) + "\"";
        return s;
    }
    // Corners are normalised, so reversed rects still get positive sizes: left 10, right 2 gives x
    // 2 and width 8.
    void rect(const LMRect& r, const std::string& paint)
    {
        const double l = std::min(r.left, r.right), t = std::min(r.top, r.bottom);
        out << "    <rect x=\"" << num(l) << "\" y=\"" << num(t) << "\" width=\"" << num(std::fabs(r.right - r.left))
            << "\" height=\"" << num(std::fabs(r.bottom - r.top)) << "\"" << paint << "/>\n";
    }
};

// Only meaningful for references made by `drawSvg`, which point to its SvgDrawbot.
SvgDrawbot* drawbot(LMDrawbotRef d) { return reinterpret_cast<SvgDrawbot*>(d); }
bool finite(const LMRect& r)
{
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}

}  // namespace

// Each active annotator's `invalid` list is cleared before drawing, even when its owner is
// skipped. An annotator that draws nothing adds no group. The name goes inside a double-quoted
// attribute, which is why quotes and ampersands are escaped.
std::string Annotators::drawSvg(const LMRect& viewArea)
{
    auto& host = Host::instance();
    std::string svg;
    for (auto& a : annotators_) {
        if (!a.active) continue;
        auto* plugin = host.pluginByRef(a.owner);
        a.invalid.clear();
        if (!plugin || !plugin->globals) continue;
        SvgDrawbot d;
        LMAnnotationEvent event{reinterpret_cast<LMDrawbotRef>(&d), viewArea};
        LMMessage m = host.newMessage(*plugin);
        m.target.annotator = handle(a);
        m.data.annotation = &event;
        host.send(*plugin, kLMAnnotationCaller, kLMDrawSelector, m);
        std::string drawn = d.out.str();
        if (drawn.empty()) continue;
        std::string name;
        for (char c : a.name)
            name += c == '"' ? std::string("&quot;") : c == '&' ? std::string("&amp;") : std::string(1, c);
        svg += "  <g data-annotator=\"" + name + "\">\n" + drawn + "  </g>\n";
    }
    return svg;
}

namespace {

Tools& tools() { return Services::instance().tools; }
Annotators& annotators() { return Services::instance().annotators; }

LMErr addTool(LMPluginRef plugin, const char* name, const LMToolData* data, LMToolHandle* tool)
{
    LM_HOST_OPERATION("Tool.AddTool");
    if (!data) return kLMBadParameterErr;
    return tools().add(plugin, name, *data, tool);
}

LMErr getToolName(LMToolHandle tool, char* name, size_t size)
{
    LM_HOST_OPERATION("Tool.GetToolName");
    auto* t = tools().find(tool);
    if (!t || !name || size == 0) return kLMBadParameterErr;
    // snprintf cuts a long name to size - 1 bytes and always adds the terminator.
    std::snprintf(name, size, "%s", t->name.c_str());
    return kLMNoErr;
}

LMErr setSelectedTool(LMToolHandle tool)
{
    LM_HOST_OPERATION("Tool.SetSelectedTool");
    auto* t = tools().find(tool);
    // A null handle deselects, while a non-null unknown handle is refused.
    if (tool && !t) return kLMBadParameterErr;
    return tools().select(t);
}

LMErr getSelectedTool(LMToolHandle* tool)
{
    LM_HOST_OPERATION("Tool.GetSelectedTool");
    if (!tool) return kLMBadParameterErr;
    auto* t = tools().selected();
    *tool = t ? Tools::handle(*t) : nullptr;
    return kLMNoErr;
}

LMErr setCursor(LMPluginRef, const char* name, int32_t hotX, int32_t hotY)
{
    LM_HOST_OPERATION("Tool.SetCursor");
    if (!name) return kLMBadParameterErr;
    // One cursor is kept for the whole host, whichever plug-in sets it. The hot spot is not
    // checked.
    tools().cursor = Tools::Cursor{name, hotX, hotY};
    return kLMNoErr;
}

// A point the host maps to another; a null point either way is a bad parameter.
template <class Map>
LMErr mapPoint(const LMPoint* from, LMPoint* to, Map map)
{
    if (!from) return kLMBadParameterErr;
    return handOut(to, [&] { return map(*from); });
}

LMErr snapPoint(const LMPoint* point, LMPoint* snapped)
{
    LM_HOST_OPERATION("Tool.SnapPoint");
    // The reference host has no grid or point snapping.
    return mapPoint(point, snapped, [](const LMPoint& p) { return p; });
}

const LMToolSuite kTool = {.AddTool = addTool,
                           .GetToolName = getToolName,
                           .SetSelectedTool = setSelectedTool,
                           .GetSelectedTool = getSelectedTool,
                           .SetCursor = setCursor,
                           .SnapPoint = snapPoint};

LMErr addAnnotator(LMPluginRef plugin, const char* name, LMAnnotatorHandle* annotator)
{
    LM_HOST_OPERATION("Annotator.AddAnnotator");
    return annotators().add(plugin, name, annotator);
}

LMErr setAnnotatorActive(LMAnnotatorHandle annotator, LMBool active)
{
    LM_HOST_OPERATION("Annotator.SetAnnotatorActive");
    // Switching an annotator off drops its pending invalid areas.
    return changeRecord(annotators().find(annotator), [active](auto& a) {
        a.active = active != 0;
        if (!a.active) a.invalid.clear();
    });
}

LMErr isAnnotatorActive(LMAnnotatorHandle annotator, LMBool* active)
{
    LM_HOST_OPERATION("Annotator.IsAnnotatorActive");
    return readRecord(annotators().find(annotator), active, [](auto& a) { return LMBool(a.active); });
}

LMErr invalidateRect(LMAnnotatorHandle annotator, const LMRect* area)
{
    LM_HOST_OPERATION("Annotator.InvalidateRect");
    auto* a = annotators().find(annotator);
    if (!a || !area || !finite(*area)) return kLMBadParameterErr;
    // Areas are recorded only for active annotators; for an inactive one the call succeeds and the
    // rect is discarded.
    if (a->active) a->invalid.push_back(*area);
    return kLMNoErr;
}

LMErr artworkToView(const LMPoint* artwork, LMPoint* view)
{
    LM_HOST_OPERATION("Annotator.ArtworkPointToViewPoint");
    return mapPoint(artwork, view, [](const LMPoint& p) { return annotators().toView(p); });
}

LMErr viewToArtwork(const LMPoint* view, LMPoint* artwork)
{
    LM_HOST_OPERATION("Annotator.ViewPointToArtworkPoint");
    return mapPoint(view, artwork, [](const LMPoint& p) { return annotators().toArtwork(p); });
}

const LMAnnotatorSuite kAnnotator = {.AddAnnotator = addAnnotator,
                                     .SetAnnotatorActive = setAnnotatorActive,
                                     .IsAnnotatorActive = isAnnotatorActive,
                                     .InvalidateRect = invalidateRect,
                                     .ArtworkPointToViewPoint = artworkToView,
                                     .ViewPointToArtworkPoint = viewToArtwork};

std::string hex(double r, double g, double b)
{
    // Each channel is clamped to 0..1 (a non-finite value counts as 0), scaled by 255 and rounded.
    // For example, (1, 0.5, -2) gives "#ff8000", since 127.5 rounds to 128.
    auto byte = [](double v) { return int(std::lround(std::clamp(std::isfinite(v) ? v : 0, 0.0, 1.0) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(r), byte(g), byte(b));
    return text;
}

// The new colour and alpha apply only to elements drawn afterwards. A non-finite alpha counts as
// fully opaque.
LMErr drawSetColor(LMDrawbotRef d, double r, double g, double b, double a)
{
    if (!d) return kLMBadParameterErr;
    drawbot(d)->color = hex(r, g, b);
    drawbot(d)->alpha = std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 1;
    return kLMNoErr;
}

LMErr drawSetLineWidth(LMDrawbotRef d, double width)
{
    // A zero width is accepted; a negative or non-finite one is refused.
    if (!d || !std::isfinite(width) || width < 0) return kLMBadParameterErr;
    drawbot(d)->width = width;
    return kLMNoErr;
}

// Lengths are joined with commas, and count 0 clears the dash. A bad entry returns early and
// leaves the previous dash in place.
LMErr drawSetDash(LMDrawbotRef d, const double* dashes, int32_t count)
{
    if (!d || count < 0 || (count > 0 && !dashes)) return kLMBadParameterErr;
    std::string dash;
    for (int32_t i = 0; i < count; ++i) {
        if (!std::isfinite(dashes[i]) || dashes[i] < 0) return kLMBadParameterErr;
        dash += (i ? "," : "") + SvgDrawbot::num(dashes[i]);
    }
    drawbot(d)->dash = dash;
    return kLMNoErr;
}

LMErr drawStrokeRect(LMDrawbotRef d, const LMRect* r)
{
    if (!d || !r || !finite(*r)) return kLMBadParameterErr;
    drawbot(d)->rect(*r, drawbot(d)->strokeAttributes());
    return kLMNoErr;
}

LMErr drawFillRect(LMDrawbotRef d, const LMRect* r)
{
    if (!d || !r || !finite(*r)) return kLMBadParameterErr;
    drawbot(d)->rect(*r, drawbot(d)->fillAttributes());
    return kLMNoErr;
}

LMErr drawStrokePolygon(LMDrawbotRef d, const LMPoint* points, int32_t count, LMBool closed)
{
    // Fewer than two points is refused. `closed` chooses polygon over polyline. A single
    // non-finite point refuses the whole shape before anything is written.
    if (!d || !points || count < 2) return kLMBadParameterErr;
    auto* bot = drawbot(d);
    std::string list;
    for (int32_t i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return kLMBadParameterErr;
        list += (i ? " " : "") + SvgDrawbot::num(points[i].x) + "," + SvgDrawbot::num(points[i].y);
    }
    bot->out << "    <" << (closed ? "polygon" : "polyline") << " points=\"" << list << "\"" << bot->strokeAttributes()
             << "/>\n";
    return kLMNoErr;
}

LMErr drawFillEllipse(LMDrawbotRef d, const LMRect* r)
{
    // The centre is the midpoint and the radii are half the absolute sizes: rect (0, 0, 10, 4)
    // gives cx 5, cy 2, rx 5, ry 2.
    if (!d || !r || !finite(*r)) return kLMBadParameterErr;
    auto* bot = drawbot(d);
    bot->out << "    <ellipse cx=\"" << SvgDrawbot::num((r->left + r->right) / 2) << "\" cy=\""
             << SvgDrawbot::num((r->top + r->bottom) / 2) << "\" rx=\""
             << SvgDrawbot::num(std::fabs(r->right - r->left) / 2) << "\" ry=\""
             << SvgDrawbot::num(std::fabs(r->bottom - r->top) / 2) << "\"" << bot->fillAttributes() << "/>\n";
    return kLMNoErr;
}

const LMDrawbotSuite kDrawbot = {.SetColor = drawSetColor,
                                 .SetLineWidth = drawSetLineWidth,
                                 .SetDash = drawSetDash,
                                 .StrokeRect = drawStrokeRect,
                                 .FillRect = drawFillRect,
                                 .StrokePolygon = drawStrokePolygon,
                                 .FillEllipse = drawFillEllipse};

}  // namespace

// The three suites are added under their identifiers and versions.
void registerToolServices(Host& host)
{
    host.suites().add(kLMToolSuite, kLMToolSuiteVersion, &kTool);
    host.suites().add(kLMAnnotatorSuite, kLMAnnotatorSuiteVersion, &kAnnotator);
    host.suites().add(kLMDrawbotSuite, kLMDrawbotSuiteVersion, &kDrawbot);
}

}  // namespace lumarch::host
