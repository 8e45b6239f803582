// A seeded mix of valid and invalid API calls against a host served in this process: each
// is answered or refused, none hangs, and afterwards every open document keeps the model's
// rules, the revision never went back, and the page's ordinary requests still work.
#include "doc/Model.h"
#include "doc/Workspace.h"
#include "web/ServeSession.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace lumarch::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kPanel = "CorvaneSwatch_";

struct Answer {
    int status = 0;  // 0: no answer
    std::string body;
};

// The host and its server on a thread of their own, as `lumarch serve` runs them.
class ServedHost {
public:
    ServedHost()
    {
        char home[] = "/tmp/lumarch_serve_random.XXXXXX";
        if (!mkdtemp(home)) throw std::runtime_error("no temporary home");
        home_ = home;
        setenv("LUMARCH_HOME", home_.c_str(), 1);
        std::promise<std::string> address;
        auto said = address.get_future();
        thread_ = std::thread([this, &address] {
            web::ServeOptions options;
            options.port = 0;
            options.document = std::string(LUMARCH_SOURCE_DIR) + "/examples/swatches.lm";
            options.plugins = std::string(LUMARCH_BINARY_DIR) + "/plugins";
            web::ServeSession session(options);
            std::ostringstream out, err;
            bool started = session.start(out, err);
            session_ = &session;
            address.set_value(started ? out.str() : "error: " + err.str());
            if (started) session.run();
            // On the host's thread, once no request runs any more.
            for (auto& doc : doc::workspace().model.docs())
                if (!doc->s.checkInvariants()) brokenDocuments_.push_back(doc->name);
            session.shutDown(err);
        });
        const std::string line = said.get();
        const std::string prefix = "lumarch: serving http://127.0.0.1:";
        if (line.rfind(prefix, 0) != 0) {
            thread_.join();
            throw std::runtime_error(line);
        }
        port_ = std::stoi(line.substr(prefix.size()));
        token_ = line.substr(line.find("#token=") + 7, 32);
    }

    ~ServedHost()
    {
        stop();
        std::error_code ec;
        std::filesystem::remove_all(home_, ec);
    }

    // Stops serving and waits for the host's thread; the documents that break the rules.
    std::vector<std::string> stop()
    {
        if (thread_.joinable()) {
            session_->requestStop();
            thread_.join();
        }
        return brokenDocuments_;
    }

    Answer get(const std::string& path) const
    {
        auto client = clientOf();
        auto res = client.Get(path.c_str(), {{"X-Lumarch-Token", token_}});
        return res ? Answer{res->status, res->body} : Answer{};
    }
    Answer post(const std::string& body) const
    {
        auto client = clientOf();
        auto res = client.Post("/api/run", {{"X-Lumarch-Token", token_}}, body, "application/json");
        return res ? Answer{res->status, res->body} : Answer{};
    }

private:
    httplib::Client clientOf() const
    {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(60, 0);
        return client;
    }
    std::thread thread_;
    web::ServeSession* session_ = nullptr;
    std::vector<std::string> brokenDocuments_;
    std::string home_, token_;
    int port_ = 0;
};

rapidjson::Document json(const std::string& text)
{
    rapidjson::Document d;
    d.Parse(text.c_str());
    return d;
}

std::string quoted(const std::string& text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.String(text.c_str(), rapidjson::SizeType(text.size()));
    return buffer.GetString();
}

void collectIds(const rapidjson::Value& node, std::vector<std::string>& ids)
{
    if (!node.IsObject()) return;
    if (node.HasMember("id") && node["id"].IsString()) ids.push_back(node["id"].GetString());
    if (node.HasMember("children") && node["children"].IsArray())
        for (auto& child : node["children"].GetArray()) collectIds(child, ids);
}

// Draws calls from what the host shows now: its windows, their nodes, its menu items, and
// names and values that are wrong on purpose.
class RandomCalls {
public:
    explicit RandomCalls(uint32_t seed) : random_(seed) {}

    void learn(const rapidjson::Document& state)
    {
        if (!state.IsObject()) return;
        if (state.HasMember("windows"))
            for (auto& w : state["windows"].GetArray()) windows_.insert(w["id"].GetString());
        if (state.HasMember("menus"))
            for (auto& m : state["menus"].GetArray())
                if (m["name"].IsString()) menus_.insert(m["name"].GetString());
    }
    void learnTree(const std::string& window, const rapidjson::Document& tree)
    {
        std::vector<std::string> ids;
        collectIds(tree, ids);
        if (!ids.empty()) nodes_[window] = ids;
    }

    std::string window() { return chance(10) ? junkName() : pick(windows_, kPanel); }
    // A GET path.
    std::string read(uint64_t revision)
    {
        const std::string w = window();
        switch (below(6)) {
        case 0: return "/api/state";
        case 1: return "/api/window?id=" + w;
        case 2: return "/api/items?window=" + w + "&id=" + node(w);
        case 3:
            return "/api/changes?since=" +
                   (chance(3) ? junkName() : std::to_string(revision ? below(int(revision)) : 0));
        case 4: return "/api/image?name=" + (chance(2) ? junkName() : std::string("swatch"));
        default: return "/api/files?dir=" + (chance(2) ? std::string("/") : junkName());
        }
    }
    // A POST /api/run body.
    std::string run()
    {
        if (chance(15)) return junkBody();
        static const std::vector<std::string> verbs = {"ui.click",      "ui.dblclick", "ui.set",     "ui.type",
                                                       "ui.key",        "ui.select",   "ui.hover",   "ui.focus",
                                                       "ui.menu",       "ui.drag",     "ui.rename",  "ui.show",
                                                       "ui.close",      "ui.resize",   "ui.tree",    "ui.panels",
                                                       "ui.theme",      "menu.invoke", "art.select", "undo",
                                                       "redo",          "tool.select", "tool.drag",  "dialog.answer",
                                                       "alerts.answer", "file.answer", "doc.save",   "ui.svg",
                                                       "dump",          "nonsense",    "UI.CLICK",   ""};
        const std::string verb = verbs[size_t(below(int(verbs.size())))];
        return R"({"verb": )" + quoted(verb) + (chance(10) ? "" : R"(, "args": )" + args(verb)) + "}";
    }

private:
    std::string args(const std::string& verb)
    {
        if (chance(12)) return pickOf<std::string>({"3", "null", "[]", "\"x\"", "{\"panel\": 7}"});
        const std::string w = window();
        std::string out = "{";
        auto add = [&](const std::string& key, const std::string& value) {
            out += (out.size() > 1 ? ", " : "") + quoted(key) + ": " + value;
        };
        if (verb.rfind("ui.", 0) == 0 && verb != "ui.panels" && verb != "ui.theme") add("panel", quoted(w));
        if (verb == "ui.click" || verb == "ui.dblclick" || verb == "ui.set" || verb == "ui.type" ||
            verb == "ui.select" || verb == "ui.hover" || verb == "ui.focus" || verb == "ui.menu" ||
            verb == "ui.rename" || verb == "ui.key")
            add("id", quoted(node(w)));
        if (chance(2)) add("row", number());
        if (verb == "ui.select") add("rows", "[" + number() + ", " + number() + "]");
        if (verb == "ui.set") add("value", pickOf<std::string>({"true", "false", number(), "\"50\"", "{}"}));
        if (verb == "ui.type" || verb == "ui.rename")
            add("text", quoted(pickOf<std::string>({"Red", "", "%%%", "12"})));
        if (verb == "ui.key") add("key", quoted(pickOf<std::string>({"Return", "Escape", "Delete", "Tab", "Up", "Q"})));
        if (verb == "ui.show") add("shown", chance(2) ? "true" : "false");
        if (verb == "ui.resize") add("width", number()), add("height", number());
        if (verb == "ui.theme") add("theme", quoted(pickOf<std::string>({"dark", "light", "plaid"})));
        if (verb == "ui.drag")
            add("from", "{\"panel\": " + quoted(w) + ", \"id\": " + quoted(node(w)) + ", \"row\": " + number() + "}"),
                add("to", "{\"panel\": " + quoted(w) + ", \"id\": " + quoted(node(w)) + ", \"row\": " + number() + "}");
        if (verb == "menu.invoke") add("item", quoted(chance(8) ? junkName() : pick(menus_, "")));
        if (verb == "art.select")
            add(pickOf<std::string>({"all", "none", "ids"}), chance(3) ? "[1, 2, 99999]" : "true");
        if (verb == "tool.select") add("tool", quoted(pickOf<std::string>({"select", "rectangle", "nope"})));
        if (verb == "tool.drag") add("from", "[" + number() + ", " + number() + "]"), add("to", "[10, 10]");
        if (verb == "alerts.answer") add("answers", "[" + number() + "]");
        if (verb == "file.answer") add(chance(2) ? "cancel" : "path", chance(2) ? "true" : "\"/etc/passwd\"");
        if (verb == "dialog.answer") add("steps", "[]");
        return out + "}";
    }
    std::string node(const std::string& window)
    {
        auto it = nodes_.find(window);
        if (it == nodes_.end() || chance(10)) return junkName();
        return it->second[size_t(below(int(it->second.size())))];
    }
    std::string number()
    {
        return pickOf<std::string>({std::to_string(below(40)), "-1", "0", "2147483648", "1e308", "-0.5", "\"3\""});
    }
    std::string junkName()
    {
        return pickOf<std::string>({"", "nope", "..", "%00", "a b", std::string(300, 'z'), "gridView\n", "\xc3\x28"});
    }
    std::string junkBody()
    {
        std::string body;
        const int length = below(200);
        for (int i = 0; i < length; ++i) body += char(below(256));
        return pickOf<std::string>({body, "", "{", "{\"verb\": 1}", "[[[[[[[[[[[[[[[[[[[[[[[[[[[["});
    }
    int below(int n) { return n <= 0 ? 0 : int(random_() % uint32_t(n)); }
    bool chance(int oneIn) { return below(oneIn) == 0; }
    template <class T>
    T pickOf(std::vector<T> options)
    {
        return options[size_t(below(int(options.size())))];
    }
    std::string pick(const std::set<std::string>& from, const std::string& otherwise)
    {
        if (from.empty()) return otherwise;
        return *std::next(from.begin(), below(int(from.size())));
    }

    std::mt19937 random_;
    std::set<std::string> windows_, menus_;
    std::map<std::string, std::vector<std::string>> nodes_;
};

uint32_t campaignSeed()
{
    if (const char* text = std::getenv("LUMARCH_SERVE_SEED")) return uint32_t(std::strtoul(text, nullptr, 10));
    return 30;
}

// The answer to whatever modal waits, or nothing when none does.
std::string dismissal(const ServedHost& host, const rapidjson::Document& state)
{
    if (!state.IsObject() || !state.HasMember("modal") || !state["modal"].IsObject()) return {};
    auto& modal = state["modal"];
    const std::string kind = modal["kind"].GetString();
    if (kind == "dialog") {
        const std::string window = modal["id"].GetString();
        auto tree = json(host.get("/api/window?id=" + window).body);
        if (!tree.IsObject() || !tree.HasMember("id")) return {};
        return R"({"verb": "ui.key", "args": {"panel": )" + quoted(window) + R"(, "id": )" +
               quoted(tree["id"].GetString()) + R"(, "key": "Escape"}})";
    }
    if (kind == "alert")
        return R"({"verb": "alerts.answer", "args": {"answers": [)" + std::to_string(modal["default"].GetInt()) + "]}}";
    return R"({"verb": "file.answer", "args": {"cancel": true}})";
}

TEST(ServeRandomApi, EveryCallIsAnsweredAndTheHostStaysValid)
{
    const uint32_t seed = campaignSeed();
    std::cout << "seed " << seed << " (LUMARCH_SERVE_SEED replays it)\n";
    ServedHost host;
    RandomCalls calls(seed);
    const std::set<int> answered = {200, 400, 403, 404, 409, 413, 422};
    std::map<int, int> statuses;
    int modals = 0;
    uint64_t revision = 0;
    bool wentBack = false;

    auto readState = [&] {
        auto answer = host.get("/api/state");
        auto state = json(answer.body);
        if (answer.status == 200 && state.IsObject()) {
            const uint64_t now = state["revision"].GetUint64();
            wentBack |= now < revision;
            revision = std::max(revision, now);
            calls.learn(state);
        }
        return state;
    };
    // Waits for a call, answering the modals it opens meanwhile (and those their answers open).
    auto settle = [&](std::future<Answer> first, const std::string& what) {
        std::vector<std::future<Answer>> pending;
        pending.push_back(std::move(first));
        const auto deadline = Clock::now() + 60s;
        for (;;) {
            bool all = true;
            for (auto& p : pending) all &= p.wait_for(20ms) == std::future_status::ready;
            if (all) break;
            if (Clock::now() > deadline) {
                ADD_FAILURE() << "never answered: " << what;
                return;
            }
            if (auto answer = dismissal(host, readState()); !answer.empty() && ++modals)
                pending.push_back(std::async(std::launch::async, [&host, answer] { return host.post(answer); }));
            std::this_thread::sleep_for(50ms);
        }
        for (auto& p : pending) {
            auto answer = p.get();
            ++statuses[answer.status];
            EXPECT_TRUE(answered.count(answer.status)) << what << " -> " << answer.status << " " << answer.body;
        }
    };

    constexpr int kCalls = 1500;
    const auto end = Clock::now() + 25s;
    readState();
    calls.learnTree(kPanel, json(host.get(std::string("/api/window?id=") + kPanel).body));
    int made = 0;
    for (; made < kCalls && Clock::now() < end && !testing::Test::HasFailure(); ++made) {
        if (made % 20 == 0) {
            auto w = calls.window();
            calls.learnTree(w, json(host.get("/api/window?id=" + w).body));
        }
        if (made % 3 == 0) {
            auto path = calls.read(revision);
            settle(std::async(std::launch::async, [&host, path] { return host.get(path); }), "GET " + path);
        } else {
            auto body = calls.run();
            settle(std::async(std::launch::async, [&host, body] { return host.post(body); }), "POST " + body);
        }
    }
    std::cout << "figure: " << made << " random calls, " << modals << " modals answered; answers:";
    for (auto& [status, count] : statuses) std::cout << ' ' << status << "x" << count;
    std::cout << '\n';

    // At rest the state and the long poll tell the same revision, and the page's requests work.
    auto state = readState();
    ASSERT_TRUE(state.IsObject());
    EXPECT_TRUE(state["modal"].IsNull());
    EXPECT_FALSE(wentBack) << "the revision went back";
    const uint64_t atRest = state["revision"].GetUint64();
    auto changes = json(host.get("/api/changes?since=" + std::to_string(atRest ? atRest - 1 : 0)).body);
    ASSERT_TRUE(changes.IsObject());
    EXPECT_GE(changes["revision"].GetUint64(), atRest);
    EXPECT_EQ(
        host.post(std::string(R"({"verb": "ui.show", "args": {"panel": ")") + kPanel + R"(", "shown": true}})").status,
        200);
    EXPECT_EQ(host.get(std::string("/api/window?id=") + kPanel).status, 200);
    EXPECT_EQ(host.post(R"({"verb": "art.select", "args": {"none": true}})").status, 200);

    EXPECT_EQ(host.stop(), std::vector<std::string>{}) << "documents that break the model's rules";
}

}  // namespace
}  // namespace lumarch::test
