// The interface theme as the plug-in's panels follow it, read from pictures of the Swatches
// panel: the images each element names, and the two outlines of a swatch tile.
#include "services/InterfaceTheme.h"
#include "InProcessPlugin.h"
#include "app/DocumentVerbs.h"
#include "app/Script.h"
#include "app/UiVerbs.h"
#include "doc/DocumentServices.h"
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "services/HostServices.h"
#include "shell/Dispatch.h"
#include "ui/WindowService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using namespace lumarch::host;
namespace nt = lm::notifier;

namespace {

class InterfaceTheme : public InProcessPlugin {
protected:
    // Starts the plug-in, makes an RGB document with one pure red swatch, broadcasts the
    // swatch-list change so the panel loads it, then sends the Swatches panel's menu item 18;
    // every picture in the test follows this state.
    void start()
    {
        ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
        host.sendNotification(*module, nt::kApplicationStarted);
        run(R"(doc.new {"model": "rgb", "name": "Theme"})");
        run(R"(swatch.add {"name": "Red", "color": {"rgb": [1, 0, 0]}})");
        Services::instance().broadcast(nt::kSwatchListChanged);
        run(R"(ui.menu {"panel": "CorvaneSwatch_", "item": 18})");
    }
    // Renders the panel to the same SVG file in the build directory on each call and reads it back
    // whole, so each picture reflects the theme at that moment.
    std::string picture()
    {
        const std::string file = std::string(LUMARCH_BINARY_DIR) + "/theme-panel.svg";
        run(R"(ui.svg {"panel": "CorvaneSwatch_", "out": ")" + file + "\"}");
        std::ifstream in(file);
        std::stringstream svg;
        svg << in.rdbuf();
        return svg.str();
    }
    // Collects the distinct data-image values, so comparing two pictures ignores order and
    // repeats.
    static std::set<std::string> images(const std::string& svg)
    {
        static const std::regex named("data-image=\"([^\"]+)\"");
        std::set<std::string> names;
        for (std::sregex_iterator it(svg.begin(), svg.end(), named), end; it != end; ++it) names.insert((*it)[1]);
        return names;
    }
};

}  // namespace

TEST_F(InterfaceTheme, TheSwatchesPanelTakesTheDarkImagesAndItsTilesSwapTheirOutlineTones)
{
    start();
    const std::string light = picture();
    const auto lightImages = images(light);
    // Buttons, the Swatch Kinds button, the panel's icon, a row's colour-mode icon, the gripper.
    const char* shown[] = {"SP_New_Wi_N",      "SP_Delete_Wi_N",   "SP_ShowAllSwatchesTri_Wi_N",
                           "SP_PL_Swatches_N", "SP_RGBColor_Xs_N", "SP_ResizeGripper_N"};
    for (const char* image : shown) EXPECT_TRUE(lightImages.count(image)) << image;
    // Under the light theme the red tile's outer outline is #595959 and its inner outline #ebebeb.
    EXPECT_NE(light.find(R"(fill="#ff0000" stroke="#595959")"), std::string::npos);
    EXPECT_NE(light.find(R"(stroke="#ebebeb")"), std::string::npos) << "the inner outline";

    // The theme verb answers with one JSON line naming the theme now in force.
    EXPECT_EQ(run(R"(ui.theme {"dark": true})"), "{\"theme\":\"dark\"}\n");
    const std::string dark = picture();
    const auto darkImages = images(dark);
    // Each image shown under light has a dark counterpart with the _D suffix, and no image without
    // that suffix remains.
    for (const char* image : shown) EXPECT_TRUE(darkImages.count(std::string(image) + "_D")) << image;
    for (const auto& image : darkImages) EXPECT_TRUE(image.ends_with("_D")) << image << " is a light image";
    EXPECT_NE(dark.find(R"(fill="#ff0000" stroke="#ebebeb")"), std::string::npos)
        << "the outer outline takes the light tone";
    // The outer outline no longer carries the dark tone; the two tones have swapped between outer
    // and inner.
    EXPECT_EQ(dark.find(R"(fill="#ff0000" stroke="#595959")"), std::string::npos);
    EXPECT_NE(dark.find(R"(fill="none" stroke="#595959")"), std::string::npos) << "the inner takes the dark one";
    EXPECT_EQ(dark.find(R"(fill="#f5f5f5")"), std::string::npos) << "no light panel face under the dark theme";

    run(R"(ui.theme {"dark": false})");
    // Going back to light restores exactly the set of images first pictured.
    EXPECT_EQ(images(picture()), lightImages) << "back to light, every image as before";
}
