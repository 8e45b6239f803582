/*
 * Implements the panel window suite. Its C entry points send each call through guarded() to
 * whichever WindowService is active, and turn a missing service or any exception into
 * kLMCantHappenErr. Services stack: each constructor makes itself active and remembers the
 * previous one, and the destructor restores that one only if it is still the active service.
 * Windows live in a map keyed by the integer behind their LMWindowRef, taken from a counter that
 * starts at 1, and host-side verbs find them by identifier with a linear scan. State changes reach
 * the window's plug-in handler through deliver(), while runModal drives a dialog from queued
 * answers or a modal wait and records each run.
 */
#include "ui/WindowService.h"

#include "ui/DialogSnapshot.h"

#include <algorithm>
#include <utility>

#include "lmsdk/LMErrors.h"
#include "toolkit/Dialog.h"
#include "toolkit/Events.h"
#include "toolkit/resources/Sheet.h"

namespace lumarch::ui {

namespace {

// The service the suite table forwards to, or null while none is alive.
WindowService* g_active = nullptr;

template <class F>
LMErr guarded(F&& f)
{
    // Without a live service the call fails instead of dereferencing null; the catch below keeps
    // exceptions from crossing the C boundary.
    if (!g_active) return kLMCantHappenErr;
    try {
        return f(*g_active);
    } catch (...) {
        return kLMCantHappenErr;
    }
}

LMErr sRegister(LMPluginRef plugin, const LMWindowInfo* info, LMWindowRef* out)
{
    return guarded([&](WindowService& s) { return s.registerWindow(plugin, info, out); });
}
LMErr sUnregister(LMWindowRef w)
{
    return guarded([&](WindowService& s) { return s.unregisterWindow(w); });
}
LMErr sShow(LMWindowRef w, LMBool show)
{
    return guarded([&](WindowService& s) { return s.setShown(w, show != 0); });
}
LMErr sIsShown(LMWindowRef w, LMBool* shown)
{
    return guarded([&](WindowService& s) { return s.isShown(w, shown); });
}
LMErr sGetSize(LMWindowRef w, float* width, float* height)
{
    return guarded([&](WindowService& s) { return s.getSize(w, width, height); });
}
LMErr sSetSize(LMWindowRef w, float width, float height)
{
    return guarded([&](WindowService& s) { return s.setSize(w, width, height); });
}
LMErr sSetTitle(LMWindowRef w, const char* title)
{
    return guarded([&](WindowService& s) { return s.setTitle(w, title); });
}
LMErr sSetMenuItem(LMWindowRef w, LMBool wanted)
{
    return guarded([&](WindowService& s) { return s.setWindowMenuItem(w, wanted); });
}
LMErr sSetHandler(LMWindowRef w, LMWindowEventProc proc, void* refcon)
{
    return guarded([&](WindowService& s) { return s.setEventHandler(w, proc, refcon); });
}
LMErr sRunModal(LMWindowRef w, int32_t* result)
{
    return guarded([&](WindowService& s) { return s.runModal(w, result); });
}

// One static table serves every service, because each forwarder reads g_active only when it is
// called.
const LMPanelWindowSuite kSuite = {.Register = sRegister,
                                   .Unregister = sUnregister,
                                   .Show = sShow,
                                   .IsShown = sIsShown,
                                   .GetSize = sGetSize,
                                   .SetSize = sSetSize,
                                   .SetTitle = sSetTitle,
                                   .SetWindowMenuItem = sSetMenuItem,
                                   .SetEventHandler = sSetHandler,
                                   .RunModal = sRunModal};

}  // namespace

// Services nest: a newer one takes over the suite, and the older one comes back when the newer one
// is destroyed.
WindowService::WindowService() : previous_(g_active) { g_active = this; }

WindowService::~WindowService()
{
    // If a newer service is still active, this leaves g_active alone so the newer one keeps the
    // suite.
    if (g_active == this) g_active = previous_;
}

const void* WindowService::suiteTable() const { return &kSuite; }

WindowService::Window* WindowService::lookup(LMWindowRef ref)
{
    // The key is the ref's pointer bits, which registerWindow made from next_.
    auto it = windows_.find(reinterpret_cast<uintptr_t>(ref));
    return it == windows_.end() ? nullptr : &it->second;
}

const WindowService::Window* WindowService::lookup(LMWindowRef ref) const
{
    auto it = windows_.find(reinterpret_cast<uintptr_t>(ref));
    return it == windows_.end() ? nullptr : &it->second;
}

WindowService::Window* WindowService::lookup(std::string_view identifier)
{
    // This is a linear scan; identifiers are unique because registerWindow rejects a duplicate.
    for (auto& [key, w] : windows_)
        if (w.identifier == identifier) return &w;
    return nullptr;
}

const WindowService::Window* WindowService::find(std::string_view identifier) const
{
    // The const_cast only reuses the scan; nothing is modified.
    return const_cast<WindowService*>(this)->lookup(identifier);
}

std::vector<const WindowService::Window*> WindowService::windows() const
{
    std::vector<const Window*> out;
    // Pointers into the std::map stay valid until that window is unregistered.
    for (auto& [key, w] : windows_) out.push_back(&w);
    return out;
}

std::vector<std::string> WindowService::windowMenuItems() const
{
    std::vector<std::string> out;
    // Map order is registration order, because next_ only grows.
    for (auto& [key, w] : windows_)
        if (w.windowMenuItem) out.push_back(w.identifier);
    return out;
}

void WindowService::tell(Window& w, int32_t event)
{
    if (!w.handler) return;
    // These are copied first because the handler may unregister the window and destroy w while it
    // runs.
    auto handler = w.handler;
    auto refcon = w.refcon;
    auto ref = w.ref;
    // Any failure text that deliver returns is dropped here.
    deliver(w.plugin, [&] { handler(refcon, ref, event); });
}

std::string WindowService::deliver(LMPluginRef plugin, const std::function<void()>& event)
{
    // Events run bare with no runner, or while a dialog waits for its user (waiting_ set). Bare
    // events return an empty text.
    if (!runner_ || waiting_) {
        event();
        return {};
    }
    return runner_(plugin, event);
}

LMErr WindowService::registerWindow(LMPluginRef plugin, const LMWindowInfo* info, LMWindowRef* out)
{
    // The identifier must be non-empty and rootNode non-null; title and icon names are optional.
    if (!info || !out || !info->identifier || !*info->identifier || !info->rootNode) return kLMBadParameterErr;
    // kind must lie within the enum range from kLMWindowPanel to kLMWindowOther.
    if (info->kind < kLMWindowPanel || info->kind > kLMWindowOther) return kLMBadParameterErr;
    // Writing !(x >= 0) rejects NaN as well as negative sizes.
    if (!(info->width >= 0) || !(info->height >= 0)) return kLMBadParameterErr;
    // A duplicate identifier registers nothing and returns kLMNameInUseErr.
    if (lookup(std::string_view(info->identifier))) return kLMNameInUseErr;
    Window w;
    // Refs run 1, 2, 3… and are never null or reused, even after an unregister.
    w.ref = reinterpret_cast<LMWindowRef>(next_++);
    w.kind = info->kind;
    w.identifier = info->identifier;
    // A null optional string becomes empty.
    w.title = info->title ? info->title : "";
    w.iconName = info->iconName ? info->iconName : "";
    w.darkIconName = info->darkIconName ? info->darkIconName : "";
    w.width = info->width;
    w.height = info->height;
    w.windowMenuItem = info->windowMenuItem != 0;
    w.plugin = plugin;
    w.root = static_cast<tk::UI_Node*>(info->rootNode);
    *out = w.ref;
    // *out is set before w is moved into the map.
    windows_.emplace(reinterpret_cast<uintptr_t>(w.ref), std::move(w));
    return kLMNoErr;
}

LMErr WindowService::unregisterWindow(LMWindowRef ref)
{
    auto it = windows_.find(reinterpret_cast<uintptr_t>(ref));
    if (it == windows_.end()) return kLMBadParameterErr;
    // The window is moved out before erase, so listeners see its data while lookup no longer finds
    // it.
    Window gone = std::move(it->second);
    windows_.erase(it);
    for (auto& fn : unregisterListeners_) fn(gone);
    return kLMNoErr;
}

// waiting_ holds the ref of the dialog in runModal's wait, or null.
const WindowService::Window* WindowService::waitingDialog() const { return waiting_ ? lookup(waiting_) : nullptr; }

LMErr WindowService::setOwner(std::string_view identifier, LMPluginRef plugin)
{
    auto w = lookup(identifier);
    if (!w) return kLMBadParameterErr;
    // Changing the owner sends no event to the handler.
    w->plugin = plugin;
    return kLMNoErr;
}

LMErr WindowService::setShown(LMWindowRef ref, bool shown)
{
    auto w = lookup(ref);
    if (!w) return kLMBadParameterErr;
    // An unchanged state returns early, so repeated shows or hides do not notify again.
    if (w->shown == shown) return kLMNoErr;
    w->shown = shown;
    tell(*w, shown ? kLMWindowEventShown : kLMWindowEventHidden);
    return kLMNoErr;
}

LMErr WindowService::isShown(LMWindowRef ref, LMBool* shown) const
{
    auto w = lookup(ref);
    if (!w || !shown) return kLMBadParameterErr;
    *shown = w->shown;
    return kLMNoErr;
}

LMErr WindowService::getSize(LMWindowRef ref, float* width, float* height) const
{
    auto w = lookup(ref);
    if (!w || !width || !height) return kLMBadParameterErr;
    *width = w->width, *height = w->height;
    return kLMNoErr;
}

LMErr WindowService::setSize(LMWindowRef ref, float width, float height)
{
    auto w = lookup(ref);
    // NaN or negative sizes are refused. Unlike setShown, an unchanged size still sends a resize
    // event.
    if (!w || !(width >= 0) || !(height >= 0)) return kLMBadParameterErr;
    w->width = width, w->height = height;
    tell(*w, kLMWindowEventResized);
    return kLMNoErr;
}

LMErr WindowService::setTitle(LMWindowRef ref, const char* title)
{
    auto w = lookup(ref);
    if (!w || !title) return kLMBadParameterErr;
    // A new title is stored without telling the handler.
    w->title = title;
    return kLMNoErr;
}

LMErr WindowService::setWindowMenuItem(LMWindowRef ref, LMBool wanted)
{
    auto w = lookup(ref);
    if (!w) return kLMBadParameterErr;
    w->windowMenuItem = wanted != 0;
    return kLMNoErr;
}

LMErr WindowService::setEventHandler(LMWindowRef ref, LMWindowEventProc proc, void* refcon)
{
    auto w = lookup(ref);
    if (!w) return kLMBadParameterErr;
    w->handler = proc, w->refcon = refcon;
    return kLMNoErr;
}

LMErr WindowService::show(std::string_view identifier, bool shown)
{
    auto w = lookup(identifier);
    // A missing identifier returns kLMNotFoundErr, distinct from the kLMBadParameterErr of the
    // ref-based call.
    return w ? setShown(w->ref, shown) : kLMNotFoundErr;
}

LMErr WindowService::resize(std::string_view identifier, float width, float height)
{
    auto w = lookup(identifier);
    return w ? setSize(w->ref, width, height) : kLMNotFoundErr;
}

LMErr WindowService::dock(std::string_view identifier, std::string group)
{
    auto w = lookup(identifier);
    if (!w) return kLMNotFoundErr;
    // An empty group docks the window back to "floating".
    w->dock = group.empty() ? "floating" : std::move(group);
    return kLMNoErr;
}

LMErr WindowService::close(std::string_view identifier)
{
    auto w = lookup(identifier);
    if (!w) return kLMNotFoundErr;
    // This bypasses setShown, so the handler hears "closed", not "hidden", even when the window
    // was already hidden.
    w->shown = false;
    tell(*w, kLMWindowEventClosed);
    return kLMNoErr;
}

void WindowService::act(tk::UI_Node& root, const DialogStep& step)
{
    namespace ev = tk::events;
    // A click with row >= 0 targets a row; an unknown action throws EventError, which runModal
    // catches.
    if (step.action == "type") ev::typeText(root, step.id, step.text);
    else if (step.action == "set") ev::setValue(root, step.id, step.value);
    else if (step.action == "click" && step.row >= 0) ev::clickRow(root, step.id, step.row, step.modifiers);
    else if (step.action == "click") ev::click(root, step.id, step.modifiers);
    else if (step.action == "hover") ev::hover(root, step.id);
    else if (step.action == "focus") ev::focus(root, step.id);
    else throw tk::EventError("a dialog step is type, set, click, hover or focus, not '" + step.action + "'");
}

LMErr WindowService::runModal(LMWindowRef ref, int32_t* result)
{
    auto w = lookup(ref);
    if (!w || !result) return kLMBadParameterErr;
    // Only a UI_Dialog root of a kind other than panel or control group can run modally.
    auto dialog = dynamic_cast<tk::UI_Dialog*>(w->root.get());
    if (!dialog || w->kind == kLMWindowPanel || w->kind == kLMWindowControlGroup) return kLMBadParameterErr;
    tk::NodePtr keep = w->root;  // the plug-in may unregister while the dialog runs
    // Identifier and title are copied because w dangles if the plug-in unregisters during the run.
    std::string id = w->identifier, title = w->title;
    w->shown = true;
    dialog->open();
    LMErr err = kLMNoErr;
    std::string how;
    try {
        while (dialog->isOpen()) {
            // This waits for a person only when no answer is queued and a modal wait is installed.
            if (answers_.empty() && modalWait_) {
                // A dialog may open another; the outer one waits again once it closes.
                struct Waiting {
                    LMWindowRef& waiting;
                    LMWindowRef outer;
                    ~Waiting() { waiting = outer; }
                } restore{waiting_, std::exchange(waiting_, ref)};
                // For the wait, waiting_ names this dialog; restore puts back the outer dialog's
                // ref on leaving the block, even by exception, so nested dialogs unwind.
                modalWait_(*w, [&] { return !dialog->isOpen() || !answers_.empty(); });
                // The user closed the dialog during the wait, and its response decides whether
                // "ok" or "cancel" is logged.
                if (!dialog->isOpen()) {
                    how += how.empty() ? "" : " ";
                    how += dialog->response() == tk::UI_Dialog::Response::OK ? "ok" : "cancel";
                    break;
                }
                // An answer arrived during the wait, so the loop goes round to apply it.
                if (!answers_.empty()) continue;
            }
            // Nothing is queued and the wait is absent or gave up, so the dialog is cancelled and
            // logged "unanswered".
            if (answers_.empty()) {
                how += how.empty() ? "unanswered" : " unanswered";
                dialog->pressCancel();
                break;
            }
            DialogAnswer a = std::move(answers_.front());
            answers_.pop_front();
            // Steps run in order; a throw from act abandons the rest and reaches the catch below.
            for (auto& step : a.steps) act(*dialog, step);
            if (!a.cells.empty()) {
                auto sheet = dialog->sheet();
                // Cells need a sheet; without one the run ends in the error branch.
                if (!sheet) throw tk::SheetError("dialog '" + id + "' has no sheet for the answer's cells");
                for (auto& [cell, value] : a.cells) sheet->set(cell, value);
                // The sheet recalculates once, after all cells are set.
                sheet->update();
            }
            // Pressing OK is a click on the OK button: nothing happens while it is disabled.
            how += how.empty() ? "" : " ";
            // The dialog can stay open after "ok-disabled" or "ok-refused", so the loop takes the
            // next answer. Two answers might log "ok-disabled ok".
            if (!a.ok) {
                dialog->pressCancel();
                how += "cancel";
            } else if (!dialog->canPressOK()) {
                how += "ok-disabled";
            } else {
                how += dialog->pressOK() ? "ok" : "ok-refused";
            }
        }
    } catch (const std::exception& e) {
        // The error text joins the log, and a dialog still open is cancelled; a failing cancel is
        // swallowed.
        how += std::string(" error: ") + e.what();
        err = kLMBadParameterErr;
        if (dialog->isOpen()) {
            try {
                dialog->pressCancel();
            } catch (...) {}
        }
    }
    // The window is looked up again because it may have been unregistered while the dialog ran.
    if (auto still = lookup(ref)) still->shown = false;
    modalLog_.push_back(id + ": " + how);
    // Only the newest kModalRunsKept lines are kept.
    if (modalLog_.size() > kModalRunsKept) modalLog_.pop_front();
    try {
        // The snapshot reads the dialog kept alive by keep; if it fails, lastDialog_ is cleared
        // instead of keeping an older dialog.
        lastDialog_ = snapshotDialog(id, title, *dialog);
    } catch (const std::exception&) {
        lastDialog_.clear();
    }
    *result = dialog->response() == tk::UI_Dialog::Response::OK ? kLMDialogOK : kLMDialogCancel;
    // err reports a failed run, while *result still gives the dialog's final response.
    return err;
}

}  // namespace lumarch::ui
