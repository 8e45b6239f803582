// The panel's window against a real window service: its controls drive the state
// machine, and the state shows in the window.
#include "FakeThemesHost.h"
#include "app/UiVerbs.h"

#include "lmsdk/LMCloudSyncSuite.h"
#include "themes/panel/TintaraPanelWindow.h"
#include "toolkit/SelectionView.h"
#include "ui/LMUIContext.h"
#include "ui/WindowService.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace lm::themes::test {
namespace {

constexpr char kThemes[] = R"({"themes": [
  {"name": "Ocean", "swatches": [{"mode": "rgb", "values": [0, 0, 1]}, {"mode": "rgb", "values": [0, 1, 1]}]},
  {"name": "Forest", "swatches": [{"mode": "rgb", "values": [0, 1, 0]}]}]})";

struct TintaraPanelWindowTest : ::testing::Test {
    lumarch::ui::WindowService service;
    tk::ResourceLibrary resources;
    FakeThemesHost host;
    ThemesPanelModel model{host};
    std::unique_ptr<TintaraPanelWindow> window;

    void SetUp() override
    {
        resources.addFolder(tk::ResourceLibrary::toolkitFolder());
        resources.addFolder(std::string(LUMARCH_SOURCE_DIR) + "/plugin/resources");
        service.setResources(&resources);
        lmui::SetContext({static_cast<const LMPanelWindowSuite*>(service.suiteTable()), nullptr, &resources});
        window = std::make_unique<TintaraPanelWindow>(nullptr, model, false);
    }
    void TearDown() override
    {
        window.reset();
        lmui::SetContext({});
    }

    void Verb(std::string_view name, std::string json)
    {
        rapidjson::Document args;
        args.Parse(json.c_str());
        rapidjson::Document out;
        out.SetObject();
        try {
            lumarch::app::runUiVerb(service, name, args, out);
        } catch (const std::exception& e) {
            FAIL() << name << " " << json << ": " << e.what();
        }
    }
    void Click(const char* id)
    {
        Verb("ui.click", std::string(R"({"panel": ")") + kColorThemesPanelId + R"(", "id": ")" + id + "\"}");
    }
    void Download(const char* body)
    {
        model.OnDownloadFinished(kLMNoErr, body);
        window->Refresh();
    }
    tk::UI_MultiColumnTree& Tree() { return *window->GetRoot()->findAs<tk::UI_MultiColumnTree>("MultiColumnTree"); }
};

TEST_F(TintaraPanelWindowTest, ButtonsDriveTheStateMachine)
{
    model.OnConnection(0);
    model.OnDownloadFinished(kLMThemesConnectionRefused, {});
    window->Refresh();
    EXPECT_TRUE(window->FindNode("NetworkBusyView")->isVisible());
    Click("ErrorOkButton");
    EXPECT_EQ(model.view(), View::DownloadMyThemes);
    EXPECT_TRUE(window->FindNode("DownloadMyThemesView")->isVisible());
    EXPECT_EQ(window->FindNode("EmailId")->text(), "ana@example.test");

    Click("SyncNow");
    EXPECT_EQ(host.requests, 2);
    EXPECT_TRUE(window->FindNode("ProgressView")->isVisible());
    Download(kThemes);
    Click("LaunchTintaraWebsite");
    EXPECT_EQ(host.opened, std::vector<std::string>{kWebsiteUrl});
    Click("Refresh");
    EXPECT_EQ(host.requests, 3);
}

TEST_F(TintaraPanelWindowTest, SearchClickAndFlyout)
{
    model.OnConnection(0);
    Download(kThemes);
    ASSERT_EQ(Tree().items().size(), 5u);

    Verb("ui.type",
         std::string(R"({"panel": ")") + kColorThemesPanelId + R"(", "id": "TintaraSearchField", "text": "Forest"})");
    Verb("ui.key",
         std::string(R"({"panel": ")") + kColorThemesPanelId + R"(", "id": "TintaraSearchField", "key": "Return"})");
    EXPECT_EQ(model.search(), "Forest");
    ASSERT_EQ(Tree().items().size(), 2u);

    // A click on a colour applies it; Add to Swatches takes the selected row.
    Verb("ui.select",
         std::string(R"({"panel": ")") + kColorThemesPanelId + R"(", "id": "MultiColumnTree", "rows": [1]})");
    ASSERT_EQ(host.applied.size(), 1u);
    EXPECT_DOUBLE_EQ(host.applied[0].c.rgb.green, 1);
    Verb("ui.select",
         std::string(R"({"panel": ")") + kColorThemesPanelId + R"(", "id": "MultiColumnTree", "rows": [0]})");
    EXPECT_EQ(host.applied.size(), 1u);
    Verb("ui.menu", std::string(R"({"panel": ")") + kColorThemesPanelId + R"(", "item": 1})");
    ASSERT_EQ(host.groupsAdded.size(), 1u);
    EXPECT_EQ(host.groupsAdded[0].first, "Forest");

    Verb("ui.menu", std::string(R"({"panel": ")") + kColorThemesPanelId + R"(", "item": 2})");
    EXPECT_FALSE(model.showSearchBar());
    EXPECT_FALSE(window->FindNode("TintaraSearchContainer")->isVisible());
    auto menu = window->GetFlyoutMenu();
    menu->open();
    EXPECT_EQ(menu->findItem(3)->text, "Last Update: 2026-12-13 01:00");
}

}  // namespace
}  // namespace lm::themes::test
