#include "app/PluginArtVerbs.h"
#include "app/FrontDocument.h"

#include "app/DocumentSvg.h"
#include "app/ModelNotifications.h"
#include "fileio/AtomicFile.h"

#include "doc/DocJson.h"
#include "doc/Isolation.h"
#include "doc/Model.h"
#include "services/HostServices.h"

namespace lumarch::app {
namespace {

using rapidjson::Value;

// The dictionary of one art object, or of the document without "art".
void dumpDictionary(const Value& args, ScriptContext&, rapidjson::Document& out)
{
    auto& d = frontDocument();
    auto& a = out.GetAllocator();
    const doc::Dictionary* dict = &d.s.dict();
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
    LMErr e = doc::isolation().enter(d, art);
    if (e == doc::kAlreadyIsolatedErr) throw ScriptError("the host is already in isolation mode");
    if (e) throw ScriptError("art " + std::to_string(art) + " cannot be isolated");
}

// As the user leaving isolation mode; "cancel" leaves without keeping the edit.
void isolationExit(const Value& args, ScriptContext&, rapidjson::Document&)
{
    bool cancel = false;
    if (auto* v = member(args, "cancel")) {
        if (!v->IsBool()) throw ScriptError("argument \"cancel\" must be true or false");
        cancel = v->GetBool();
    }
    doc::isolation().exit(cancel);
}

// The front document as a person sees it.
void docSvg(const Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string path = requireString(args, "out");
    std::string error;
    if (!lm::fileio::writeFileAtomically(path, documentSvg(frontDocument()), error))
        throw ScriptError("cannot write " + path + ": " + error);
}

void dumpIsolation(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    auto& iso = doc::isolation();
    doc::Document* d = iso.document();
    out.AddMember("active", d != nullptr, a);
    if (!d) return;
    const doc::Art& art = *d->s.find<doc::Art>(iso.art());
    out.AddMember("document", Value(d->name.c_str(), a), a);
    out.AddMember("art", art.id, a);
    out.AddMember("kind", rapidjson::StringRef(doc::hasParts(art) ? "plugin group" : "group"), a);
    if (doc::hasParts(art)) out.AddMember("class", Value(art.pluginClass.c_str(), a), a);
}

}  // namespace

void installIsolationNotifications()
{
    doc::isolation().setObserver([](const char* type, LMIsolationChange* change) {
        if (host::Services::exists()) host::Services::instance().broadcast(type, change);
    });
}

void addPluginArtVerbs(ScriptEngine& engine)
{
    engine.addVerb("doc.svg", docSvg);
    engine.addVerb("isolation.enter", announcingChanges(isolationEnter));
    engine.addVerb("isolation.exit", announcingChanges(isolationExit));
    engine.addDump("dictionary", dumpDictionary);
    engine.addDump("isolation", dumpIsolation);
}

}  // namespace lumarch::app
