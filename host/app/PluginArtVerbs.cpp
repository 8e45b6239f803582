/*
 * Script verbs that act as the user on the front document: isolating a group and leaving
 * isolation, writing the document as SVG, and moving art as one undo step while informing the
 * plug-in groups that hold it. Dumps report an art object's or the document's dictionary and the
 * current isolation state. installIsolationNotifications passes the isolation observer's events to
 * host broadcasts when host services exist. Verbs that change the model are wrapped in
 * announcingChanges.
 */
#include "app/PluginArtVerbs.h"
#include "app/FrontDocument.h"

#include "app/DocumentSvg.h"
#include "app/ModelNotifications.h"
#include "fileio/AtomicFile.h"

#include "doc/DocJson.h"
#include "doc/Isolation.h"
#include "doc/PluginGroups.h"
#include "doc/Workspace.h"
#include "services/HostServices.h"

#include "lmsdk/LMPluginGroupSuite.h"

#include <cmath>

namespace lumarch::app {
namespace {

using rapidjson::Value;

// The dictionary of one art object, or of the document without "art".
void dumpDictionary(const Value& args, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    auto& a = out.GetAllocator();
    const doc::Dictionary* dict = &d.s.dict();
    // Id 0 in the output marks the document dictionary; when "art" is given it must name existing
    // art, and that art's dictionary is used.
    doc::Id id = 0;
    if (auto* v = member(args, "art")) {
        if (!v->IsUint()) throw ScriptError("argument \"art\" must be an art number");
        id = v->GetUint();
        auto* art = d.s.find<doc::Art>(id);
        if (!art) throw ScriptError("no art " + std::to_string(id));
        dict = &art->dict;
    }
    out.AddMember("art", id, a);
    out.AddMember("dictionary", doc::dictToJson(d.s, *dict, a), a);
}

// Throws when "art" is missing, is not an unsigned integer, or names no art, so callers always get
// an existing id.
doc::Id artArg(const doc::Document& d, const Value& args)
{
    auto* v = member(args, "art");
    if (!v || !v->IsUint()) throw ScriptError("argument \"art\" must be an art number");
    if (!d.s.find<doc::Art>(v->GetUint())) throw ScriptError("no art " + std::to_string(v->GetUint()));
    return v->GetUint();
}

// As the user double-clicking a group: isolates it.
void isolationEnter(const Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& d = frontDocument();
    doc::Id art = artArg(d, args);
    // kAlreadyIsolatedErr gets its own message, and every other nonzero code is reported as the
    // art not being isolatable.
    LMErr e = doc::workspace().isolation.enter(d, art);
    if (e == doc::kAlreadyIsolatedErr) throw ScriptError("the host is already in isolation mode");
    if (e) throw ScriptError("art " + std::to_string(art) + " cannot be isolated");
}

// As the user leaving isolation mode; "cancel" leaves without keeping the edit.
void isolationExit(const Value& args, ScriptContext&, rapidjson::Document&)
{
    // "cancel" defaults to false, so the edit is kept unless it is explicitly true.
    bool cancel = false;
    if (auto* v = member(args, "cancel")) {
        if (!v->IsBool()) throw ScriptError("argument \"cancel\" must be true or false");
        cancel = v->GetBool();
    }
    doc::workspace().isolation.exit(cancel);
}

// The front document as a person sees it.
void docSvg(const Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string path = requireString(args, "out");
    std::string error;
    // The SVG of the front document is written through writeFileAtomically, and a failure throws
    // with the path and the writer's error text.
    if (!lm::fileio::writeFileAtomically(path, documentSvg(frontDocument()), error))
        throw ScriptError("cannot write " + path + ": " + error);
}

// The plug-in group whose edit art holds the art, if any.
doc::Id editingGroupOf(const doc::Document& d, doc::Id art)
{
    // Walks up from the art through its ancestors and returns the nearest plug-in group whose
    // first child is the ancestor just below it. For example, with art 7 in group 5, and 5 as
    // children[0] of plug-in group 3, the result is 3. It returns 0 when no such group exists.
    for (const doc::Art* a = d.s.find<doc::Art>(art); a && a->parent; a = d.s.find<doc::Art>(a->parent)) {
        const doc::Art* p = d.s.find<doc::Art>(a->parent);
        if (p && doc::hasParts(*p) && !p->children.empty() && p->children[0] == a->id) return p->id;
    }
    return 0;
}

// As the user moving art: one undo step with what the plug-in groups holding it do.
void artTransform(const Value& args, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    auto* ids = member(args, "ids");
    auto* offset = member(args, "offset");
    if (!ids || !ids->IsArray()) throw ScriptError("argument \"ids\" must be an array of art numbers");
    if (!offset || !offset->IsArray() || offset->Size() != 2 || !(*offset)[0].IsNumber() || !(*offset)[1].IsNumber())
        throw ScriptError("argument \"offset\" must be [dx, dy]");
    // This is a pure translation matrix; an offset of [10, -5] gives {1, 0, 0, 1, 10, -5}.
    const double m[6] = {1, 0, 0, 1, (*offset)[0].GetDouble(), (*offset)[1].GetDouble()};
    if (!std::isfinite(m[4]) || !std::isfinite(m[5])) throw ScriptError("argument \"offset\" must be finite");
    std::vector<doc::Id> list;
    // Every id is checked before the transaction starts, so one bad id throws before any art is
    // moved.
    for (auto& v : ids->GetArray()) {
        if (!v.IsUint() || !d.s.find<doc::Art>(v.GetUint())) throw ScriptError("no such art");
        list.push_back(v.GetUint());
    }
    int refused = 0;
    doc::workspace().model.beginTransaction();
    doc::workspace().model.setUndoTexts("$$$/Lumarch/Undo/Move=Undo Move", "$$$/Lumarch/Redo/Move=Redo Move");
    // For art inside a plug-in group, the group is told before the move. An answer of "RFSE" skips
    // that art and counts it as refused. "AFTR" also sends an after-operation change notice, and
    // every moved grouped art then has its group updated. Art outside any plug-in group is simply
    // transformed.
    for (doc::Id id : list) {
        const doc::Id group = editingGroupOf(d, id);
        LMErr answer = 0;
        if (group) answer = doc::notifyPluginGroupEdits(d, group, kLMBeforeOperationTime, kLMTransformOperationCode);
        if (answer == lmFourCC("RFSE")) {
            ++refused;
            continue;
        }
        d.s.transformArt(id, m);
        if (!group) continue;
        if (answer == lmFourCC("AFTR"))
            doc::notifyPluginGroupEdits(d, group, kLMAfterOperationTime, kLMChangeOperationCode);
        doc::updatePluginGroup(d, group);
    }
    doc::workspace().model.endTransaction();
    out.AddMember("refused", refused, out.GetAllocator());
}

void dumpIsolation(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    auto& iso = doc::workspace().isolation;
    doc::Document* d = iso.document();
    // When isolation is inactive the dump holds only "active": false.
    out.AddMember("active", d != nullptr, a);
    if (!d) return;
    const doc::Art& art = *d->s.find<doc::Art>(iso.art());
    out.AddMember("document", Value(d->name.c_str(), a), a);
    out.AddMember("art", art.id, a);
    out.AddMember("kind", rapidjson::StringRef(doc::hasParts(art) ? "plugin group" : "group"), a);
    // "class" is added only for plug-in groups, which are the isolated art that has parts.
    if (doc::hasParts(art)) out.AddMember("class", Value(art.pluginClass.c_str(), a), a);
}

}  // namespace

void installIsolationNotifications()
{
    doc::workspace().isolation.setObserver([](const char* type, LMIsolationChange* change) {
        // Isolation changes are broadcast only when host services exist; otherwise they are
        // dropped.
        if (host::Services::exists()) host::Services::instance().broadcast(type, change);
    });
}

void addPluginArtVerbs(ScriptEngine& engine)
{
    engine.addVerb("doc.svg", docSvg);
    engine.addVerb("art.transform", announcingChanges(artTransform));
    engine.addVerb("isolation.enter", announcingChanges(isolationEnter));
    engine.addVerb("isolation.exit", announcingChanges(isolationExit));
    engine.addDump("dictionary", dumpDictionary);
    engine.addDump("isolation", dumpIsolation);
    // The tool verbs are registered together with these verbs.
    addToolVerbs(engine);
}

}  // namespace lumarch::app
