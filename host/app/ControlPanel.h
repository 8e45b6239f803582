// The host's control panel and the panels it opens: the "ControlBar" window that shows
// the control groups plug-ins add, the colour panel ("Color"), the Stroke panel ("Stroke"),
// the Appearance panel ("Appearance") that shows the inline controls plug-ins lend it, the
// touch workspace and its touch colour panel ("TouchColorPanel"); and the host's own
// paint-style plug-in, which sets stroke weights for the groups.
#pragma once

#include "app/Script.h"
#include "kernel/Host.h"
#include "ui/WindowService.h"

#include <memory>
#include <string>

namespace lumarch::app {

class ControlPanel {
public:
    static constexpr const char* kControlBar = "ControlBar";
    static constexpr const char* kColorPanel = "Color";
    static constexpr const char* kStrokePanel = "Stroke";
    static constexpr const char* kTouchColorPanel = "TouchColorPanel";
    static constexpr const char* kAppearancePanel = "Appearance";
    // The group the touch workspace shows; every other group shows outside it.
    static constexpr const char* kTouchGroup = "TouchFill";

    // Registers the host's windows and "LM Color Palette Suite"; refreshes as the loop turns.
    ControlPanel(host::Host& host, ui::WindowService& windows);
    ~ControlPanel();
    ControlPanel(const ControlPanel&) = delete;
    ControlPanel& operator=(const ControlPanel&) = delete;

    // Asks new groups to build their controls, asks each group whether the selection
    // allows it, and shows the groups that may show.
    void refresh();
    // The touch workspace asks for the touch panels and shows them and the touch group.
    void setTouch(bool on);
    bool touch() const { return touch_; }

    // What the host's panels were opened for: "fill" or "stroke" (empty: not opened).
    const std::string& colorPanelSide() const { return colorSide_; }
    bool colorPanelPopup() const { return colorPopup_; }
    const std::string& touchColorPanelSide() const { return touchSide_; }

    // Suite entry points.
    LMErr openColorPanel(int32_t which, bool asPopup);
    LMErr openStrokePanel();
    void openTouchColorPanel(int32_t which);

private:
    LMWindowRef addWindow(const char* identifier, const char* title, float width, float height, tk::NodePtr root);
    void setText(const char* window, const char* node, const std::string& text);
    void showStrokeWeight();
    // One row per inline control a plug-in lends: its name, then the control itself.
    void showAppearanceControls();

    host::Host& host_;
    ui::WindowService& windows_;
    tk::NodePtr bar_, appearance_;
    bool touch_ = false;
    std::string colorSide_, touchSide_;
    bool colorPopup_ = false;
    int loopHandler_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ControlPanel* previous_ = nullptr;
};

// The paint-style plug-in the host provides itself ("CorvanePaintStyle"): it publishes the
// paint-style suite at the provider version and sets stroke weights it is sent.
void installPaintStylePlugin(host::Host& host);

// `workspace {"touch": bool}`.
void addControlPanelVerbs(ScriptEngine& engine, ControlPanel& panel);

}  // namespace lumarch::app
