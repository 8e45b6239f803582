// The scripting contract of `lumarch run`: one command a line, a verb and an
// optional JSON object of arguments; commands that produce output print one
// JSON object on one line.
#pragma once

#include "kernel/Host.h"

#include <rapidjson/document.h>

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>

namespace lumarch::app {

// A command that cannot run.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ScriptContext {
    host::Host& host;
    host::PluginModule* plugin = nullptr;  // the plug-in `send` talks to
    bool bare = false;
};

class ScriptEngine {
public:
    // A verb fills `out` (an object) when it has something to print.
    using Verb = std::function<void(const rapidjson::Value& args, ScriptContext& ctx, rapidjson::Document& out)>;
    using Dump = Verb;

    void addVerb(const std::string& name, Verb verb) { verbs_[name] = std::move(verb); }
    void addDump(const std::string& what, Dump dump) { dumps_[what] = std::move(dump); }

    // Runs every line; returns 0, or 1 after the first command that cannot run. With
    // `keepGoing` a line that cannot run is reported and the next one runs; the result
    // is still 1 when any line failed.
    int run(std::istream& script, ScriptContext& ctx, std::ostream& out, std::ostream& err, bool keepGoing = false);
    // Runs one line; throws ScriptError.
    void runLine(const std::string& line, ScriptContext& ctx, std::ostream& out);

private:
    std::map<std::string, Verb> verbs_;
    std::map<std::string, Dump> dumps_;
};

// JSON helpers shared by the verbs.
rapidjson::Value resultCodeJson(LMErr code, rapidjson::Document::AllocatorType& a);
// A result code given as an integer or as its four characters.
LMErr resultCodeArg(const rapidjson::Value& args, const char* key);
std::string requireString(const rapidjson::Value& args, const char* key);
const rapidjson::Value* member(const rapidjson::Value& args, const char* key);

// Registration of the verbs of each layer.
void addKernelVerbs(ScriptEngine& engine);

}  // namespace lumarch::app
