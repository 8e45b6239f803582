#include "app/ScriptMessages.h"

#include "kernel/Host.h"
#include "lmsdk/LMCallers.h"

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
    m.detail.scriptParameters = params.c_str();
    LMHostString result = host.newString();
    m.data.scriptResult = result;
    ScriptReply reply;
    reply.code = host.send(p, kLMScriptMessageCaller, selector, m);
    reply.text = host.string(result);
    host.freeString(result);
    return reply;
}

}  // namespace lumarch::app
