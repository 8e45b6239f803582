// Script verbs over the host kernel: send, fail, suite, and the suites dump.
#include "app/Script.h"

#include "kernel/Host.h"
#include "lmsdk/LMCallers.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>

namespace lumarch::app {
namespace {

// True only when the key is present and explicitly null; a missing key gives false.
bool isNull(const rapidjson::Value& args, const char* key)
{
    auto* v = member(args, key);
    return v && v->IsNull();
}

// Builds a message for the loaded plug-in and sends it with the named caller and selector.
// Optional arguments fill the message's details, and the result code is reported. For a script
// message, the plug-in's answer is reported too.
void send(const rapidjson::Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    if (!ctx.plugin) throw ScriptError("no plug-in is loaded");
    std::string caller = requireString(args, "caller");
    std::string selector = requireString(args, "selector");
    auto& host = ctx.host;
    LMMessage m = host.newMessage(*ctx.plugin);
    // A startup sent through the interface caller carries no globals. "globals": null does the
    // same for any message, and "handle": null zeroes the target.
    if (caller == kLMInterfaceCaller && selector == kLMStartupSelector) m.globals = nullptr;
    if (isNull(args, "globals")) m.globals = nullptr;
    if (isNull(args, "handle")) m.target.raw = 0;

    // These strings live at function scope because the message keeps their c_str() pointers until
    // host.send returns.
    std::string path, params, type;
    if (auto* v = member(args, "options")) {
        if (!v->IsUint()) throw ScriptError("argument \"options\" must be a non-negative integer");
        m.detail.fileFormatOptions = v->GetUint();
    }
    if (auto* v = member(args, "type")) {
        if (!v->IsString()) throw ScriptError("argument \"type\" must be a string");
        type = v->GetString();
        m.detail.notifierType = type.c_str();
    }
    if (auto* v = member(args, "path")) {
        if (!v->IsString()) throw ScriptError("argument \"path\" must be a string");
        path = v->GetString();
        m.filePath = path.c_str();
    }
    LMHostString result = nullptr;
    if (auto* v = member(args, "params")) {
        if (!v->IsObject()) throw ScriptError("argument \"params\" must be an object");
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
        v->Accept(w);
        params = buffer.GetString();
        m.detail.scriptParameters = params.c_str();
    }
    // Only a script message gets a result string. It is read after the send and then freed.
    if (caller == kLMScriptMessageCaller) {
        result = host.newString();
        m.data.scriptResult = result;
    }

    LMErr code = host.send(*ctx.plugin, caller.c_str(), selector.c_str(), m);
    // After any interface-caller message, started records whether the plug-in now holds globals.
    if (caller == kLMInterfaceCaller) ctx.plugin->started = ctx.plugin->globals != nullptr;

    auto& a = out.GetAllocator();
    out.AddMember("result", resultCodeJson(code, a), a);
    if (result) {
        const std::string& text = host.string(result);
        // Text that parses as JSON is reported as JSON, anything else as a string. An empty answer
        // adds no scriptResult.
        if (!text.empty()) {
            rapidjson::Document record;
            record.Parse(text.c_str());
            if (!record.HasParseError()) out.AddMember("scriptResult", rapidjson::Value(record, a), a);
            else out.AddMember("scriptResult", rapidjson::Value(text.c_str(), a), a);
        }
        host.freeString(result);
    }
}

// The keys are checked in the order op, suite, allocator, count, clear, and only the first one
// present acts. For example, {"op": …, "clear": true} arms a fault and clears nothing.
void fail(const rapidjson::Value& args, ScriptContext& ctx, rapidjson::Document&)
{
    if (member(args, "op")) {
        std::string op = requireString(args, "op");
        auto* nth = member(args, "nth");
        if (!nth || !nth->IsInt() || nth->GetInt() < 1) throw ScriptError("argument \"nth\" must be 1 or more");
        // Arms a fault for the nth call of op, failing with the code read from "code".
        host::Host::instance().faults().add(op, nth->GetInt(), resultCodeArg(args, "code"));
        return;
    }
    if (auto* v = member(args, "suite")) {
        if (!v->IsString()) throw ScriptError("argument \"suite\" must be a string");
        ctx.host.suites().failAcquisition(v->GetString());
        return;
    }
    if (auto* v = member(args, "allocator")) {
        if (!v->IsBool()) throw ScriptError("argument \"allocator\" must be true or false");
        ctx.host.blocks().setFailing(v->GetBool());
        return;
    }
    if (member(args, "count")) {
        host::Host::instance().faults().startCounting();
        return;
    }
    // Clears suite acquisition faults, allocator failure and armed operation faults together.
    if (member(args, "clear")) {
        ctx.host.suites().clearFaults();
        ctx.host.blocks().setFailing(false);
        host::Host::instance().faults().clear();
        return;
    }
    throw ScriptError("fail needs \"op\", \"suite\", \"allocator\", \"count\" or \"clear\"");
}

void suite(const rapidjson::Value& args, ScriptContext& ctx, rapidjson::Document&)
{
    std::string name = requireString(args, "name");
    auto* on = member(args, "on");
    if (!on || !on->IsBool()) throw ScriptError("argument \"on\" must be true or false");
    // Marks the named service present or absent on the host.
    ctx.host.setServicePresent(name, on->GetBool());
}

void dumpSuites(const rapidjson::Value&, ScriptContext& ctx, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    rapidjson::Value suites(rapidjson::kArrayType), published(rapidjson::kArrayType);
    // Published suites are listed with only name and version. Acquired suites also carry acquired
    // and released counts.
    for (const auto& u : ctx.host.suites().usage()) {
        rapidjson::Value row(rapidjson::kObjectType);
        row.AddMember("name", rapidjson::Value(u.name.c_str(), a), a);
        row.AddMember("version", u.version, a);
        if (u.published) {
            published.PushBack(row, a);
            continue;
        }
        row.AddMember("acquired", u.acquired, a);
        row.AddMember("released", u.released, a);
        suites.PushBack(row, a);
    }
    out.AddMember("suites", suites, a);
    out.AddMember("published", published, a);
}

// The operations called since `fail {"count": true}`, and whether each armed fault has fired.
void dumpOperations(const rapidjson::Value& args, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    const auto& faults = host::Host::instance().faults();
    // With "op", only that operation's call count is reported; the list of armed faults is never
    // filtered.
    const std::string only = member(args, "op") ? requireString(args, "op") : std::string();
    rapidjson::Value counts(rapidjson::kObjectType), armed(rapidjson::kArrayType);
    for (const auto& [op, n] : faults.counts())
        if (only.empty() || op == only) counts.AddMember(rapidjson::Value(op.c_str(), a), rapidjson::Value(n), a);
    for (const auto& f : faults.faults()) {
        rapidjson::Value row(rapidjson::kObjectType);
        row.AddMember("op", rapidjson::Value(f.op.c_str(), a), a);
        row.AddMember("nth", f.nth, a);
        row.AddMember("fired", f.fired(), a);
        armed.PushBack(row, a);
    }
    out.AddMember("calls", counts, a);
    out.AddMember("faults", armed, a);
}

}  // namespace

void addKernelVerbs(ScriptEngine& engine)
{
    engine.addVerb("send", send);
    engine.addVerb("fail", fail);
    engine.addVerb("suite", suite);
    engine.addDump("suites", dumpSuites);
    engine.addDump("operations", dumpOperations);
}

}  // namespace lumarch::app
