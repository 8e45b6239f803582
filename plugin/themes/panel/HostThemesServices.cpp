/*
 * Implements ThemesHost over the host's suites. The cloud sync suite serves the account, downloads
 * and URLs, and the timer suite drives the busy timer created here and the progress timer passed
 * in. It also keeps a cache file in the plug-in data folder, string preferences under one prefix,
 * usage logging, Lab conversion and the swatch helpers for document changes. Each call checks for
 * its suite or resource and, when it is absent, falls back to an empty value or an error code.
 */
#include "themes/panel/HostThemesServices.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "editor/Paint.h"
#include "editor/ThemeAdds.h"
#include "fileio/AtomicFile.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "lmsdk/LMUsageLogSuite.h"
#include "swatches/SwatchNames.h"
#include "swatches/UniqueNames.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/NamingCalls.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

#include <cerrno>
#include <ctime>
#include <fstream>
#include <sstream>

namespace lm::themes {

namespace {

constexpr char kPrefix[] = "Swatches";
constexpr char kCacheName[] = "TintaraThemesContent.txt";
constexpr char kBusyTimerName[] = "Network Busy Tintara Panel State Timer";
constexpr int32_t kBusyTimerPeriod = 300;

}  // namespace

HostThemesServices::HostThemesServices(LMPluginRef plugin, LMTimerHandle progressTimer) : progressTimer_(progressTimer)
{
    const void* table = nullptr;
    // cloud_ stays null when acquisition fails, and the destructor releases the suite only when it
    // was acquired.
    if (sBasic && sBasic->AcquireSuite(kLMCloudSyncSuite, kLMCloudSyncSuiteVersion, &table) == kLMNoErr)
        cloud_ = static_cast<const LMCloudSyncSuite*>(table);
    // The busy timer is created switched off because the model turns it on; on failure the handle
    // is nulled so that every later use skips it.
    if (sTimer && sTimer->AddTimer(plugin, kBusyTimerName, kBusyTimerPeriod, &busyTimer_) == kLMNoErr)
        sTimer->SetActive(busyTimer_, false);
    else busyTimer_ = nullptr;
    if (sFolders) {
        char folder[4096] = {};
        // An empty folder leaves cachePath_ empty, which ReadCache treats as no cache and
        // WriteCache as an error.
        if (sFolders->FindFolder(kLMFolderPluginData, true, folder, sizeof folder) == kLMNoErr && folder[0])
            cachePath_ = std::string(folder) + "/" + kCacheName;
    }
}

HostThemesServices::~HostThemesServices()
{
    if (busyTimer_ && sTimer) sTimer->SetActive(busyTimer_, false);
    // The progress timer came from the caller and is only switched off here, not removed.
    if (progressTimer_ && sTimer) sTimer->SetActive(progressTimer_, false);
    if (cloud_ && sBasic) sBasic->ReleaseSuite(kLMCloudSyncSuite, kLMCloudSyncSuiteVersion);
}

bool HostThemesServices::IsPanelTimer(LMTimerHandle timer, PanelTimer& which) const
{
    // A null timer never matches, so a busy timer that failed to be created cannot be mistaken for
    // a tick.
    if (timer && timer == busyTimer_) {
        which = PanelTimer::NetworkBusy;
        return true;
    }
    if (timer && timer == progressTimer_) {
        which = PanelTimer::Progress;
        return true;
    }
    return false;
}

std::string HostThemesServices::UserEmail()
{
    if (!cloud_) return {};
    char email[512] = {};
    size_t length = 0;
    // A failure gives an empty email, which the model treats as no valid account.
    if (cloud_->GetUserAccount(email, sizeof email, &length) != kLMNoErr) return {};
    return email;
}

LMErr HostThemesServices::RequestThemes() { return cloud_ ? cloud_->RequestThemes() : kLMCantHappenErr; }

LMErr HostThemesServices::CancelThemes() { return cloud_ ? cloud_->CancelThemesRequest() : kLMCantHappenErr; }

// Without the cloud suite this reports success with nothing opened.
LMErr HostThemesServices::OpenURL(const std::string& url) { return cloud_ ? cloud_->OpenURL(url.c_str()) : kLMNoErr; }

void HostThemesServices::SetTimerActive(PanelTimer timer, bool active)
{
    LMTimerHandle t = timer == PanelTimer::Progress ? progressTimer_ : busyTimer_;
    if (t && sTimer) sTimer->SetActive(t, active);
}

std::string HostThemesServices::CachePath() { return cachePath_; }

CacheRead HostThemesServices::ReadCache()
{
    CacheRead r;
    if (cachePath_.empty()) return r;
    std::ifstream in(cachePath_, std::ios::binary);
    if (!in) {
        // An open that fails with ENOENT reports no cache. Any other errno reports a cache that
        // exists but cannot be read, which the model shows as a failed build.
        r.exists = errno != ENOENT;
        r.error = r.exists ? kLMFileErr : kLMNoErr;
        return r;
    }
    r.exists = true;
    try {
        std::ostringstream text;
        // The whole file is read in one step; running out of memory sets kLMOutOfMemoryErr, so the
        // model treats the text as unreadable.
        text << in.rdbuf();
        r.text = text.str();
    } catch (const std::bad_alloc&) {
        r.error = kLMOutOfMemoryErr;
    }
    return r;
}

LMErr HostThemesServices::WriteCache(const std::string& text)
{
    if (cachePath_.empty()) return kLMCantHappenErr;
    std::string error;
    // The atomic write keeps the old cache when it fails; the error text is discarded and only
    // kLMFileErr is returned.
    return lm::fileio::writeFileAtomically(cachePath_, text, error) ? kLMNoErr : kLMFileErr;
}

std::optional<std::string> HostThemesServices::GetPreference(const std::string& key)
{
    if (!sPreference) return std::nullopt;
    char value[1024] = {};
    size_t length = 0;
    // A failed lookup or an empty value gives nullopt, so callers never see an empty string from
    // here.
    if (sPreference->GetString(kPrefix, key.c_str(), value, sizeof value, &length) != kLMNoErr || length == 0)
        return std::nullopt;
    return std::string(value);
}

void HostThemesServices::PutPreference(const std::string& key, const std::string& value)
{
    if (sPreference) sPreference->PutString(kPrefix, key.c_str(), value.c_str());
}

std::string HostThemesServices::Now()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    // Gives local time as year-month-day hours:minutes, 16 characters, which fits well within the
    // 32-byte buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

void HostThemesServices::LogUsage(const std::string& feature, const std::string& context, const std::string& action)
{
    if (auto* usage = static_cast<const LMUsageLogSuite*>(sUsageLog))
        usage->Event(feature.c_str(), context.c_str(), action.c_str());
}

bool HostThemesServices::LabToRgb(const double lab[3], double rgb[3])
{
    return ColorConversion.TryConvert(kLMSpaceLab, lab, kLMSpaceRGB, rgb);
}

LMErr HostThemesServices::ApplyColor(const LMColor& color)
{
    if (!PaintStyle.Available()) return kLMCantHappenErr;
    // Paints the active side, or the fill side when the suite reports none.
    LMErr e = swatches::ApplyPaint(PaintStyle.TryGetActiveSide().value_or(kLMFillSide), color);
    // The applied colour is what the host's colour harmony works from next.
    if (e == kLMNoErr && sColorHarmony) sColorHarmony->SetCurrentColor(&color);
    return e;
}

LMErr HostThemesServices::AddColorGroup(const std::string& name, const std::vector<LMColor>& colors)
{
    return swatches::AddThemeGroup(name, colors);
}

LMErr HostThemesServices::AddColor(const LMColor& color) { return swatches::AddThemeColor(color); }

}  // namespace lm::themes
