// Requests the server must refuse, each answered with a reason and changing nothing.
#include "ServeProcess.h"

#include <gtest/gtest.h>

namespace lumarch::test {
namespace {

struct Refused {
    const char* name;
    const char* method;
    std::string path;
    httplib::Headers headers;  // on top of a right Host; "-" as a value removes a default
    std::string body;
    int status;
};

// What must not move: the revision, the document and the panel's tree.
std::string observed(const ServeProcess& serve)
{
    auto state = serve.get("/api/state");
    auto panel = serve.get("/api/window?id=CorvaneSwatch_");
    return text(state["document"]) + std::to_string(state["revision"].GetUint64()) + text(panel);
}

TEST(ServeSafety, RefusedRequestsChangeNothing)
{
    ServeProcess serve;
    const std::string port = std::to_string(serve.port());
    const std::string token = serve.token();
    const std::string click =
        R"({"verb": "ui.click", "args": {"panel": "CorvaneSwatch_", "id": "gridView", "row": 3}})";
    const std::string select = R"({"verb": "art.select", "args": {"all": true}})";
    const std::string big =
        R"({"verb": "ui.click", "args": {"panel": "CorvaneSwatch_", "id": ")" + std::string(70 * 1024, 'x') + R"("}})";
    const httplib::Headers withToken = {{"X-Lumarch-Token", token}};
    const std::vector<Refused> cases = {
        {"no token", "POST", "/api/run", {}, click, 403},
        {"wrong token", "POST", "/api/run", {{"X-Lumarch-Token", std::string(token.size(), '0')}}, click, 403},
        {"short token", "POST", "/api/run", {{"X-Lumarch-Token", token.substr(0, 8)}}, click, 403},
        {"no token to read", "GET", "/api/state", {}, "", 403},
        {"another host name",
         "POST",
         "/api/run",
         {{"X-Lumarch-Token", token}, {"Host", "attacker.example:" + port}},
         click,
         403},
        {"another port", "POST", "/api/run", {{"X-Lumarch-Token", token}, {"Host", "127.0.0.1:1"}}, click, 403},
        {"another host for the page", "GET", "/", {{"Host", "attacker.example:" + port}}, "", 403},
        {"foreign origin",
         "POST",
         "/api/run",
         {{"X-Lumarch-Token", token}, {"Origin", "http://attacker.example"}},
         select,
         403},
        {"origin of another port",
         "POST",
         "/api/run",
         {{"X-Lumarch-Token", token}, {"Origin", "http://127.0.0.1:1"}},
         select,
         403},
        {"oversized body", "POST", "/api/run", withToken, big, 413},
        {"malformed JSON", "POST", "/api/run", withToken, R"({"verb": "ui.click", "args": {)", 400},
        {"body not an object", "POST", "/api/run", withToken, R"(["ui.click"])", 400},
        {"verb missing", "POST", "/api/run", withToken, R"({"args": {}})", 400},
        {"args not an object", "POST", "/api/run", withToken, R"({"verb": "undo", "args": 3})", 400},
        {"verb outside the families", "POST", "/api/run", withToken,
         R"({"verb": "doc.save", "args": {"path": "/tmp/x.lm"}})", 400},
        {"picture to any file", "POST", "/api/run", withToken,
         R"({"verb": "ui.svg", "args": {"panel": "CorvaneSwatch_", "out": "/tmp/x.svg"}})", 400},
        {"a verb with more than its name", "POST", "/api/run", withToken,
         R"({"verb": "ui.svg ", "args": {"panel": "CorvaneSwatch_", "out": "/tmp/x.svg"}})", 400},
        {"a verb with a second line", "POST", "/api/run", withToken, R"({"verb": "undo\ndoc.save", "args": {}})", 400},
        {"a dump", "POST", "/api/run", withToken, R"({"verb": "dump", "args": {"what": "prefs"}})", 400},
        {"file outside the roots", "POST", "/api/run", withToken,
         R"({"verb": "file.answer", "args": {"path": "/etc/passwd"}})", 403},
        {"file out of home by ..", "POST", "/api/run", withToken,
         R"({"verb": "file.answer", "args": {"path": ")" + serve.home() + R"(/../../etc/passwd"}})", 403},
        {"browse outside the roots", "GET", "/api/files?dir=/etc", withToken, "", 403},
        {"browse out of home by ..", "GET", "/api/files?dir=" + serve.home() + "/..", withToken, "", 403},
        {"since not a number", "GET", "/api/changes?since=abc", withToken, "", 400},
    };

    const std::string before = observed(serve);
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        httplib::Client client("127.0.0.1", serve.port());
        httplib::Headers headers = c.headers;
        if (!headers.count("Host")) headers.emplace("Host", "127.0.0.1:" + port);
        auto res = std::string(c.method) == "GET" ? client.Get(c.path.c_str(), headers)
                                                  : client.Post(c.path.c_str(), headers, c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status) << res->body;
        auto reply = parse(res->body);
        ASSERT_TRUE(reply.IsObject() && reply.HasMember("error") && reply["error"].IsString()) << res->body;
        EXPECT_GT(reply["error"].GetStringLength(), 0u);
    }
    EXPECT_EQ(observed(serve), before);
}

TEST(ServeSafety, OwnAddressesAndTheTokenAreServed)
{
    ServeProcess serve;
    const std::string port = std::to_string(serve.port());
    httplib::Client client("127.0.0.1", serve.port());
    for (auto host : {"127.0.0.1:" + port, "localhost:" + port}) {
        SCOPED_TRACE(host);
        auto page = client.Get("/", {{"Host", host}});
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_NE(page->body.find("app.js"), std::string::npos);
        auto state = client.Get("/api/state",
                                {{"Host", host}, {"Origin", "http://" + host}, {"X-Lumarch-Token", serve.token()}});
        ASSERT_TRUE(state);
        EXPECT_EQ(state->status, 200) << state->body;
    }
    // The token is 32 hexadecimal digits, new for each start.
    EXPECT_EQ(serve.token().size(), 32u);
    EXPECT_EQ(serve.token().find_first_not_of("0123456789abcdef"), std::string::npos);
    ServeProcess other;
    EXPECT_NE(other.token(), serve.token());
}

}  // namespace
}  // namespace lumarch::test
