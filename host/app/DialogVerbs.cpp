// Verbs for the swatch dialogs and the design libraries they add colours to.
#include "app/DialogVerbs.h"
#include "app/ScriptMessages.h"

#include "fileio/AtomicFile.h"
#include "kernel/Host.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "services/DesignLibraries.h"
#include "ui/WindowService.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace lumarch::app {
namespace {

// The only dialog names preview accepts; any other name is rejected before the plug-in is
// messaged.
constexpr const char* kDialogs[] = {"NewSwatch", "SwatchOptions", "SpotColorOptions", "ColorGroupOptions"};
// The plug-in's script message that opens (or only draws) one of its dialogs.
constexpr char kSwatchDialogMessage[] = "Swatch Dialog";

// Parses into a temporary document, then deep-copies it with out's allocator so out owns every
// value. Empty or non-JSON text, and JSON whose top level is not an object, throw instead.
void copyJson(const std::string& json, rapidjson::Document& out)
{
    rapidjson::Document d;
    d.Parse(json.c_str());
    if (d.HasParseError() || !d.IsObject()) throw ScriptError("malformed JSON from the service");
    out.CopyFrom(d, out.GetAllocator());
}

// The plug-in's answer is a swatch panel's state: rows, controls and flyout.
constexpr char kSwatchesPanelStateMessage[] = "Swatches Panel State";

// "panel" is required and must be a string. "side" may be left out, but if present it must be
// "fill" or "stroke". A non-zero code or an empty answer is reported as the panel not existing.
void dumpPanel(const rapidjson::Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    auto panel = args.FindMember("panel");
    if (panel == args.MemberEnd() || !panel->value.IsString()) throw ScriptError("argument \"panel\" must be a text");
    auto side = args.FindMember("side");
    if (side != args.MemberEnd() && (!side->value.IsString() || (std::string(side->value.GetString()) != "fill" &&
                                                                 std::string(side->value.GetString()) != "stroke")))
        throw ScriptError("argument \"side\" must be \"fill\" or \"stroke\"");
    // The verb's arguments go to the plug-in unchanged, panel and side included.
    auto reply = sendScriptMessage(ctx, kSwatchesPanelStateMessage, args);
    if (reply.code != 0 || reply.text.empty())
        throw ScriptError("the plug-in has no swatch panel '" + std::string(panel->value.GetString()) + "'");
    copyJson(reply.text, out);
}

// The plug-in gets an object with dialog, preview set to true, and any swatches given. Its reply
// must be a JSON object with a string "svg", which is written to the "out" path. The result names
// that path and gives the picture's size.
void preview(const rapidjson::Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    if (!ctx.plugin) throw ScriptError("no plug-in is loaded");
    std::string dialog = requireString(args, "dialog");
    std::string path = requireString(args, "out");
    bool known = false;
    for (const char* d : kDialogs) known = known || dialog == d;
    if (!known)
        throw ScriptError(
            "argument \"dialog\" must be NewSwatch, SwatchOptions, SpotColorOptions or ColorGroupOptions");
    rapidjson::Document params(rapidjson::kObjectType);
    auto& pa = params.GetAllocator();
    params.AddMember("dialog", rapidjson::Value(dialog.c_str(), pa), pa);
    params.AddMember("preview", true, pa);
    // Deep copy into params' allocator, because args belongs to a different document.
    if (auto* swatches = member(args, "swatches")) params.AddMember("swatches", rapidjson::Value(*swatches, pa), pa);
    const auto [code, reply] = sendScriptMessage(ctx, kSwatchDialogMessage, params);
    if (code != kLMNoErr) throw ScriptError("the plug-in could not draw the dialog (" + std::to_string(code) + ")");
    rapidjson::Document r;
    r.Parse(reply.c_str());
    if (r.HasParseError() || !r.IsObject() || !r.HasMember("svg") || !r["svg"].IsString())
        throw ScriptError("the plug-in gave no picture of the dialog");
    std::string svg = r["svg"].GetString();
    lm::fileio::AtomicFile file;
    // The steps short-circuit, so a failed open skips the write and a failed write skips the
    // commit. error() gives the reason for the failed step.
    if (!file.open(path) || !file.write(svg) || !file.commit())
        throw ScriptError("cannot write " + path + ": " + file.error());
    auto& a = out.GetAllocator();
    out.AddMember("svg", rapidjson::Value(path.c_str(), a), a);
    // The length of the SVG text in bytes, for example 1234 for a 1234-character picture.
    out.AddMember("bytes", uint64_t(svg.size()), a);
}

// Serialises the "libraries" array back to compact JSON text and hands it, with "current", to the
// design-library service. "current" is -1 when left out. A non-empty error string from the service
// becomes the verb's error.
void setLibraries(const rapidjson::Value& args, ScriptContext&, rapidjson::Document&)
{
    auto* libs = member(args, "libraries");
    if (!libs || !libs->IsArray()) throw ScriptError("argument \"libraries\" must be an array");
    int current = -1;
    if (auto* c = member(args, "current")) {
        if (!c->IsInt()) throw ScriptError("argument \"current\" must be an integer");
        current = c->GetInt();
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    libs->Accept(w);
    if (auto error = host::designlib::set(buffer.GetString(), current); !error.empty()) throw ScriptError(error);
}

}  // namespace

// The dumps capture windows by reference, so the WindowService must outlive the engine's
// registrations.
void addDialogVerbs(ScriptEngine& engine, ui::WindowService& windows)
{
    engine.addVerb("dialog.preview", preview);
    engine.addVerb("designlib.set", setLibraries);
    engine.addDump("dialog", [&windows](const rapidjson::Value&, ScriptContext&, rapidjson::Document& out) {
        // An empty last-dialog record means no modal dialog has run yet.
        if (windows.lastDialog().empty()) throw ScriptError("no modal dialog has run");
        copyJson(windows.lastDialog(), out);
    });
    engine.addDump("modals", [&windows](const rapidjson::Value&, ScriptContext&, rapidjson::Document& out) {
        rapidjson::Value runs(rapidjson::kArrayType);
        auto& a = out.GetAllocator();
        // One string per modal run, in the order the log holds them.
        for (auto& run : windows.modalLog()) runs.PushBack(rapidjson::Value(run.c_str(), a), a);
        out.AddMember("runs", runs, a);
    });
    engine.addDump("panel", dumpPanel);
    engine.addDump("designlib", [](const rapidjson::Value&, ScriptContext&, rapidjson::Document& out) {
        copyJson(host::designlib::dump(), out);
    });
}

}  // namespace lumarch::app
