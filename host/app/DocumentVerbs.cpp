/*
 * Registers script verbs that create, open, save, close and bring forward documents, undo and
 * redo, and queue answers for alerts. It also adds dumps of the undo state and of recorded alerts.
 * Verbs that change which documents are open or what they hold go through announcingChanges;
 * doc.save and alerts.answer do not. Most verbs act on frontDocument, which throws when no
 * document is open. Registration also chains the content and colour-utility verb families.
 */
#include "app/DocumentVerbs.h"
#include "app/FrontDocument.h"
#include "app/ModelNotifications.h"
#include "app/VerbArgs.h"

#include "doc/LmFile.h"
#include "doc/Workspace.h"
#include "lmsdk/LMErrors.h"

namespace lumarch::app {
namespace {

using rapidjson::Value;
using Alloc = JsonAlloc;

// ---- documents ----

void docNew(const Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string model = requireString(args, "model");
    // Only the two model names are accepted; rgb is passed on as 1 and cmyk as 2.
    if (model != "rgb" && model != "cmyk") throw ScriptError("argument \"model\" must be \"rgb\" or \"cmyk\"");
    doc::workspace().model.newDocument(requireString(args, "name"), model == "rgb" ? 1 : 2);
}

void docOpen(const Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string error;
    // A null result means failure, with the reason left in error.
    auto opened = doc::readDocument(requireString(args, "path"), error);
    if (!opened) throw ScriptError(error);
    doc::workspace().model.open(std::move(opened));
}

void docSave(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    std::string path = requireString(args, "path");
    // An empty string means success. The document's file path is updated only after the save
    // succeeds.
    std::string error = doc::saveDocument(d, path);
    if (!error.empty()) throw ScriptError(error);
    d.file = path;
}

void docClose(const Value&, ScriptContext&, rapidjson::Document&) { doc::workspace().model.close(&frontDocument()); }

void docFront(const Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string name = requireString(args, "name");
    auto& docs = doc::workspace().model.docs();
    // If several open documents share the name, the first one in the list is brought forward.
    auto it = std::find_if(docs.begin(), docs.end(), [&](auto& d) { return d->name == name; });
    if (it == docs.end()) throw ScriptError("no open document is called \"" + name + "\"");
    doc::workspace().model.bringToFront(it->get());
}

// ---- undo, alerts, faults ----

void undo(const Value&, ScriptContext&, rapidjson::Document&) { doc::workspace().model.undo(frontDocument()); }
void redo(const Value&, ScriptContext&, rapidjson::Document&) { doc::workspace().model.redo(frontDocument()); }

void alertsAnswer(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto* v = member(args, "answers");
    // The whole list is checked before anything is queued, so one bad entry queues nothing.
    if (!v || !v->IsArray()) throw ScriptError("argument \"answers\" must be a list of button numbers");
    std::vector<int32_t> answers;
    for (auto& x : v->GetArray()) {
        if (!x.IsInt() || x.GetInt() < 0) throw ScriptError("argument \"answers\" must hold button numbers");
        answers.push_back(x.GetInt());
    }
    doc::workspace().model.alerts.queueAnswers(answers);
}

// ---- dumps ----

void dumpUndo(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    auto& a = out.GetAllocator();
    auto& past = d.s.journal().past();
    auto& future = d.s.journal().future();
    // Reports the text of the newest past and future journal entries, localised, or "" when there
    // are none. "steps" counts the past entries.
    out.AddMember("undo", jsonString(past.empty() ? "" : doc::localize(past.back().undoText), a), a);
    out.AddMember("redo", jsonString(future.empty() ? "" : doc::localize(future.back().redoText), a), a);
    out.AddMember("steps", uint64_t(past.size()), a);
}

void dumpAlerts(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    Value list(rapidjson::kArrayType);
    // Each record from take() becomes a row with its kind, text and answer.
    for (auto& r : doc::workspace().model.alerts.take()) {
        Value row(rapidjson::kObjectType);
        row.AddMember("kind", jsonString(r.kind, a), a);
        row.AddMember("text", jsonString(r.text, a), a);
        row.AddMember("answer", r.answer, a);
        list.PushBack(row, a);
    }
    out.AddMember("alerts", list, a);
}

}  // namespace

void addDocumentVerbs(ScriptEngine& engine)
{
    engine.addVerb("doc.new", announcingChanges(docNew));
    engine.addVerb("doc.open", announcingChanges(docOpen));
    engine.addVerb("doc.save", docSave);
    engine.addVerb("doc.close", announcingChanges(docClose));
    engine.addVerb("doc.front", announcingChanges(docFront));
    engine.addVerb("undo", announcingChanges(undo));
    engine.addVerb("redo", announcingChanges(redo));
    engine.addVerb("alerts.answer", alertsAnswer);
    engine.addDump("undo", dumpUndo);
    engine.addDump("alerts", dumpAlerts);
    addContentVerbs(engine);
    addColorUtilsVerbs(engine);
}

}  // namespace lumarch::app
