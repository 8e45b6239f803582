#include "doc/DocJson.h"

#include "doc/DocumentServices.h"
#include "lmsdk/LMColorConversionSuite.h"

#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace lumarch::doc {
namespace {

rapidjson::Value numbers(const double* v, int n, JsonAllocator& a)
{
    rapidjson::Value arr(rapidjson::kArrayType);
    for (int i = 0; i < n; ++i) arr.PushBack(v[i], a);
    return arr;
}

rapidjson::Value str(const std::string& s, JsonAllocator& a) { return rapidjson::Value(s.c_str(), rapidjson::SizeType(s.size()), a); }

bool readNumbers(const rapidjson::Value& v, int n, double* out)
{
    if (!v.IsArray() || v.Size() != rapidjson::SizeType(n)) return false;
    for (int i = 0; i < n; ++i) {
        if (!v[rapidjson::SizeType(i)].IsNumber()) return false;
        out[i] = v[rapidjson::SizeType(i)].GetDouble();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

} // namespace

rapidjson::Value paintToJson(const DocState& s, const Paint& p, JsonAllocator& a)
{
    auto& st = const_cast<DocState&>(s);
    rapidjson::Value v(rapidjson::kObjectType);
    switch (p.kind) {
    case kLMGrayColor: v.AddMember("gray", p.v[0], a); break;
    case kLMFourColor: v.AddMember("cmyk", numbers(p.v, 4, a), a); break;
    case kLMThreeColor: v.AddMember("rgb", numbers(p.v, 3, a), a); break;
    case kLMCustomColor: {
        auto* c = st.custom(p.ref);
        v.AddMember("custom", str(c ? c->name : "", a), a);
        v.AddMember("tint", p.tint, a);
        break;
    }
    case kLMGradientColor: {
        auto* g = st.gradient(p.ref);
        v.AddMember("gradient", str(g ? g->name : "", a), a);
        break;
    }
    case kLMPatternColor: {
        auto* pat = st.pattern(p.ref);
        v.AddMember("pattern", str(pat ? pat->name : "", a), a);
        break;
    }
    default: v.AddMember("none", true, a); break;
    }
    return v;
}

std::string paintFromJson(const DocState& s, const rapidjson::Value& v, Paint& p)
{
    auto& st = const_cast<DocState&>(s);
    p = Paint{};
    if (!v.IsObject() || v.MemberCount() == 0) return "a colour must be an object such as {\"rgb\": [r, g, b]}";
    auto has = [&](const char* k) { return v.HasMember(k); };
    if (has("none")) return {};
    if (has("gray")) {
        if (!v["gray"].IsNumber()) return "\"gray\" must be a number";
        p.kind = kLMGrayColor;
        p.v[0] = v["gray"].GetDouble();
        return std::isfinite(p.v[0]) ? "" : "\"gray\" must be finite";
    }
    if (has("rgb")) {
        p.kind = kLMThreeColor;
        return readNumbers(v["rgb"], 3, p.v) ? "" : "\"rgb\" must be three numbers";
    }
    if (has("cmyk")) {
        p.kind = kLMFourColor;
        return readNumbers(v["cmyk"], 4, p.v) ? "" : "\"cmyk\" must be four numbers";
    }
    if (has("lab")) {
        double lab[3];
        if (!readNumbers(v["lab"], 3, lab)) return "\"lab\" must be three numbers";
        p.kind = kLMThreeColor;
        return convertColor(kLMSpaceLab, lab, kLMSpaceRGB, p.v) ? "cannot convert the Lab colour" : "";
    }
    auto named = [&](const char* key, int32_t kind, auto find) -> std::string {
        if (!v[key].IsString()) return std::string("\"") + key + "\" must be a name";
        auto* found = find(std::string(v[key].GetString()));
        if (!found) return std::string("no ") + key + " named \"" + v[key].GetString() + "\"";
        p.kind = kind;
        p.ref = found->id;
        return {};
    };
    if (has("custom")) {
        auto err = named("custom", kLMCustomColor, [&](const std::string& n) { return st.customByName(n); });
        if (!err.empty()) return err;
        if (has("tint")) {
            if (!v["tint"].IsNumber() || !std::isfinite(v["tint"].GetDouble())) return "\"tint\" must be a number";
            p.tint = v["tint"].GetDouble();
        }
        return {};
    }
    if (has("gradient"))
        return named("gradient", kLMGradientColor, [&](const std::string& n) { return st.gradientByName(n); });
    if (has("pattern"))
        return named("pattern", kLMPatternColor, [&](const std::string& n) { return st.patternByName(n); });
    return "unknown colour";
}

const char* swatchKind(const DocState& s, const Paint& p)
{
    switch (p.kind) {
    case kLMNoneColor: return "none";
    case kLMGradientColor: return "gradient";
    case kLMPatternColor: return "pattern";
    case kLMCustomColor: {
        auto* c = const_cast<DocState&>(s).custom(p.ref);
        if (c && (c->flags & kLMCustomRegistrationColor)) return "registration";
        if (c && (c->flags & kLMCustomSpotColor)) return "spot";
        return "global";
    }
    default: return "process";
    }
}

std::string displayName(const Swatch& w)
{
    if (w.color.kind != kLMCustomColor || w.color.tint == 0) return w.name;
    return w.name + " " + std::to_string(int(100.5 - w.color.tint * 100)) + "%";
}

// ---------------------------------------------------------------------------
// .lm files

namespace {

// The stored colour names its definition by number, so that it survives renames.
rapidjson::Value storedPaint(const Paint& p, JsonAllocator& a)
{
    rapidjson::Value v(rapidjson::kObjectType);
    v.AddMember("kind", p.kind, a);
    v.AddMember("values", numbers(p.v, 4, a), a);
    if (p.ref) v.AddMember("ref", p.ref, a);
    if (p.tint != 0) v.AddMember("tint", p.tint, a);
    return v;
}

rapidjson::Value storedDict(const Dictionary& d, JsonAllocator& a)
{
    rapidjson::Value v(rapidjson::kObjectType);
    for (auto& [key, value] : d) {
        rapidjson::Value e(rapidjson::kObjectType);
        if (auto* b = std::get_if<bool>(&value)) e.AddMember("bool", *b, a);
        else if (auto* i = std::get_if<int32_t>(&value)) e.AddMember("int", *i, a);
        else if (auto* r = std::get_if<double>(&value)) e.AddMember("real", *r, a);
        else e.AddMember("string", str(std::get<std::string>(value), a), a);
        v.AddMember(str(key, a), e, a);
    }
    return v;
}

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Reader {
public:
    const rapidjson::Value& get(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        if (!obj.IsObject() || !obj.HasMember(key)) throw FormatError(where + " has no \"" + key + "\"");
        return obj[key];
    }
    std::string string(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        if (!v.IsString()) throw FormatError(where + ": \"" + key + "\" must be a string");
        return v.GetString();
    }
    double number(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        if (!v.IsNumber() || !std::isfinite(v.GetDouble())) throw FormatError(where + ": \"" + key + "\" must be a number");
        return v.GetDouble();
    }
    int32_t integer(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        if (!v.IsInt()) throw FormatError(where + ": \"" + key + "\" must be an integer");
        return v.GetInt();
    }
    Id id(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        if (!v.IsUint()) throw FormatError(where + ": \"" + key + "\" must be an object number");
        return v.GetUint();
    }
    bool boolean(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        if (!v.IsBool()) throw FormatError(where + ": \"" + key + "\" must be true or false");
        return v.GetBool();
    }
    const rapidjson::Value& array(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        if (!v.IsArray()) throw FormatError(where + ": \"" + key + "\" must be a list");
        return v;
    }
    void values(const rapidjson::Value& obj, const char* key, int n, double* out, const std::string& where)
    {
        if (!readNumbers(get(obj, key, where), n, out))
            throw FormatError(where + ": \"" + key + "\" must be " + std::to_string(n) + " numbers");
    }
    Paint paint(const rapidjson::Value& v, const std::string& where)
    {
        Paint p;
        p.kind = integer(v, "kind", where);
        if (p.kind < kLMGrayColor || p.kind > kLMNoneColor) throw FormatError(where + ": unknown colour kind");
        values(v, "values", 4, p.v, where);
        if (v.HasMember("ref")) p.ref = id(v, "ref", where);
        if (v.HasMember("tint")) p.tint = number(v, "tint", where);
        refs.push_back({p, where});
        return p;
    }
    Dictionary dict(const rapidjson::Value& v, const std::string& where)
    {
        if (!v.IsObject()) throw FormatError(where + ": a dictionary must be an object");
        Dictionary d;
        for (auto& m : v.GetObject()) {
            std::string key = m.name.GetString();
            auto& e = m.value;
            if (!e.IsObject() || e.MemberCount() != 1) throw FormatError(where + ": entry \"" + key + "\" is malformed");
            if (e.HasMember("bool")) d[key] = boolean(e, "bool", where);
            else if (e.HasMember("int")) d[key] = integer(e, "int", where);
            else if (e.HasMember("real")) d[key] = number(e, "real", where);
            else if (e.HasMember("string")) d[key] = string(e, "string", where);
            else throw FormatError(where + ": entry \"" + key + "\" is malformed");
        }
        return d;
    }
    void unique(Id id, const std::string& where)
    {
        if (id == 0 || !ids.insert(id).second) throw FormatError(where + ": object number " + std::to_string(id) + " is not unique");
    }

    std::set<Id> ids;
    std::vector<std::pair<Paint, std::string>> refs;
};

int32_t modelNumber(const std::string& name)
{
    if (name == "rgb") return 1;
    if (name == "cmyk") return 2;
    throw FormatError("unknown document colour model \"" + name + "\"");
}

void parseState(const rapidjson::Value& root, Document& doc)
{
    Reader r;
    DocState& s = doc.s;
    doc.name = r.string(root, "name", "the document");
    s.colorModel = modelNumber(r.string(root, "colorModel", "the document"));
    s.spotMode = r.integer(root, "spotMode", "the document");
    if (s.spotMode != 0 && s.spotMode != 1) throw FormatError("the document: unknown spot colour mode");
    s.activeSide = r.integer(root, "activeSide", "the document");
    if (s.activeSide != 0 && s.activeSide != 1) throw FormatError("the document: unknown active side");
    s.dict = r.dict(r.get(root, "dictionary", "the document"), "the document dictionary");

    for (auto& v : r.array(root, "customColors", "the document").GetArray()) {
        CustomColor c;
        c.id = r.id(v, "id", "a custom colour");
        r.unique(c.id, "a custom colour");
        c.name = r.string(v, "name", "a custom colour");
        std::string where = "custom colour \"" + c.name + "\"";
        c.model = r.integer(v, "model", where);
        if (c.model < kLMCustomFourColor || c.model > kLMCustomLabColor) throw FormatError(where + ": unknown model");
        c.flags = r.integer(v, "flags", where);
        if (c.flags & ~3) throw FormatError(where + ": unknown flags");
        r.values(v, "values", 4, c.values, where);
        c.locked = r.boolean(v, "locked", where);
        if (s.customByName(c.name)) throw FormatError(where + " appears twice");
        s.customs.push_back(c);
    }
    for (auto& v : r.array(root, "gradients", "the document").GetArray()) {
        Gradient g;
        g.id = r.id(v, "id", "a gradient");
        r.unique(g.id, "a gradient");
        g.name = r.string(v, "name", "a gradient");
        std::string where = "gradient \"" + g.name + "\"";
        g.type = r.integer(v, "type", where);
        for (auto& sv : r.array(v, "stops", where).GetArray()) {
            GradientStop st;
            st.ramp = r.number(sv, "ramp", where);
            st.mid = r.number(sv, "mid", where);
            st.opacity = r.number(sv, "opacity", where);
            st.color = r.paint(r.get(sv, "color", where), where);
            g.stops.push_back(st);
        }
        if (g.stops.size() < 2) throw FormatError(where + " has fewer than two stops");
        if (s.gradientByName(g.name)) throw FormatError(where + " appears twice");
        s.gradients.push_back(g);
    }
    for (auto& v : r.array(root, "patterns", "the document").GetArray()) {
        Pattern p;
        p.id = r.id(v, "id", "a pattern");
        r.unique(p.id, "a pattern");
        p.name = r.string(v, "name", "a pattern");
        p.art = r.id(v, "art", "pattern \"" + p.name + "\"");
        if (s.patternByName(p.name)) throw FormatError("pattern \"" + p.name + "\" appears twice");
        s.patterns.push_back(p);
    }
    for (auto& v : r.array(root, "groups", "the document").GetArray()) {
        SwatchGroup g;
        g.id = r.id(v, "id", "a swatch group");
        r.unique(g.id, "a swatch group");
        g.name = r.string(v, "name", "a swatch group");
        for (auto& wv : r.array(v, "swatches", "a swatch group").GetArray()) {
            Swatch w;
            w.id = r.id(wv, "id", "a swatch");
            r.unique(w.id, "a swatch");
            w.name = r.string(wv, "name", "a swatch");
            w.color = r.paint(r.get(wv, "color", "swatch \"" + w.name + "\""), "swatch \"" + w.name + "\"");
            g.swatches.push_back(w);
        }
        s.groups.push_back(std::move(g));
    }
    if (s.groups.empty()) throw FormatError("the document has no main swatch group");
    for (auto& v : r.array(root, "art", "the document").GetArray()) {
        Art a;
        a.id = r.id(v, "id", "an art object");
        r.unique(a.id, "an art object");
        std::string where = "art object " + std::to_string(a.id);
        a.type = r.integer(v, "type", where);
        if (a.type != kGroupArt && a.type != kPathArt) throw FormatError(where + ": unknown type");
        a.shape = r.integer(v, "shape", where);
        if (a.shape < kNoShape || a.shape > kEllipseShape) throw FormatError(where + ": unknown shape");
        r.values(v, "bounds", 4, a.bounds, where);
        a.fillPaint = r.boolean(v, "fillPaint", where);
        a.strokePaint = r.boolean(v, "strokePaint", where);
        a.fill = r.paint(r.get(v, "fill", where), where);
        a.stroke = r.paint(r.get(v, "stroke", where), where);
        a.strokeWeight = r.number(v, "strokeWeight", where);
        a.attrs = r.integer(v, "attrs", where);
        a.parent = r.id(v, "parent", where);
        a.dict = r.dict(r.get(v, "dictionary", where), where);
        s.art.push_back(std::move(a));
    }
    for (auto& v : r.array(root, "layers", "the document").GetArray()) {
        Layer l;
        l.id = r.id(v, "id", "a layer");
        r.unique(l.id, "a layer");
        l.name = r.string(v, "name", "a layer");
        l.group = r.id(v, "group", "layer \"" + l.name + "\"");
        s.layers.push_back(l);
    }
    if (s.layers.empty()) throw FormatError("the document has no layer");
    for (auto& v : r.array(root, "styles", "the document").GetArray()) {
        GraphicStyle g;
        g.name = r.string(v, "name", "a graphic style");
        g.fill = r.paint(r.get(v, "fill", "a graphic style"), "graphic style \"" + g.name + "\"");
        g.stroke = r.paint(r.get(v, "stroke", "a graphic style"), "graphic style \"" + g.name + "\"");
        s.styles.push_back(g);
    }
    for (auto& v : r.array(root, "brushes", "the document").GetArray()) {
        PatternBrush b;
        b.name = r.string(v, "name", "a pattern brush");
        b.pattern = r.id(v, "pattern", "pattern brush \"" + b.name + "\"");
        if (!s.pattern(b.pattern)) throw FormatError("pattern brush \"" + b.name + "\" names no pattern");
        s.brushes.push_back(b);
    }
    auto& na = r.get(root, "newArt", "the document");
    s.newArtFillPaint = r.boolean(na, "fillPaint", "the style for new art");
    s.newArtStrokePaint = r.boolean(na, "strokePaint", "the style for new art");
    s.newArtFill = r.paint(r.get(na, "fill", "the style for new art"), "the style for new art");
    s.newArtStroke = r.paint(r.get(na, "stroke", "the style for new art"), "the style for new art");
    s.newArtStrokeWeight = r.number(na, "strokeWeight", "the style for new art");
    s.nextId = r.id(root, "nextId", "the document");
    if (!r.ids.empty() && s.nextId <= *r.ids.rbegin()) throw FormatError("the document: \"nextId\" is too small");

    // Every reference must name an object of the right kind, and art must form trees.
    for (auto& [p, where] : r.refs) {
        bool ok = true;
        if (p.kind == kLMCustomColor) ok = s.custom(p.ref) != nullptr;
        else if (p.kind == kLMGradientColor) ok = s.gradient(p.ref) != nullptr;
        else if (p.kind == kLMPatternColor) ok = s.pattern(p.ref) != nullptr;
        if (!ok) throw FormatError(where + ": the colour names a definition that is not there");
    }
    std::set<Id> roots;
    for (auto& l : s.layers) roots.insert(l.group);
    for (auto& p : s.patterns) roots.insert(p.art);
    for (Id root : roots) {
        auto* a = s.art_(root);
        if (!a || a->type != kGroupArt || a->parent != 0) throw FormatError("a layer or pattern has no group of its own");
    }
    if (roots.size() != s.layers.size() + s.patterns.size()) throw FormatError("layers and patterns share art");
    for (auto& a : s.art) {
        if (a.parent == 0) {
            if (!roots.count(a.id)) throw FormatError("art object " + std::to_string(a.id) + " belongs to nothing");
            continue;
        }
        auto* p = s.art_(a.parent);
        if (!p || p->type != kGroupArt) throw FormatError("art object " + std::to_string(a.id) + " has no group");
        // A cycle never reaches a root.
        size_t steps = 0;
        for (Id at = a.id; at; at = s.art_(at)->parent)
            if (++steps > s.art.size()) throw FormatError("art object " + std::to_string(a.id) + " is inside itself");
    }
}

} // namespace

std::string saveDocument(const Document& doc, const std::filesystem::path& path)
{
    const DocState& s = doc.s;
    rapidjson::Document root(rapidjson::kObjectType);
    auto& a = root.GetAllocator();
    root.AddMember("format", "lumarch-document", a);
    root.AddMember("version", kLmFormatVersion, a);
    root.AddMember("name", str(doc.name, a), a);
    root.AddMember("colorModel", rapidjson::StringRef(s.colorModel == 1 ? "rgb" : "cmyk"), a);
    root.AddMember("spotMode", s.spotMode, a);
    root.AddMember("activeSide", s.activeSide, a);
    root.AddMember("nextId", s.nextId, a);
    root.AddMember("dictionary", storedDict(s.dict, a), a);
    rapidjson::Value customs(rapidjson::kArrayType), gradients(rapidjson::kArrayType), patterns(rapidjson::kArrayType),
        groups(rapidjson::kArrayType), art(rapidjson::kArrayType), layers(rapidjson::kArrayType),
        styles(rapidjson::kArrayType), brushes(rapidjson::kArrayType);
    for (auto& c : s.customs) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("id", c.id, a).AddMember("name", str(c.name, a), a).AddMember("model", c.model, a);
        v.AddMember("flags", c.flags, a).AddMember("values", numbers(c.values, 4, a), a).AddMember("locked", c.locked, a);
        customs.PushBack(v, a);
    }
    for (auto& g : s.gradients) {
        rapidjson::Value v(rapidjson::kObjectType), stops(rapidjson::kArrayType);
        v.AddMember("id", g.id, a).AddMember("name", str(g.name, a), a).AddMember("type", g.type, a);
        for (auto& st : g.stops) {
            rapidjson::Value sv(rapidjson::kObjectType);
            sv.AddMember("ramp", st.ramp, a).AddMember("mid", st.mid, a).AddMember("opacity", st.opacity, a);
            sv.AddMember("color", storedPaint(st.color, a), a);
            stops.PushBack(sv, a);
        }
        v.AddMember("stops", stops, a);
        gradients.PushBack(v, a);
    }
    for (auto& p : s.patterns) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("id", p.id, a).AddMember("name", str(p.name, a), a).AddMember("art", p.art, a);
        patterns.PushBack(v, a);
    }
    for (auto& g : s.groups) {
        rapidjson::Value v(rapidjson::kObjectType), list(rapidjson::kArrayType);
        v.AddMember("id", g.id, a).AddMember("name", str(g.name, a), a);
        for (auto& w : g.swatches) {
            rapidjson::Value wv(rapidjson::kObjectType);
            wv.AddMember("id", w.id, a).AddMember("name", str(w.name, a), a).AddMember("color", storedPaint(w.color, a), a);
            list.PushBack(wv, a);
        }
        v.AddMember("swatches", list, a);
        groups.PushBack(v, a);
    }
    for (auto& o : s.art) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("id", o.id, a).AddMember("type", o.type, a).AddMember("shape", o.shape, a);
        v.AddMember("bounds", numbers(o.bounds, 4, a), a);
        v.AddMember("fillPaint", o.fillPaint, a).AddMember("strokePaint", o.strokePaint, a);
        v.AddMember("fill", storedPaint(o.fill, a), a).AddMember("stroke", storedPaint(o.stroke, a), a);
        v.AddMember("strokeWeight", o.strokeWeight, a).AddMember("attrs", o.attrs, a).AddMember("parent", o.parent, a);
        v.AddMember("dictionary", storedDict(o.dict, a), a);
        art.PushBack(v, a);
    }
    for (auto& l : s.layers) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("id", l.id, a).AddMember("name", str(l.name, a), a).AddMember("group", l.group, a);
        layers.PushBack(v, a);
    }
    for (auto& g : s.styles) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("name", str(g.name, a), a).AddMember("fill", storedPaint(g.fill, a), a);
        v.AddMember("stroke", storedPaint(g.stroke, a), a);
        styles.PushBack(v, a);
    }
    for (auto& b : s.brushes) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("name", str(b.name, a), a).AddMember("pattern", b.pattern, a);
        brushes.PushBack(v, a);
    }
    rapidjson::Value newArt(rapidjson::kObjectType);
    newArt.AddMember("fillPaint", s.newArtFillPaint, a).AddMember("strokePaint", s.newArtStrokePaint, a);
    newArt.AddMember("fill", storedPaint(s.newArtFill, a), a).AddMember("stroke", storedPaint(s.newArtStroke, a), a);
    newArt.AddMember("strokeWeight", s.newArtStrokeWeight, a);
    root.AddMember("customColors", customs, a).AddMember("gradients", gradients, a).AddMember("patterns", patterns, a);
    root.AddMember("groups", groups, a).AddMember("art", art, a).AddMember("layers", layers, a);
    root.AddMember("styles", styles, a).AddMember("brushes", brushes, a).AddMember("newArt", newArt, a);

    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    root.Accept(writer);

    // A crash or a full disk leaves the old file whole: write beside it, then rename.
    std::filesystem::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return "cannot write " + temp.string();
    bool ok = std::fwrite(buffer.GetString(), 1, buffer.GetSize(), f) == buffer.GetSize();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        return "cannot write " + path.string();
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return "cannot write " + path.string() + ": " + ec.message();
    }
    return {};
}

std::unique_ptr<Document> readDocument(const std::filesystem::path& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    rapidjson::Document root;
    root.Parse(content.c_str(), content.size());
    if (root.HasParseError()) {
        error = path.string() + " is not a document: " + rapidjson::GetParseError_En(root.GetParseError()) +
                " at byte " + std::to_string(root.GetErrorOffset());
        return nullptr;
    }
    if (!root.IsObject() || !root.HasMember("format") || !root["format"].IsString() ||
        std::string(root["format"].GetString()) != "lumarch-document") {
        error = path.string() + " is not a document";
        return nullptr;
    }
    if (!root.HasMember("version") || !root["version"].IsInt() || root["version"].GetInt() < 1) {
        error = path.string() + " has no valid format version";
        return nullptr;
    }
    if (root["version"].GetInt() > kLmFormatVersion) {
        error = path.string() + " was written by a newer version (format " + std::to_string(root["version"].GetInt()) +
                "; this host reads up to " + std::to_string(kLmFormatVersion) + ")";
        return nullptr;
    }
    auto doc = std::make_unique<Document>();
    try {
        parseState(root, *doc);
    } catch (const FormatError& e) {
        error = path.string() + " is damaged: " + e.what();
        return nullptr;
    }
    doc->file = path.string();
    return doc;
}

} // namespace lumarch::doc
