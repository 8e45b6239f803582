/*
 * Serves the page's API as Reply values. The read calls come from HostView, FileRoots and
 * ChangeTracker, and run() turns a JSON body into one script line for the ScriptEngine. Before it
 * runs a line, run checks the verb with allowedVerb, limits events while a modal is open, and
 * confines file answers to FileRoots. Errors are JSON objects {"error": text} with status 400,
 * 403, 404, 409 or 422.
 */
#include "web/Api.h"

#include "app/Script.h"
#include "web/ChangeTracker.h"
#include "web/FileRoots.h"
#include "web/HostView.h"
#include "web/Modals.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

namespace lumarch::web {

namespace fs = std::filesystem;

std::string errorJson(const std::string& text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("error");
    // Writing the text with its length as a JSON string escapes quotes and control characters, so
    // the text cannot break the object.
    w.String(text.c_str(), rapidjson::SizeType(text.size()));
    w.EndObject();
    return buffer.GetString();
}

Reply error(int status, const std::string& text) { return Reply{status, errorJson(text)}; }

namespace {

std::string serialized(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    value.Accept(w);
    return buffer.GetString();
}

// rfind starting at position 0 matches only at the start of the text.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Windows a verb acts on: its "panel", and those of a drag's ends.
std::vector<std::string> panelsNamed(const rapidjson::Value& args)
{
    std::vector<std::string> panels;
    auto take = [&](const rapidjson::Value& obj) {
        if (obj.IsObject() && obj.HasMember("panel") && obj["panel"].IsString())
            panels.push_back(obj["panel"].GetString());
    };
    // For {"panel":"A","to":{"panel":"B"}} the result is A, B; a non-string "panel" is skipped.
    take(args);
    for (const char* end : {"from", "to"})
        if (args.HasMember(end)) take(args[end]);
    return panels;
}

}  // namespace

bool Api::allowedVerb(const std::string& verb)
{
    // The verb is a script line's first word: anything but its name could carry another.
    if (verb.empty() || verb.find_first_not_of("abcdefghijklmnopqrstuvwxyz.") != std::string::npos) return false;
    // ui.svg writes a file wherever it is told: not for a page.
    if (startsWith(verb, "ui.")) return verb != "ui.svg";
    // Every tool verb is allowed.
    if (startsWith(verb, "tool.")) return true;
    static const char* const kOthers[] = {"dialog.answer", "alerts.answer", "file.answer", "art.select",
                                          "menu.invoke",   "undo",          "redo"};
    // Other verbs must match exactly: "dialog.answer" passes, "dialog.open" does not.
    return std::find(std::begin(kOthers), std::end(kOthers), verb) != std::end(kOthers);
}

// The state carries the current revision, so the page can later ask for changes since it.
Reply Api::state() { return Reply{200, view_.stateJson(tracker_.revision())}; }

Reply Api::window(const std::string& id)
{
    auto tree = view_.windowTree(id);
    // An empty tree means no such window.
    if (tree.empty()) return error(404, "no window '" + id + "'");
    return Reply{200, tree};
}

Reply Api::items(const std::string& window, const std::string& node)
{
    auto items = view_.items(window, node);
    if (items.empty()) return error(404, "no grid, tree or tile list '" + node + "' in window '" + window + "'");
    return Reply{200, items};
}

Reply Api::run(const std::string& body)
{
    rapidjson::Document request;
    request.Parse(body.c_str(), body.size());
    if (request.HasParseError())
        return error(400, std::string("the body is not valid JSON: ") +
                              rapidjson::GetParseError_En(request.GetParseError()));
    if (!request.IsObject()) return error(400, "the body must be a JSON object");
    if (!request.HasMember("verb") || !request["verb"].IsString()) return error(400, "\"verb\" must be a string");
    std::string verb = request["verb"].GetString();
    if (!allowedVerb(verb)) return error(400, "the page cannot run \"" + verb + "\"");
    rapidjson::Value none(rapidjson::kObjectType);
    // A missing "args" acts as an empty object.
    const rapidjson::Value& args = request.HasMember("args") ? request["args"] : none;
    if (!args.IsObject()) return error(400, "\"args\" must be a JSON object");

    // A modal dialog takes every event until it closes: only its own window and the answers go on.
    if (auto* open = modals_.top()) {
        // A ui verb passes only if each panel it names is the open dialog's own window. It is
        // refused under an alert or file modal whenever it names a panel, and one naming no panel
        // passes.
        if (startsWith(verb, "ui.")) {
            for (auto& panel : panelsNamed(args))
                if (open->kind != Modals::Kind::Dialog || panel != open->window)
                    return error(409, "a modal dialog is open: only its own window takes events");
        } else if (!startsWith(verb, "dialog.") && !startsWith(verb, "alerts.") && !startsWith(verb, "file.")) {
            // Any other verb, "undo" for example, is refused with 409 while a modal is open.
            return error(409, "a modal dialog is open");
        }
    }
    // The path is checked only when the answer gives one.
    if (verb == "file.answer" && args.HasMember("path")) {
        if (!args["path"].IsString()) return error(400, "\"path\" must be a string");
        fs::path path = args["path"].GetString();
        // A bare name is typed into the dialog, in the folder it shows.
        if (path.is_relative() && !path.has_parent_path() && modals_.top() && modals_.top()->kind == Modals::Kind::File)
            path = fs::path(modals_.top()->folder) / path;
        // A path outside the home and library folders is refused with 403.
        if (!roots_.allowed(path))
            return error(403, "files are answered from the home folder and the library folders only");
    }

    std::ostringstream printed;
    try {
        // The script line is the verb, a space, then the args as compact JSON.
        engine_.runLine(verb + " " + serialized(args), ctx_, printed);
    } catch (const std::exception& e) {
        return error(422, e.what());
    }
    // Trailing line breaks are stripped, and the output is inserted unquoted as "output", or null
    // when nothing was printed.
    std::string output = printed.str();
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    return Reply{200, R"({"ok":true,"output":)" + (output.empty() ? std::string("null") : output) + "}"};
}

Reply Api::files(const std::string& dir)
{
    // allowed yields the resolved folder, or nothing when it lies outside the roots.
    auto resolved = roots_.allowed(dir);
    std::error_code ec;
    if (!resolved) return error(403, "the page browses the home folder and the library folders only");
    // The error_code form does not throw; an unreadable path counts as no folder.
    if (!fs::is_directory(*resolved, ec)) return error(404, "no folder '" + dir + "'");
    std::vector<std::pair<std::string, bool>> entries;
    for (auto& entry : fs::directory_iterator(*resolved, ec)) {
        std::error_code kind;
        // A directory check that fails reports false rather than throwing.
        entries.emplace_back(entry.path().filename().string(), entry.is_directory(kind));
    }
    // Entries sort by name, then by the folder flag.
    std::sort(entries.begin(), entries.end());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("dir");
    w.String(resolved->c_str());
    w.Key("parent");
    // The parent is null at a filesystem root, where parent_path equals the path, and at the top
    // of a root, whose parent is not allowed.
    if (auto parent = roots_.allowed(resolved->parent_path()); parent && *parent != *resolved)
        w.String(parent->c_str());
    else w.Null();
    w.Key("entries");
    w.StartArray();
    for (auto& [name, isDir] : entries) {
        w.StartObject();
        w.Key("name");
        w.String(name.c_str(), rapidjson::SizeType(name.size()));
        w.Key("dir");
        w.Bool(isDir);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return Reply{200, buffer.GetString()};
}

Reply Api::image(const std::string& name)
{
    // A name, never a path: the library looks only in its own folders.
    auto plain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; };
    // Names are limited to 128 safe characters and may not contain "..", so they cannot point
    // outside the library's folders.
    if (name.empty() || name.size() > 128 || !std::all_of(name.begin(), name.end(), plain) ||
        name.find("..") != std::string::npos)
        return error(400, "a picture's name is letters, digits, '_', '-' and '.'");
    auto svg = view_.picture(name);
    if (svg.empty()) return error(404, "no picture '" + name + "'");
    // The reply is typed image/svg+xml instead of JSON.
    return Reply{200, std::move(svg), "image/svg+xml"};
}

}  // namespace lumarch::web
