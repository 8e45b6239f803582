// The interface theme reaching the windows beyond the Swatches panel, in the whole host as
// `lumarch run` builds it: the control panel's fill and stroke tiles and the Color Themes panel.
#include "app/ScriptHost.h"
#include "app/Session.h"
#include "services/HostServices.h"
#include "services/MainLoop.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>

#include <stdlib.h>

namespace fs = std::filesystem;
using namespace lumarch;

namespace {

// Starts the whole host in a fresh temporary home folder and drives it with script lines. The
// preferences file and the environment variable must both be in place before the ScriptHost is
// built, because the host is started in its constructor's wake.
class ThemeFollow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array rather
        // than a string literal.
        char folder[] = "/tmp/theme_follow.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        home = folder;
        std::ofstream(home / "preferences.json") << R"({"Features/NativeTintaraPanel": true})";
        setenv("LUMARCH_HOME", home.c_str(), 1);
        session = std::make_unique<app::ScriptHost>(fs::path(LUMARCH_BINARY_DIR) / "plugins", false);
        // An empty plugin list means the plugin folder under the binary directory was not found.
        // Every panel query below would then have nothing to run against.
        ASSERT_FALSE(session->host.plugins().empty());
        app::startApplication(session->host, std::cerr);
    }
    void TearDown() override
    {
        // Guarded because an ASSERT in SetUp can return before the session exists.
        if (session) app::shutDownApplication(session->host, std::cerr);
        host::shutDownHostServices();
        session.reset();
        // The temporary folder is removed last, after the host that reads it has been shut down
        // and destroyed.
        fs::remove_all(home);
    }

    std::string run(const std::string& line)
    {
        std::ostringstream out;
        // As between script lines: the control panel shows the groups the selection allows.
        host::turnMainLoop();
        // Each command writes its reply into out. The caller gets that reply back as a string.
        session->engine.runLine(line, *session->ctx, out);
        return out.str();
    }
    std::string picture(const std::string& panel)
    {
        const fs::path file = home / "picture.svg";
        // ui.svg draws the panel into a file in the home folder, and the whole file is read back
        // as one string.
        run(R"(ui.svg {"panel": ")" + panel + R"(", "out": ")" + file.string() + "\"}");
        std::ifstream in(file);
        std::stringstream svg;
        svg << in.rdbuf();
        return svg.str();
    }
    // Every image the panel's nodes name, shown or not.
    std::set<std::string> images(const std::string& panel)
    {
        rapidjson::Document tree;
        // ui.tree replies with the panel's node tree as JSON, which is walked at every depth.
        tree.Parse(run(R"(ui.tree {"panel": ")" + panel + "\"}").c_str());
        std::set<std::string> names;
        collect(tree, names);
        return names;
    }
    static void collect(const rapidjson::Value& v, std::set<std::string>& names)
    {
        if (v.IsObject()) {
            for (auto& m : v.GetObject()) {
                // Only non-empty string values of "image" members are kept. Recursion still
                // descends into every member, so nested nodes are reached.
                if (std::string_view(m.name.GetString()) == "image" && m.value.IsString() && m.value.GetStringLength())
                    names.insert(m.value.GetString());
                collect(m.value, names);
            }
        } else if (v.IsArray()) {
            for (auto& e : v.GetArray()) collect(e, names);
        }
    }

    fs::path home;
    std::unique_ptr<app::ScriptHost> session;
};

}  // namespace

TEST_F(ThemeFollow, TheControlPanelTilesSwapTheirOutlinesAndShowTheDarkFaceInsideTheStroke)
{
    run(R"(doc.new {"model": "rgb", "name": "Theme"})");
    run(R"(art.add {"kind": "rect", "bounds": [0, 0, 50, 50], "fill": {"rgb": [1, 0, 0]}, "stroke": {"rgb": [0, 0, 1]}})");
    run(R"(art.select {"all": true})");
    // The drawing in the light theme is kept so it can later be compared byte for byte with the
    // drawing after switching back.
    const std::string light = picture("ControlBar");
    EXPECT_NE(light.find(R"(fill="none" stroke="#595959")"), std::string::npos) << light;
    EXPECT_NE(light.find(R"(fill="none" stroke="#ebebeb")"), std::string::npos) << "the inner outline";
    EXPECT_NE(light.find(R"(fill="#f5f5f5"/>)"), std::string::npos) << "the light face inside the stroke's ring";

    EXPECT_EQ(run(R"(ui.theme {"dark": true})"), "{\"theme\":\"dark\"}\n");
    const std::string dark = picture("ControlBar");
    // The outer outline takes the light tone, the inner the dark one; no light face is left.
    const auto outer = dark.find(R"(fill="none" stroke="#ebebeb")");
    ASSERT_NE(outer, std::string::npos) << dark;
    // The search for the second outline starts at the first outline's position, so the test also
    // checks that the outer outline comes first in the SVG.
    const auto inner = dark.find(R"(fill="none" stroke="#595959")", outer);
    EXPECT_NE(inner, std::string::npos);
    // None of these tones from the light drawing may survive in the dark one.
    for (const char* tone : {R"(fill="#f5f5f5")", R"(fill="#f0f0f0")", R"(stroke="#ffffff")"})
        EXPECT_EQ(dark.find(tone), std::string::npos) << tone;
    EXPECT_NE(dark.find(R"(fill="#333333"/>)"), std::string::npos) << "the dark face inside the stroke's ring";

    run(R"(ui.theme {"dark": false})");
    EXPECT_EQ(picture("ControlBar"), light) << "back to light, drawn as before";
}

TEST_F(ThemeFollow, TheColorThemesPanelTakesTheImagesOfTheTheme)
{
    const std::string panel = "Corvane Lumarch Tintara Panel";
    const auto light = images(panel);
    for (const char* image : {"SP_Refresh_N", "SP_Web_N", "SP_NoEdit_N", "SP_Warning_N", "SP_PL_TintaraIcon_N"})
        EXPECT_TRUE(light.count(image)) << image;
    // In the light theme no image name carries the _D suffix.
    for (const auto& image : light) EXPECT_FALSE(image.ends_with("_D")) << image;

    run(R"(ui.theme {"dark": true})");
    const auto dark = images(panel);
    // Equal size, together with every light name reappearing with "_D", means each image was
    // swapped and none were added or lost.
    EXPECT_EQ(dark.size(), light.size());
    for (const auto& image : light) EXPECT_TRUE(dark.count(image + "_D")) << image;

    run(R"(ui.theme {"dark": false})");
    // Switching back must restore exactly the light set of names.
    EXPECT_EQ(images(panel), light);
}
