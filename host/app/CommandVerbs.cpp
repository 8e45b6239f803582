/*
 * Script verbs that edit the front document's custom colours, pattern brushes and graphic styles,
 * tell the model's progress reporting when to stop, and dump the recorded progress runs. The file
 * also builds the replace-colour pairs record a command takes as its data. The three editing verbs
 * are wrapped in announcingChanges; progress.cancel is not.
 */
#include "app/CommandVerbs.h"
#include "app/FrontDocument.h"
#include "app/ModelNotifications.h"
#include "app/VerbArgs.h"

#include "doc/DocJson.h"
#include "doc/Workspace.h"
#include "lmsdk/LMPaintStyleSuite.h"

#include <deque>
#include <vector>

namespace lumarch::app {
namespace {

using rapidjson::Value;

void customLock(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string name = requireString(args, "name");
    auto* c = d.s.byName<doc::CustomColor>(name);
    // The name must match a custom colour exactly, and "locked" must be a boolean.
    if (!c) throw ScriptError("no custom colour is called \"" + name + "\"");
    auto* locked = member(args, "locked");
    if (!locked || !locked->IsBool()) throw ScriptError("argument \"locked\" must be true or false");
    d.s.setCustomLocked(c->id, locked->GetBool());
}

void brushAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string pattern = requireString(args, "pattern");
    auto* p = d.s.byName<doc::Pattern>(pattern);
    if (!p) throw ScriptError("no pattern is called \"" + pattern + "\"");
    auto* name = member(args, "name");
    if (name && !name->IsString()) throw ScriptError("argument \"name\" must be a string");
    // The brush name defaults to the pattern's name plus " Brush": pattern "Dots" gives "Dots
    // Brush".
    d.s.addBrush(doc::PatternBrush{name ? name->GetString() : pattern + " Brush", p->id});
}

void styleAdd(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    doc::GraphicStyle g;
    auto* name = member(args, "name");
    if (name && !name->IsString()) throw ScriptError("argument \"name\" must be a string");
    // The default name counts the existing styles, so with two styles the new one is "Graphic
    // Style 3".
    g.name = name ? name->GetString() : "Graphic Style " + std::to_string(d.s.styles().size() + 1);
    g.fill = paintArg(d.s, args, "fill");
    g.stroke = paintArg(d.s, args, "stroke");
    d.s.addStyle(g);
}

void progressCancel(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto* after = member(args, "after");
    // "after" must be a non-negative integer.
    if (!after || !after->IsInt() || after->GetInt() < 0)
        throw ScriptError("argument \"after\" must be a number of steps");
    doc::workspace().model.progress.stopNextAfter(after->GetInt());
}

void dumpProgress(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    Value list(rapidjson::kArrayType);
    // Each recorded run becomes one row with its title, total, done count and whether it stopped.
    for (auto& run : doc::workspace().model.progress.takeRuns()) {
        Value row(rapidjson::kObjectType);
        row.AddMember("title", Value(run.title.c_str(), a), a);
        row.AddMember("total", run.total, a);
        row.AddMember("done", run.done, a);
        row.AddMember("stopped", run.stopped, a);
        list.PushBack(row, a);
    }
    out.AddMember("progress", list, a);
}

}  // namespace

// Flattens [old, new] pairs into one colour list in order, and records the pair count as half its
// length: [[a, b], [c, d]] gives four colours and a count of 2. Both lists are static deques, so
// the record's pointer and the colours it points to stay valid after return and across later
// calls. A bad entry throws before anything is stored, and an empty list gives a count of 0.
void* replaceColorData(const Value* data)
{
    const char* wanted = "argument \"data\" must be a list of [old, new] colour pairs";
    if (!data || !data->IsArray()) throw ScriptError(wanted);
    auto& d = frontDocument();
    static std::deque<std::vector<LMColor>> colors;
    static std::deque<LMReplaceColorPairs> records;
    std::vector<LMColor> list;
    for (auto& pair : data->GetArray()) {
        if (!pair.IsArray() || pair.Size() != 2) throw ScriptError(wanted);
        for (auto& c : pair.GetArray()) {
            doc::Paint p;
            std::string error = doc::paintFromJson(d.s, c, p);
            if (!error.empty()) throw ScriptError("argument \"data\": " + error);
            list.push_back(doc::toColor(d, p));
        }
    }
    colors.push_back(std::move(list));
    records.push_back(LMReplaceColorPairs{int32_t(colors.back().size() / 2), 0, colors.back().data()});
    return &records.back();
}

// Registers the verbs and the progress dump with the engine.
void addCommandVerbs(ScriptEngine& engine)
{
    engine.addVerb("custom.lock", announcingChanges(customLock));
    engine.addVerb("brush.add", announcingChanges(brushAdd));
    engine.addVerb("style.add", announcingChanges(styleAdd));
    engine.addVerb("progress.cancel", progressCancel);
    engine.addDump("progress", dumpProgress);
}

}  // namespace lumarch::app
