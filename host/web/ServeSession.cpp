/*
 * Drives the host on the main thread, which runs work that the HTTP server's threads queue. start
 * opens a document and shows a panel, then builds the file roots, modal waits, Api and Server.
 * Each turn runs queued jobs, turns the host's loop, advances timers by real time and records the
 * page's view into the ChangeTracker. run repeats turns until the queue stops, and nestedLoop
 * repeats them until then or until its modal settles.
 */
#include "web/ServeSession.h"

#include "app/ScriptHost.h"
#include "app/Session.h"
#include "doc/Workspace.h"
#include "services/Folders.h"
#include "services/HostServices.h"
#include "services/MainLoop.h"
#include "toolkit/resources/ResourceLibrary.h"
#include "ui/WindowService.h"
#include "web/Api.h"
#include "web/ChangeTracker.h"
#include "web/FileRoots.h"
#include "web/Hash.h"
#include "web/HostView.h"
#include "web/JobQueue.h"
#include "web/ModalWaits.h"
#include "web/Modals.h"
#include "web/Server.h"
#include "web/SignalStop.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <iostream>
#include <sstream>

namespace lumarch::web {

namespace fs = std::filesystem;

namespace {

constexpr auto kTurn = std::chrono::milliseconds(15);
// Background work (a download finishing) shows even when no request came.
constexpr auto kIdleRecord = std::chrono::milliseconds(500);
constexpr const char* kSwatchesPanel = "CorvaneSwatch_";

// Tries an examples folder three levels above the executable, then the share folder. If
// /proc/self/exe can't be read, ec stays set and the empty path makes start create a new document.
fs::path sampleDocument()
{
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    for (auto candidate : {exe.parent_path().parent_path().parent_path() / "examples" / "swatches.lm",
                           host::shareFolder() / "examples" / "swatches.lm"})
        if (!ec && fs::is_regular_file(candidate)) return candidate;
    return {};
}

// The writer escapes quotes and backslashes in a path, and the explicit length keeps any NUL in
// it.
std::string argsJson(const char* key, const std::string& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key(key);
    w.String(value.c_str(), rapidjson::SizeType(value.size()));
    w.EndObject();
    return buffer.GetString();
}

}  // namespace

struct ServeSession::Parts : app::ScriptHost {
    explicit Parts(const fs::path& plugins) : app::ScriptHost(plugins, false) {}
    JobQueue jobs;
    ChangeTracker tracker;
    Modals modals;
    std::unique_ptr<HostView> view;
    std::unique_ptr<FileRoots> roots;
    std::unique_ptr<Api> api;
    std::unique_ptr<Server> server;
};

ServeSession::ServeSession(const ServeOptions& options)
    : parts_(std::make_unique<Parts>(options.plugins)), options_(options)
{
    auto& p = *parts_;
    p.view = std::make_unique<HostView>(p.windows, p.modals);
}

ServeSession::~ServeSession() = default;

bool ServeSession::start(std::ostream& out, std::ostream& err)
{
    auto& p = *parts_;
    app::startApplication(p.host, err);
    std::ostringstream ignored;
    fs::path document = options_.document.empty() ? sampleDocument() : options_.document;
    try {
        if (!document.empty() && fs::is_regular_file(document))
            p.engine.runLine("doc.open " + argsJson("path", document.string()), *p.ctx, ignored);
        else p.engine.runLine(R"(doc.new {"model": "rgb", "name": "Untitled"})", *p.ctx, ignored);
    } catch (const std::exception& e) {
        err << "lumarch: " << e.what() << '\n';
        p.engine.runLine(R"(doc.new {"model": "rgb", "name": "Untitled"})", *p.ctx, ignored);
    }
    try {
        p.engine.runLine(std::string(R"(ui.show {"panel": ")") + kSwatchesPanel + R"(", "shown": true})", *p.ctx,
                         ignored);
    } catch (const std::exception& e) {
        err << "lumarch: " << e.what() << '\n';
    }
    // The modal waits and the Api keep references to the roots, and the Server keeps one to the
    // Api, hence this order.
    p.roots = std::make_unique<FileRoots>(FileRoots::ofHost());
    installModalWaits(p.windows, p.modals, *p.roots,
                      [this](const std::function<bool()>& settled) { nestedLoop(settled); });
    p.api = std::make_unique<Api>(p.engine, *p.ctx, *p.view, p.modals, p.tracker, *p.roots);
    p.server = std::make_unique<Server>(p.jobs, p.tracker, *p.api);
    port_ = p.server->start(options_.port);
    if (port_ < 0) {
        err << "lumarch: cannot listen on 127.0.0.1:" << options_.port << '\n';
        return false;
    }
    started_ = lastRecord_ = std::chrono::steady_clock::now();
    // What the host does on its first idle turn is part of where the page starts.
    host::turnMainLoop();
    record();
    // The token rides in the URL fragment, which browsers do not send to the server; the page
    // passes it back in X-Lumarch-Token, which RequestGuard requires on /api/ paths.
    out << "lumarch: serving http://127.0.0.1:" << port_ << "/#token=" << p.server->token() << std::endl;
    return true;
}

bool ServeSession::advanceClock()
{
    // The host's clock runs at 60 ticks a second of real time, so that timers fire.
    auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // With 60 ticks a second, 1.5 s since start gives due 90; if ticks_ was 80, the timers advance
    // by 10. A second turn within the same tick returns false.
    int64_t due = int64_t(elapsed * host::Timers::kTicksPerSecond);
    if (due <= ticks_) return false;
    int64_t step = due - ticks_;
    ticks_ = due;
    return host::Services::instance().timers.advance(step) > 0;
}

void ServeSession::record()
{
    auto& p = *parts_;
    // Each part is a hash of its JSON except the modal, which is kept whole; windows are keyed by
    // id, so a hidden one leaves the map.
    Snapshot now;
    for (auto& id : p.view->visibleWindows()) now.windows[id] = p.view->windowKey(id);
    now.document = hashKey(p.view->documentJson());
    now.menus = hashKey(p.view->menusJson());
    now.tools = hashKey(p.view->toolsJson());
    now.modal = p.modals.topJson();
    // The same alert twice is two alerts.
    now.alerts = std::to_string(doc::workspace().model.alerts.logged()) + hashKey(p.view->alertsJson());
    p.tracker.record(std::move(now));
    lastRecord_ = std::chrono::steady_clock::now();
}

void ServeSession::turn()
{
    auto& p = *parts_;
    p.jobs.runPending(kTurn, [this] { record(); });
    host::turnMainLoop();
    bool fired = advanceClock();
    // Otherwise a turn records nothing beyond what runPending's callback does.
    if (fired || std::chrono::steady_clock::now() - lastRecord_ > kIdleRecord) record();
}

// The modal waits call this while the code that opened the modal is still running, so jobs run
// nested inside it; a stop ends this wait as well as run.
void ServeSession::nestedLoop(const std::function<bool()>& settled)
{
    // The page learns of the modal before anything else runs.
    record();
    while (!settled() && !parts_->jobs.stopped()) turn();
}

void ServeSession::run()
{
    while (!parts_->jobs.stopped()) turn();
}

// wakeAll lets long polls blocked in the tracker return instead of waiting out their 25 seconds.
void ServeSession::requestStop()
{
    parts_->jobs.stop();
    parts_->tracker.wakeAll();
}

void ServeSession::shutDown(std::ostream& err)
{
    auto& p = *parts_;
    // Stopping the server first means no request thread queues jobs while the application shuts
    // down.
    if (p.server) p.server->stop();
    removeModalWaits(p.windows);
    app::shutDownApplication(p.host, err);
    host::shutDownHostServices();
}

int serve(const ServeOptions& options)
{
    // Before any thread starts, so that every thread leaves the signals to the waiter.
    SignalStop signals;
    ServeSession session(options);
    if (!session.start(std::cout, std::cerr)) {
        session.shutDown(std::cerr);
        return 1;
    }
    // A Ctrl-C during start stays pending, because the signals are already blocked, and calls
    // requestStop once the waiter runs.
    signals.start([&session] { session.requestStop(); });
    session.run();
    session.shutDown(std::cerr);
    return 0;
}

}  // namespace lumarch::web
