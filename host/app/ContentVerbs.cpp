/*
 * Script verbs that add swatches, colour groups, custom colours, gradients, patterns and art to
 * the front document, select art and pick the active paint side, plus three dumps that report
 * swatches, definitions and art as JSON. Each verb reads its arguments through the VerbArgs
 * helpers and throws ScriptError on a missing, too long, duplicate or unknown value; these checks
 * come before the call that adds to the document. addContentVerbs wraps the verbs in
 * announcingChanges but registers the dumps bare. isDocumentArt is shared by art selection and the
 * art dump, so a script can only select art that the dump lists.
 */
#include "app/DocumentVerbs.h"
#include "app/FrontDocument.h"
#include "app/ModelNotifications.h"
#include "app/VerbArgs.h"

#include "doc/ArtGeometry.h"
#include "doc/DocJson.h"
#include "doc/DocumentServices.h"
#include "doc/Rules.h"
#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMGradientSuite.h"
#include "lmsdk/LMPaintStyleSuite.h"

#include <algorithm>

namespace lumarch::app {
namespace {

using rapidjson::Value;
using Alloc = JsonAlloc;

// ---- swatches and definitions ----

void swatchAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string name = requireString(args, "name");
    auto* colorArg = member(args, "color");
    // paintArg is given an empty default, so this check is what makes "color" required.
    if (!colorArg) throw ScriptError("argument \"color\" is missing");
    // checkName returns non-zero for a name it rejects, and the error reports that as too long.
    if (doc::checkName(name)) throw ScriptError("argument \"name\" is too long");
    doc::Paint color = paintArg(d.s, args, "color", {});
    // Without a "group" argument, or with a null one, the swatch goes into the main group.
    doc::Id group = d.s.mainGroup().id;
    if (auto* g = member(args, "group"); g && !g->IsNull()) {
        std::string groupName = requireString(args, "group");
        auto& groups = d.s.groups();
        // The search starts after the first group, which is the main group (dumpSwatches reports
        // its swatches with a null group), so only an added group can be named here.
        auto it = std::find_if(groups.begin() + 1, groups.end(), [&](auto& x) { return x.name == groupName; });
        if (it == groups.end()) throw ScriptError("no colour group is called \"" + groupName + "\"");
        group = it->id;
    }
    // Swatch names are not checked for duplicates, unlike groups, custom colours, gradients and
    // patterns.
    d.s.insertSwatch(group, doc::kAtEnd, name, color);
}

void groupAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string name = requireString(args, "name");
    if (doc::checkName(name)) throw ScriptError("argument \"name\" is too long");
    // Group names must be unique, since "group" in swatch.add picks a group by name.
    if (d.s.byName<doc::SwatchGroup>(name)) throw ScriptError("a colour group is already called \"" + name + "\"");
    d.s.addGroup(name);
}

void customAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    doc::CustomColor c;
    c.name = requireString(args, "name");
    if (doc::checkName(c.name)) throw ScriptError("argument \"name\" is too long");
    if (d.s.byName<doc::CustomColor>(c.name)) throw ScriptError("a custom colour is already called \"" + c.name + "\"");
    std::string model = requireString(args, "model");
    size_t count = 0;
    // The model sets both the custom kind and how many values must follow: "cmyk" takes 4 numbers,
    // "rgb" and "lab" take 3.
    if (model == "cmyk") c.model = kLMCustomFourColor, count = 4;
    else if (model == "rgb") c.model = kLMCustomThreeColor, count = 3;
    else if (model == "lab") c.model = kLMCustomLabColor, count = 3;
    else throw ScriptError("argument \"model\" must be \"cmyk\", \"rgb\" or \"lab\"");
    // count is passed as both bounds, so a "cmyk" colour with 3 values throws.
    auto values = numbers(args, "values", count, count);
    std::copy(values.begin(), values.end(), c.values);
    // Each flag is added only when its argument is true; for example spot true and registration
    // absent gives only kLMCustomSpotColor, and neither gives 0.
    c.flags = (optionalBool(args, "spot") ? kLMCustomSpotColor : 0) |
              (optionalBool(args, "registration") ? kLMCustomRegistrationColor : 0);
    d.s.addCustom(c);
}

void gradientAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string name = requireString(args, "name");
    if (doc::checkName(name)) throw ScriptError("argument \"name\" is too long");
    if (d.s.byName<doc::Gradient>(name)) throw ScriptError("a gradient is already called \"" + name + "\"");
    // White to black.
    d.s.addGradient(doc::grayGradient(name, 0, 1));
}

void patternAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string name = requireString(args, "name");
    if (doc::checkName(name)) throw ScriptError("argument \"name\" is too long");
    // An empty name throws with the same message as a duplicate one.
    if (name.empty() || d.s.byName<doc::Pattern>(name))
        throw ScriptError("a pattern is already called \"" + name + "\"");
    // The new pattern's id is needed to find the art its tile hangs from.
    doc::Id id = d.s.addPattern(name);
    // A tile with one square, so the pattern paints something.
    doc::Art square;
    square.type = doc::kPathArt;
    square.shape = doc::kRectShape;
    // Only the far corner is set, to 10, 10, giving a square of side 10 when the near corner stays
    // at its default of zero.
    square.bounds[2] = square.bounds[3] = 10;
    square.style.fillPaint = true;
    square.style.fill.kind = kLMGrayColor;
    square.style.fill.v[0] = 1;
    // Parenting under the pattern's art puts the square in the tile rather than on a layer, so
    // isDocumentArt hides it from art.select and the art dump.
    square.parent = d.s.find<doc::Pattern>(id)->art;
    d.s.addArt(square);
}

// ---- art ----

void artAdd(const Value& args, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    std::string kind = requireString(args, "kind");
    doc::Art a;
    // The kind chooses both the art type and its extra flags; an unknown kind throws before any
    // bounds or paint are read.
    if (kind == "rect" || kind == "ellipse") {
        a.type = doc::kPathArt;
        a.shape = kind == "rect" ? doc::kRectShape : doc::kEllipseShape;
    } else if (kind == "perspective") {
        a.type = doc::kPluginGroupArt;
        a.perspective = true;
        // "editable" is written only when given, so an absent argument keeps the Art's default.
        if (member(args, "editable")) a.paintEditable = optionalBool(args, "editable");
    } else if (kind == "chart") {
        a.type = doc::kChartArt;
        a.acceptsPaint = optionalBool(args, "acceptsPaint");
    } else {
        throw ScriptError("argument \"kind\" must be \"rect\", \"ellipse\", \"perspective\" or \"chart\"");
    }
    // Exactly four bounds numbers are needed.
    auto bounds = numbers(args, "bounds", 4, 4);
    std::copy(bounds.begin(), bounds.end(), a.bounds);
    // Fill, stroke and stroke weight fall back to the document's new-art style when their
    // arguments are absent.
    const doc::PathStyle& current = d.s.newArtStyle();
    a.style.fill = paintArg(d.s, args, "fill", current.fill);
    a.style.stroke = paintArg(d.s, args, "stroke", current.stroke);
    // Painting is switched on or off by the paint kind, so a fill whose kind is none leaves the
    // art unfilled.
    a.style.fillPaint = a.style.fill.kind != kLMNoneColor;
    a.style.strokePaint = a.style.stroke.kind != kLMNoneColor;
    a.style.strokeWeight = member(args, "strokeWeight") ? requireNumber(args, "strokeWeight") : current.strokeWeight;
    // checkPathStyle returns non-zero for a style it rejects; the error names a negative stroke
    // weight.
    if (doc::checkPathStyle(a.style)) throw ScriptError("argument \"strokeWeight\" must not be negative");
    // New art always goes into the group of the front layer.
    a.parent = d.s.layers().front().group;
    // The new art's id is returned so the script can select or inspect it.
    out.AddMember("art", d.s.addArt(a), out.GetAllocator());
}

bool isDocumentArt(const doc::DocState& s, const doc::Art& a)
{
    return a.parent != 0 && s.inLayer(a.id);  // not layer groups, not pattern tiles
}

void artSelect(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::vector<doc::Id> ids;
    // "all" wins over "none" and "ids" and returns before the id list is read.
    if (optionalBool(args, "all")) {
        d.s.selectAll(true);
        return;
    }
    // With "none" the list stays empty, so selectOnly clears the selection.
    if (!optionalBool(args, "none")) {
        auto* v = member(args, "ids");
        if (!v || !v->IsArray()) throw ScriptError("art.select needs \"ids\", \"all\" or \"none\"");
        // Every id is checked before selectOnly runs, so one bad id throws and leaves the
        // selection as it was.
        for (auto& x : v->GetArray()) {
            if (!x.IsUint()) throw ScriptError("argument \"ids\" must hold art numbers");
            auto* a = d.s.find<doc::Art>(x.GetUint());
            if (!a || !isDocumentArt(d.s, *a)) throw ScriptError("no art " + std::to_string(x.GetUint()));
            ids.push_back(a->id);
        }
    }
    d.s.selectOnly(ids);
}

void paintActive(const Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string side = requireString(args, "side");
    if (side != "fill" && side != "stroke") throw ScriptError("argument \"side\" must be \"fill\" or \"stroke\"");
    frontDocument().s.setActiveSide(side == "fill" ? kLMFillSide : kLMStrokeSide);
}

// ---- dumps ----

void dumpSwatches(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    auto& a = out.GetAllocator();
    Value swatches(rapidjson::kArrayType), groups(rapidjson::kArrayType), customs(rapidjson::kArrayType);
    auto& groupList = d.s.groups();
    // The index is kept because group 0 is the main group: its swatches are listed with a null
    // group, but it gets no row in "groups".
    for (size_t gi = 0; gi < groupList.size(); ++gi) {
        auto& g = groupList[gi];
        Value names(rapidjson::kArrayType);
        for (doc::Id id : g.swatches) {
            const doc::Swatch& w = *d.s.find<doc::Swatch>(id);
            Value row(rapidjson::kObjectType);
            row.AddMember("name", jsonString(w.name, a), a);
            row.AddMember("display", jsonString(doc::displayName(w), a), a);
            row.AddMember("kind", rapidjson::StringRef(doc::swatchKind(d.s, w.color)), a);
            row.AddMember("color", doc::paintToJson(d.s, w.color, a), a);
            row.AddMember("group", gi == 0 ? Value() : jsonString(g.name, a), a);
            swatches.PushBack(row, a);
            names.PushBack(jsonString(w.name, a), a);
        }
        // This comes after the swatch loop so the main group's swatches are still listed.
        if (gi == 0) continue;
        Value row(rapidjson::kObjectType);
        row.AddMember("name", jsonString(g.name, a), a);
        row.AddMember("swatches", names, a);
        groups.PushBack(row, a);
    }
    for (auto& c : d.s.customs()) {
        Value row(rapidjson::kObjectType);
        row.AddMember("name", jsonString(c.name, a), a);
        // Any model that is neither four- nor three-colour is reported as "lab".
        const char* model = c.model == kLMCustomFourColor ? "cmyk" : c.model == kLMCustomThreeColor ? "rgb" : "lab";
        row.AddMember("model", rapidjson::StringRef(model), a);
        // Four values for cmyk, three for the others, matching what customAdd stores.
        row.AddMember("values", numbersJson(c.values, c.model == kLMCustomFourColor ? 4 : 3, a), a);
        row.AddMember("spot", (c.flags & kLMCustomSpotColor) != 0, a);
        row.AddMember("registration", (c.flags & kLMCustomRegistrationColor) != 0, a);
        customs.PushBack(row, a);
    }
    out.AddMember("swatches", swatches, a);
    out.AddMember("groups", groups, a);
    out.AddMember("customColors", customs, a);
}

// Gradients with their stops, and patterns with the art of their tiles (bottom first),
// in the order the document keeps them.
void dumpDefinitions(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    auto& a = out.GetAllocator();
    Value gradients(rapidjson::kArrayType), patterns(rapidjson::kArrayType);
    for (auto& g : d.s.all<doc::Gradient>()) {
        Value stops(rapidjson::kArrayType);
        for (auto& stop : g.stops) {
            Value row(rapidjson::kObjectType);
            row.AddMember("ramp", stop.ramp, a);
            row.AddMember("color", doc::paintToJson(d.s, stop.color, a), a);
            stops.PushBack(row, a);
        }
        Value row(rapidjson::kObjectType);
        row.AddMember("name", jsonString(g.name, a), a);
        row.AddMember("type", rapidjson::StringRef(g.type == kLMRadialGradient ? "radial" : "linear"), a);
        row.AddMember("stops", stops, a);
        gradients.PushBack(row, a);
    }
    for (auto& p : d.s.all<doc::Pattern>()) {
        Value tile(rapidjson::kArrayType);
        // The subtree includes the pattern's own root art, which is skipped so only tile art is
        // listed.
        for (doc::Id id : d.s.subtree(p.art)) {
            if (id == p.art) continue;
            const doc::Art& o = *d.s.find<doc::Art>(id);
            Value row(rapidjson::kObjectType);
            row.AddMember("kind",
                          rapidjson::StringRef(o.type == doc::kGroupArt        ? "group"
                                               : o.shape == doc::kRectShape    ? "rect"
                                               : o.shape == doc::kEllipseShape ? "ellipse"
                                                                               : "path"),
                          a);
            double b[4];
            std::copy(o.bounds, o.bounds + 4, b);
            row.AddMember("bounds", numbersJson(b, 4, a), a);
            // Unfilled art reports a default Paint rather than its stored fill, so the dump shows
            // what is painted.
            row.AddMember("fill", doc::paintToJson(d.s, o.style.fillPaint ? o.style.fill : doc::Paint{}, a), a);
            tile.PushBack(row, a);
        }
        Value row(rapidjson::kObjectType);
        row.AddMember("name", jsonString(p.name, a), a);
        row.AddMember("tile", tile, a);
        patterns.PushBack(row, a);
    }
    out.AddMember("gradients", gradients, a);
    out.AddMember("patterns", patterns, a);
}

void dumpArt(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    auto& a = out.GetAllocator();
    Value list(rapidjson::kArrayType);
    for (doc::Id id : d.s.allArt()) {
        const doc::Art& o = *d.s.find<doc::Art>(id);
        // Layer groups and pattern tiles are left out, as in art.select.
        if (!isDocumentArt(d.s, o)) continue;
        Value row(rapidjson::kObjectType);
        row.AddMember("id", o.id, a);
        // Order matters: hasParts is tested before the plug-in group type, so a plug-in group with
        // parts reads "plugin group" and one without (such as a perspective) reads "perspective".
        const char* kind = o.type == doc::kGroupArt         ? "group"
                           : doc::hasParts(o)               ? "plugin group"
                           : o.type == doc::kPluginGroupArt ? "perspective"
                           : o.type == doc::kChartArt       ? "chart"
                           : o.type == doc::kRepeatArt      ? "repeat"
                           : o.shape == doc::kRectShape     ? "rect"
                           : o.shape == doc::kEllipseShape  ? "ellipse"
                                                            : "path";
        row.AddMember("kind", rapidjson::StringRef(kind), a);
        double b[4];
        std::copy(o.bounds, o.bounds + 4, b);
        // A repeat stands where what it shows is drawn.
        if (o.type == doc::kRepeatArt) doc::artBounds(d.s, o.id, b);
        row.AddMember("bounds", numbersJson(b, 4, a), a);
        row.AddMember("fill", doc::paintToJson(d.s, o.style.fillPaint ? o.style.fill : doc::Paint{}, a), a);
        row.AddMember("stroke", doc::paintToJson(d.s, o.style.strokePaint ? o.style.stroke : doc::Paint{}, a), a);
        row.AddMember("strokeWeight", o.style.strokeWeight, a);
        row.AddMember("selected", (o.attrs & kLMArtIsSelected) != 0, a);
        // Opacity is only written when it differs from 1, so fully opaque art has no key.
        if (o.opacity != 1) row.AddMember("opacity", o.opacity, a);
        if (o.type == doc::kRepeatArt) {
            row.AddMember("of", o.source, a);
            row.AddMember("matrix", numbersJson(o.matrix, 6, a), a);
        }
        // children[0] is reported as the edit part and children[1] as the result part.
        if (doc::hasParts(o)) {
            row.AddMember("class", jsonString(o.pluginClass, a), a);
            row.AddMember("edit", o.children[0], a);
            row.AddMember("result", o.children[1], a);
        }
        // Art inside a plug-in group names the group and the part it is in.
        for (doc::Id up = o.parent, below = o.id; up; below = up, up = d.s.find<doc::Art>(up)->parent) {
            const doc::Art& g = *d.s.find<doc::Art>(up);
            if (!doc::hasParts(g)) continue;
            row.AddMember("in", g.id, a);
            row.AddMember("part", rapidjson::StringRef(below == g.children[0] ? "edit" : "result"), a);
            break;
        }
        list.PushBack(row, a);
    }
    out.AddMember("art", list, a);
}

}  // namespace

// Only the verbs go through announcingChanges; the dumps just read the document.
void addContentVerbs(ScriptEngine& engine)
{
    engine.addVerb("swatch.add", announcingChanges(swatchAdd));
    engine.addVerb("group.add", announcingChanges(groupAdd));
    engine.addVerb("custom.add", announcingChanges(customAdd));
    engine.addVerb("gradient.add", announcingChanges(gradientAdd));
    engine.addVerb("pattern.add", announcingChanges(patternAdd));
    engine.addVerb("art.add", announcingChanges(artAdd));
    engine.addVerb("art.select", announcingChanges(artSelect));
    engine.addVerb("paint.active", announcingChanges(paintActive));
    engine.addDump("swatches", dumpSwatches);
    engine.addDump("art", dumpArt);
    engine.addDump("definitions", dumpDefinitions);
}

}  // namespace lumarch::app
