/*
 * Turns fuzzed script text into lines the engine may run. scriptLines splits the text on newlines
 * and drops blank, comment and overlong lines, keeping at most kMaxScriptLines. confineLine then
 * cuts each line at its first NUL and refuses the listed verbs. It parses the rest of the line as
 * JSON and rewrites every string under a path key, at any depth, to a single name inside the given
 * folder.
 */
#include "ScriptConfinement.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cctype>
#include <string_view>

namespace lumarch::fuzz {
namespace {

// Downloads are real HTTP, and waiting for one is bounded only by its time-out.
constexpr std::array<std::string_view, 2> kRefusedVerbs = {"cloud.set", "themes.wait"};
// Arguments that name files the host reads or writes, at any depth.
constexpr std::array<std::string_view, 4> kPathKeys = {"path", "out", "file", "folder"};

bool isPathKey(std::string_view key)
{
    for (auto k : kPathKeys)
        if (k == key) return true;
    return false;
}

// NULs become '_', trailing slashes are dropped and only the last component is kept. Empty, "." or
// ".." becomes "unnamed", and the result is cut to 96 bytes. For example, "/etc/x" gives "x" and
// "a/.." gives "unnamed".
std::string confinedName(std::string path)
{
    for (char& c : path)
        if (c == '\0') c = '_';
    while (!path.empty() && path.back() == '/') path.pop_back();
    // With no '/', npos + 1 wraps to 0, so the whole string is kept.
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.empty() || name == "." || name == "..") name = "unnamed";
    return name.substr(0, 96);
}

void confine(rapidjson::Value& value, const std::filesystem::path& folder, rapidjson::Document::AllocatorType& a)
{
    if (value.IsArray()) {
        for (auto& item : value.GetArray()) confine(item, folder, a);
        return;
    }
    if (!value.IsObject()) return;
    for (rapidjson::SizeType i = 0; i < value.MemberCount(); ++i) {
        auto& m = *(value.MemberBegin() + i);
        // Only a string under a path key is replaced. An object or array under such a key is
        // searched like any other value.
        if (m.value.IsString() && isPathKey(std::string_view(m.name.GetString(), m.name.GetStringLength()))) {
            const std::string inside =
                (folder / confinedName(std::string(m.value.GetString(), m.value.GetStringLength()))).string();
            m.value.SetString(inside.c_str(), rapidjson::SizeType(inside.size()), a);
        } else {
            confine(m.value, folder, a);
        }
    }
}

}  // namespace

std::vector<std::string> scriptLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Using <= lets a last line that has no newline through. The count covers kept lines only, so
    // skipped lines do not use up the limit.
    while (start <= text.size() && lines.size() < kMaxScriptLines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        auto first = line.find_first_not_of(" \t\r");
        // A line over kMaxLineBytes is dropped whole, not truncated.
        if (first == std::string::npos || line[first] == '#' || line.size() > kMaxLineBytes) continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string confineLine(const std::string& whole, const std::filesystem::path& folder)
{
    // The engine reads the arguments up to a NUL; so must the confinement.
    const std::string line = whole.substr(0, whole.find('\0'));
    std::size_t start = 0;
    while (start < line.size() && std::isspace(static_cast<unsigned char>(line[start]))) ++start;
    std::size_t end = start;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    const std::string verb = line.substr(start, end - start);
    for (auto refused : kRefusedVerbs)
        if (verb == refused) return {};

    rapidjson::Document args;
    args.Parse(line.c_str() + end, line.size() - end);
    // Arguments that do not parse, or that are not an object, come back as the NUL-cut line,
    // unconfined.
    if (args.HasParseError() || !args.IsObject()) return line;
    confine(args, folder, args.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    args.Accept(writer);
    // The line is rebuilt as the verb, one space and compact JSON, so any leading whitespace is
    // gone.
    return verb + ' ' + std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace lumarch::fuzz
