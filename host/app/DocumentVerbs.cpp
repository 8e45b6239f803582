#include "app/DocumentVerbs.h"
#include "app/ModelNotifications.h"

#include "doc/DocJson.h"
#include "doc/DocumentServices.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPalettorUtilsSuite.h"

#include <algorithm>
#include <cmath>

namespace lumarch::app {
namespace {

using rapidjson::Value;
using Alloc = rapidjson::Document::AllocatorType;

doc::Document& frontDocument()
{
    auto* d = doc::model().front();
    if (!d) throw ScriptError("no document is open");
    return *d;
}

// Changes made by the host outside any message are not undoable; older steps
// would bring back a document without them, so the history starts again.
doc::Document& editableDocument()
{
    auto& d = frontDocument();
    d.past.clear();
    d.future.clear();
    return d;
}

bool optionalBool(const Value& args, const char* key)
{
    auto* v = member(args, key);
    if (!v) return false;
    if (!v->IsBool()) throw ScriptError(std::string("argument \"") + key + "\" must be true or false");
    return v->GetBool();
}

double requireNumber(const Value& args, const char* key)
{
    auto* v = member(args, key);
    if (!v || !v->IsNumber() || !std::isfinite(v->GetDouble()))
        throw ScriptError(std::string("argument \"") + key + "\" must be a number");
    return v->GetDouble();
}

std::vector<double> numbers(const Value& args, const char* key, size_t minCount, size_t maxCount)
{
    auto* v = member(args, key);
    if (!v || !v->IsArray() || v->Size() < minCount || v->Size() > maxCount)
        throw ScriptError(std::string("argument \"") + key + "\" must be a list of " + std::to_string(minCount) +
                          (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    std::vector<double> out;
    for (auto& x : v->GetArray()) {
        if (!x.IsNumber() || !std::isfinite(x.GetDouble()))
            throw ScriptError(std::string("argument \"") + key + "\" must hold numbers only");
        out.push_back(x.GetDouble());
    }
    return out;
}

doc::Paint paintArg(const doc::DocState& s, const Value& args, const char* key, doc::Paint fallback)
{
    auto* v = member(args, key);
    if (!v) return fallback;
    doc::Paint p;
    std::string error = doc::paintFromJson(s, *v, p);
    if (!error.empty()) throw ScriptError(std::string("argument \"") + key + "\": " + error);
    return p;
}

Value numbersJson(const double* v, int n, Alloc& a)
{
    Value arr(rapidjson::kArrayType);
    for (int i = 0; i < n; ++i) arr.PushBack(v[i], a);
    return arr;
}

// ---- documents ----

void docNew(const Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string model = requireString(args, "model");
    if (model != "rgb" && model != "cmyk") throw ScriptError("argument \"model\" must be \"rgb\" or \"cmyk\"");
    doc::model().newDocument(requireString(args, "name"), model == "rgb" ? 1 : 2);
}

void docOpen(const Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string error;
    auto opened = doc::readDocument(requireString(args, "path"), error);
    if (!opened) throw ScriptError(error);
    auto& m = doc::model();
    opened->serial = m.nextSerial++;
    m.docs.push_back(std::move(opened));
}

void docSave(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string path = requireString(args, "path");
    std::string error = doc::saveDocument(d, path);
    if (!error.empty()) throw ScriptError(error);
    d.file = path;
}

void docClose(const Value&, ScriptContext&, rapidjson::Document&) { doc::model().close(&frontDocument()); }

void docFront(const Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string name = requireString(args, "name");
    auto& docs = doc::model().docs;
    auto it = std::find_if(docs.begin(), docs.end(), [&](auto& d) { return d->name == name; });
    if (it == docs.end()) throw ScriptError("no open document is called \"" + name + "\"");
    doc::model().bringToFront(it->get());
}

// ---- swatches and definitions ----

void swatchAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string name = requireString(args, "name");
    auto* colorArg = member(args, "color");
    if (!colorArg) throw ScriptError("argument \"color\" is missing");
    doc::Paint color = paintArg(d.s, args, "color", {});
    doc::SwatchGroup* group = &d.s.groups.front();
    if (auto* g = member(args, "group"); g && !g->IsNull()) {
        std::string groupName = requireString(args, "group");
        auto it = std::find_if(d.s.groups.begin() + 1, d.s.groups.end(),
                               [&](auto& x) { return x.name == groupName; });
        if (it == d.s.groups.end()) throw ScriptError("no colour group is called \"" + groupName + "\"");
        group = &*it;
    }
    auto& e = editableDocument();
    group->swatches.push_back(doc::Swatch{e.s.newId(), name, color});
}

void groupAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string name = requireString(args, "name");
    for (auto& g : d.s.groups)
        if (g.name == name) throw ScriptError("a colour group is already called \"" + name + "\"");
    auto& e = editableDocument();
    e.s.groups.push_back(doc::SwatchGroup{e.s.newId(), name, {}});
}

void customAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    doc::CustomColor c;
    c.name = requireString(args, "name");
    if (d.s.customByName(c.name)) throw ScriptError("a custom colour is already called \"" + c.name + "\"");
    std::string model = requireString(args, "model");
    size_t count = 0;
    if (model == "cmyk") c.model = kLMCustomFourColor, count = 4;
    else if (model == "rgb") c.model = kLMCustomThreeColor, count = 3;
    else if (model == "lab") c.model = kLMCustomLabColor, count = 3;
    else throw ScriptError("argument \"model\" must be \"cmyk\", \"rgb\" or \"lab\"");
    auto values = numbers(args, "values", count, count);
    std::copy(values.begin(), values.end(), c.values);
    c.flags = (optionalBool(args, "spot") ? kLMCustomSpotColor : 0) |
              (optionalBool(args, "registration") ? kLMCustomRegistrationColor : 0);
    auto& e = editableDocument();
    c.id = e.s.newId();
    e.s.customs.push_back(c);
}

void gradientAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string name = requireString(args, "name");
    if (d.s.gradientByName(name)) throw ScriptError("a gradient is already called \"" + name + "\"");
    auto& e = editableDocument();
    doc::Gradient g;
    g.id = e.s.newId();
    g.name = name;
    doc::GradientStop white, black;
    white.color.kind = black.color.kind = kLMGrayColor;
    black.color.v[0] = 1;
    black.ramp = 100;
    g.stops = {white, black};
    e.s.gradients.push_back(g);
}

void patternAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string name = requireString(args, "name");
    if (name.empty() || d.s.patternByName(name)) throw ScriptError("a pattern is already called \"" + name + "\"");
    auto& e = editableDocument();
    doc::Id id = doc::addPattern(e.s, name);
    // A tile with one square, so the pattern paints something.
    doc::Art square;
    square.id = e.s.newId();
    square.type = doc::kPathArt;
    square.shape = doc::kRectShape;
    square.bounds[2] = square.bounds[3] = 10;
    square.fillPaint = true;
    square.fill.kind = kLMGrayColor;
    square.fill.v[0] = 1;
    square.parent = e.s.pattern(id)->art;
    e.s.art.push_back(square);
}

// ---- art ----

void artAdd(const Value& args, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    std::string kind = requireString(args, "kind");
    if (kind != "rect" && kind != "ellipse") throw ScriptError("argument \"kind\" must be \"rect\" or \"ellipse\"");
    auto bounds = numbers(args, "bounds", 4, 4);
    doc::Art a;
    a.type = doc::kPathArt;
    a.shape = kind == "rect" ? doc::kRectShape : doc::kEllipseShape;
    std::copy(bounds.begin(), bounds.end(), a.bounds);
    a.fill = paintArg(d.s, args, "fill", d.s.newArtFill);
    a.stroke = paintArg(d.s, args, "stroke", d.s.newArtStroke);
    a.fillPaint = a.fill.kind != kLMNoneColor;
    a.strokePaint = a.stroke.kind != kLMNoneColor;
    a.strokeWeight = member(args, "strokeWeight") ? requireNumber(args, "strokeWeight") : d.s.newArtStrokeWeight;
    if (a.strokeWeight < 0) throw ScriptError("argument \"strokeWeight\" must not be negative");
    auto& e = editableDocument();
    a.id = e.s.newId();
    a.parent = e.s.layers.front().group;
    e.s.art.push_back(a);
    out.AddMember("art", a.id, out.GetAllocator());
}

bool isDocumentArt(const doc::DocState& s, const doc::Art& a)
{
    if (a.parent == 0) return false; // layer groups and pattern tiles
    return s.inLayer(a.id);
}

void artSelect(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::vector<doc::Id> ids;
    if (optionalBool(args, "all")) {
        for (auto& a : d.s.art)
            if (isDocumentArt(d.s, a)) ids.push_back(a.id);
    } else if (!optionalBool(args, "none")) {
        auto* v = member(args, "ids");
        if (!v || !v->IsArray()) throw ScriptError("art.select needs \"ids\", \"all\" or \"none\"");
        for (auto& x : v->GetArray()) {
            if (!x.IsUint()) throw ScriptError("argument \"ids\" must hold art numbers");
            auto* a = d.s.art_(x.GetUint());
            if (!a || !isDocumentArt(d.s, *a)) throw ScriptError("no art " + std::to_string(x.GetUint()));
            ids.push_back(a->id);
        }
    }
    auto& e = editableDocument();
    for (auto& a : e.s.art) {
        bool on = std::find(ids.begin(), ids.end(), a.id) != ids.end();
        a.attrs = on ? (a.attrs | 1) : (a.attrs & ~1);
    }
}

void paintActive(const Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string side = requireString(args, "side");
    if (side != "fill" && side != "stroke") throw ScriptError("argument \"side\" must be \"fill\" or \"stroke\"");
    frontDocument().s.activeSide = side == "fill" ? 0 : 1;
}

// ---- undo, alerts, faults ----

void undo(const Value&, ScriptContext&, rapidjson::Document&) { doc::model().undo(frontDocument()); }
void redo(const Value&, ScriptContext&, rapidjson::Document&) { doc::model().redo(frontDocument()); }

void alertsAnswer(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto* v = member(args, "answers");
    if (!v || !v->IsArray()) throw ScriptError("argument \"answers\" must be a list of button numbers");
    std::vector<int32_t> answers;
    for (auto& x : v->GetArray()) {
        if (!x.IsInt() || x.GetInt() < 0) throw ScriptError("argument \"answers\" must hold button numbers");
        answers.push_back(x.GetInt());
    }
    auto& queue = doc::model().answers;
    queue.insert(queue.end(), answers.begin(), answers.end());
}


// ---- the plug-in's colour utilities ----

struct UtilsSuite {
    explicit UtilsSuite(host::Host& host) : host_(host)
    {
        const void* table = nullptr;
        if (!host.suites().has(kLMPalettorUtilsSuite, kLMPalettorUtilsSuiteVersion) ||
            host.suites().acquire(kLMPalettorUtilsSuite, kLMPalettorUtilsSuiteVersion, &table) != 0 || !table)
            throw ScriptError("\"LM PalettorUtils Suite\" version 1 is not published");
        suite = static_cast<const LMPalettorUtilsSuite*>(table);
    }
    ~UtilsSuite() { host_.suites().release(kLMPalettorUtilsSuite, kLMPalettorUtilsSuiteVersion); }
    host::Host& host_;
    const LMPalettorUtilsSuite* suite = nullptr;
};

LMColorRecord recordArg(const Value& args)
{
    LMColorRecord r{};
    auto* model = member(args, "model");
    if (!model || !model->IsInt()) throw ScriptError("argument \"model\" must be an integer");
    r.model = model->GetInt();
    auto values = numbers(args, "values", 0, 4);
    std::copy(values.begin(), values.end(), r.values);
    if (auto* d = member(args, "defined")) {
        if (!d->IsArray() || d->Size() > 4) throw ScriptError("argument \"defined\" must be up to four flags");
        for (rapidjson::SizeType i = 0; i < d->Size(); ++i) {
            auto& x = (*d)[i];
            if (!x.IsBool() && !x.IsInt()) throw ScriptError("argument \"defined\" must hold flags");
            r.defined[i] = x.IsBool() ? x.GetBool() : x.GetInt() != 0;
        }
    } else {
        for (size_t i = 0; i < values.size(); ++i) r.defined[i] = 1;
    }
    return r;
}

Value flagsJson(const int32_t* flags, Alloc& a)
{
    Value arr(rapidjson::kArrayType);
    for (int i = 0; i < 4; ++i) arr.PushBack(flags[i], a);
    return arr;
}

Value hostColorJson(const LMColor& c, Alloc& a)
{
    auto* d = doc::model().front();
    doc::Paint p;
    if (d && doc::fromColor(*d, c, p) == 0) return doc::paintToJson(d->s, p, a);
    Value v(rapidjson::kObjectType);
    switch (c.kind) {
    case kLMGrayColor: v.AddMember("gray", c.c.g.gray, a); break;
    case kLMFourColor: {
        double f[4] = {c.c.f.cyan, c.c.f.magenta, c.c.f.yellow, c.c.f.black};
        v.AddMember("cmyk", numbersJson(f, 4, a), a);
        break;
    }
    case kLMThreeColor: {
        double f[3] = {c.c.rgb.red, c.c.rgb.green, c.c.rgb.blue};
        v.AddMember("rgb", numbersJson(f, 3, a), a);
        break;
    }
    default: v.AddMember("none", true, a); break;
    }
    return v;
}

void utilsConvert(const Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    LMColorRecord record = recordArg(args);
    UtilsSuite utils(ctx.host);
    if (!utils.suite->ConvertColorRecord) throw ScriptError("the colour-record conversion is not filled in");
    LMColor color{};
    int32_t defined[4] = {0, 0, 0, 0};
    LMErr result = utils.suite->ConvertColorRecord(&record, &color, defined);
    auto& a = out.GetAllocator();
    out.AddMember("result", resultCodeJson(result, a), a);
    out.AddMember("color", hostColorJson(color, a), a);
    out.AddMember("defined", flagsJson(defined, a), a);
}

void utilsAdjust(const Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    LMColorRecord record = recordArg(args);
    UtilsSuite utils(ctx.host);
    if (!utils.suite->AdjustToDocumentModel) throw ScriptError("the colour-model adjustment is not filled in");
    LMErr result = utils.suite->AdjustToDocumentModel(&record);
    auto& a = out.GetAllocator();
    out.AddMember("result", resultCodeJson(result, a), a);
    out.AddMember("model", record.model, a);
    out.AddMember("values", numbersJson(record.values, 4, a), a);
    out.AddMember("defined", flagsJson(record.defined, a), a);
}

// ---- dumps ----

Value str(const std::string& s, Alloc& a) { return Value(s.c_str(), rapidjson::SizeType(s.size()), a); }

void dumpSwatches(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    auto& a = out.GetAllocator();
    Value swatches(rapidjson::kArrayType), groups(rapidjson::kArrayType), customs(rapidjson::kArrayType);
    for (size_t gi = 0; gi < d.s.groups.size(); ++gi) {
        auto& g = d.s.groups[gi];
        Value names(rapidjson::kArrayType);
        for (auto& w : g.swatches) {
            Value row(rapidjson::kObjectType);
            row.AddMember("name", str(w.name, a), a);
            row.AddMember("display", str(doc::displayName(w), a), a);
            row.AddMember("kind", rapidjson::StringRef(doc::swatchKind(d.s, w.color)), a);
            row.AddMember("color", doc::paintToJson(d.s, w.color, a), a);
            row.AddMember("group", gi == 0 ? Value() : str(g.name, a), a);
            swatches.PushBack(row, a);
            names.PushBack(str(w.name, a), a);
        }
        if (gi == 0) continue;
        Value row(rapidjson::kObjectType);
        row.AddMember("name", str(g.name, a), a);
        row.AddMember("swatches", names, a);
        groups.PushBack(row, a);
    }
    for (auto& c : d.s.customs) {
        Value row(rapidjson::kObjectType);
        row.AddMember("name", str(c.name, a), a);
        const char* model = c.model == kLMCustomFourColor ? "cmyk" : c.model == kLMCustomThreeColor ? "rgb" : "lab";
        row.AddMember("model", rapidjson::StringRef(model), a);
        row.AddMember("values", numbersJson(c.values, c.model == kLMCustomFourColor ? 4 : 3, a), a);
        row.AddMember("spot", (c.flags & kLMCustomSpotColor) != 0, a);
        row.AddMember("registration", (c.flags & kLMCustomRegistrationColor) != 0, a);
        customs.PushBack(row, a);
    }
    out.AddMember("swatches", swatches, a);
    out.AddMember("groups", groups, a);
    out.AddMember("customColors", customs, a);
}

void dumpArt(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    auto& a = out.GetAllocator();
    Value list(rapidjson::kArrayType);
    for (auto& o : d.s.art) {
        if (!isDocumentArt(d.s, o)) continue;
        Value row(rapidjson::kObjectType);
        row.AddMember("id", o.id, a);
        const char* kind = o.type == doc::kGroupArt       ? "group"
                           : o.shape == doc::kRectShape    ? "rect"
                           : o.shape == doc::kEllipseShape ? "ellipse"
                                                           : "path";
        row.AddMember("kind", rapidjson::StringRef(kind), a);
        double b[4];
        std::copy(o.bounds, o.bounds + 4, b);
        row.AddMember("bounds", numbersJson(b, 4, a), a);
        row.AddMember("fill", doc::paintToJson(d.s, o.fillPaint ? o.fill : doc::Paint{}, a), a);
        row.AddMember("stroke", doc::paintToJson(d.s, o.strokePaint ? o.stroke : doc::Paint{}, a), a);
        row.AddMember("strokeWeight", o.strokeWeight, a);
        row.AddMember("selected", (o.attrs & 1) != 0, a);
        list.PushBack(row, a);
    }
    out.AddMember("art", list, a);
}

void dumpUndo(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    auto& a = out.GetAllocator();
    out.AddMember("undo", str(d.past.empty() ? "" : doc::localize(d.past.back().undoText), a), a);
    out.AddMember("redo", str(d.future.empty() ? "" : doc::localize(d.future.back().redoText), a), a);
    out.AddMember("steps", uint64_t(d.past.size()), a);
}

void dumpAlerts(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    Value list(rapidjson::kArrayType);
    for (auto& r : doc::model().alerts) {
        Value row(rapidjson::kObjectType);
        row.AddMember("kind", str(r.kind, a), a);
        row.AddMember("text", str(r.text, a), a);
        row.AddMember("answer", r.answer, a);
        list.PushBack(row, a);
    }
    doc::model().alerts.clear();
    out.AddMember("alerts", list, a);
}

} // namespace

void addDocumentVerbs(ScriptEngine& engine)
{
    engine.addVerb("doc.new", announcingChanges(docNew));
    engine.addVerb("doc.open", announcingChanges(docOpen));
    engine.addVerb("doc.save", docSave);
    engine.addVerb("doc.close", announcingChanges(docClose));
    engine.addVerb("doc.front", announcingChanges(docFront));
    engine.addVerb("swatch.add", announcingChanges(swatchAdd));
    engine.addVerb("group.add", announcingChanges(groupAdd));
    engine.addVerb("custom.add", announcingChanges(customAdd));
    engine.addVerb("gradient.add", announcingChanges(gradientAdd));
    engine.addVerb("pattern.add", announcingChanges(patternAdd));
    engine.addVerb("art.add", announcingChanges(artAdd));
    engine.addVerb("art.select", announcingChanges(artSelect));
    engine.addVerb("paint.active", paintActive);
    engine.addVerb("undo", announcingChanges(undo));
    engine.addVerb("redo", announcingChanges(redo));
    engine.addVerb("alerts.answer", alertsAnswer);
    // Takes over the kernel's fail verb and adds failing host operations to it.
    engine.addVerb("utils.convert", utilsConvert);
    engine.addVerb("utils.adjust", utilsAdjust);
    engine.addDump("swatches", dumpSwatches);
    engine.addDump("art", dumpArt);
    engine.addDump("undo", dumpUndo);
    engine.addDump("alerts", dumpAlerts);
}

} // namespace lumarch::app
