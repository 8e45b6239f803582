// The Color Themes panel's ThemesHost over the host's suites. A missing suite
// makes the step that needs it do nothing.
#pragma once

#include "lmsdk/LMCloudSyncSuite.h"
#include "themes/model/ThemesHost.h"

namespace lm::themes {

class HostThemesServices : public ThemesHost {
public:
    // Acquires the cloud suite and adds the network-busy timer (inactive);
    // `progressTimer` is the animation timer the plug-in added at start.
    HostThemesServices(LMPluginRef plugin, LMTimerHandle progressTimer);
    ~HostThemesServices() override;
    HostThemesServices(const HostThemesServices&) = delete;
    HostThemesServices& operator=(const HostThemesServices&) = delete;

    bool IsPanelTimer(LMTimerHandle timer, PanelTimer& which) const;

    std::string UserEmail() override;
    LMErr RequestThemes() override;
    LMErr CancelThemes() override;
    LMErr OpenURL(const std::string& url) override;
    void SetTimerActive(PanelTimer timer, bool active) override;
    std::string CachePath() override;
    CacheRead ReadCache() override;
    LMErr WriteCache(const std::string& text) override;
    std::optional<std::string> GetPreference(const std::string& key) override;
    void PutPreference(const std::string& key, const std::string& value) override;
    std::string Now() override;
    void LogUsage(const std::string& feature, const std::string& context, const std::string& action) override;
    bool LabToRgb(const double lab[3], double rgb[3]) override;
    LMErr ApplyColor(const LMColor& color) override;
    LMErr AddColorGroup(const std::string& name, const std::vector<LMColor>& colors) override;
    LMErr AddColor(const LMColor& color) override;

private:
    const LMCloudSyncSuite* cloud_ = nullptr;
    LMTimerHandle progressTimer_ = nullptr;
    LMTimerHandle busyTimer_ = nullptr;
    std::string cachePath_;
};

}  // namespace lm::themes
