// A host for the Color Themes state machine that records what it was asked.
#pragma once

#include "lmsdk/LMErrors.h"
#include "themes/model/ThemesHost.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace lm::themes::test {

// Overrides record each call or its arguments in public fields and return values a test can set
// beforehand. A test drives ThemesPanelModel against this host, then inspects the fields.
struct FakeThemesHost : ThemesHost {
    // The address is non-empty by default. Tests that need an account without a valid identity
    // clear it.
    std::string email = "ana@example.test";
    // Returned by RequestThemes. Setting an error here makes the download fail to start.
    LMErr requestResult = kLMNoErr;
    int requests = 0;
    int cancels = 0;
    std::vector<std::string> opened;
    // Both timers are seeded as off, so a test can read either one before the model has switched
    // it.
    std::map<PanelTimer, bool> timers{{PanelTimer::Progress, false}, {PanelTimer::NetworkBusy, false}};
    // Left empty, there is no cache file, and ReadCache reports exists as false.
    std::optional<std::string> cache;
    int cacheWrites = 0;
    LMErr cacheWriteResult = kLMNoErr;
    std::map<std::string, std::string> prefs;
    std::vector<std::tuple<std::string, std::string, std::string>> usage;
    std::vector<std::vector<double>> labAsked;
    std::vector<LMColor> applied;
    std::vector<std::pair<std::string, std::vector<LMColor>>> groupsAdded;
    std::vector<LMColor> colorsAdded;

    std::string UserEmail() override { return email; }
    LMErr RequestThemes() override
    {
        ++requests;
        return requestResult;
    }
    LMErr CancelThemes() override
    {
        ++cancels;
        return kLMNoErr;
    }
    LMErr OpenURL(const std::string& url) override
    {
        opened.push_back(url);
        return kLMNoErr;
    }
    void SetTimerActive(PanelTimer timer, bool active) override { timers[timer] = active; }
    std::string CachePath() override { return "/cache/TintaraThemesContent.txt"; }
    CacheRead ReadCache() override
    {
        CacheRead r;
        r.exists = cache.has_value();
        if (cache) r.text = *cache;
        return r;
    }
    LMErr WriteCache(const std::string& text) override
    {
        ++cacheWrites;
        // A failing write is still counted but leaves the previous cache text in place.
        if (cacheWriteResult == kLMNoErr) cache = text;
        return cacheWriteResult;
    }
    std::optional<std::string> GetPreference(const std::string& key) override
    {
        auto it = prefs.find(key);
        return it == prefs.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void PutPreference(const std::string& key, const std::string& value) override { prefs[key] = value; }
    // A fixed time, so LastUpdateTime can be compared exactly.
    std::string Now() override { return "2026-12-13 01:00"; }
    void LogUsage(const std::string& f, const std::string& c, const std::string& a) override
    {
        usage.emplace_back(f, c, a);
    }
    bool LabToRgb(const double lab[3], double rgb[3]) override
    {
        labAsked.push_back({lab[0], lab[1], lab[2]});
        // Grey comes from lightness alone, so L 50 gives 0.5 in each channel. The Lab input is
        // recorded so tests can check how the model scaled it.
        rgb[0] = rgb[1] = rgb[2] = lab[0] / 100;
        return true;
    }
    LMErr ApplyColor(const LMColor& color) override
    {
        applied.push_back(color);
        return kLMNoErr;
    }
    LMErr AddColorGroup(const std::string& name, const std::vector<LMColor>& colors) override
    {
        groupsAdded.emplace_back(name, colors);
        return kLMNoErr;
    }
    LMErr AddColor(const LMColor& color) override
    {
        colorsAdded.push_back(color);
        return kLMNoErr;
    }
};

}  // namespace lm::themes::test
