// Verbs over the host's colour dialogs: the picker as plug-ins call it, and what the colour
// harmony works from.
#include "app/ColorDialogVerbs.h"
#include "app/FrontDocument.h"
#include "app/VerbArgs.h"

#include "colors/ColorDialogServices.h"
#include "doc/DocJson.h"
#include "doc/Services.h"
#include "lmsdk/LMColorPickerSuite.h"

namespace lumarch::app {
namespace {

// Looks up the picker suite's table at this version; a missing table throws.
const LMColorPickerSuite& picker(ScriptContext& ctx)
{
    auto* t = static_cast<const LMColorPickerSuite*>(
        ctx.host.suites().table(kLMColorPickerSuite, kLMColorPickerSuiteVersion));
    if (!t) throw ScriptError("the host has no colour picker");
    return *t;
}

void pick(const rapidjson::Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    doc::Document& d = frontDocument();
    doc::Paint paint = paintArg(d.s, args, "color");
    // Only gray, RGB and CMYK paints are accepted; any other kind throws before the picker is
    // called.
    if (paint.kind != kLMGrayColor && paint.kind != kLMThreeColor && paint.kind != kLMFourColor)
        throw ScriptError("argument \"color\" must be a gray, RGB or CMYK colour");
    std::string title;
    if (auto* t = member(args, "title")) {
        if (!t->IsString()) throw ScriptError("argument \"title\" must be a text");
        title = t->GetString();
    }
    LMColor color = doc::toColor(d, paint);
    LMBool picked = 0;
    // A title that is absent or empty is passed as null.
    LMErr err = picker(ctx).PickColor(title.empty() ? nullptr : title.c_str(), &color, &picked);
    auto& a = out.GetAllocator();
    // The result code is reported even when PickColor fails.
    out.AddMember("result", resultCodeJson(err, a), a);
    out.AddMember("picked", picked != 0, a);
    doc::Paint chosen;
    // "color" is added only when something was picked and the colour converts back into a document
    // paint.
    if (picked && doc::fromColor(d, color, chosen) == kLMNoErr)
        out.AddMember("color", doc::paintToJson(d.s, chosen, a), a);
}

void dumpHarmony(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    const auto& h = colors::harmonySource();
    // If the lookup fails, the group is reported as null.
    auto group = doc::lookup<doc::SwatchGroup>(h.group);
    out.AddMember("group", group ? rapidjson::Value(group->name.c_str(), a) : rapidjson::Value(rapidjson::kNullType),
                  a);
    rapidjson::Value color(rapidjson::kNullType);
    doc::Paint paint;
    // The colour is filled in only when a front document exists, the source holds a colour and
    // that colour converts; otherwise it stays null.
    if (auto* d = doc::workspace().model.front(); d && h.color && doc::fromColor(*d, *h.color, paint) == kLMNoErr)
        color = doc::paintToJson(d->s, paint, a);
    out.AddMember("color", color, a);
    rapidjson::Value harmony(rapidjson::kArrayType);
    // Without a base colour, the harmony list stays empty.
    if (auto base = colors::baseColorOf(h))
        for (const auto& rgb : colors::triadOf(*base))
            harmony.PushBack(rapidjson::Value(colors::formatHex(rgb).c_str(), a), a);
    out.AddMember("harmony", harmony, a);
}

}  // namespace

void addColorDialogVerbs(ScriptEngine& engine)
{
    engine.addVerb("picker.pick", pick);
    engine.addDump("harmony", dumpHarmony);
}

}  // namespace lumarch::app
