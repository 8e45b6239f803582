/*
 * Runs a line-based script: each line is a verb, then an optional JSON object of arguments, and it
 * is sent to a registered verb or, for "dump", to the dump named by "what". Non-empty result
 * objects are written to the output as one JSON line each, and failures are written to the error
 * stream as JSON holding the message and the line number. The helpers here read arguments and
 * convert result codes between integers and four-character text.
 */
#include "app/Script.h"

#include "services/MainLoop.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <istream>
#include <ostream>

namespace lumarch::app {

// A code whose four bytes, high byte first, are all printable ASCII becomes a four-character
// string; any other code, including 0, stays a number. For example, -1 has bytes 0xFF, which are
// not printable, so it is written as -1.
rapidjson::Value resultCodeJson(LMErr code, rapidjson::Document::AllocatorType& a)
{
    uint32_t u = uint32_t(code);
    char s[5] = {char(u >> 24), char(u >> 16), char(u >> 8), char(u), 0};
    bool printable = code != 0;
    for (int i = 0; i < 4; ++i) printable = printable && s[i] >= 0x20 && s[i] < 0x7f;
    if (printable) return rapidjson::Value(s, 4, a);
    return rapidjson::Value(int64_t(code));
}

// This reverses resultCodeJson: an integer is taken as it is, and a four-character string is
// packed with its first character as the high byte.
LMErr resultCodeArg(const rapidjson::Value& args, const char* key)
{
    auto* v = member(args, key);
    if (v && v->IsInt()) return v->GetInt();
    if (v && v->IsString() && v->GetStringLength() == 4) {
        const auto* s = reinterpret_cast<const unsigned char*>(v->GetString());
        return static_cast<LMErr>(uint32_t(s[0]) << 24 | uint32_t(s[1]) << 16 | uint32_t(s[2]) << 8 | uint32_t(s[3]));
    }
    throw ScriptError(std::string("argument \"") + key + "\" must be an integer or four characters");
}

// Returns null both when the key is absent and when args is not an object.
const rapidjson::Value* member(const rapidjson::Value& args, const char* key)
{
    if (!args.IsObject()) return nullptr;
    auto it = args.FindMember(key);
    return it == args.MemberEnd() ? nullptr : &it->value;
}

std::string requireString(const rapidjson::Value& args, const char* key)
{
    auto* v = member(args, key);
    if (!v || !v->IsString()) throw ScriptError(std::string("argument \"") + key + "\" must be a string");
    return v->GetString();
}

void ScriptEngine::runLine(const std::string& line, ScriptContext& ctx, std::ostream& out)
{
    size_t start = 0;
    while (start < line.size() && std::isspace(static_cast<unsigned char>(line[start]))) ++start;
    size_t end = start;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    std::string verb = line.substr(start, end - start);

    rapidjson::Document args;
    std::string rest = line.substr(end);
    // When nothing but spaces, tabs or carriage returns follows the verb, the arguments become an
    // empty object. Anything else must parse as a JSON object.
    if (rest.find_first_not_of(" \t\r") == std::string::npos) {
        args.SetObject();
    } else {
        args.Parse(rest.c_str());
        if (args.HasParseError())
            throw ScriptError(std::string("arguments are not valid JSON: ") +
                              rapidjson::GetParseError_En(args.GetParseError()));
        if (!args.IsObject()) throw ScriptError("arguments must be a JSON object");
    }

    rapidjson::Document result;
    result.SetNull();
    if (verb == "dump") {
        std::string what = requireString(args, "what");
        auto it = dumps_.find(what);
        if (it == dumps_.end()) throw ScriptError("nothing to dump called \"" + what + "\"");
        // The result is made an object before the handler runs, so handlers can add members
        // directly.
        result.SetObject();
        it->second(args, ctx, result);
    } else {
        auto it = verbs_.find(verb);
        if (it == verbs_.end()) throw ScriptError("unknown verb \"" + verb + "\"");
        result.SetObject();
        it->second(args, ctx, result);
    }
    // A handler that adds nothing produces no output line.
    if (result.IsObject() && result.MemberCount() > 0) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
        result.Accept(w);
        out << buffer.GetString() << '\n';
        out.flush();
    }
}

int ScriptEngine::run(std::istream& script, ScriptContext& ctx, std::ostream& out, std::ostream& err, bool keepGoing)
{
    std::string line;
    // Every line is counted, including blank lines and comments, so the reported "line" matches
    // the script's own line number.
    int number = 0;
    int status = 0;
    while (std::getline(script, line)) {
        ++number;
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            // The host's loop turns between lines: background work is delivered here.
            host::turnMainLoop();
            runLine(line, ctx, out);
        } catch (const std::exception& e) {
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
            w.StartObject();
            w.Key("error");
            w.String(e.what());
            w.Key("line");
            w.Int(number);
            w.EndObject();
            err << buffer.GetString() << '\n';
            // Without keepGoing the first error stops the script. With keepGoing the remaining
            // lines still run and the status stays 1.
            if (!keepGoing) return 1;
            status = 1;
        }
    }
    return status;
}

}  // namespace lumarch::app
