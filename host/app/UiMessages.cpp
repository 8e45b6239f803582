// User events on plug-in windows run as the host runs a message.
#include "app/UiVerbs.h"

#include "doc/DragDrop.h"
#include "doc/Workspace.h"
#include "kernel/Host.h"
#include "lmsdk/LMErrors.h"
#include "toolkit/Events.h"
#include "ui/WindowService.h"

#include <exception>

namespace lumarch::app {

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
            doc::workspace().model.rollback();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown failure";
        }
        if (!failure.empty()) {
            result = kLMCantHappenErr;
            doc::workspace().model.rollback();
            doc::workspace().model.alerts.record(
                doc::AlertRecord{"error", "A plug-in failed to handle the event: " + failure, 0});
        }
        host.popContext(context);
        if (host.afterMessage) host.afterMessage(*plugin, kUserEventCaller, kUserEventSelector, result);
        if (refused) std::rethrow_exception(refused);
        return failure;
    });
}

}  // namespace lumarch::app
