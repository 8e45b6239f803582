#include "app/PluginArtVerbs.h"

#include "doc/DocJson.h"
#include "doc/Model.h"

namespace lumarch::app {
namespace {

using rapidjson::Value;

doc::Document& frontDocument()
{
    auto* d = doc::model().front();
    if (!d) throw ScriptError("no document is open");
    return *d;
}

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

}  // namespace

void addPluginArtVerbs(ScriptEngine& engine) { engine.addDump("dictionary", dumpDictionary); }

}  // namespace lumarch::app
