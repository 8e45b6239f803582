#include "web/Server.h"

#include "web/Api.h"
#include "web/ChangeTracker.h"
#include "web/ConnectionThreads.h"
#include "web/JobQueue.h"
#include "web/LimitedServer.h"
#include "web/PageAssets.h"
#include "web/ThemesBrowser.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>

#include <sys/resource.h>

namespace lumarch::web {

namespace {

constexpr auto kLongPoll = std::chrono::seconds(25);
// Each open connection holds a thread (long polls, slow clients); past this many they wait in line.
constexpr size_t kMaxConnections = 1024;
// A client that stops sending or reading for this long is let go (a whole request has its own
// bound): the longest a vanished client holds its thread.
constexpr int kIdleSeconds = 5;
constexpr int kBacklog = 1024;

void send(httplib::Response& res, const Reply& reply)
{
    res.status = reply.status;
    if (!reply.type.empty()) {
        // Pictures are files of the build: the page may keep them as long as it runs.
        res.set_header("Cache-Control", "private, max-age=31536000, immutable");
        res.set_header("X-Content-Type-Options", "nosniff");
        // A picture is never a page that runs anything.
        res.set_header("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'");
        res.set_content(reply.body, reply.type.c_str());
        return;
    }
    res.set_header("Cache-Control", "no-store");
    // With a charset the library leaves the body uncompressed: on the loopback, compressing a
    // view of ten thousand swatches costs seconds and saves nothing.
    res.set_content(reply.body, "application/json; charset=utf-8");
}

std::optional<std::string> header(const httplib::Request& req, const char* name)
{
    if (!req.has_header(name)) return std::nullopt;
    return req.get_header_value(name);
}

const char* faultText(int status)
{
    switch (LimitedServer::currentFault()) {
    case ClientFault::TooSlow: return "the request did not arrive in time";
    case ClientFault::TooLarge: return "the request is too large";
    case ClientFault::None: break;
    }
    return status == 413   ? "the request's body is over 64 KiB"
           : status == 404 ? "nothing here"
           : status == 414 ? "the request's address is too long"
                           : "the request cannot be served";
}

// Each connection is a descriptor, and a common soft limit (1024) is below the connections
// the server takes at once.
void allowConnectionDescriptors()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    const rlim_t wanted = std::min<rlim_t>(limit.rlim_max, rlim_t(kMaxConnections) * 4);
    if (limit.rlim_cur >= wanted) return;
    limit.rlim_cur = wanted;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

Server::Server(JobQueue& jobs, ChangeTracker& tracker, Api& api)
    : jobs_(jobs),
      tracker_(tracker),
      api_(api),
      token_(newToken()),
      http_(std::make_unique<LimitedServer>(ClientLimits{}))
{}

Server::~Server() { stop(); }

int Server::start(int port)
{
    allowConnectionDescriptors();
    http_->new_task_queue = [] { return new ConnectionThreads(kMaxConnections); };
    http_->set_read_timeout(kIdleSeconds, 0);
    http_->set_write_timeout(kIdleSeconds, 0);
    http_->set_keep_alive_timeout(kIdleSeconds);
    // Headers and body go out in separate writes: without this each answer waits on a delayed ACK.
    http_->set_tcp_nodelay(true);
    http_->set_payload_max_length(RequestGuard::kMaxBody);
    const int bound =
        port == 0 ? http_->bind_to_any_port("127.0.0.1") : (http_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0) return -1;
    http_->widenBacklog(kBacklog);
    guard_ = std::make_unique<RequestGuard>(bound, token_);
    route();
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    return bound;
}

void Server::stop()
{
    if (!listener_.joinable()) return;
    http_->stop();
    listener_.join();
}

void Server::route()
{
    http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        RequestFacts facts{req.path,
                           header(req, "Host"),
                           header(req, "Origin"),
                           header(req, "X-Lumarch-Token"),
                           header(req, "Content-Length"),
                           header(req, "Transfer-Encoding")};
        if (auto refusal = guard_->check(facts)) {
            send(res, error(refusal->status, refusal->error));
            // The body of a refused request is never read: the connection cannot carry another.
            res.set_header("Connection", "close");
            LimitedServer::closeAfterAnswer();
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // What the library answers by itself (an unknown path, a body over the cap) still says why in JSON.
    http_->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        switch (LimitedServer::currentFault()) {
        case ClientFault::TooSlow: res.status = 408; break;
        case ClientFault::TooLarge: res.status = 431; break;
        case ClientFault::None: break;
        }
        send(res, error(res.status, faultText(res.status)));
        res.set_header("Connection", "close");
        LimitedServer::closeAfterAnswer();
        return httplib::Server::HandlerResponse::Handled;
    }));

    http_->Get(R"(/(|index\.html|[A-Za-z0-9_-]+\.(js|css)))", [](const httplib::Request& req, httplib::Response& res) {
        auto* asset = findPageAsset(req.path);
        if (!asset) return send(res, error(404, "no such file"));
        res.set_header("Cache-Control", "no-store");
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_content(std::string(asset->body), std::string(asset->type).c_str());
    });

    http_->Get(R"(/extensions/TNR/(|index\.html|[A-Za-z0-9_-]+\.(js|css)))",
               [](const httplib::Request& req, httplib::Response& res) {
                   auto* asset = findExtensionAsset(req.path);
                   if (!asset) return send(res, error(404, "no such file"));
                   res.set_header("Cache-Control", "no-store");
                   res.set_header("X-Content-Type-Options", "nosniff");
                   res.set_content(std::string(asset->body), std::string(asset->type).c_str());
               });
    http_->Get("/api/extensions/TNR/themes", [this](const httplib::Request& req, httplib::Response& res) {
        auto search = req.has_param("search") ? req.get_param_value("search") : std::string();
        send(res, jobs_.run([search] { return colorThemes(search); }, true));
    });
    http_->Post("/api/extensions/TNR/refresh", [this](const httplib::Request&, httplib::Response& res) {
        send(res, jobs_.run([] { return refreshColorThemes(); }));
    });
    http_->Get("/api/state", [this](const httplib::Request&, httplib::Response& res) {
        send(res, jobs_.run([this] { return api_.state(); }, true));
    });
    http_->Get("/api/window", [this](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("id")) return send(res, error(400, "missing \"id\""));
        auto id = req.get_param_value("id");
        send(res, jobs_.run([this, id] { return api_.window(id); }, true));
    });
    http_->Get("/api/items", [this](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("window") || !req.has_param("id"))
            return send(res, error(400, "missing \"window\" or \"id\""));
        auto window = req.get_param_value("window"), id = req.get_param_value("id");
        send(res, jobs_.run([this, window, id] { return api_.items(window, id); }, true));
    });
    http_->Get("/api/image", [this](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("name")) return send(res, error(400, "missing \"name\""));
        auto name = req.get_param_value("name");
        send(res, jobs_.run([this, name] { return api_.image(name); }, true));
    });
    http_->Get("/api/files", [this](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("dir")) return send(res, error(400, "missing \"dir\""));
        auto dir = req.get_param_value("dir");
        send(res, jobs_.run([this, dir] { return api_.files(dir); }, true));
    });
    http_->Get("/api/changes", [this](const httplib::Request& req, httplib::Response& res) {
        auto text = req.has_param("since") ? req.get_param_value("since") : std::string("0");
        uint64_t since = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), since);
        if (ec != std::errc() || end != text.data() + text.size())
            return send(res, error(400, "\"since\" must be a revision number"));
        // Waits here, on the server's thread: the host goes on meanwhile.
        send(res, Reply{200, changesJson(tracker_.since(since, kLongPoll))});
    });
    http_->Post("/api/run", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = req.body;
        send(res, jobs_.run([this, body] { return api_.run(body); }));
    });
}

}  // namespace lumarch::web
