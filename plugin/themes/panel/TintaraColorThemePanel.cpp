/*
 * Ties the Color Themes model to the plug-in's entry points: host notifications, timer ticks,
 * JSON-encoded control actions and the Window menu each call into the model and then Changed,
 * which refreshes the window when one exists. The services object is constructed before the model,
 * which takes it by reference. The window, made only when the host provides windows and the
 * panel's resources, wraps that same model. StateJson reports the state the window shows, so the
 * panel can be driven and inspected without any window.
 */
#include "themes/panel/TintaraColorThemePanel.h"

#include "base/Localize.h"
#include "lmsdk/LMErrors.h"
#include "ui/LMUIContext.h"
#include "ui/LMUITheme.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

using namespace lm::themes;

namespace {

constexpr char kNoResultsRow[] = "$$$/Palettor/TintaraPanel/NoResultsFound/Str=  No Results Found";

// Rounds to four decimals so serialised colours stay short: 0.123456 becomes 1234.56, rounds to
// 1235, then 0.1235.
double Rounded(double v) { return std::round(v * 10000.0) / 10000.0; }

// Writes one colour as {"cmyk":[c,m,y,k]} for four-colour values and as {"rgb":[r,g,b]} for every
// other kind.
template <typename Writer>
void WriteColor(Writer& w, const LMColor& c)
{
    w.StartObject();
    if (c.kind == kLMFourColor) {
        w.Key("cmyk");
        w.StartArray();
        for (double v : {c.c.f.cyan, c.c.f.magenta, c.c.f.yellow, c.c.f.black}) w.Double(Rounded(v));
        w.EndArray();
    } else {
        w.Key("rgb");
        w.StartArray();
        for (double v : {c.c.rgb.red, c.c.rgb.green, c.c.rgb.blue}) w.Double(Rounded(v));
        w.EndArray();
    }
    w.EndObject();
}

// Returns the fallback when the member is absent or not an Int64, for example a string or a
// fraction.
int64_t Index(const rapidjson::Document& d, const char* key, int64_t fallback)
{
    auto it = d.FindMember(key);
    return it != d.MemberEnd() && it->value.IsInt64() ? it->value.GetInt64() : fallback;
}

}  // namespace

TintaraColorThemePanel::TintaraColorThemePanel(LMPluginRef plugin, LMTimerHandle progressTimer)
    : services_(plugin, progressTimer), model_(services_)
{
    const auto& ui = lmui::GetContext();
    // The window is attempted only when the window suite, the resources and the panel's layout
    // resource are all present; a throwing constructor leaves the panel headless instead of
    // failing the plug-in.
    if (ui.windows && ui.resources && ui.resources->has(lmui::kColorThemesPanelResource, "eve")) {
        try {
            // The TINTARA_STAGE environment variable, set to any value, makes the window use the
            // staging site.
            window_ = std::make_unique<TintaraPanelWindow>(plugin, model_, std::getenv("TINTARA_STAGE") != nullptr);
        } catch (const lmui::Error&) {
            window_.reset();
        }
    }
}

void TintaraColorThemePanel::Changed()
{
    if (!window_) return;
    try {
        window_->Refresh();
    } catch (...) {
        // The window shows the state at its next refresh; the state itself is sound.
    }
}

void TintaraColorThemePanel::FollowTheme(bool dark)
{
    if (!window_) return;
    lmui::ApplyThemeImages(*window_->GetRoot(), dark);
    Changed();
}

void TintaraColorThemePanel::ToggleShown()
{
    // Without a window the shown flag is only recorded, so IsShown still answers consistently when
    // headless.
    if (!window_) {
        shown_ = !shown_;
        return;
    }
    if (window_->IsShown()) window_->Hide();
    else window_->Show();
}

bool TintaraColorThemePanel::IsShown() const
{
    if (!window_) return shown_;
    try {
        return window_->IsShown();
    } catch (const lmui::Error&) {
        // A failing window query reports hidden instead of throwing into the caller.
        return false;
    }
}

void TintaraColorThemePanel::ConnectionEstablished(int32_t result)
{
    model_.OnConnection(result);
    Changed();
}

void TintaraColorThemePanel::ThemesChanged(const LMColorThemesDownload& download)
{
    std::string_view body;
    // A null body stays an empty view, so the model never reads through a null pointer; the size
    // is then ignored.
    if (download.body) body = std::string_view(download.body, download.size);
    model_.OnDownloadFinished(download.result, body);
    Changed();
}

void TintaraColorThemePanel::AllPluginsStopping()
{
    model_.OnStopping();
    Changed();
}

void TintaraColorThemePanel::AllPluginsStarted()
{
    model_.OnStarted();
    Changed();
}

bool TintaraColorThemePanel::Timer(LMTimerHandle timer)
{
    PanelTimer which;
    if (!services_.IsPanelTimer(timer, which)) return false;
    model_.OnTimer(which);
    Changed();
    return true;
}

LMErr TintaraColorThemePanel::Act(const char* json)
{
    // This guard calls Changed on every exit, including each early error return, so a rejected
    // action still leaves the window in step with the model.
    struct Refresh {
        TintaraColorThemePanel* self;
        ~Refresh() { self->Changed(); }
    } refresh{this};
    rapidjson::Document d;
    // A null pointer is parsed as an empty string, which fails to parse and returns
    // kLMBadParameterErr.
    d.Parse(json ? json : "");
    if (d.HasParseError() || !d.IsObject() || !d.HasMember("action") || !d["action"].IsString())
        return kLMBadParameterErr;
    std::string action = d["action"].GetString();
    // Views 4 and 5 disable the panel's action buttons.
    bool enabled = model_.actionsEnabled();
    // Actions bound to the action buttons are refused while the model has them disabled, matching
    // what the window itself allows.
    if (action == "syncNow" || action == "refresh") {
        if (!enabled) return kLMBadParameterErr;
        model_.RequestDownload();
    } else if (action == "ok") {
        model_.ErrorOk();
    } else if (action == "website") {
        if (!enabled) return kLMBadParameterErr;
        model_.LaunchWebsite(std::getenv("TINTARA_STAGE") != nullptr);
    } else if (action == "showFindField") {
        model_.ToggleFindField();
    } else if (action == "search") {
        auto it = d.FindMember("text");
        // Search text is accepted only while the list is enabled.
        if (it == d.MemberEnd() || !it->value.IsString() || !model_.listEnabled()) return kLMBadParameterErr;
        model_.SetSearch(it->value.GetString());
    } else if (action == "apply") {
        // Missing or non-integer indices fall back to -1, which size_t turns into its largest
        // value; the model's result is returned as is.
        return model_.ApplyColor(size_t(Index(d, "theme", -1)), size_t(Index(d, "color", -1)));
    } else if (action == "addToSwatches") {
        int64_t theme = Index(d, "theme", -1);
        int64_t color = Index(d, "color", -1);
        // With no colour index, or a negative one, the whole theme is added; otherwise only that
        // single colour.
        return color < 0 ? model_.AddThemeToSwatches(size_t(theme))
                         : model_.AddColorToSwatches(size_t(theme), size_t(color));
    } else {
        return kLMBadParameterErr;
    }
    return kLMNoErr;
}

std::string TintaraColorThemePanel::StateJson()
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    // Strings are written with an explicit length, so embedded NUL characters are kept.
    auto text = [&](const std::string& s) { w.String(s.c_str(), rapidjson::SizeType(s.size())); };
    w.StartObject();
    w.Key("view");
    w.Int(int(model_.view()));
    w.Key("TintaraError");
    w.Int(model_.tintaraError());
    w.Key("email");
    text(lm::Localize(model_.email()));
    w.Key("search");
    text(model_.search());
    w.Key("shown");
    w.Bool(IsShown());
    w.Key("showSearchBar");
    w.Bool(model_.showSearchBar());
    w.Key("themes");
    w.StartArray();
    auto visible = model_.VisibleThemes();
    for (size_t i : visible) {
        const ThemeGroup& g = model_.swatchList().Group(model_.themes()[i].group);
        w.StartObject();
        w.Key("name");
        text(g.name);
        w.Key("colors");
        w.StartArray();
        for (const auto& c : g.colors) WriteColor(w, c);
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    // The no-results row follows the same rule as the tree: list enabled and nothing visible.
    if (model_.listEnabled() && visible.empty()) {
        w.Key("row");
        text(lm::Localize(kNoResultsRow));
    }
    w.Key("lastUpdate");
    auto time = model_.LastUpdateTime();
    // With a last update time the text is the localised prefix, a space and the time; without one
    // it is the localised no-update text alone.
    text(time ? lm::Localize(kLastUpdateText) + " " + *time : lm::Localize(kLastUpdateNoneText));
    w.Key("cache");
    text(services_.CachePath());
    w.EndObject();
    return buffer.GetString();
}
