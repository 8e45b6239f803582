/*
 * Registers script verbs and dumps over the host's CloudSync object and the Color Themes panel.
 * Each cloud verb reaches the services through cloud(), which throws a ScriptError when they are
 * not running. The themes dump and themes.ui send named script messages to the plug-in and pass on
 * its answer. account.set settles a pending download before it switches accounts. themes.wait
 * blocks on a pending download and then reports the result of the last download delivered.
 */
#include "app/CloudVerbs.h"
#include "app/ScriptMessages.h"

#include "lmsdk/LMCallers.h"
#include "services/CloudSync.h"

namespace lumarch::app {
namespace {

using host::CloudSync;
using Alloc = rapidjson::Document::AllocatorType;

// The plug-in's answer to this script message is the panel's state as JSON.
constexpr char kColorThemesStateMessage[] = "Color Themes State";
// Uses one of the panel's controls, as the user would.
constexpr char kColorThemesActionMessage[] = "Color Themes Action";

CloudSync& cloud()
{
    auto* c = host::cloudSync();
    if (!c) throw ScriptError("the host's cloud services are not running");
    return *c;
}

// The length is passed explicitly, so embedded NULs survive. The allocator form copies the
// characters into the document.
rapidjson::Value text(const std::string& s, Alloc& a)
{
    return rapidjson::Value(s.c_str(), rapidjson::SizeType(s.size()), a);
}

void cloudSet(const rapidjson::Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& c = cloud();
    // null clears the override, a string sets it, and any other type throws. If the argument is
    // absent, the override is left as it is. Members already applied stay applied when a later one
    // throws: a valid themesUrl followed by timeoutMs 0 sets the URL and then fails.
    if (auto* v = member(args, "themesUrl")) {
        if (v->IsNull()) c.themesUrlOverride.reset();
        else if (v->IsString()) c.themesUrlOverride = v->GetString();
        else throw ScriptError("argument \"themesUrl\" must be a string or null");
    }
    if (auto* v = member(args, "timeoutMs")) {
        // IsInt rejects fractions and values outside int; 0 and negatives are refused as well.
        if (!v->IsInt() || v->GetInt() < 1) throw ScriptError("argument \"timeoutMs\" must be a positive integer");
        c.limits.timeoutMs = v->GetInt();
    }
    if (auto* v = member(args, "maxBytes")) {
        if (!v->IsInt() || v->GetInt() < 1) throw ScriptError("argument \"maxBytes\" must be a positive integer");
        c.limits.maxBytes = size_t(v->GetInt());
    }
}

void accountSet(const rapidjson::Value& args, ScriptContext&, rapidjson::Document&)
{
    auto& c = cloud();
    CloudSync::Account next;
    next.email = requireString(args, "email");
    auto* r = member(args, "result");
    if (!r || !r->IsInt()) throw ScriptError("argument \"result\" must be an integer");
    next.result = r->GetInt();
    // A download for the account that is leaving ends as cancelled, before the new one connects.
    if (c.pending() && (next.email != c.account.email || next.result != c.account.result)) {
        c.cancel();
        c.waitAndDeliver();
    }
    c.account = next;
    // The pending flag is cleared before the new account is announced.
    c.announcePending = false;
    c.announceAccount();
}

void themesWait(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& c = cloud();
    auto& a = out.GetAllocator();
    // The download may already have been delivered as the loop turned; either way
    // the result printed is that of the last download delivered.
    if (c.pending() && !c.waitAndDeliver()) throw ScriptError("the download did not finish within its time-out");
    // When no download has been delivered yet, the result is null.
    if (c.lastResult) out.AddMember("result", resultCodeJson(*c.lastResult, a), a);
    else out.AddMember("result", rapidjson::Value(rapidjson::kNullType), a);
}

void themesCancel(const rapidjson::Value&, ScriptContext&, rapidjson::Document&) { cloud().cancel(); }

void dumpCloud(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& c = cloud();
    auto& a = out.GetAllocator();
    out.AddMember("themesUrl", text(c.themesUrl(), a), a);
    out.AddMember("email", text(c.account.email, a), a);
    out.AddMember("result", c.account.result, a);
    out.AddMember("pending", c.pending(), a);
    out.AddMember("requests", c.requests, a);
    rapidjson::Value opened(rapidjson::kArrayType);
    for (auto& u : c.openedUrls) opened.PushBack(text(u, a), a);
    out.AddMember("opened", opened, a);
}

void dumpThemes(const rapidjson::Value&, ScriptContext& ctx, rapidjson::Document& out)
{
    const std::string answer = sendScriptMessage(ctx, kColorThemesStateMessage).text;
    rapidjson::Document record;
    // Parsing through c_str stops at the first NUL in the answer.
    record.Parse(answer.c_str());
    // Any answer that is not a JSON object is reported as the panel being absent.
    if (record.HasParseError() || !record.IsObject()) throw ScriptError("the plug-in has no Color Themes panel");
    auto& a = out.GetAllocator();
    // Names and values are deep-copied into out's allocator, because record is destroyed on
    // return.
    for (auto& m2 : record.GetObject()) out.AddMember(rapidjson::Value(m2.name, a), rapidjson::Value(m2.value, a), a);
}

void themesUi(const rapidjson::Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    // The return values of runningPlugin and requireString are unused. The calls only run their
    // checks before the whole argument object goes to the plug-in.
    runningPlugin(ctx);
    requireString(args, "action");
    const LMErr code = sendScriptMessage(ctx, kColorThemesActionMessage, args).code;
    out.AddMember("result", resultCodeJson(code, out.GetAllocator()), out.GetAllocator());
}

}  // namespace

void addCloudVerbs(ScriptEngine& engine)
{
    engine.addVerb("cloud.set", cloudSet);
    engine.addVerb("account.set", accountSet);
    engine.addVerb("themes.wait", themesWait);
    engine.addVerb("themes.ui", themesUi);
    engine.addVerb("themes.cancel", themesCancel);
    engine.addDump("cloud", dumpCloud);
    engine.addDump("themes", dumpThemes);
}

}  // namespace lumarch::app
