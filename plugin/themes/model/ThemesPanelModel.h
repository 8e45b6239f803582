// The Color Themes panel as a state machine of six views, driven by the account
// and download notifications, two timers and the user's actions. It holds what
// the panel shows; the panel class only mirrors it into its widgets.
#pragma once

#include "themes/model/ThemeList.h"
#include "themes/model/ThemesHost.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lm::themes {

enum class View { DownloadMyThemes = 0, Progress = 1, Themes = 2, NetworkBusy = 3, NoValidId = 4, NoAccess = 5 };

inline constexpr char kPrefLastDownloadTime[] = "Tintara/Last Download Time";
inline constexpr char kPrefLastUserEmail[] = "Tintara/Last User EmailId";
inline constexpr char kNoValidIdText[] = "$$$/Palettor/TintaraPanel/InvalidCorvaneID/FlyoutMenuStr=No Valid Corvane ID";
inline constexpr char kLastUpdateText[] = "$$$/TintaraPanel/FlyoutMenu/LastSyncedTime=Last Update:";
inline constexpr char kLastUpdateNoneText[] =
    "$$$/Palettor/TintaraPanel/DownloadTimeUnavailable/FlyoutMenuStr=Last Update: None";
inline constexpr char kCheckingIdText[] =
    "$$$/Palettor/TintaraPanel/CheckingID/ProgressBar/Str=Checking for a valid Corvane ID...";
inline constexpr char kDownloadingText[] =
    "$$$/Palettor/TintaraPanel/Downloading/ProgressBar/Str=Downloading Color Themes...";
// Steps of one turn of the progress indicator; the animation timer advances one a tick.
inline constexpr int kProgressSteps = 12;
inline constexpr char kWebsiteUrl[] = "https://color.tintara.corvane.example/mythemes";
inline constexpr char kStagingWebsiteUrl[] = "https://color-stage.tintara.corvane.example/mythemes";

class ThemesPanelModel {
public:
    explicit ThemesPanelModel(ThemesHost& host);

    // Notifications and timers.
    void OnConnection(int32_t result);
    void OnDownloadFinished(LMErr result, std::string_view body);
    void OnTimer(PanelTimer timer);
    // The host is about to stop its plug-ins: a pending download is cancelled, the
    // timers stop, and until OnStarted nothing delivered or fired reaches the panel.
    void OnStopping();
    // The plug-ins run again: the busy view's timer runs on and a download that
    // stopping cancelled is asked for again.
    void OnStarted();

    // User actions.
    void RequestDownload();  // "SyncNow" and "Refresh"
    void ErrorOk();
    void SetSearch(std::string text);
    void ToggleFindField() { showSearchBar_ = !showSearchBar_; }
    void LaunchWebsite(bool staging);
    // Indexes are into VisibleThemes() and the theme's colours.
    LMErr ApplyColor(std::size_t visibleTheme, std::size_t color);
    LMErr AddThemeToSwatches(std::size_t visibleTheme);
    LMErr AddColorToSwatches(std::size_t visibleTheme, std::size_t color);

    // What the panel shows.
    View view() const { return view_; }
    int tintaraError() const { return tintaraError_; }
    bool showSearchBar() const { return showSearchBar_; }
    bool showThemeList() const { return tintaraError_ == 0 || tintaraError_ == 2; }
    const std::string& email() const { return email_; }
    bool accountValid() const { return accountValid_; }
    bool actionsEnabled() const { return !stopping_ && view_ != View::NoValidId && view_ != View::NoAccess; }
    bool stopping() const { return stopping_; }
    bool downloadPending() const { return downloadPending_; }
    bool listEnabled() const { return !entries_.empty(); }
    const std::string& search() const { return search_; }
    const std::string& progressText() const { return progressText_; }
    int progressStep() const { return progressStep_; }
    // The time of the last successful download, for the flyout's last-update line.
    std::optional<std::string> LastUpdateTime();
    // Indexes into themes() of the themes whose names contain the search text, as typed.
    std::vector<std::size_t> VisibleThemes() const;
    const std::vector<ThemeEntry>& themes() const { return entries_; }
    const ThemeSwatchList& swatchList() const { return list_; }

private:
    void ShowView(View view);
    void ShowNetworkBusy();
    void LoadCache();
    void Build(const jorvi::serialize::JsonValue* themes, bool parsed);
    const ThemeEntry* Visible(std::size_t visibleTheme) const;

    ThemesHost& host_;
    View view_ = View::DownloadMyThemes;
    View before_ = View::DownloadMyThemes;  // where OK and the busy timer return to
    int tintaraError_ = 1;
    bool showSearchBar_ = true;
    bool accountValid_ = false;
    bool downloadPending_ = false;
    bool stopping_ = false;
    bool resumeDownload_ = false;  // stopping cancelled a download
    std::string email_;
    std::string search_;
    std::string progressText_ = kCheckingIdText;
    int progressStep_ = 0;
    ThemeSwatchList list_;
    std::vector<ThemeEntry> entries_;
};

}  // namespace lm::themes
