#include "app/UiVerbs.h"

#include "doc/DragDrop.h"
#include "doc/Model.h"
#include "kernel/Host.h"
#include "lmsdk/LMErrors.h"
#include "toolkit/Events.h"
#include "ui/WindowService.h"

#include <exception>

namespace lumarch::app {

void addUiVerbs(ScriptEngine& engine, ui::WindowService& windows)
{
    for (const char* verb :
         {"ui.panels", "ui.tree", "ui.svg", "ui.click", "ui.set", "ui.type", "ui.key", "ui.menu", "ui.select",
          "ui.dblclick", "ui.drag", "ui.show", "ui.hover", "ui.focus", "ui.rename", "dialog.answer"}) {
        engine.addVerb(verb, [&windows, name = std::string(verb)](const rapidjson::Value& args, ScriptContext&,
                                                                  rapidjson::Document& out) {
            std::string json, error;
            if (!windows.handleUiVerb(name, args, json, error)) throw ScriptError(error);
            if (json.empty()) return;
            rapidjson::Document result;
            result.Parse(json.c_str());
            if (result.HasParseError() || !result.IsObject()) throw ScriptError("window service gave no object");
            out.CopyFrom(result, out.GetAllocator());
        });
    }
}

void installUiMessages(host::Host& host, ui::WindowService& windows)
{
    windows.setDocumentDrop(
        [](const tk::DragData& data, double x, double y) { return doc::dropOnDocument(data, nullptr, x, y); });
    windows.setEventRunner([&host](LMPluginRef ref, const std::function<void()>& event) -> std::string {
        host::PluginModule* plugin = host.pluginByRef(ref);
        if (!plugin) {
            // A window no plug-in owns is the host's own: nothing to wrap.
            event();
            return {};
        }
        if (host.beforeMessage) host.beforeMessage(*plugin, kUserEventCaller, kUserEventSelector);
        void* context = nullptr;
        host.pushContext(ref, &context);
        std::string failure;
        LMErr result = kLMNoErr;
        std::exception_ptr refused;
        try {
            event();
        } catch (const tk::EventError&) {
            // The user could not do it (no such control, disabled): the verb's error, not the plug-in's.
            refused = std::current_exception();
            doc::model().rollback();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown failure";
        }
        if (!failure.empty()) {
            result = kLMCantHappenErr;
            doc::model().rollback();
            doc::model().alerts.record(
                doc::AlertRecord{"error", "A plug-in failed to handle the event: " + failure, 0});
        }
        host.popContext(context);
        if (host.afterMessage) host.afterMessage(*plugin, kUserEventCaller, kUserEventSelector, result);
        if (refused) std::rethrow_exception(refused);
        return failure;
    });
}

}  // namespace lumarch::app
