/*
 * Lets a script call any function of the swatch libraries suite by name, at the current or the
 * previous version. libsuiteVerb acquires the suite through Suite, whose lifetime spans the call.
 * It reads the function's inputs from an optional "args" object and writes either a result code or
 * a boolean answer, plus any outputs. Handles are reported as the names of what they refer to,
 * through named. Colours are reported through colorJson and bookColor.
 */
#include "app/LibrarySuiteCalls.h"
#include "app/VerbArgs.h"

#include "doc/DocJson.h"
#include "doc/Model.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMSwatchLibrariesSuite.h"

#include <cmath>
#include <vector>

namespace lumarch::app {
namespace {

using rapidjson::Value;
using Alloc = rapidjson::Document::AllocatorType;

// Returns the fallback when the key is absent; a present value that is not an integer throws.
int32_t intArg(const Value& args, const char* key, int32_t fallback)
{
    auto* v = member(args, key);
    if (!v) return fallback;
    if (!v->IsInt()) throw ScriptError(std::string("argument \"") + key + "\" must be an integer");
    return v->GetInt();
}

// An absent key reads as false.
bool boolArg(const Value& args, const char* key)
{
    auto* v = member(args, key);
    if (!v) return false;
    if (!v->IsBool()) throw ScriptError(std::string("argument \"") + key + "\" must be true or false");
    return v->GetBool();
}

// Handles print as what they name: a swatch, definition or document by its name.
template <class H>
Value named(H h, Alloc& a)
{
    if (!h) return Value();
    uint64_t raw = doc::rawOf(h);
    doc::Document* d = doc::docOf(raw);
    if (!d) return Value("unknown");
    doc::Id id = doc::idOf(raw);
    if constexpr (std::is_same_v<H, LMSwatchListHandle>) return jsonString(d->name, a);
    if constexpr (std::is_same_v<H, LMSwatchHandle>) {
        auto* w = d->s.find<doc::Swatch>(id);
        return w ? jsonString(w->name, a) : Value("unknown");
    }
    if constexpr (std::is_same_v<H, LMPatternHandle>) {
        auto* p = d->s.find<doc::Pattern>(id);
        return p ? jsonString(p->name, a) : Value("unknown");
    }
    if constexpr (std::is_same_v<H, LMGradientHandle>) {
        auto* g = d->s.find<doc::Gradient>(id);
        return g ? jsonString(g->name, a) : Value("unknown");
    }
    if constexpr (std::is_same_v<H, LMCustomColorHandle>) {
        auto* c = d->s.find<doc::CustomColor>(id);
        return c ? jsonString(c->name, a) : Value("unknown");
    }
    return Value();
}

Value bookColor(const LMColorBookColor& c, Alloc& a)
{
    Value v(rapidjson::kObjectType);
    // Kind 0 is CMYK with four values, kind 1 is RGB, and any other kind is Lab; the last two have
    // three values.
    const char* kind = c.kind == 0 ? "cmyk" : c.kind == 1 ? "rgb" : "lab";
    v.AddMember("kind", rapidjson::StringRef(kind), a);
    v.AddMember("spot", c.spot != 0, a);
    Value values(rapidjson::kArrayType);
    // Rounds to six decimals: 0.12345678 becomes 0.123457.
    for (int i = 0; i < (c.kind == 0 ? 4 : 3); ++i) values.PushBack(std::round(c.values[i] * 1e6) / 1e6, a);
    v.AddMember("values", values, a);
    return v;
}

Value colorJson(const LMColor& c, Alloc& a)
{
    Value v(rapidjson::kObjectType);
    switch (c.kind) {
    case kLMGrayColor: v.AddMember("gray", c.c.g.gray, a); break;
    case kLMFourColor: {
        Value x(rapidjson::kArrayType);
        for (double d : {c.c.f.cyan, c.c.f.magenta, c.c.f.yellow, c.c.f.black}) x.PushBack(d, a);
        v.AddMember("cmyk", x, a);
        break;
    }
    case kLMThreeColor: {
        Value x(rapidjson::kArrayType);
        for (double d : {c.c.rgb.red, c.c.rgb.green, c.c.rgb.blue}) x.PushBack(d, a);
        v.AddMember("rgb", x, a);
        break;
    }
    case kLMCustomColor:
        v.AddMember("custom", named(c.c.c.color, a), a);
        v.AddMember("tint", c.c.c.tint, a);
        break;
    case kLMGradientColor: v.AddMember("gradient", named(c.c.b.gradient, a), a); break;
    case kLMPatternColor: v.AddMember("pattern", named(c.c.p.pattern, a), a); break;
    default: v.AddMember("none", true, a); break;
    }
    return v;
}

// The constructor throws unless the version is published and acquiring it succeeds with a table.
// The destructor releases it, and runs only for a fully constructed Suite.
struct Suite {
    Suite(host::Host& host, int32_t version) : host_(host), version_(version)
    {
        const void* table = nullptr;
        if (!host.suites().has(kLMSwatchLibrariesSuite, version) ||
            host.suites().acquire(kLMSwatchLibrariesSuite, version, &table) != 0 || !table)
            throw ScriptError("\"LM Swatch Libraries Suite\" version " + std::to_string(version) + " is not published");
        s = static_cast<const LMSwatchLibrariesSuite*>(table);
    }
    ~Suite() { host_.suites().release(kLMSwatchLibrariesSuite, version_); }
    host::Host& host_;
    int32_t version_;
    const LMSwatchLibrariesSuite* s = nullptr;
};

}  // namespace

void libsuiteVerb(const Value& verbArgs, ScriptContext& ctx, rapidjson::Document& out)
{
    const std::string fn = requireString(verbArgs, "fn");
    // An empty object stands in when "args" is left out, so each lookup falls back to its default.
    static const Value kNoArgs(rapidjson::kObjectType);
    const Value* argsPtr = member(verbArgs, "args");
    if (argsPtr && !argsPtr->IsObject()) throw ScriptError("argument \"args\" must be an object");
    const Value& args = argsPtr ? *argsPtr : kNoArgs;
    // The version defaults to the current one; only the current and previous versions are
    // accepted.
    const int32_t version = intArg(verbArgs, "version", kLMSwatchLibrariesSuiteVersion);
    if (version != kLMSwatchLibrariesSuiteVersion && version != kLMSwatchLibrariesSuitePreviousVersion)
        throw ScriptError("argument \"version\" must be 7 or 6");
    // The suite stays acquired for the whole call and is released even when a later step throws.
    Suite suite(ctx.host, version);
    const LMSwatchLibrariesSuite& s = *suite.s;
    auto& a = out.GetAllocator();
    auto result = [&](LMErr e) { out.AddMember("result", resultCodeJson(e, a), a); };
    auto answer = [&](LMBool b) { out.AddMember("result", b != 0, a); };
    // capacity and name are read once for every function. A missing name becomes the empty string.
    const int32_t capacity = intArg(args, "capacity", 0);
    const std::string name = member(args, "name") ? requireString(args, "name") : std::string();
    // The two top-level panel functions are rejected at the previous version before any call.
    if (version == kLMSwatchLibrariesSuitePreviousVersion &&
        (fn == "CountPanelSwatchesOfTopLevel" || fn == "GetPanelSwatchesOfTopLevel"))
        throw ScriptError("\"" + fn + "\" is not in version 6");

    if (fn == "CountLibraries" || fn == "CountDocumentSwatches" || fn == "CountPatternSwatches" ||
        fn == "CountGradientSwatches" || fn == "CountCustomColorSwatches") {
        // Starts at −1, so a call that never writes the count shows −1.
        int32_t count = -1;
        // The five count functions share one signature, so one pointer is picked by name.
        auto f = fn == "CountLibraries"          ? s.CountLibraries
                 : fn == "CountDocumentSwatches" ? s.CountDocumentSwatches
                 : fn == "CountPatternSwatches"  ? s.CountPatternSwatches
                 : fn == "CountGradientSwatches" ? s.CountGradientSwatches
                                                 : s.CountCustomColorSwatches;
        result(f(&count));
        out.AddMember("count", count, a);
    } else if (fn == "GetLibrarySwatchList" || fn == "OpenLibrary") {
        LMSwatchListHandle list = nullptr;
        const int32_t index = intArg(args, "index", 0);
        result(fn == "OpenLibrary" ? s.OpenLibrary(index, 0, &list) : s.GetLibrarySwatchList(index, &list));
        out.AddMember("list", named(list, a), a);
    } else if (fn == "GetLibraryName") {
        // The buffer is prefilled with "unchanged", so a call that writes nothing reports that
        // text.
        char text[256] = "unchanged";
        result(s.GetLibraryName(intArg(args, "index", 0), text, sizeof text));
        out.AddMember("name", jsonString(text, a), a);
    } else if (fn == "GetDocumentSwatch") {
        LMSwatchHandle swatch = nullptr;
        result(s.GetDocumentSwatch(intArg(args, "index", 0), &swatch));
        out.AddMember("swatch", named(swatch, a), a);
    } else if (fn == "GetPatternSwatch") {
        LMPatternHandle h = nullptr;
        result(s.GetPatternSwatch(intArg(args, "n", 0), &h));
        out.AddMember("pattern", named(h, a), a);
    } else if (fn == "GetGradientSwatch") {
        LMGradientHandle h = nullptr;
        result(s.GetGradientSwatch(intArg(args, "n", 0), &h));
        out.AddMember("gradient", named(h, a), a);
    } else if (fn == "GetCustomColorSwatch") {
        LMCustomColorHandle h = nullptr;
        result(s.GetCustomColorSwatch(intArg(args, "n", 0), &h));
        out.AddMember("customColor", named(h, a), a);
    } else if (fn == "FindColorBookColor" || fn == "FindLegacyColorBookColor" || fn == "FindColorBookColorInBook") {
        LMColorBookColor c{};
        // FindColorBookColorInBook uses bookId, which defaults to −1.
        LMBool found = fn == "FindColorBookColor" ? s.FindColorBookColor(name.c_str(), &c)
                       : fn == "FindLegacyColorBookColor"
                           ? s.FindLegacyColorBookColor(name.c_str(), &c)
                           : s.FindColorBookColorInBook(name.c_str(), intArg(args, "bookId", -1), &c);
        // The colour is reported only when the lookup answers true.
        answer(found);
        if (found) out.AddMember("color", bookColor(c, a), a);
    } else if (fn == "GetLibraryTextForName") {
        char text[256] = "unchanged";
        result(s.GetLibraryTextForName(name.c_str(), text, sizeof text));
        out.AddMember("text", jsonString(text, a), a);
    } else if (fn == "IsLibraryOpen") {
        answer(s.IsLibraryOpen(intArg(args, "index", 0), boolArg(args, "requireVisible")));
    } else if (fn == "RowMatchesFindText") {
        answer(s.RowMatchesFindText(intArg(args, "row", 0), boolArg(args, "flag")));
    } else if (fn == "SelectPanelSwatch") {
        answer(s.SelectPanelSwatch(intArg(args, "row", 0), boolArg(args, "exclusive")));
    } else if (fn == "ArtSwatchPosition") {
        int32_t x = 0, y = 0;
        // Only the result code is reported; the x and y outputs are not.
        result(s.ArtSwatchPosition(nullptr, intArg(args, "a", 0), intArg(args, "b", 0), &x, &y));
    } else if (fn == "GetLibrarySwatchListByMenuID") {
        LMSwatchListHandle list = nullptr;
        result(s.GetLibrarySwatchListByMenuID(&list, intArg(args, "menuId", 0)));
        out.AddMember("list", named(list, a), a);
    } else if (fn == "CountPanelSwatches" || fn == "CountSelectedSwatches" || fn == "CountPanelSwatchesOfTopLevel") {
        auto f = fn == "CountPanelSwatches"      ? s.CountPanelSwatches
                 : fn == "CountSelectedSwatches" ? s.CountSelectedSwatches
                                                 : s.CountPanelSwatchesOfTopLevel;
        // These functions take nothing and return the count itself, so no result code is added.
        out.AddMember("count", f(), a);
    } else if (fn == "GetSelectedColors") {
        // A negative capacity gives an empty buffer, and a capacity of zero or less passes a null
        // pointer. Every slot of the buffer is reported.
        std::vector<LMColor> colors(size_t(std::max(capacity, 0)));
        result(s.GetSelectedColors(capacity > 0 ? colors.data() : nullptr, capacity));
        Value list(rapidjson::kArrayType);
        for (auto& c : colors) list.PushBack(colorJson(c, a), a);
        out.AddMember("colors", list, a);
    } else if (fn == "GetSelectedSwatches" || fn == "GetPanelSwatches" || fn == "GetPanelSwatchesOfTopLevel") {
        // Slots are prefilled with handle value 1, so a slot the suite did not write prints
        // "unset".
        std::vector<LMSwatchHandle> handles(size_t(std::max(capacity, 0)), reinterpret_cast<LMSwatchHandle>(1));
        auto f = fn == "GetSelectedSwatches" ? s.GetSelectedSwatches
                 : fn == "GetPanelSwatches"  ? s.GetPanelSwatches
                                             : s.GetPanelSwatchesOfTopLevel;
        result(f(capacity > 0 ? handles.data() : nullptr, capacity));
        Value list(rapidjson::kArrayType);
        for (auto h : handles)
            list.PushBack(h == reinterpret_cast<LMSwatchHandle>(1) ? Value("unset") : named(h, a), a);
        out.AddMember("swatches", list, a);
    } else if (fn == "MovePanelSelection") {
        int32_t o = 0;
        // Only the result code is reported; the output in o is not.
        result(s.MovePanelSelection(intArg(args, "a", 0), intArg(args, "b", 0), intArg(args, "c", 0),
                                    intArg(args, "d", 0), &o));
    } else {
        throw ScriptError("\"" + fn + "\" is not a function of the swatch libraries suite");
    }
}

}  // namespace lumarch::app
