/*
 * Converts paints and dictionaries between the document model and rapidjson values, and builds the
 * names and kinds that swatch lists show. paintToJson writes one member per paint kind and refers
 * to custom colours, gradients and patterns by name. paintFromJson reads those shapes back,
 * resolves the names through the DocState, and turns Lab into RGB. Every value is built with the
 * caller's allocator, so it lives as long as that allocator.
 */
#include "doc/DocJson.h"

#include "doc/DocumentServices.h"
#include "lmsdk/LMColorConversionSuite.h"

#include <cmath>

namespace lumarch::doc {

// Writes the first n entries of v as JSON numbers, in order.
rapidjson::Value numbers(const double* v, int n, JsonAllocator& a)
{
    rapidjson::Value arr(rapidjson::kArrayType);
    for (int i = 0; i < n; ++i) arr.PushBack(v[i], a);
    return arr;
}

rapidjson::Value str(const std::string& s, JsonAllocator& a)
{
    // This constructor copies the characters into the allocator, so the value does not depend on s
    // once it returns.
    return rapidjson::Value(s.c_str(), rapidjson::SizeType(s.size()), a);
}

bool readNumbers(const rapidjson::Value& v, int n, double* out)
{
    // The array must hold exactly n entries; any non-number or non-finite entry fails, and out may
    // then be partly written.
    if (!v.IsArray() || v.Size() != rapidjson::SizeType(n)) return false;
    for (int i = 0; i < n; ++i) {
        if (!v[rapidjson::SizeType(i)].IsNumber()) return false;
        out[i] = v[rapidjson::SizeType(i)].GetDouble();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

rapidjson::Value paintToJson(const DocState& s, const Paint& p, JsonAllocator& a)
{
    rapidjson::Value v(rapidjson::kObjectType);
    switch (p.kind) {
    case kLMGrayColor: v.AddMember("gray", p.v[0], a); break;
    case kLMFourColor: v.AddMember("cmyk", numbers(p.v, 4, a), a); break;
    case kLMThreeColor: v.AddMember("rgb", numbers(p.v, 3, a), a); break;
    case kLMCustomColor: {
        auto* c = s.find<CustomColor>(p.ref);
        // A custom colour that no longer exists is written with an empty name instead of failing.
        v.AddMember("custom", str(c ? c->name : "", a), a);
        v.AddMember("tint", p.tint, a);
        break;
    }
    case kLMGradientColor: {
        auto* g = s.find<Gradient>(p.ref);
        v.AddMember("gradient", str(g ? g->name : "", a), a);
        break;
    }
    case kLMPatternColor: {
        auto* pat = s.find<Pattern>(p.ref);
        v.AddMember("pattern", str(pat ? pat->name : "", a), a);
        break;
    }
    // Any other kind, none included, becomes {"none": true}.
    default: v.AddMember("none", true, a); break;
    }
    return v;
}

std::string paintFromJson(const DocState& s, const rapidjson::Value& v, Paint& p)
{
    // A failed read can still leave a kind and some values in p, for example after a bad "rgb"
    // array, so callers go by the returned text.
    p = Paint{};
    if (!v.IsObject() || v.MemberCount() == 0) return "a colour must be an object such as {\"rgb\": [r, g, b]}";
    auto has = [&](const char* k) { return v.HasMember(k); };
    // Members are tried in a fixed order: none, gray, rgb, cmyk, lab, custom, gradient, pattern.
    // The first one present decides and the rest are ignored; "none" leaves p as the default
    // Paint.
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
        // A nonzero result from convertColor means the conversion failed.
        return convertColor(kLMSpaceLab, lab, kLMSpaceRGB, p.v) ? "cannot convert the Lab colour" : "";
    }
    // Resolves a name to an id and sets kind and ref only when the name is found, so p keeps its
    // default kind on error.
    auto named = [&](const char* key, int32_t kind, auto find) -> std::string {
        if (!v[key].IsString()) return std::string("\"") + key + "\" must be a name";
        auto* found = find(std::string(v[key].GetString()));
        if (!found) return std::string("no ") + key + " named \"" + v[key].GetString() + "\"";
        p.kind = kind;
        p.ref = found->id;
        return {};
    };
    if (has("custom")) {
        auto err = named("custom", kLMCustomColor, [&](const std::string& n) { return s.byName<CustomColor>(n); });
        if (!err.empty()) return err;
        // "tint" is optional; without it p keeps the default tint.
        if (has("tint")) {
            if (!v["tint"].IsNumber() || !std::isfinite(v["tint"].GetDouble())) return "\"tint\" must be a number";
            p.tint = v["tint"].GetDouble();
        }
        return {};
    }
    if (has("gradient"))
        return named("gradient", kLMGradientColor, [&](const std::string& n) { return s.byName<Gradient>(n); });
    if (has("pattern"))
        return named("pattern", kLMPatternColor, [&](const std::string& n) { return s.byName<Pattern>(n); });
    return "unknown colour";
}

const char* swatchKind(const DocState& s, const Paint& p)
{
    switch (p.kind) {
    case kLMNoneColor: return "none";
    case kLMGradientColor: return "gradient";
    case kLMPatternColor: return "pattern";
    case kLMCustomColor: {
        auto* c = s.find<CustomColor>(p.ref);
        // Registration is tested before spot, so a colour with both flags counts as registration,
        // and a custom colour that is gone counts as global.
        if (c && (c->flags & kLMCustomRegistrationColor)) return "registration";
        if (c && (c->flags & kLMCustomSpotColor)) return "spot";
        return "global";
    }
    // Any other kind, gray, rgb and cmyk included, counts as process.
    default: return "process";
    }
}

std::string displayName(const Swatch& w)
{
    if (w.color.kind != kLMCustomColor || w.color.tint == 0) return w.name;
    // A tint of 0.25 gives int(100.5 - 25) = 75, so the name reads "Name 75%"; the extra 0.5
    // rounds to the nearest percent, and a tint of 0 shows the plain name.
    return w.name + " " + std::to_string(int(100.5 - w.color.tint * 100)) + "%";
}

// Entries naming art or a pattern that is gone are left out: they read as absent.
rapidjson::Value dictToJson(const DocState& s, const Dictionary& d, JsonAllocator& a)
{
    rapidjson::Value v(rapidjson::kObjectType);
    for (auto& [key, value] : d) {
        rapidjson::Value e(rapidjson::kObjectType);
        if (auto* b = std::get_if<bool>(&value)) e.AddMember("bool", *b, a);
        else if (auto* i = std::get_if<int32_t>(&value)) e.AddMember("int", *i, a);
        else if (auto* r = std::get_if<double>(&value)) e.AddMember("real", *r, a);
        else if (auto* t = std::get_if<std::string>(&value)) e.AddMember("string", str(*t, a), a);
        else if (auto* art = std::get_if<ArtRef>(&value)) {
            // continue skips the AddMember below, so the entry is left out entirely.
            if (!s.find<Art>(art->art)) continue;
            e.AddMember("art", art->art, a);
        } else if (auto* p = std::get_if<PatternRef>(&value)) {
            if (!s.find<Pattern>(p->pattern)) continue;
            e.AddMember("pattern", p->pattern, a);
        } else {
            e.AddMember("marker", true, a);
        }
        // The key is copied into the allocator alongside its value.
        v.AddMember(str(key, a), e, a);
    }
    return v;
}

}  // namespace lumarch::doc
