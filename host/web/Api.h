// The page's API, run on the host's main thread: what the page reads of the host, and
// one script verb at a time of the families a user's actions become.
#pragma once

#include "web/JobQueue.h"

#include <string>

namespace lumarch::app {
class ScriptEngine;
struct ScriptContext;
}  // namespace lumarch::app

namespace lumarch::web {

class ChangeTracker;
class FileRoots;
class HostView;
class Modals;

class Api {
public:
    Api(app::ScriptEngine& engine, app::ScriptContext& ctx, HostView& view, const Modals& modals,
        const ChangeTracker& tracker, const FileRoots& roots)
        : engine_(engine), ctx_(ctx), view_(view), modals_(modals), tracker_(tracker), roots_(roots)
    {}

    Reply state();
    Reply window(const std::string& id);
    Reply items(const std::string& window, const std::string& node);
    // Body: {"verb": V, "args": {...}}.
    Reply run(const std::string& body);
    Reply files(const std::string& dir);
    // The SVG the host's picture library finds for a name, as `ui.svg` draws it.
    Reply image(const std::string& name);

    // Whether the page may run a verb at all.
    static bool allowedVerb(const std::string& verb);

private:
    app::ScriptEngine& engine_;
    app::ScriptContext& ctx_;
    HostView& view_;
    const Modals& modals_;
    const ChangeTracker& tracker_;
    const FileRoots& roots_;
};

std::string errorJson(const std::string& text);
Reply error(int status, const std::string& text);

}  // namespace lumarch::web
