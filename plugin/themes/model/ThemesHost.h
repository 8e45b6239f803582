// What the Color Themes panel needs of the host, so that its state machine runs
// the same over the host's suites and over a fake in tests.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace lm::themes {

enum class PanelTimer { Progress, NetworkBusy };

struct CacheRead {
    bool exists = false;
    LMErr error = 0;  // set when the file exists but could not be read
    std::string text;
};

class ThemesHost {
public:
    virtual ~ThemesHost() = default;

    // Cloud services.
    virtual std::string UserEmail() = 0;  // empty without a valid account
    virtual LMErr RequestThemes() = 0;
    // Cancels the pending download; the host still delivers it, as cancelled.
    virtual LMErr CancelThemes() = 0;
    virtual LMErr OpenURL(const std::string& url) = 0;

    // The panel's two timers.
    virtual void SetTimerActive(PanelTimer timer, bool active) = 0;

    // The cache file.
    virtual std::string CachePath() = 0;
    virtual CacheRead ReadCache() = 0;
    // Replaces the cache whole; on failure the old cache stays.
    virtual LMErr WriteCache(const std::string& text) = 0;

    // Preferences under the panel's prefix.
    virtual std::optional<std::string> GetPreference(const std::string& key) = 0;
    virtual void PutPreference(const std::string& key, const std::string& value) = 0;
    // The current time as shown to the user.
    virtual std::string Now() = 0;

    virtual void LogUsage(const std::string& feature, const std::string& context, const std::string& action) = 0;
    virtual bool LabToRgb(const double lab[3], double rgb[3]) = 0;

    // The document.
    virtual LMErr ApplyColor(const LMColor& color) = 0;
    virtual LMErr AddColorGroup(const std::string& name, const std::vector<LMColor>& colors) = 0;
    virtual LMErr AddColor(const LMColor& color) = 0;
};

}  // namespace lm::themes
