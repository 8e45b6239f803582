/*
 * Connects three host waits, for modal windows, alerts and file dialogs, to the page. Each wait
 * pushes a Modals entry with a JSON description, runs the nested loop with the host's test for
 * when the wait is over, and then pops the entry. removeModalWaits clears all three. The installed
 * callbacks hold modals, and the file dialogs' callback also holds roots, by reference, so both
 * must outlive the waits until removeModalWaits runs.
 */
#include "web/ModalWaits.h"

#include "doc/Workspace.h"
#include "services/HostServices.h"
#include "toolkit/Value.h"
#include "ui/WindowService.h"
#include "web/FileRoots.h"
#include "web/Modals.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace lumarch::web {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void member(Writer& w, const char* key, const std::string& value)
{
    w.Key(key);
    w.String(value.c_str(), rapidjson::SizeType(value.size()));
}

// Shown while the loop runs; gone however the wait ends.
void waitShowing(Modals& modals, Modals::Open open, const NestedLoop& loop, const std::function<bool()>& settled)
{
    modals.push(std::move(open));
    // The destructor pops the entry whether the loop returns or throws, so an entry never outlives
    // its wait.
    struct Pop {
        Modals& modals;
        ~Pop() { modals.pop(); }
    } pop{modals};
    // The loop is handed the host's test, which tells it when the wait is over.
    loop(settled);
}

std::string dialogJson(const ui::WindowService::Window& dialog)
{
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    member(w, "kind", "dialog");
    member(w, "id", dialog.identifier);
    member(w, "title", tk::displayText(dialog.title));
    w.EndObject();
    return buffer.GetString();
}

std::string alertJson(const doc::AlertQueue::Showing& alert)
{
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    member(w, "kind", "alert");
    member(w, "alertKind", alert.kind);
    member(w, "text", alert.text);
    w.Key("buttons");
    w.StartArray();
    for (auto& b : alert.buttons) w.String(b.c_str(), rapidjson::SizeType(b.size()));
    w.EndArray();
    w.Key("default");
    w.Int(alert.defaultButton);
    w.Key("canSuppress");
    w.Bool(alert.canSuppress);
    w.EndObject();
    return buffer.GetString();
}

std::string fileJson(const host::FileDialogs::Shown& dialog, const FileRoots& roots)
{
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    member(w, "kind", "file");
    member(w, "mode", dialog.kind);
    member(w, "title", dialog.title);
    member(w, "folder", dialog.folder);
    member(w, "defaultName", dialog.defaultName);
    member(w, "filter", dialog.filter);
    w.Key("roots");
    w.StartArray();
    // The roots are the canonical existing folders from FileRoots, so the page is offered only
    // those.
    for (auto& root : roots.roots()) w.String(root.c_str());
    w.EndArray();
    w.EndObject();
    return buffer.GetString();
}

}  // namespace

void installModalWaits(ui::WindowService& windows, Modals& modals, const FileRoots& roots, NestedLoop loop)
{
    windows.setModalWait(
        [&modals, loop](const ui::WindowService::Window& dialog, const std::function<bool()>& settled) {
            // The dialog's entry carries its window identifier; the alert's entry below has
            // neither an identifier nor a folder.
            waitShowing(modals, Modals::Open{Modals::Kind::Dialog, dialog.identifier, {}, dialogJson(dialog)}, loop,
                        settled);
        });
    doc::workspace().model.alerts.setWait(
        [&modals, loop](const doc::AlertQueue::Showing& alert, const std::function<bool()>& answered) {
            waitShowing(modals, Modals::Open{Modals::Kind::Alert, {}, {}, alertJson(alert)}, loop, answered);
        });
    host::Services::instance().fileDialogs.wait = [&modals, &roots, loop](const host::FileDialogs::Shown& dialog,
                                                                          const std::function<bool()>& answered) {
        // The file entry carries the dialog's starting folder.
        waitShowing(modals, Modals::Open{Modals::Kind::File, {}, dialog.folder, fileJson(dialog, roots)}, loop,
                    answered);
    };
}

void removeModalWaits(ui::WindowService& windows)
{
    windows.setModalWait({});
    doc::workspace().model.alerts.setWait({});
    // The services may already be gone at teardown, so they are touched only when they exist,
    // unlike the workspace above.
    if (host::Services::exists()) host::Services::instance().fileDialogs.wait = {};
}

}  // namespace lumarch::web
