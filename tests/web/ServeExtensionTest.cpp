// The colour-theme extension panel through the server: its page and API keep the page's
// guards, and Window > Color Themes shows a window whose page lists the host's download.
#include "ServeProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace lumarch::test {
namespace {

// Both API paths sit under the same extension name as the page, so the first test checks that the
// page's host and token guards also cover them.
constexpr char kThemesApi[] = "/api/extensions/TNR/themes";
constexpr char kRefreshApi[] = "/api/extensions/TNR/refresh";

TEST(ServeExtension, PageAndApiKeepThePageGuards)
{
    ServeProcess serve;
    const std::string port = std::to_string(serve.port());
    const std::string own = "127.0.0.1:" + port;
    const std::string token = serve.token();
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        httplib::Headers headers;
        int status;
    };
    // The wrong token is as long as the real one but made of '0' characters, so only its content
    // can refuse it. The foreign-origin case carries the right host and token, so only its Origin
    // header is left to refuse it.
    const std::vector<Case> cases = {
        {"page for another host", "GET", "/extensions/TNR/", {{"Host", "attacker.example:" + port}}, 403},
        {"themes without token", "GET", kThemesApi, {{"Host", own}}, 403},
        {"themes with a wrong token",
         "GET",
         kThemesApi,
         {{"Host", own}, {"X-Lumarch-Token", std::string(token.size(), '0')}},
         403},
        {"refresh without token", "POST", kRefreshApi, {{"Host", own}}, 403},
        {"refresh from a foreign origin",
         "POST",
         kRefreshApi,
         {{"Host", own}, {"X-Lumarch-Token", token}, {"Origin", "http://attacker.example"}},
         403},
        {"a file the page does not have", "GET", "/extensions/TNR/secret.js", {{"Host", own}}, 404},
        {"an extension the host does not have", "GET", "/extensions/XYZ/index.html", {{"Host", own}}, 404},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        httplib::Client client("127.0.0.1", serve.port());
        // Refresh is reached by POST with an empty body; every other case is a GET.
        auto res = std::string(c.method) == "GET" ? client.Get(c.path, c.headers)
                                                  : client.Post(c.path, c.headers, "", "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status) << res->body;
        auto reply = parse(res->body);
        // Both kinds of refusal, 403 and 404, must carry a JSON object with an error member.
        EXPECT_TRUE(reply.IsObject() && reply.HasMember("error")) << res->body;
    }
    // No refused refresh started a download.
    auto themes = serve.get(kThemesApi);
    // serve.get sends the real token, so this read passes the guards; pending false and result
    // null mean no refused refresh began a download.
    EXPECT_EQ(text(themes), R"({"pending":false,"result":null,"themes":[]})");

    httplib::Client client("127.0.0.1", serve.port());
    auto page = client.Get("/extensions/TNR/", {{"Host", own}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("themes.js"), std::string::npos);
    auto script = client.Get("/extensions/TNR/themes.js", {{"Host", own}});
    ASSERT_TRUE(script);
    EXPECT_EQ(script->status, 200);
    // rfind at position 0 only tests a prefix, so a charset parameter after the type still passes.
    EXPECT_EQ(script->get_header_value("Content-Type").rfind("application/javascript", 0), 0u);
}

// A themes document of our own: colours in every mode the browser shows, and one it
// leaves out.
constexpr char kThemes[] = R"({"themes": [
  {"name": "Harbour Dusk", "swatches": [{"mode": "rgb", "values": [0, 0.2, 0.4]},
                                        {"mode": "cmyk", "values": [1, 0.5, 0, 0.25]}]},
  {"name": "harbour fog", "swatches": [{"mode": "hsv", "values": [0.5, 1, 1]}, {"mode": "gray", "values": [0.5]}]},
  {"name": "Meadow", "swatches": [{"mode": "rgb", "values": [0.1, 0.4, 0.1]}, {"mode": "spot", "values": [1]}]}
]})";

TEST(ServeExtension, ColorThemesMenuShowsTheBrowserOverTheHostsDownload)
{
    // A local HTTP server answers /themes with kThemes. bind_to_any_port picks a free port and
    // returns it, and the thread runs the accept loop until stop.
    httplib::Server themes;
    themes.Get("/themes",
               [](const httplib::Request&, httplib::Response& res) { res.set_content(kThemes, "application/json"); });
    const int themesPort = themes.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { themes.listen_after_bind(); });
    {
        // The preferences point the cloud themes URL at the local server, so a refresh downloads
        // kThemes. The enclosing block ends before stop, so the serving process is gone while the
        // themes server is still up.
        ServeProcess serve(R"({"Cloud/Themes URL": "http://127.0.0.1:)" + std::to_string(themesPort) + R"(/themes"})");
        serve.run("menu.invoke", R"({"item": "Corvane Lumarch Tintara Panel"})");
        auto tree = serve.get("/api/window?id=TNR");
        // The menu item opens the window with id TNR, which must hold exactly one child: the web
        // content showing the extension page.
        ASSERT_TRUE(tree.IsObject() && tree.HasMember("children") && tree["children"].Size() == 1) << text(tree);
        auto& content = tree["children"][0];
        EXPECT_STREQ(content["kind"].GetString(), "webcontent");
        EXPECT_STREQ(content["page"].GetString(), "/extensions/TNR/index.html");

        auto res = serve.client().Post(kRefreshApi, serve.headers(), "", "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << res->body;
        auto listed = serve.get(kThemesApi);
        // The refresh answers before the download ends, so the list is polled every 25 ms while
        // pending, for at most 400 rounds, about 10 seconds.
        for (int i = 0; i < 400 && listed["pending"].GetBool(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            listed = serve.get(kThemesApi);
        }
        // Meadow's spot swatch is absent from the expected list. Each channel maps onto 0 to 255:
        // rgb 0, 0.2, 0.4 gives 0, 51, 102, which is #003366.
        EXPECT_EQ(text(listed), R"({"pending":false,"result":0,"themes":[)"
                                R"({"name":"Harbour Dusk","colors":["#003366","#0060bf"]},)"
                                R"({"name":"harbour fog","colors":["#00ffff","#808080"]},)"
                                R"({"name":"Meadow","colors":["#1a661a"]}]})");
        // The search ignores case.
        EXPECT_EQ(serve.get(std::string(kThemesApi) + "?search=HARBOUR")["themes"].Size(), 2u);
        EXPECT_EQ(serve.get(std::string(kThemesApi) + "?search=fog")["themes"].Size(), 1u);
        // A search that matches nothing gives an empty list, not an error.
        EXPECT_EQ(serve.get(std::string(kThemesApi) + "?search=none")["themes"].Size(), 0u);
    }
    // Stopping makes listen_after_bind return, so the join does not block.
    themes.stop();
    listener.join();
}

}  // namespace
}  // namespace lumarch::test
