/*
 * Converts a Document to and from versioned, pretty-printed JSON text. Writing walks the
 * DocState's definitions, swatch groups, art, layers, styles and new-art style into fixed
 * top-level keys. Reading first checks the format marker and version. A Reader then pulls typed
 * fields and throws FormatError with a message naming the faulty place. parseState reads the
 * sections in dependency order and adds each item through DocState's own operations. Colour and
 * dictionary references are checked only after everything exists, and readDocumentText turns any
 * FormatError into the error string and a null result.
 */
#include "doc/LmFile.h"
#include "fileio/AtomicFile.h"

#include "doc/DocJson.h"
#include "doc/Rules.h"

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

// The stored colour names its definition by number, so that it survives renames.
rapidjson::Value storedPaint(const Paint& p, JsonAllocator& a)
{
    rapidjson::Value v(rapidjson::kObjectType);
    v.AddMember("kind", p.kind, a);
    v.AddMember("values", numbers(p.v, 4, a), a);
    // A zero ref and a zero tint are left out of the output; on reading, an absent key leaves the
    // Paint's own default in place.
    if (p.ref) v.AddMember("ref", p.ref, a);
    if (p.tint != 0) v.AddMember("tint", p.tint, a);
    return v;
}

// Thrown by every check during reading. readDocumentText catches only this type and puts its
// message after "is damaged:".
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value the model's rules refuse.
void refuse(const char* field, const std::string& where)
{
    // field is what a rule check returns for a refused value, or null when the value passes, so a
    // null field does nothing.
    if (field) throw FormatError(where + ": \"" + field + "\" holds a value a document cannot have");
}

// Typed accessors over JSON objects: each throws FormatError naming `where` and the key when the
// member is missing or has the wrong type. It also gathers state across the whole read: every
// object number claimed, every paint read with its location, and the dictionary entries that refer
// to art or patterns. parseState uses these to check references once all definitions exist.
class Reader {
public:
    const rapidjson::Value& get(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        // IsObject is tested first, because rapidjson's HasMember requires an object; a non-object
        // value therefore reports "has no" instead of failing inside the library.
        if (!obj.IsObject() || !obj.HasMember(key)) throw FormatError(where + " has no \"" + key + "\"");
        return obj[key];
    }
    std::string string(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        if (!v.IsString()) throw FormatError(where + ": \"" + key + "\" must be a string");
        return v.GetString();
    }
    std::string name(const rapidjson::Value& obj, const std::string& where)
    {
        std::string n = string(obj, "name", where);
        refuse(checkName(n), where);
        return n;
    }
    double number(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        // IsNumber also holds for integer-typed values, and GetDouble converts them, so 3 reads as
        // 3.0; non-finite values are refused.
        if (!v.IsNumber() || !std::isfinite(v.GetDouble()))
            throw FormatError(where + ": \"" + key + "\" must be a number");
        return v.GetDouble();
    }
    int32_t integer(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        // IsInt holds only for values written without a fraction that fit in int32, so 2.0 and
        // 3000000000 are both refused.
        if (!v.IsInt()) throw FormatError(where + ": \"" + key + "\" must be an integer");
        return v.GetInt();
    }
    Id id(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        // Must fit in an unsigned 32-bit integer, so negative or fractional numbers are refused.
        // Zero passes here and is left to unique() or to the caller's meaning of "none".
        if (!v.IsUint()) throw FormatError(where + ": \"" + key + "\" must be an object number");
        return v.GetUint();
    }
    bool boolean(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        if (!v.IsBool()) throw FormatError(where + ": \"" + key + "\" must be true or false");
        return v.GetBool();
    }
    bool optionalBoolean(const rapidjson::Value& obj, const char* key, bool fallback, const std::string& where)
    {
        // An absent key, or a non-object obj, yields the fallback; a key that is present but not a
        // bool still throws.
        return obj.IsObject() && obj.HasMember(key) ? boolean(obj, key, where) : fallback;
    }
    const rapidjson::Value& array(const rapidjson::Value& obj, const char* key, const std::string& where)
    {
        auto& v = get(obj, key, where);
        if (!v.IsArray()) throw FormatError(where + ": \"" + key + "\" must be a list");
        return v;
    }
    void values(const rapidjson::Value& obj, const char* key, int n, double* out, const std::string& where)
    {
        // Any failure of readNumbers to supply exactly n values is reported as a count mismatch.
        if (!readNumbers(get(obj, key, where), n, out))
            throw FormatError(where + ": \"" + key + "\" must be " + std::to_string(n) + " numbers");
    }
    Paint paint(const rapidjson::Value& v, const std::string& where)
    {
        Paint p;
        p.kind = integer(v, "kind", where);
        // Only kinds from kLMGrayColor to kLMNoneColor are accepted; anything outside that range
        // is refused before the values are read.
        if (p.kind < kLMGrayColor || p.kind > kLMNoneColor) throw FormatError(where + ": unknown colour kind");
        values(v, "values", 4, p.v, where);
        if (v.HasMember("ref")) p.ref = id(v, "ref", where);
        if (v.HasMember("tint")) p.tint = number(v, "tint", where);
        // Every paint is recorded with its location so that parseState can check its ref at the
        // end. An immediate check would wrongly refuse a gradient stop naming a pattern, because
        // patterns are read after gradients.
        refs.push_back({p, where});
        return p;
    }
    PathStyle style(const rapidjson::Value& v, const std::string& where)
    {
        PathStyle s;
        s.fillPaint = boolean(v, "fillPaint", where);
        s.strokePaint = boolean(v, "strokePaint", where);
        s.fill = paint(get(v, "fill", where), where);
        s.stroke = paint(get(v, "stroke", where), where);
        s.strokeWeight = number(v, "strokeWeight", where);
        // The style is checked as a whole, after both paints and the weight are read.
        refuse(checkPathStyle(s), where);
        return s;
    }
    Dictionary dict(const rapidjson::Value& v, const std::string& where)
    {
        if (!v.IsObject()) throw FormatError(where + ": a dictionary must be an object");
        Dictionary d;
        for (auto& m : v.GetObject()) {
            std::string key = m.name.GetString();
            auto& e = m.value;
            // Each entry is an object with exactly one member whose key names its type, e.g.
            // {"int": 3} or {"art": 12}; a second member makes the entry malformed.
            if (!e.IsObject() || e.MemberCount() != 1)
                throw FormatError(where + ": entry \"" + key + "\" is malformed");
            if (e.HasMember("bool")) d[key] = boolean(e, "bool", where);
            else if (e.HasMember("int")) d[key] = integer(e, "int", where);
            else if (e.HasMember("real")) d[key] = number(e, "real", where);
            else if (e.HasMember("string")) d[key] = string(e, "string", where);
            else if (e.HasMember("art")) {
                d[key] = ArtRef{id(e, "art", where)};
                // The number is not looked up yet, since the art or pattern may come later in the
                // file. Only the key and location are kept, and parseState walks the dictionaries
                // afterwards.
                entryRefs.push_back({key, where});
            } else if (e.HasMember("pattern")) {
                d[key] = PatternRef{id(e, "pattern", where)};
                entryRefs.push_back({key, where});
            } else if (e.HasMember("marker") && boolean(e, "marker", where)) d[key] = Marker{};
            else throw FormatError(where + ": entry \"" + key + "\" is malformed");
        }
        return d;
    }
    // The number and name a named object starts with; the answer is how errors name it.
    template <class T>
    std::string head(const rapidjson::Value& obj, const char* what, const char* kind, T& out)
    {
        // The number is read and claimed before the name, so errors in the number are reported
        // under the generic `what` text.
        out.id = id(obj, "id", what);
        unique(out.id, what);
        out.name = name(obj, what);
        // E.g. kind "gradient" and name Sky give `gradient "Sky"`, which becomes `where` for the
        // object's remaining fields.
        return std::string(kind) + " \"" + out.name + "\"";
    }
    void unique(Id id, const std::string& where)
    {
        // Zero is refused because elsewhere it stands for "none" (a parent or ref of 0). ids is
        // shared by every section, so no two objects of any kinds may share a number.
        if (id == 0 || !ids.insert(id).second)
            throw FormatError(where + ": object number " + std::to_string(id) + " is not unique");
    }

    // Every number claimed through unique() during this read, across all kinds of object.
    std::set<Id> ids;
    std::vector<std::pair<Paint, std::string>> refs;
    // Entries naming art or patterns, checked once everything is read.
    std::vector<std::pair<std::string, std::string>> entryRefs;
};

int32_t modelNumber(const std::string& name)
{
    // documentText writes the reverse mapping: model 1 as "rgb" and any other model as "cmyk".
    if (name == "rgb") return 1;
    if (name == "cmyk") return 2;
    throw FormatError("unknown document colour model \"" + name + "\"");
}

void readCustoms(Reader& r, const rapidjson::Value& root, DocState& s)
{
    // A missing "customColors" key throws; an empty list is accepted.
    for (auto& v : r.array(root, "customColors", "the document").GetArray()) {
        CustomColor c;
        std::string where = r.head(v, "a custom colour", "custom colour", c);
        c.model = r.integer(v, "model", where);
        c.flags = r.integer(v, "flags", where);
        r.values(v, "values", 4, c.values, where);
        // The model, flags and values are checked together, before "locked" is read.
        refuse(checkCustomDefinition(c.model, c.flags, c.values), where);
        c.locked = r.boolean(v, "locked", where);
        // A second custom colour with the same name is refused.
        if (s.byName<CustomColor>(c.name)) throw FormatError(where + " appears twice");
        s.addCustom(c);
    }
}

void readGradients(Reader& r, const rapidjson::Value& root, DocState& s)
{
    for (auto& v : r.array(root, "gradients", "the document").GetArray()) {
        Gradient g;
        std::string where = r.head(v, "a gradient", "gradient", g);
        g.type = r.integer(v, "type", where);
        refuse(checkGradientType(g.type), where);
        for (auto& sv : r.array(v, "stops", where).GetArray()) {
            GradientStop st;
            st.ramp = r.number(sv, "ramp", where);
            st.mid = r.number(sv, "mid", where);
            st.opacity = r.number(sv, "opacity", where);
            st.color = r.paint(r.get(sv, "color", where), where);
            refuse(checkStop(st), where);
            g.stops.push_back(st);
        }
        // At least two stops are required; zero or one is refused only after the stops present
        // have passed their own checks.
        if (g.stops.size() < 2) throw FormatError(where + " has fewer than two stops");
        if (s.byName<Gradient>(g.name)) throw FormatError(where + " appears twice");
        s.addGradient(g);
    }
}

// Art comes parents first, each group before what it holds.
void readArt(Reader& r, const rapidjson::Value& root, DocState& s)
{
    for (auto& v : r.array(root, "art", "the document").GetArray()) {
        Art a;
        // Errors name the generic "an art object" until the number is known, and "art object N"
        // afterwards.
        a.id = r.id(v, "id", "an art object");
        r.unique(a.id, "an art object");
        std::string where = "art object " + std::to_string(a.id);
        a.type = r.integer(v, "type", where);
        if (a.type != kGroupArt && a.type != kPathArt && a.type != kPluginGroupArt && a.type != kChartArt &&
            a.type != kRepeatArt)
            throw FormatError(where + ": unknown type");
        a.shape = r.integer(v, "shape", where);
        if (a.shape < kNoShape || a.shape > kEllipseShape) throw FormatError(where + ": unknown shape");
        r.values(v, "bounds", 4, a.bounds, where);
        a.style = r.style(v, where);
        a.attrs = r.integer(v, "attrs", where);
        a.parent = r.id(v, "parent", where);
        // Absent flags take these defaults. documentText writes perspective and paintEditable only
        // for plug-in groups and acceptsPaint only for charts, so other art reads back false, true
        // and false.
        a.perspective = r.optionalBoolean(v, "perspective", false, where);
        a.paintEditable = r.optionalBoolean(v, "paintEditable", true, where);
        a.acceptsPaint = r.optionalBoolean(v, "acceptsPaint", false, where);
        if (v.HasMember("pluginClass")) {
            a.pluginClass = r.string(v, "pluginClass", where);
            // pluginClass is accepted only on a plug-in group, and it must not be empty.
            if (a.type != kPluginGroupArt || a.pluginClass.empty())
                throw FormatError(where + ": \"pluginClass\" holds a value a document cannot have");
        }
        if (v.HasMember("opacity")) {
            a.opacity = r.number(v, "opacity", where);
            // The inclusive range is 0 to 1. An absent opacity keeps the Art default, and
            // documentText omits the key when the value is 1.
            if (!(a.opacity >= 0 && a.opacity <= 1)) refuse("opacity", where);
        }
        a.dict = r.dict(r.get(v, "dictionary", where), where);
        // The parent must already be in DocState, which is why art is listed parents first. A
        // parent must be a group, unless it hasParts: then the child must be a group and is
        // accepted only while the parent holds fewer than two children.
        if (a.parent) {
            const Art* parent = s.find<Art>(a.parent);
            bool part = parent && hasParts(*parent) && a.type == kGroupArt && parent->children.size() < 2;
            if (!parent || (parent->type != kGroupArt && !part)) throw FormatError(where + " has no group before it");
        }
        if (a.type == kRepeatArt) {
            // Only a plug-in group's result art repeats, and only that group's edit art.
            a.source = r.id(v, "source", where);
            r.values(v, "matrix", 6, a.matrix, where);
            refuse(checkMatrix(a.matrix), where);
            const Art* result = a.parent ? s.find<Art>(a.parent) : nullptr;
            const Art* holder = result && result->parent ? s.find<Art>(result->parent) : nullptr;
            if (!holder || !hasParts(*holder) || holder->children.size() != 2 || holder->children[1] != a.parent ||
                holder->children[0] != a.source)
                throw FormatError(where + " repeats art other than its plug-in group's edit art");
        }
        s.addArt(std::move(a));
    }
}

// A layer's or a pattern's group: a group at the top of its own tree, used once.
void checkRoot(const DocState& s, Id group, std::set<Id>& used, const std::string& where)
{
    const Art* a = s.find<Art>(group);
    if (!a || a->type != kGroupArt || a->parent != 0) throw FormatError(where + " has no group of its own");
    // used is shared by patterns and layers, so a group already claimed by a pattern or by another
    // layer is refused.
    if (!used.insert(group).second) throw FormatError(where + ": layers and patterns share art");
}

void readPatternsAndLayers(Reader& r, const rapidjson::Value& root, DocState& s)
{
    std::set<Id> used;
    for (auto& v : r.array(root, "patterns", "the document").GetArray()) {
        Pattern p;
        std::string where = r.head(v, "a pattern", "pattern", p);
        p.art = r.id(v, "art", where);
        // Pattern names must not repeat; layer names are not checked for repeats here.
        if (s.byName<Pattern>(p.name)) throw FormatError(where + " appears twice");
        checkRoot(s, p.art, used, where);
        s.addPattern(p);
    }
    for (auto& v : r.array(root, "layers", "the document").GetArray()) {
        Layer l;
        std::string where = r.head(v, "a layer", "layer", l);
        l.group = r.id(v, "group", where);
        checkRoot(s, l.group, used, where);
        s.addLayer(l);
    }
    // At least one layer is required.
    if (s.layers().empty()) throw FormatError("the document has no layer");
    // Once every pattern and layer has claimed its group, any art that isRoot reports but that was
    // never claimed is refused.
    for (Id id : s.allArt())
        if (s.isRoot(id) && !used.count(id))
            throw FormatError("art object " + std::to_string(id) + " belongs to nothing");
}

void readSwatches(Reader& r, const rapidjson::Value& root, DocState& s)
{
    for (auto& v : r.array(root, "groups", "the document").GetArray()) {
        Id group = r.id(v, "id", "a swatch group");
        r.unique(group, "a swatch group");
        // The group is added under the number read from the file.
        s.addGroup(r.name(v, "a swatch group"), group);
        for (auto& wv : r.array(v, "swatches", "a swatch group").GetArray()) {
            Id id = r.id(wv, "id", "a swatch");
            r.unique(id, "a swatch");
            std::string name = r.name(wv, "a swatch");
            std::string where = "swatch \"" + name + "\"";
            // kAtEnd appends, so swatches keep the order in which documentText wrote them; their
            // paints join refs like all others.
            s.insertSwatch(group, kAtEnd, name, r.paint(r.get(wv, "color", where), where), id);
        }
    }
    // At least one swatch group is required.
    if (s.groups().empty()) throw FormatError("the document has no main swatch group");
}

void readStyles(Reader& r, const rapidjson::Value& root, DocState& s)
{
    for (auto& v : r.array(root, "styles", "the document").GetArray()) {
        GraphicStyle g;
        // Graphic styles and brushes carry no object number, so they do not go through unique(),
        // and their names are not passed to checkName.
        g.name = r.string(v, "name", "a graphic style");
        std::string where = "graphic style \"" + g.name + "\"";
        g.fill = r.paint(r.get(v, "fill", where), where);
        g.stroke = r.paint(r.get(v, "stroke", where), where);
        s.addStyle(g);
    }
    for (auto& v : r.array(root, "brushes", "the document").GetArray()) {
        PatternBrush b;
        b.name = r.string(v, "name", "a pattern brush");
        b.pattern = r.id(v, "pattern", "pattern brush \"" + b.name + "\"");
        // Brushes are read after patterns, so the pattern a brush names can be checked at once.
        if (!s.find<Pattern>(b.pattern)) throw FormatError("pattern brush \"" + b.name + "\" names no pattern");
        s.addBrush(b);
    }
    s.setNewArtStyle(r.style(r.get(root, "newArt", "the document"), "the style for new art"));
}

void parseState(const rapidjson::Value& root, Document& doc)
{
    Reader r;
    DocState& s = doc.s;
    doc.name = r.string(root, "name", "the document");
    // The colour model is set only when it differs from the one the new Document already has.
    int32_t colorModel = modelNumber(r.string(root, "colorModel", "the document"));
    if (colorModel != s.colorModel()) s.setColorModel(colorModel);
    int32_t spotMode = r.integer(root, "spotMode", "the document");
    refuse(checkSpotMode(spotMode), "the document");
    s.setSpotMode(spotMode);
    int32_t side = r.integer(root, "activeSide", "the document");
    refuse(checkSide(side), "the document");
    s.setActiveSide(side);
    // Document-level dictionary entries are stored under object number 0.
    for (auto& [key, value] : r.dict(r.get(root, "dictionary", "the document"), "the document dictionary"))
        s.setDictEntry(0, key, value);

    // Each section's checks depend on earlier ones: art needs its parents, patterns and layers
    // need their root groups, and brushes need patterns.
    readCustoms(r, root, s);
    readGradients(r, root, s);
    readArt(r, root, s);
    readPatternsAndLayers(r, root, s);
    readSwatches(r, root, s);
    readStyles(r, root, s);
    Id next = r.id(root, "nextId", "the document");
    // Refused when it is below the counter DocState reached while adding the objects read;
    // reserveIds then receives a value at least that large.
    if (next < s.nextId()) throw FormatError("the document: \"nextId\" is too small");
    s.reserveIds(next);

    // Every colour must name a definition of its kind.
    for (auto& [p, where] : r.refs) {
        // Kinds without a definition (gray, four-colour, three-colour, none) pass, and their ref
        // is ignored.
        bool ok = true;
        if (p.kind == kLMCustomColor) ok = s.find<CustomColor>(p.ref) != nullptr;
        else if (p.kind == kLMGradientColor) ok = s.find<Gradient>(p.ref) != nullptr;
        else if (p.kind == kLMPatternColor) ok = s.find<Pattern>(p.ref) != nullptr;
        if (!ok) throw FormatError(where + ": the colour names a definition that is not there");
    }
    // Every art or pattern entry must name an object of this document.
    auto checkEntries = [&](const Dictionary& d) {
        for (auto& [key, value] : d) {
            bool ok = true;
            if (auto* art = std::get_if<ArtRef>(&value)) ok = s.find<Art>(art->art) != nullptr;
            else if (auto* p = std::get_if<PatternRef>(&value)) ok = s.find<Pattern>(p->pattern) != nullptr;
            if (!ok) throw FormatError("entry \"" + key + "\" names nothing in the document");
        }
    };
    // Only the document dictionary and each art object's dictionary are read, so these are the
    // only ones walked, and only when some entry referred to art or a pattern.
    if (!r.entryRefs.empty()) {
        checkEntries(s.dict());
        for (Id id : s.allArt()) checkEntries(s.find<Art>(id)->dict);
    }
    // The final check covers rules that span sections, after every per-field check has passed.
    if (!s.checkInvariants()) throw FormatError("the document breaks the rules between its parts");
}

rapidjson::Value storedArt(const DocState& s, const Art& o, JsonAllocator& a)
{
    // The keys mirror readArt: every required field is always written, and optional ones only for
    // the types that use them, so the output reads back.
    rapidjson::Value v(rapidjson::kObjectType);
    v.AddMember("id", o.id, a).AddMember("type", o.type, a).AddMember("shape", o.shape, a);
    v.AddMember("bounds", numbers(o.bounds, 4, a), a);
    v.AddMember("fillPaint", o.style.fillPaint, a).AddMember("strokePaint", o.style.strokePaint, a);
    v.AddMember("fill", storedPaint(o.style.fill, a), a).AddMember("stroke", storedPaint(o.style.stroke, a), a);
    v.AddMember("strokeWeight", o.style.strokeWeight, a);
    v.AddMember("attrs", o.attrs, a).AddMember("parent", o.parent, a);
    if (o.type == kPluginGroupArt) v.AddMember("perspective", o.perspective, a);
    if (o.type == kPluginGroupArt) v.AddMember("paintEditable", o.paintEditable, a);
    if (o.type == kChartArt) v.AddMember("acceptsPaint", o.acceptsPaint, a);
    if (hasParts(o)) v.AddMember("pluginClass", str(o.pluginClass, a), a);
    if (o.type == kRepeatArt) v.AddMember("source", o.source, a).AddMember("matrix", numbers(o.matrix, 6, a), a);
    if (o.opacity != 1) v.AddMember("opacity", o.opacity, a);
    v.AddMember("dictionary", dictToJson(s, o.dict, a), a);
    return v;
}

}  // namespace

std::string documentText(const Document& doc)
{
    const DocState& s = doc.s;
    rapidjson::Document root(rapidjson::kObjectType);
    auto& a = root.GetAllocator();
    // These two keys are what readDocumentText checks before anything else.
    root.AddMember("format", "lumarch-document", a);
    root.AddMember("version", kLmFormatVersion, a);
    root.AddMember("name", str(doc.name, a), a);
    // Any model other than 1 is written as cmyk, which modelNumber reads back as 2.
    root.AddMember("colorModel", rapidjson::StringRef(s.colorModel() == 1 ? "rgb" : "cmyk"), a);
    root.AddMember("spotMode", s.spotMode(), a);
    root.AddMember("activeSide", s.activeSide(), a);
    root.AddMember("nextId", s.nextId(), a);
    root.AddMember("dictionary", dictToJson(s, s.dict(), a), a);
    rapidjson::Value customs(rapidjson::kArrayType), gradients(rapidjson::kArrayType), patterns(rapidjson::kArrayType),
        groups(rapidjson::kArrayType), art(rapidjson::kArrayType), layers(rapidjson::kArrayType),
        styles(rapidjson::kArrayType), brushes(rapidjson::kArrayType);
    for (auto& c : s.customs()) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("id", c.id, a).AddMember("name", str(c.name, a), a).AddMember("model", c.model, a);
        v.AddMember("flags", c.flags, a).AddMember("values", numbers(c.values, 4, a), a);
        v.AddMember("locked", c.locked, a);
        customs.PushBack(v, a);
    }
    for (auto& g : s.gradients()) {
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
    for (auto& p : s.patterns()) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("id", p.id, a).AddMember("name", str(p.name, a), a).AddMember("art", p.art, a);
        patterns.PushBack(v, a);
    }
    for (auto& g : s.groups()) {
        rapidjson::Value v(rapidjson::kObjectType), list(rapidjson::kArrayType);
        v.AddMember("id", g.id, a).AddMember("name", str(g.name, a), a);
        for (Id id : g.swatches) {
            // A group lists its swatches by number; each one is looked up in DocState for its name
            // and colour.
            const Swatch& w = *s.find<Swatch>(id);
            rapidjson::Value wv(rapidjson::kObjectType);
            wv.AddMember("id", w.id, a).AddMember("name", str(w.name, a), a);
            wv.AddMember("color", storedPaint(w.color, a), a);
            list.PushBack(wv, a);
        }
        v.AddMember("swatches", list, a);
        groups.PushBack(v, a);
    }
    // readArt refuses a child listed before its parent, so the file reads back only if allArt
    // lists parents first.
    for (Id id : s.allArt()) art.PushBack(storedArt(s, *s.find<Art>(id), a), a);
    for (auto& l : s.layers()) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("id", l.id, a).AddMember("name", str(l.name, a), a).AddMember("group", l.group, a);
        layers.PushBack(v, a);
    }
    for (auto& g : s.styles()) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("name", str(g.name, a), a).AddMember("fill", storedPaint(g.fill, a), a);
        v.AddMember("stroke", storedPaint(g.stroke, a), a);
        styles.PushBack(v, a);
    }
    for (auto& b : s.brushes()) {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("name", str(b.name, a), a).AddMember("pattern", b.pattern, a);
        brushes.PushBack(v, a);
    }
    const PathStyle& na = s.newArtStyle();
    rapidjson::Value newArt(rapidjson::kObjectType);
    newArt.AddMember("fillPaint", na.fillPaint, a).AddMember("strokePaint", na.strokePaint, a);
    newArt.AddMember("fill", storedPaint(na.fill, a), a).AddMember("stroke", storedPaint(na.stroke, a), a);
    newArt.AddMember("strokeWeight", na.strokeWeight, a);
    // The key order differs from the reading order; this is harmless because Reader looks up
    // members by name.
    root.AddMember("customColors", customs, a).AddMember("gradients", gradients, a).AddMember("patterns", patterns, a);
    root.AddMember("groups", groups, a).AddMember("art", art, a).AddMember("layers", layers, a);
    root.AddMember("styles", styles, a).AddMember("brushes", brushes, a).AddMember("newArt", newArt, a);

    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    root.Accept(writer);
    // The buffer's size is passed so that the string takes exactly the written length.
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string saveDocument(const Document& doc, const std::filesystem::path& path)
{
    // A crash or a full disk leaves the old file whole.
    std::string error;
    // Returns the text the atomic writer reported on failure, or an empty string on success.
    if (!lm::fileio::writeFileAtomically(path.string(), documentText(doc), error)) return error;
    return {};
}

std::unique_ptr<Document> readDocumentText(const std::string& content, const std::string& source, std::string& error)
{
    rapidjson::Document root;
    // Passing the length lets rapidjson parse exactly content.size() bytes.
    root.Parse(content.c_str(), content.size());
    if (root.HasParseError()) {
        // The offset is a byte position into content.
        error = source + " is not a document: " + rapidjson::GetParseError_En(root.GetParseError()) + " at byte " +
                std::to_string(root.GetErrorOffset());
        return nullptr;
    }
    if (!root.IsObject() || !root.HasMember("format") || !root["format"].IsString() ||
        std::string(root["format"].GetString()) != "lumarch-document") {
        error = source + " is not a document";
        return nullptr;
    }
    // The version must be an int of at least 1; a version above kLmFormatVersion gets its own
    // message below.
    if (!root.HasMember("version") || !root["version"].IsInt() || root["version"].GetInt() < 1) {
        error = source + " has no valid format version";
        return nullptr;
    }
    if (root["version"].GetInt() > kLmFormatVersion) {
        error = source + " was written by a newer version (format " + std::to_string(root["version"].GetInt()) +
                "; this host reads up to " + std::to_string(kLmFormatVersion) + ")";
        return nullptr;
    }
    // The Document is filled while reading and dropped on a FormatError, so the caller never
    // receives a half-read one. Only FormatError is caught; any other exception propagates.
    auto doc = std::make_unique<Document>();
    try {
        parseState(root, *doc);
    } catch (const FormatError& e) {
        error = source + " is damaged: " + e.what();
        return nullptr;
    }
    return doc;
}

std::unique_ptr<Document> readDocument(const std::filesystem::path& path, std::string& error)
{
    // Read in binary mode, so the bytes reach the parser unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto doc = readDocumentText(text.str(), path.string(), error);
    // file is set only after a successful read; readDocumentText alone leaves it empty.
    if (doc) doc->file = path.string();
    return doc;
}

}  // namespace lumarch::doc
