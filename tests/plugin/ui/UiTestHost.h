// A real window service behind the suite table, the test resources, and the two test
// windows built from them only.
#pragma once

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "app/UiVerbs.h"
#include "toolkit/Controls.h"
#include "toolkit/SelectionView.h"
#include "ui/LMUIBaseDialog.h"
#include "ui/LMUIContext.h"
#include "ui/WindowService.h"

// Resource ids of the test panel and dialog layouts in the fixture's resource folder.
inline constexpr int kTestPanelId = 900;
inline constexpr int kTestDialogId = 901;

class UiTestHost : public ::testing::Test {
protected:
    // The toolkit's folder is added before the test resources, and the resources reach the service
    // before the context points at its suite table. Panels built in a test therefore see both.
    void SetUp() override
    {
        resources.addFolder(tk::ResourceLibrary::toolkitFolder());
        resources.addFolder(std::string(LUMARCH_SOURCE_DIR) + "/tests/plugin/ui/resources");
        service.setResources(&resources);
        lmui::SetContext({static_cast<const LMPanelWindowSuite*>(service.suiteTable()), nullptr, &resources});
    }
    // Panels and dialogs are held by the test body, so they are released before the context is
    // cleared here.
    void TearDown() override { lmui::SetContext({}); }

    // Runs a verb that must succeed and returns its output.
    std::string verb(std::string_view name, const char* json)
    {
        try {
            return run(name, json);
        } catch (const std::exception& e) {
            // The failure is non-fatal, so the test goes on with an empty output.
            ADD_FAILURE() << e.what();
            return {};
        }
    }
    // Runs a verb that must fail and returns its message. A success is reported as a failure,
    // together with the verb's output.
    std::string verbError(std::string_view name, const char* json)
    {
        try {
            ADD_FAILURE() << run(name, json);
            return {};
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    std::string run(std::string_view name, const char* json)
    {
        // The arguments are parsed without a check for errors. The output starts as an empty
        // object for the verb to fill, and is returned as compact JSON.
        rapidjson::Document args, out;
        args.Parse(json);
        out.SetObject();
        lumarch::app::runUiVerb(service, name, args, out);
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        out.Accept(writer);
        return buffer.GetString();
    }

    lumarch::ui::WindowService service;
    tk::ResourceLibrary resources;
};

// A panel like the swatches panel: swatch tiles in a grid and list, a find field, a flyout.
class TestPanel : public LMUIBasePanel {
public:
    // Both views get the same seven rows: [None] at row 0, then the six swatches, so Red is row 1
    // and Violet row 6.
    explicit TestPanel(std::string identifier) : LMUIBasePanel(nullptr, kTestPanelId, Options(std::move(identifier)))
    {
        grid = GetRoot()->findAs<tk::UI_GridView>("gridView");
        list = GetRoot()->findAs<tk::UI_MultiColumnTree>("listView");
        const std::pair<const char*, tk::Color> swatches[] = {
            {"Red", {0.9, 0.1, 0.1, 1}},   {"Orange", {1, 0.55, 0, 1}},  {"Yellow", {1, 0.9, 0.1, 1}},
            {"Green", {0.1, 0.7, 0.2, 1}}, {"Blue", {0.1, 0.3, 0.9, 1}}, {"Violet", {0.5, 0.2, 0.7, 1}}};
        for (auto view : {static_cast<tk::UI_SelectionView*>(grid), static_cast<tk::UI_SelectionView*>(list)}) {
            tk::ListItem none;
            none.text = "[None]";
            none.columns = {"", "NoneSmallIcon"};
            view->addItem(none);
            for (auto& [name, color] : swatches) {
                tk::ListItem item;
                item.text = name;
                item.color = color;
                item.columns = {"SP_Global_Xs_N", "SP_RGBColor_Xs_N"};
                view->addItem(item);
            }
            // Keeps selectedCount equal to the view's selection size. The flyout reads that cell,
            // and deleteButton's enabled state follows it in the tests.
            view->onSelectionChanged([this](tk::UI_SelectionView& v) {
                SetCellNumber("selectedCount", static_cast<double>(v.selection().size()));
            });
            view->onDoubleClick([this](tk::UI_SelectionView&, int row) { doubleClicked.push_back(row); });
        }
        GetRoot()->findAs<tk::UI_Button>("newButton")->onPress([this](tk::UI_Button&, int modifiers) {
            newPresses.push_back(modifiers);
        });
    }

    static PanelCreationOptions Options(std::string identifier)
    {
        // Starts from the swatches panel's options and changes only the identifier and the title.
        // The text after the = in the title is what the panel shows.
        auto o = lmui::SwatchesPanelOptions();
        o.identifier = std::move(identifier);
        o.title = "$$$/Test/Title=Test Swatches";
        return o;
    }

    tk::UI_GridView* grid = nullptr;
    tk::UI_MultiColumnTree* list = nullptr;
    std::vector<int> chosen, doubleClicked, newPresses;
    int menuOpens = 0;
    int closes = 0;

protected:
    void OnClose() override { ++closes; }
    // Runs each time the menu opens. Enabled and checked states therefore reflect the cells at
    // that moment, not any later change.
    void UpdateFlyoutMenu(tk::Menu& menu) override
    {
        ++menuOpens;
        menu.findItem(5)->enabled = GetCellNumber("selectedCount") > 0;
        menu.findItem(13)->checked = GetCellBool("showFind");
        menu.findItem(15)->checked = GetCellNumber("displayViewType") == 0;
        menu.findItem(18)->checked = GetCellNumber("displayViewType") == 1;
    }
    void HandleFlyoutItem(int id) override
    {
        chosen.push_back(id);
        // Item 13 toggles showFind; items 15 and 18 pick view type 0 and 1.
        if (id == 13) SetCellBool("showFind", !GetCellBool("showFind"));
        if (id == 15 || id == 18) SetCellNumber("displayViewType", id == 18 ? 1 : 0);
    }
};

// A new-swatch dialog whose OK handler refuses a name already in use.
class TestDialog : public LMUIBaseDialog {
public:
    TestDialog() : LMUIBaseDialog(nullptr, kTestDialogId, "TestNewSwatch", "$$$/Test/Dlg/Title=New Swatch") {}
    std::vector<std::string> okAttempts;
    int cancels = 0;

protected:
    // Records each name OK is tried with and refuses Red, which keeps the dialog open for the next
    // answer.
    bool OnOK() override
    {
        okAttempts.push_back(GetCellString("name"));
        return GetCellString("name") != "Red";
    }
    void OnCancel() override { ++cancels; }
};
