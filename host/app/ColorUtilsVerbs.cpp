/*
 * Exposes the two colour-record functions of the plug-in's utilities suite as utils.convert and
 * utils.adjust. Each verb builds an LMColorRecord from its arguments, and holds the suite through
 * UtilsSuite for the length of the call. It checks that the needed function pointer is filled in,
 * calls it, and writes the result code and outputs as JSON.
 */
#include "app/DocumentVerbs.h"
#include "app/VerbArgs.h"

#include "doc/DocJson.h"
#include "doc/DocumentServices.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPalettorUtilsSuite.h"

#include <algorithm>

namespace lumarch::app {
namespace {

using rapidjson::Value;
using Alloc = JsonAlloc;

// ---- the plug-in's colour utilities ----

struct UtilsSuite {
    // The suite must be published and acquired, or the constructor throws. Because a constructor
    // that throws never reaches the destructor, release only follows an acquire that succeeded.
    explicit UtilsSuite(host::Host& host) : host_(host)
    {
        const void* table = nullptr;
        if (!host.suites().has(kLMPalettorUtilsSuite, kLMPalettorUtilsSuiteVersion) ||
            host.suites().acquire(kLMPalettorUtilsSuite, kLMPalettorUtilsSuiteVersion, &table) != 0 || !table)
            throw ScriptError("\"LM PalettorUtils Suite\" version 1 is not published");
        suite = static_cast<const LMPalettorUtilsSuite*>(table);
    }
    ~UtilsSuite() { host_.suites().release(kLMPalettorUtilsSuite, kLMPalettorUtilsSuiteVersion); }
    // The host is kept so the destructor releases the suite from the same registry.
    host::Host& host_;
    const LMPalettorUtilsSuite* suite = nullptr;
};

// "model" must be an integer. When "defined" is given, it holds up to four bools or integers, and
// a nonzero integer counts as set. Flags it leaves out stay 0 from the zeroed record. Without
// "defined", each given value is marked defined: values [0.1, 0.2, 0.3] give flags {1, 1, 1, 0}.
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

// A conversion through the front document is tried first. Otherwise the raw fields are written by
// colour kind, and any other kind is written as "none": true.
Value hostColorJson(const LMColor& c, Alloc& a)
{
    auto* d = doc::workspace().model.front();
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
    // When the pointer is null, the throw unwinds through UtilsSuite's destructor, which still
    // releases the suite.
    if (!utils.suite->ConvertColorRecord) throw ScriptError("the colour-record conversion is not filled in");
    LMColor color{};
    // Flags are zeroed first, so any flag the function leaves untouched reports 0.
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
    // The adjustment works on the record in place, so the model, values and flags written below
    // are the record after the call.
    LMErr result = utils.suite->AdjustToDocumentModel(&record);
    auto& a = out.GetAllocator();
    out.AddMember("result", resultCodeJson(result, a), a);
    out.AddMember("model", record.model, a);
    out.AddMember("values", numbersJson(record.values, 4, a), a);
    out.AddMember("defined", flagsJson(record.defined, a), a);
}

}  // namespace

void addColorUtilsVerbs(ScriptEngine& engine)
{
    engine.addVerb("utils.convert", utilsConvert);
    engine.addVerb("utils.adjust", utilsAdjust);
}

}  // namespace lumarch::app
