// A deliberately broken plug-in for the stress campaign's own test: it registers a panel
// at start-up and frees the panel's object at shut-down, but leaves the window
// registered, so the host still holds a window whose owner is gone.
#include <memory>
#include <string_view>

#include "lmsdk/LMBasicSuite.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMMessage.h"
#include "lmsdk/LMWindowSuite.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"

namespace {

struct Panel {
    tk::NodePtr root;
    int presses = 0;
};

const LMBasicSuite* gBasic = nullptr;
const LMPanelWindowSuite* gWindows = nullptr;
Panel* gPanel = nullptr;
int gGlobals = 0;

LMErr onEvent(void* refcon, LMWindowRef, int32_t)
{
    ++static_cast<Panel*>(refcon)->presses;
    return kLMNoErr;
}

LMErr startup(LMMessage* message)
{
    gBasic = message->basic;
    message->globals = &gGlobals;
    if (gPanel) return kLMNoErr;
    const void* table = nullptr;
    // Without a window service there is nothing to leak.
    if (!gBasic->AcquireSuite(kLMPanelWindowSuite, kLMPanelWindowSuiteVersion, &table)) {
        gWindows = static_cast<const LMPanelWindowSuite*>(table);
        gPanel = new Panel;
        gPanel->root = new tk::UI_PanelRoot;
        auto button = tk::NodePtr(new tk::UI_Button);
        button->UI_SetNodeID("press");
        static_cast<tk::UI_Button&>(*button).onPress([panel = gPanel](tk::UI_Button&, int) { ++panel->presses; });
        gPanel->root->addChild(button);
        LMWindowInfo info{kLMWindowPanel, "LeakyPanel", "Leaky", nullptr, nullptr, 100, 100, 1, gPanel->root.get()};
        LMWindowRef window = nullptr;
        if (!gWindows->Register(message->plugin, &info, &window)) {
            gWindows->SetEventHandler(window, onEvent, gPanel);
            gWindows->Show(window, 1);
        } else {
            delete gPanel;
            gPanel = nullptr;
        }
    }
    return kLMNoErr;
}

LMErr shutdown(LMMessage* message)
{
    // The fault: the window is never unregistered.
    delete gPanel;
    gPanel = nullptr;
    if (gWindows) gBasic->ReleaseSuite(kLMPanelWindowSuite, kLMPanelWindowSuiteVersion);
    gWindows = nullptr;
    message->globals = nullptr;
    return kLMNoErr;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) LMErr LeakyWindowEntry(const char* caller, const char* selector,
                                                                         LMMessage* message) __asm__("main");

extern "C" LMErr LeakyWindowEntry(const char* caller, const char* selector, LMMessage* message)
{
    if (std::string_view(caller) != kLMInterfaceCaller) return kLMNoErr;
    if (std::string_view(selector) == kLMStartupSelector) return startup(message);
    if (std::string_view(selector) == kLMShutdownSelector) return shutdown(message);
    return kLMNoErr;
}
