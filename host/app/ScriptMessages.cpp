/*
 * Sends script messages to the context's plug-in. The parameters travel as a C string, and the
 * plug-in's answer comes back through a host string that the host creates for the call and frees
 * after it.
 */
#include "app/ScriptMessages.h"

#include "kernel/Host.h"
#include "lmsdk/LMCallers.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace lumarch::app {

host::PluginModule& runningPlugin(ScriptContext& ctx)
{
    if (!ctx.plugin) throw ScriptError("no plug-in is loaded");
    if (!ctx.plugin->globals) throw ScriptError("the plug-in is not started");
    return *ctx.plugin;
}

ScriptReply sendScriptMessage(ScriptContext& ctx, const char* selector, const std::string& params)
{
    auto& p = runningPlugin(ctx);
    auto& host = ctx.host;
    LMMessage m = host.newMessage(p);
    // The message holds only this pointer, so `params` must stay alive until `send` returns, which
    // it does here.
    m.detail.scriptParameters = params.c_str();
    LMHostString result = host.newString();
    m.data.scriptResult = result;
    ScriptReply reply;
    reply.code = host.send(p, kLMScriptMessageCaller, selector, m);
    // The host string is copied into `reply.text` before it is freed, so the reply owns its text.
    reply.text = host.string(result);
    host.freeString(result);
    return reply;
}

ScriptReply sendScriptMessage(ScriptContext& ctx, const char* selector, const rapidjson::Value& params)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    params.Accept(writer);
    return sendScriptMessage(ctx, selector, std::string(buffer.GetString(), buffer.GetSize()));
}

}  // namespace lumarch::app
