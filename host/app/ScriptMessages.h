// Script messages that verbs send to the running plug-in: one place that
// checks the plug-in is there, passes the parameters and takes the answer back.
#pragma once

#include "app/Script.h"

#include <string>

namespace lumarch::app {

// The running plug-in; a ScriptError when none is loaded or started.
host::PluginModule& runningPlugin(ScriptContext& ctx);

struct ScriptReply {
    LMErr code = 0;
    std::string text;  // what the plug-in wrote as its script result
};

// Sends the script message `selector` with `params` (JSON text, may be empty).
ScriptReply sendScriptMessage(ScriptContext& ctx, const char* selector, const std::string& params = {});
// The same with the parameters as a JSON value.
ScriptReply sendScriptMessage(ScriptContext& ctx, const char* selector, const rapidjson::Value& params);

}  // namespace lumarch::app
