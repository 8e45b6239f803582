/*
 * Script verbs and dumps for swatch libraries, registered by addLibraryVerbs. library.open sends
 * the running plug-in a file-format message asking it to open a path as a library, then finds the
 * workspace document opened from that path and reports its swatches and custom colors.
 * library.save, library.add and library.persist pass JSON parameters to the plug-in as named
 * script messages and copy the integer result from its JSON answer. file.answer queues answers for
 * the host's file dialogs, and the fileDialogs dump reports the dialogs shown since the last dump.
 * Verbs wrapped in announcingChanges have their model changes broadcast once they finish.
 */
#include "app/LibraryVerbs.h"
#include "app/LibrarySuiteCalls.h"
#include "app/ModelNotifications.h"
#include "app/ScriptMessages.h"
#include "app/VerbArgs.h"

#include "doc/DocJson.h"
#include "doc/Workspace.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMColor.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMFoldersSuite.h"
#include "services/HostServices.h"

#include <filesystem>

namespace lumarch::app {
namespace {

using rapidjson::Value;
using Alloc = rapidjson::Document::AllocatorType;
namespace fs = std::filesystem;

host::PluginModule& plugin(ScriptContext& ctx) { return runningPlugin(ctx); }

// Appends one entry to the file-dialog answers: nullopt when "cancel" is given, otherwise the
// "path" string. A "cancel" member is checked before "path", so when it is present "path" is
// ignored, and "cancel": false is an error rather than a request to use the path.
void fileAnswer(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& dialogs = host::Services::instance().fileDialogs;
    if (auto* cancel = member(args, "cancel")) {
        if (!cancel->IsBool() || !cancel->GetBool()) throw ScriptError("argument \"cancel\" must be true");
        dialogs.answers.push_back(std::nullopt);
        return;
    }
    dialogs.answers.push_back(requireString(args, "path"));
}

// A library document's swatches, as `dump swatches` shows a document's.
Value librarySwatches(const doc::Document& d, Alloc& a)
{
    // Each row holds name, kind, color and group. Swatch ids that no longer resolve are skipped,
    // and swatches in group index 0 get a null group instead of that group's name.
    Value swatches(rapidjson::kArrayType);
    const auto& groups = d.s.groups();
    for (size_t gi = 0; gi < groups.size(); ++gi) {
        const auto& g = groups[gi];
        for (doc::Id id : g.swatches) {
            const doc::Swatch* found = d.s.find<doc::Swatch>(id);
            if (!found) continue;
            const doc::Swatch& w = *found;
            Value row(rapidjson::kObjectType);
            row.AddMember("name", jsonString(w.name, a), a);
            row.AddMember("kind", rapidjson::StringRef(doc::swatchKind(d.s, w.color)), a);
            row.AddMember("color", doc::paintToJson(d.s, w.color, a), a);
            row.AddMember("group", gi == 0 ? Value() : jsonString(g.name, a), a);
            swatches.PushBack(row, a);
        }
    }
    return swatches;
}

// Definitions used by the library's swatches.
Value libraryCustoms(const doc::Document& d, Alloc& a)
{
    // Definitions flagged kLMCustomRegistrationColor are left out. The model decides how many
    // values are read: four-color gives "cmyk" with 4 values, three-color gives "rgb" with 3, and
    // any other model is reported as "lab" with 3.
    Value customs(rapidjson::kArrayType);
    for (const auto& c : d.s.customs()) {
        if (c.flags & kLMCustomRegistrationColor) continue;
        Value row(rapidjson::kObjectType);
        row.AddMember("name", jsonString(c.name, a), a);
        const char* model = c.model == kLMCustomFourColor ? "cmyk" : c.model == kLMCustomThreeColor ? "rgb" : "lab";
        row.AddMember("model", rapidjson::StringRef(model), a);
        Value values(rapidjson::kArrayType);
        for (int i = 0; i < (c.model == kLMCustomFourColor ? 4 : 3); ++i) values.PushBack(c.values[i], a);
        row.AddMember("values", values, a);
        row.AddMember("spot", (c.flags & kLMCustomSpotColor) != 0, a);
        customs.PushBack(row, a);
    }
    return customs;
}

// Returns the first document with a file whose path equals the argument, either as written or
// after weakly_canonical, so "lib/../lib/a.ase" still finds a document opened from "lib/a.ase".
// Documents without a file are skipped, and errors from canonicalization are ignored.
doc::Document* libraryDocument(const std::string& path)
{
    std::error_code ec;
    const fs::path wanted = fs::weakly_canonical(path, ec);
    for (auto& d : doc::workspace().model.docs()) {
        if (d->file.empty()) continue;
        std::error_code ec2;
        if (d->file == path || fs::weakly_canonical(d->file, ec2) == wanted) return d.get();
    }
    return nullptr;
}

// The message goes to the running plug-in through kLMFileFormatCaller with the open-as-library
// option. "result" is always written, while "library" is added only when the send returns kLMNoErr
// and a workspace document is then found for the path.
void libraryOpen(const Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    auto& p = plugin(ctx);
    const std::string path = requireString(args, "path");
    auto& host = ctx.host;
    LMMessage m = host.newMessage(p);
    m.target.raw = 0;
    m.detail.fileFormatOptions = kLMFileFormatOpenAsLibrary;
    // filePath points into the local string, which stays alive until the function returns, so it
    // is still valid during the send.
    m.filePath = path.c_str();
    LMErr code = host.send(p, kLMFileFormatCaller, kLMGoSelector, m);
    auto& a = out.GetAllocator();
    out.AddMember("result", resultCodeJson(code, a), a);
    if (auto* d = code == kLMNoErr ? libraryDocument(path) : nullptr) {
        Value library(rapidjson::kObjectType);
        library.AddMember("name", jsonString(d->name, a), a);
        library.AddMember("swatches", librarySwatches(*d, a), a);
        library.AddMember("customColors", libraryCustoms(*d, a), a);
        out.AddMember("library", library, a);
    }
}

// Sends a script message and gives back the JSON object it answered (empty when none).
template <class Params>
rapidjson::Document scriptMessage(ScriptContext& ctx, const char* name, const Params& params, LMErr* code)
{
    // The code is written through the pointer whether or not the reply parses. A reply that is not
    // a JSON object becomes an empty object, so copyResult then throws its failure message.
    const ScriptReply reply = sendScriptMessage(ctx, name, params);
    *code = reply.code;
    rapidjson::Document answer;
    answer.Parse(reply.text.c_str());
    if (answer.HasParseError() || !answer.IsObject()) answer.SetObject();
    return answer;
}

// The plug-in's result code, which its answer must hold.
void copyResult(const rapidjson::Document& answer, const char* failure, rapidjson::Document& out)
{
    // A missing or non-integer "result" throws the caller's message; otherwise the integer goes
    // through resultCodeJson, so it appears as four characters or as a number.
    if (!answer.HasMember("result") || !answer["result"].IsInt()) throw ScriptError(failure);
    auto& a = out.GetAllocator();
    out.AddMember("result", resultCodeJson(answer["result"].GetInt(), a), a);
}

void librarySave(const Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    std::string format = requireString(args, "format");
    // Only these two values are allowed, and they are pasted directly into the JSON text below, so
    // no escaping is needed.
    if (format != "cse" && format != "lm") throw ScriptError("argument \"format\" must be \"cse\" or \"lm\"");
    LMErr code = 0;
    copyResult(scriptMessage(ctx, "Save Swatch Library", "{\"format\":\"" + format + "\"}", &code),
               "the plug-in did not save", out);
}

void libraryAdd(const Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    rapidjson::Document params(rapidjson::kObjectType);
    auto& pa = params.GetAllocator();
    params.AddMember("path", jsonString(requireString(args, "path"), pa), pa);
    Value names(rapidjson::kArrayType);
    // "swatches" is optional: when it is absent an empty array is sent, and a non-array value or
    // any non-string entry makes the verb throw.
    if (auto* list = member(args, "swatches")) {
        if (!list->IsArray()) throw ScriptError("argument \"swatches\" must be a list of names");
        for (auto& n : list->GetArray()) {
            if (!n.IsString()) throw ScriptError("argument \"swatches\" must be a list of names");
            names.PushBack(jsonString(n.GetString(), pa), pa);
        }
    }
    params.AddMember("swatches", names, pa);
    LMErr code = 0;
    copyResult(scriptMessage(ctx, "Add Library Swatches", params, &code), "the plug-in did not add", out);
}

void libraryPersist(const Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    auto* on = member(args, "on");
    // "on" must be present and boolean. This verb is registered without announcingChanges, so
    // whatever it changes is not broadcast by that wrapper.
    if (!on || !on->IsBool()) throw ScriptError("argument \"on\" must be true or false");
    rapidjson::Document params(rapidjson::kObjectType);
    auto& pa = params.GetAllocator();
    params.AddMember("path", jsonString(requireString(args, "path"), pa), pa);
    params.AddMember("on", on->GetBool(), pa);
    LMErr code = 0;
    copyResult(scriptMessage(ctx, "Library Persistent", params, &code), "the plug-in did not answer", out);
}

void dumpCatalogue(const Value&, ScriptContext& ctx, rapidjson::Document& out)
{
    const auto [code, text] = sendScriptMessage(ctx, "Library Catalogue");
    // Any nonzero code fails the dump before the text is parsed.
    if (code) throw ScriptError("the plug-in did not describe its catalogue");
    rapidjson::Document tree;
    tree.Parse(text.c_str());
    if (tree.HasParseError() || !tree.IsObject()) throw ScriptError("the plug-in described its catalogue badly");
    auto& a = out.GetAllocator();
    // The Value constructor that takes an allocator makes a deep copy into out's allocator, which
    // is needed because tree is destroyed when the function returns.
    out.AddMember("catalogue", Value(tree, a), a);
}

void dumpFolders(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& folders = host::Services::instance().folders;
    auto& a = out.GetAllocator();
    Value rows(rapidjson::kObjectType);
    // Each key is the decimal form of a folder constant. The value is the folder's path string, or
    // null when folders.path gives nothing for it.
    for (int32_t n :
         {kLMFolderDocuments, kLMFolderApplicationSwatches, kLMFolderColorBookNames, kLMFolderHiddenLibraries,
          kLMFolderApplicationColorBooks, kLMFolderUserSwatches, kLMFolderUserSwatchGroups}) {
        auto path = folders.path(n);
        std::string key = std::to_string(n);
        rows.AddMember(jsonString(key, a), path ? jsonString(path->string(), a) : Value(), a);
    }
    out.AddMember("folders", rows, a);
}

void dumpFileDialogs(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& dialogs = host::Services::instance().fileDialogs;
    auto& a = out.GetAllocator();
    Value rows(rapidjson::kArrayType);
    for (const auto& s : dialogs.shown) {
        Value row(rapidjson::kObjectType);
        row.AddMember("kind", jsonString(s.kind, a), a);
        row.AddMember("title", jsonString(s.title, a), a);
        row.AddMember("folder", jsonString(s.folder, a), a);
        // Only dialogs of kind "put" get a defaultName member. The answer is null when the dialog
        // had no answer.
        if (s.kind == "put") row.AddMember("defaultName", jsonString(s.defaultName, a), a);
        row.AddMember("filter", jsonString(s.filter, a), a);
        row.AddMember("pattern", jsonString(s.pattern, a), a);
        row.AddMember("answer", s.answer ? jsonString(*s.answer, a) : Value(), a);
        rows.PushBack(row, a);
    }
    // Clearing the list means each dump reports only the dialogs shown since the previous dump.
    dialogs.shown.clear();
    out.AddMember("fileDialogs", rows, a);
}

}  // namespace

void addLibraryVerbs(ScriptEngine& engine)
{
    // file.answer and library.persist are registered unwrapped. The other library verbs are
    // wrapped so that their model changes are announced after they run.
    engine.addVerb("file.answer", fileAnswer);
    engine.addVerb("library.open", announcingChanges(libraryOpen));
    engine.addVerb("library.save", announcingChanges(librarySave));
    engine.addVerb("libsuite", announcingChanges(libsuiteVerb));
    engine.addVerb("library.add", announcingChanges(libraryAdd));
    engine.addVerb("library.persist", libraryPersist);
    engine.addDump("catalogue", dumpCatalogue);
    engine.addDump("folders", dumpFolders);
    engine.addDump("fileDialogs", dumpFileDialogs);
}

}  // namespace lumarch::app
