// The Color Themes panel: the state machine over the host's services, told by
// the plug-in's notifications and timers, and its controls' actions.
#pragma once

#include "lmsdk/LMCloudSyncSuite.h"
#include "themes/model/ThemesPanelModel.h"
#include "themes/panel/HostThemesServices.h"
#include "themes/panel/TintaraPanelWindow.h"

#include <memory>

#include <string>

class TintaraColorThemePanel {
public:
    TintaraColorThemePanel(LMPluginRef plugin, LMTimerHandle progressTimer);

    // "LM IMS Connection Established" with its result.
    void ConnectionEstablished(int32_t result);
    // "LM Tintara Color Themes Changed".
    void ThemesChanged(const LMColorThemesDownload& download);
    // False when the timer is not one of the panel's.
    bool Timer(LMTimerHandle timer);
    // "LM All Plug-ins Stopping Notifier" and "LM All Plug-ins Started Notifier".
    void AllPluginsStopping();
    void AllPluginsStarted();

    // A control of the panel used, as a JSON object {"action": NAME, ...}:
    // "syncNow", "refresh", "ok", "website", "showFindField", "search" {"text"},
    // "apply" {"theme", "color"}, "addToSwatches" {"theme", "color"?}.
    LMErr Act(const char* json);
    // What the panel shows, as one JSON object.
    std::string StateJson();

    // The window takes the images of the interface theme.
    void FollowTheme(bool dark);

    // The Window menu's item.
    void ToggleShown();
    bool IsShown() const;

    lm::themes::ThemesPanelModel& model() { return model_; }

private:
    // Shows what changed in the window, when there is one.
    void Changed();

    bool shown_ = false;
    lm::themes::HostThemesServices services_;
    lm::themes::ThemesPanelModel model_;
    // Made when the host gives the plug-in windows and resources; without them the
    // panel still runs, headless.
    std::unique_ptr<lm::themes::TintaraPanelWindow> window_;
};
