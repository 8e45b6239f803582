// The page's API on the sample document: a click through it, a modal dialog answered by a
// second request, and a clean stop on SIGTERM.
#include "ServeProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

namespace lumarch::test {
namespace {

// The id of the swatch panel these tests drive; the change list is searched for it.
constexpr const char* kPanel = "CorvaneSwatch_";

// The panel's visible swatch view: the grid or the list, whichever the panel shows.
std::string swatchView(const ServeProcess& serve)
{
    auto tree = serve.get("/api/window?id=CorvaneSwatch_");
    // Searches depth-first and returns the first visible node that has an items key; "visible" is
    // read only on such nodes. An empty string means no visible swatch view was found.
    std::function<std::string(const rapidjson::Value&)> find = [&](const rapidjson::Value& node) -> std::string {
        if (node.HasMember("itemsKey") && node["visible"].GetBool()) return node["id"].GetString();
        if (node.HasMember("children"))
            for (auto& c : node["children"].GetArray())
                if (auto id = find(c); !id.empty()) return id;
        return {};
    };
    return find(tree);
}

std::vector<std::string> rowNames(const ServeProcess& serve, const std::string& view)
{
    // Rows come from the items endpoint for that view, not from the window tree.
    auto items = serve.get("/api/items?window=CorvaneSwatch_&id=" + view);
    std::vector<std::string> names;
    for (auto& item : items["items"].GetArray()) names.push_back(item["text"].GetString());
    return names;
}

// Polls the state until `ready` holds for it.
rapidjson::Document stateWhen(const ServeProcess& serve, const std::function<bool(const rapidjson::Document&)>& ready)
{
    // Makes up to 200 tries, 25 ms apart, which is about five seconds, before failing the test and
    // returning a JSON null.
    for (int i = 0; i < 200; ++i) {
        auto state = serve.get("/api/state");
        if (ready(state)) return state;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ADD_FAILURE() << "the state never got there";
    return parse("null");
}

TEST(ServeApi, ClickOnARowSelectsItAndTellsThePoll)
{
    ServeProcess serve;
    const std::string view = swatchView(serve);
    ASSERT_FALSE(view.empty());
    auto before = serve.get("/api/state");
    // The revision from before the click; the later change checks compare against it.
    const uint64_t revision = before["revision"].GetUint64();
    auto tree = serve.get("/api/window?id=CorvaneSwatch_");
    // Items are fetched apart, under a key.
    auto items = serve.get("/api/items?window=CorvaneSwatch_&id=" + view);
    ASSERT_GT(items["items"].Size(), 4u);
    EXPECT_TRUE(items["items"][0].HasMember("text"));

    // Row 4 needs at least five items, which the size check above ensures.
    auto reply = serve.run("ui.click", R"({"panel": "CorvaneSwatch_", "id": ")" + view + R"(", "row": 4})");
    EXPECT_TRUE(reply["ok"].GetBool());
    EXPECT_TRUE(reply["output"].IsObject());

    auto after = serve.get("/api/state");
    EXPECT_GT(after["revision"].GetUint64(), revision);
    // The change list since the old revision must end at the current revision and name the panel,
    // without asking for a reset.
    auto changes = serve.get("/api/changes?since=" + std::to_string(revision));
    EXPECT_EQ(changes["revision"].GetUint64(), after["revision"].GetUint64());
    bool named = false;
    for (auto& id : changes["windows"].GetArray()) named |= std::string(id.GetString()) == kPanel;
    EXPECT_TRUE(named) << text(changes);
    EXPECT_FALSE(changes["reset"].GetBool());

    // The selection moved in the tree; the items did not change, so their key stays.
    auto treeAfter = serve.get("/api/window?id=CorvaneSwatch_");
    // The tree is compared as text, so any change in it, here the moved selection, makes the two
    // differ.
    EXPECT_NE(text(treeAfter), text(tree));
    auto itemsAfter = serve.get("/api/items?window=CorvaneSwatch_&id=" + view);
    EXPECT_EQ(std::string(itemsAfter["key"].GetString()), items["key"].GetString());

    // A verb that cannot run says why, and an unknown window is not found.
    auto bad = serve.run("ui.click", R"({"panel": "CorvaneSwatch_", "id": "noSuchButton"})", 422);
    EXPECT_TRUE(bad.HasMember("error"));
    serve.get("/api/window?id=NoSuchWindow", 404);

    // A poll with nothing new waits, and answers once something changes.
    const auto now = serve.get("/api/state")["revision"].GetUint64();
    // The poll runs on another thread because the long poll does not answer while nothing is new.
    // 300 ms without an answer shows that it is waiting.
    auto poll = std::async(std::launch::async, [&] { return serve.get("/api/changes?since=" + std::to_string(now)); });
    EXPECT_EQ(poll.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    serve.run("ui.click", R"({"panel": "CorvaneSwatch_", "id": ")" + view + R"(", "row": 5})");
    auto woke = poll.get();
    EXPECT_GT(woke["revision"].GetUint64(), now);
}

TEST(ServeApi, ModalDialogIsAnsweredFromTheNextRequests)
{
    ServeProcess serve;
    const std::string view = swatchView(serve);
    auto before = rowNames(serve, view);

    // The click that opens the dialog is answered only once the dialog has closed.
    auto opening = std::async(
        std::launch::async, [&] { return serve.run("ui.click", R"({"panel": "CorvaneSwatch_", "id": "NewButton"})"); });
    // The click runs on its own thread because its reply waits for the dialog. The state is polled
    // until a modal shows up.
    auto state = stateWhen(serve, [](auto& s) { return s["modal"].IsObject(); });
    ASSERT_TRUE(state["modal"].IsObject());
    EXPECT_EQ(std::string(state["modal"]["kind"].GetString()), "dialog");
    const std::string dialog = state["modal"]["id"].GetString();
    EXPECT_EQ(dialog, "NewSwatch");
    bool listed = false;
    for (auto& w : state["windows"].GetArray()) listed |= w["id"].GetString() == dialog;
    EXPECT_TRUE(listed);
    // A zero wait checks that the click is still unanswered while the dialog is open.
    EXPECT_EQ(opening.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);

    // Other windows wait for the dialog; so do the document and the menus.
    serve.run("ui.click", R"({"panel": "CorvaneSwatch_", "id": ")" + view + R"(", "row": 1})", 409);
    serve.run("art.select", R"({"all": true})", 409);

    serve.run("ui.type", R"({"panel": "NewSwatch", "id": "SwatchNameIdentifier", "text": "Served Green"})");
    auto ok = serve.run("ui.click", R"({"panel": "NewSwatch", "id": "okButton"})");
    EXPECT_TRUE(ok["ok"].GetBool()) << text(ok);
    // The click that opened the dialog answers only now, after OK has closed it.
    auto opened = opening.get();
    EXPECT_TRUE(opened["ok"].GetBool()) << text(opened);
    EXPECT_TRUE(serve.get("/api/state")["modal"].IsNull());
    auto after = rowNames(serve, view);
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_NE(std::find(after.begin(), after.end(), "Served Green"), after.end());

    // Escape on the dialog's window cancels it: nothing is added.
    opening = std::async(std::launch::async,
                         [&] { return serve.run("ui.click", R"({"panel": "CorvaneSwatch_", "id": "NewButton"})"); });
    stateWhen(serve, [](auto& s) { return s["modal"].IsObject(); });
    auto root = serve.get("/api/window?id=NewSwatch");
    // The key goes to the dialog window's root element, whose id is read from the dialog's tree.
    serve.run("ui.key",
              R"({"panel": "NewSwatch", "id": ")" + std::string(root["id"].GetString()) + R"(", "key": "Escape"})");
    opening.get();
    // The dialog was cancelled, so the count is still what it was after Served Green was added.
    EXPECT_EQ(rowNames(serve, view).size(), after.size());
}

TEST(ServeApi, AlertsAndFileDialogsWaitForThePage)
{
    ServeProcess serve;
    const std::string view = swatchView(serve);
    auto before = rowNames(serve, view);
    // These arguments select the Lemon row by name, so the delete button below acts on it.
    const std::string lemon = R"({"panel": "CorvaneSwatch_", "id": ")" + view + R"(", "names": ["Lemon"]})";

    // Deleting asks first; the alert's answer comes from a later request.
    serve.run("ui.select", lemon);
    auto deleting = std::async(std::launch::async, [&] {
        return serve.run("ui.click", R"({"panel": "CorvaneSwatch_", "id": "DeleteButton"})");
    });
    auto state = stateWhen(serve, [](auto& s) { return s["modal"].IsObject(); });
    EXPECT_EQ(std::string(state["modal"]["kind"].GetString()), "alert");
    EXPECT_EQ(state["modal"]["buttons"].Size(), 2u);
    // Answer index 0 is the confirming button here, as the row count below shows.
    serve.run("alerts.answer", R"({"answers": [0]})");
    deleting.get();
    auto after = rowNames(serve, view);
    EXPECT_EQ(after.size(), before.size() - 1);
    EXPECT_EQ(std::find(after.begin(), after.end(), "Lemon"), after.end());

    // Other Library... opens a file dialog that browses and answers inside the allowed folders.
    auto opening = std::async(std::launch::async,
                              [&] { return serve.run("ui.menu", R"({"panel": "CorvaneSwatch_", "item": 28})"); });
    // The file dialog lists the folders it may browse as roots, and the first root is listed
    // through the files endpoint.
    state = stateWhen(serve, [](auto& s) { return s["modal"].IsObject(); });
    EXPECT_EQ(std::string(state["modal"]["kind"].GetString()), "file");
    EXPECT_EQ(std::string(state["modal"]["mode"].GetString()), "get");
    ASSERT_GT(state["modal"]["roots"].Size(), 0u);
    const std::string root = state["modal"]["roots"][0].GetString();
    auto listing = serve.get("/api/files?dir=" + root);
    EXPECT_TRUE(listing["entries"].IsArray());
    // A path outside the roots is refused with 403, and the dialog stays open.
    serve.run("file.answer", R"({"path": "/etc/hostname"})", 403);
    EXPECT_TRUE(serve.get("/api/state")["modal"].IsObject());
    // Cancelling closes the dialog and lets the menu request answer.
    serve.run("file.answer", R"({"cancel": true})");
    opening.get();
    EXPECT_TRUE(serve.get("/api/state")["modal"].IsNull());
}

TEST(ServeApi, APanelResizedFromThePageLaysItselfOutAgain)
{
    ServeProcess serve;
    auto tree = [&] { return serve.get("/api/window?id=CorvaneSwatch_"); };
    // rect holds x, y, width and height. The width before resizing must differ from 420 for the
    // check below to mean anything.
    const double width = tree()["rect"][2].GetDouble();
    serve.run("ui.resize", R"({"panel": "CorvaneSwatch_", "width": 420, "height": 520})");
    auto after = tree();
    EXPECT_EQ(after["rect"][2].GetDouble(), 420);
    EXPECT_EQ(after["rect"][3].GetDouble(), 520);
    EXPECT_NE(width, 420);
    bool listed = false;
    auto state = serve.get("/api/state");
    // The panel's entry in the state's window list must carry the new size as well.
    for (auto& w : state["windows"].GetArray())
        if (std::string(w["id"].GetString()) == kPanel)
            listed = w["width"].GetDouble() == 420 && w["height"].GetDouble() == 520;
    EXPECT_TRUE(listed);

    // A zero width, an oversized height, a non-number width, a missing height and an unknown panel
    // are each refused with 422.
    for (const char* bad :
         {R"({"panel": "CorvaneSwatch_", "width": 0, "height": 300})",
          R"({"panel": "CorvaneSwatch_", "width": 300, "height": 1e9})",
          R"({"panel": "CorvaneSwatch_", "width": "wide", "height": 300})",
          R"({"panel": "CorvaneSwatch_", "width": 300})", R"({"panel": "NoSuchPanel", "width": 300, "height": 300})"})
        EXPECT_TRUE(serve.run("ui.resize", bad, 422).HasMember("error")) << bad;
    // None of the refused requests changed the width.
    EXPECT_EQ(tree()["rect"][2].GetDouble(), 420);
}

TEST(ServeApi, SigtermCancelsTheOpenDialogAndShutsThePlugInDown)
{
    ServeProcess serve;
    // The click's answer never comes: the server stops under it.
    auto opening = std::async(std::launch::async, [&] {
        // A plain client post is used instead of serve.run, because serve.run expects an answer
        // and here the reply never comes.
        auto client = serve.client();
        return client.Post("/api/run", serve.headers(),
                           R"({"verb": "ui.click", "args": {"panel": "CorvaneSwatch_", "id": "NewButton"}})",
                           "application/json");
    });
    stateWhen(serve, [](auto& s) { return s["modal"].IsObject(); });
    // SIGTERM must end the server with exit status 0 while the dialog is still open; standard
    // error is shown on failure.
    EXPECT_EQ(serve.terminate(), 0) << serve.errors();
    // Returns once the server has gone away, whatever the client ended up with.
    opening.get();
    // The plug-in's panels keep their views in the preferences as the plug-in shuts down;
    // nothing writes them before.
    std::ifstream prefs(serve.home() + "/preferences.json");
    std::stringstream written;
    written << prefs.rdbuf();
    EXPECT_NE(written.str().find("\"CorvaneSwatch_/CurrentListStyle\""), std::string::npos) << serve.errors();
}

}  // namespace
}  // namespace lumarch::test
