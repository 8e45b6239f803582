/*
 * Runs the themes panel's view state machine over a ThemesHost. The account notification either
 * starts a download or falls back to the cache or an error view. A finished download is written to
 * the cache and rebuilt into the theme list, and Build always ends in the Themes view with an
 * error code. ShowView owns the two timers, switching each off when its view is left, and records
 * the last non-transient view in before_. OnStopping and OnStarted bracket a pause in which
 * notifications and ticks are ignored, and a download cancelled by the pause is remembered and
 * asked for again.
 */
#include "themes/model/ThemesPanelModel.h"

#include "lmsdk/LMCloudSyncSuite.h"
#include "lmsdk/LMErrors.h"
#include "themes/json/JsonWriter.h"

#include <utility>

namespace lm::themes {

using jorvi::serialize::JsonValue;

namespace {

constexpr char kPanelActions[] = "Tintara Panel Actions";

// Progress and NetworkBusy are never stored as before_, so returning from the busy view never
// lands back on a spinner.
bool Transient(View v) { return v == View::Progress || v == View::NetworkBusy; }

}  // namespace

ThemesPanelModel::ThemesPanelModel(ThemesHost& host) : host_(host) {}

void ThemesPanelModel::ShowView(View view)
{
    // Returning early leaves the progress step and both timers untouched when the view does not
    // change.
    if (view_ == view) return;
    // Each timer belongs to its view and stops when the view is left.
    if (view_ == View::Progress) host_.SetTimerActive(PanelTimer::Progress, false);
    if (view_ == View::NetworkBusy) host_.SetTimerActive(PanelTimer::NetworkBusy, false);
    // For example, going from Themes to Progress to NetworkBusy leaves before_ at Themes.
    if (!Transient(view_)) before_ = view_;
    view_ = view;
    if (view_ == View::Progress) {
        progressStep_ = 0;
        host_.SetTimerActive(PanelTimer::Progress, true);
    }
}

void ThemesPanelModel::ShowNetworkBusy()
{
    // ShowView returns early for the same view, so the busy timer is switched off here and on
    // again below to restart its period.
    if (view_ == View::NetworkBusy) host_.SetTimerActive(PanelTimer::NetworkBusy, false);  // restart it
    ShowView(View::NetworkBusy);
    host_.SetTimerActive(PanelTimer::NetworkBusy, true);
}

void ThemesPanelModel::OnConnection(int32_t result)
{
    // A valid account would start a download into a panel that is going away.
    if (stopping_) return;
    // A result of 0 is a valid account; 2 clears validity; any other result keeps the previous
    // validity and shows the cache if the account was valid.
    if (result == 0) {
        accountValid_ = true;
        email_ = host_.UserEmail();
        progressText_ = kDownloadingText;
        RequestDownload();
        return;
    }
    email_ = host_.UserEmail();
    if (email_.empty()) email_ = kNoValidIdText;
    if (result == 2) {
        accountValid_ = false;
        ShowView(View::NoAccess);
    } else if (!accountValid_) {
        ShowView(View::NoValidId);
    } else {
        LoadCache();
    }
}

void ThemesPanelModel::RequestDownload()
{
    if (!accountValid_) {
        ShowNetworkBusy();
        return;
    }
    if (stopping_) return;
    progressText_ = kDownloadingText;
    ShowView(View::Progress);
    // Set only when the host accepted the request; OnStopping reads it to decide whether to
    // cancel.
    downloadPending_ = host_.RequestThemes() == kLMNoErr;
    if (!downloadPending_) ShowNetworkBusy();
}

void ThemesPanelModel::OnDownloadFinished(LMErr result, std::string_view body)
{
    // Whatever arrives while stopping, even a success that beat the cancel, is dropped.
    if (stopping_) return;
    downloadPending_ = false;
    if (view_ == View::Progress) host_.SetTimerActive(PanelTimer::Progress, false);
    std::string email = host_.UserEmail();
    // An empty email keeps the one already shown, but that empty value is still stored below as
    // the last user.
    if (!email.empty()) email_ = email;
    if (result == kLMThemesCancelled) {
        ShowView(View::DownloadMyThemes);
        return;
    }
    if (result != kLMNoErr) {
        ShowNetworkBusy();
        return;
    }
    JsonValue root;
    bool parsed = ParseThemesDocument(std::string(body), root) && root.isObject();
    if (!parsed) {
        // The old cache is worth more than an answer that cannot be read.
        Build(nullptr, false);
        return;
    }
    // Preferences and cache change only for a readable answer, so a bad answer leaves the last
    // download time and owner as they were.
    host_.PutPreference(kPrefLastDownloadTime, host_.Now());
    host_.PutPreference(kPrefLastUserEmail, email);
    const JsonValue* themes = root.find("themes");
    const JsonValue* total = root.find("totalCount");
    // The cache keeps only "themes" and "totalCount", defaulting to an empty array and 0, so
    // LoadCache always finds the same shape.
    jorvi::serialize::JsonValue::Object cache;
    cache.insert_or_assign("themes", themes ? *themes : JsonValue(JsonValue::Array{}));
    cache.insert_or_assign("totalCount", total ? *total : JsonValue(0.0));
    host_.WriteCache(jorvi::serialize::toJsonText(JsonValue(std::move(cache))));
    host_.LogUsage(kPanelActions, "Size of Download of Tintara File", std::to_string(body.size()) + " bytes");
    Build(themes, true);
}

void ThemesPanelModel::LoadCache()
{
    CacheRead cache = host_.ReadCache();
    if (!cache.exists) {
        ShowView(View::DownloadMyThemes);
        return;
    }
    // The cache holds another account's themes: show none of them.
    auto owner = host_.GetPreference(kPrefLastUserEmail);
    std::string current = host_.UserEmail();
    // The cache is hidden only when a recorded owner and a current account are both known and
    // differ.
    if (owner && !current.empty() && *owner != current) {
        ShowView(View::DownloadMyThemes);
        return;
    }
    JsonValue root;
    // A read error counts as a failed parse, so Build is called with nothing and not parsed, which
    // gives error 3.
    bool parsed = cache.error == kLMNoErr && ParseThemesDocument(cache.text, root) && root.isObject();
    Build(parsed ? root.find("themes") : nullptr, parsed);
}

void ThemesPanelModel::Build(const JsonValue* themes, bool parsed)
{
    ThemeListCounts counts;
    if (themes) {
        counts = BuildThemeList(
            *themes, [this](const double lab[3], double rgb[3]) { return host_.LabToRgb(lab, rgb); }, list_, entries_);
    } else {
        list_.Clear();
        entries_.clear();
        // A document without "themes" has none; one that does not parse failed.
        if (!parsed) counts.failed = 1;
    }
    // For example, Build(nullptr, false) counts read 0 and failed 1, which gives 3, while
    // Build(nullptr, true) gives 1.
    tintaraError_ = TintaraErrorFor(counts);
    ShowView(View::Themes);
}

void ThemesPanelModel::OnStopping()
{
    if (stopping_) return;
    stopping_ = true;
    // Clears downloadPending_ and remembers its old value in one step.
    resumeDownload_ = std::exchange(downloadPending_, false);
    // The host still delivers the cancelled result, which OnDownloadFinished drops while stopping_
    // is set.
    if (resumeDownload_) host_.CancelThemes();
    // As a cancelled download would; leaving the progress view stops its timer.
    if (view_ == View::Progress) ShowView(View::DownloadMyThemes);
    // Both timers stop whatever the view, since no tick may reach the panel until OnStarted.
    host_.SetTimerActive(PanelTimer::Progress, false);
    host_.SetTimerActive(PanelTimer::NetworkBusy, false);
}

void ThemesPanelModel::OnStarted()
{
    // At the first start there is nothing to resume: the account notification
    // starts the first download.
    if (!stopping_) return;
    stopping_ = false;
    // Only the busy timer restarts, because OnStopping already moved any progress view away.
    if (view_ == View::NetworkBusy) host_.SetTimerActive(PanelTimer::NetworkBusy, true);
    // Resuming calls RequestDownload, which shows the progress view again.
    if (std::exchange(resumeDownload_, false)) RequestDownload();
}

void ThemesPanelModel::OnTimer(PanelTimer timer)
{
    // A tick already queued when the timers were stopped.
    if (stopping_) return;
    if (timer == PanelTimer::Progress) {
        // Wraps around, so step 11 goes to 0 with 12 steps.
        if (view_ == View::Progress) progressStep_ = (progressStep_ + 1) % kProgressSteps;
        return;
    }
    // The busy timer fires once and is switched off at its first tick.
    host_.SetTimerActive(PanelTimer::NetworkBusy, false);
    if (view_ != View::NetworkBusy) return;
    // With no themes shown and a cache on disk, the cache is reloaded instead of returning to
    // before_.
    if (entries_.empty() && host_.ReadCache().exists) LoadCache();
    else ShowView(before_);
}

void ThemesPanelModel::ErrorOk()
{
    if (view_ == View::NetworkBusy) ShowView(before_);
}

void ThemesPanelModel::SetSearch(std::string text)
{
    // Every search change is logged, including one that clears the text.
    host_.LogUsage(kPanelActions, "Search Color Themes", "Apply");
    search_ = std::move(text);
}

std::vector<std::size_t> ThemesPanelModel::VisibleThemes() const
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Compared as typed: letters of another case do not match.
        if (search_.empty() || list_.Group(entries_[i].group).name.find(search_) != std::string::npos) out.push_back(i);
    }
    return out;
}

const ThemeEntry* ThemesPanelModel::Visible(std::size_t visibleTheme) const
{
    auto visible = VisibleThemes();
    // VisibleThemes is recomputed on each call; an index past its end gives null, which the
    // callers turn into kLMBadParameterErr.
    return visibleTheme < visible.size() ? &entries_[visible[visibleTheme]] : nullptr;
}

void ThemesPanelModel::LaunchWebsite(bool staging)
{
    // Without a valid account the busy view is shown instead of opening the site.
    if (!accountValid_) {
        ShowNetworkBusy();
        return;
    }
    host_.OpenURL(staging ? kStagingWebsiteUrl : kWebsiteUrl);
}

LMErr ThemesPanelModel::ApplyColor(std::size_t visibleTheme, std::size_t color)
{
    const ThemeEntry* entry = Visible(visibleTheme);
    if (!entry) return kLMBadParameterErr;
    const auto& colors = list_.Group(entry->group).colors;
    if (color >= colors.size()) return kLMBadParameterErr;
    LMErr e = host_.ApplyColor(colors[color]);
    // Usage is logged only when the host applied the colour.
    if (e == kLMNoErr) host_.LogUsage("Tintara", "Tintara Panel", "Apply Color to Art");
    return e;
}

LMErr ThemesPanelModel::AddThemeToSwatches(std::size_t visibleTheme)
{
    const ThemeEntry* entry = Visible(visibleTheme);
    if (!entry) return kLMBadParameterErr;
    const ThemeGroup& group = list_.Group(entry->group);
    LMErr e = host_.AddColorGroup(group.name, group.colors);
    if (e == kLMNoErr) host_.LogUsage(kPanelActions, "Add Color Theme to Document Swatch", "Apply");
    return e;
}

LMErr ThemesPanelModel::AddColorToSwatches(std::size_t visibleTheme, std::size_t color)
{
    const ThemeEntry* entry = Visible(visibleTheme);
    if (!entry) return kLMBadParameterErr;
    const auto& colors = list_.Group(entry->group).colors;
    if (color >= colors.size()) return kLMBadParameterErr;
    LMErr e = host_.AddColor(colors[color]);
    if (e == kLMNoErr) host_.LogUsage(kPanelActions, "Add Color to Document Swatch", "Apply");
    return e;
}

std::optional<std::string> ThemesPanelModel::LastUpdateTime()
{
    auto time = host_.GetPreference(kPrefLastDownloadTime);
    // An empty stored time counts as no time, so the caller shows its "none" text.
    if (time && time->empty()) return std::nullopt;
    return time;
}

}  // namespace lm::themes
