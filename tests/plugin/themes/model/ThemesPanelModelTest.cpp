/*
 * Drives ThemesPanelModel through FakeThemesHost and checks the view shown, the error cell, the
 * visible themes and what was asked of the host. With a valid account, OnConnection(0) starts a
 * download, 1 falls back to the cache, and 2 means no access. OnDownloadFinished then delivers the
 * result and body. Timers change views only when a test calls OnTimer. Between OnStopping and
 * OnStarted, the model takes in no input and sends no request.
 */
#include "FakeThemesHost.h"

#include "lmsdk/LMCloudSyncSuite.h"
#include "themes/model/ThemesPanelModel.h"

#include <gtest/gtest.h>

namespace lm::themes::test {
namespace {

// Three themes. The first two names differ in case for the search tests, the second mixes a cmyk
// and an rgb swatch, and the third has no swatches.
constexpr char kThreeThemes[] = R"({"themes": [
  {"name": "Ocean Deep", "swatches": [{"mode": "rgb", "values": [0, 0.2, 0.4]}]},
  {"name": "ocean calm", "swatches": [{"mode": "cmyk", "values": [1, 0, 0, 0]}, {"mode": "rgb", "values": [1, 1, 1]}]},
  {"name": "Forest", "swatches": []}], "totalCount": 3})";
constexpr char kOneTheme[] = R"({"themes": [{"name": "Cached", "swatches": [{"mode": "rgb", "values": [1, 0, 0]}]}]})";

// Maps the model's visible indices back to theme names, in the order the model gives them.
std::vector<std::string> VisibleNames(const ThemesPanelModel& m)
{
    std::vector<std::string> out;
    for (auto i : m.VisibleThemes()) out.push_back(m.themes()[i].name);
    return out;
}

struct ThemesPanelModelTest : ::testing::Test {
    FakeThemesHost host;
    ThemesPanelModel model{host};

    // A download that starts and finishes at once. The body defaults to empty, which is all a
    // failure needs.
    void Download(LMErr result, const std::string& body = {})
    {
        model.OnConnection(0);
        model.OnDownloadFinished(result, body);
    }
};

TEST_F(ThemesPanelModelTest, StartsInTheDownloadViewWithNoThemes)
{
    EXPECT_EQ(model.view(), View::DownloadMyThemes);
    // Error value 1 stands both for nothing downloaded yet and, later, for an account with no
    // themes.
    EXPECT_EQ(model.tintaraError(), 1);
    EXPECT_TRUE(model.showSearchBar());
}

TEST_F(ThemesPanelModelTest, ValidAccountDownloadsShowsAndCachesTheThemes)
{
    // Starting a download shows the progress view, starts its timer and sends one request. Each
    // progress tick advances the step by one.
    model.OnConnection(0);
    EXPECT_EQ(model.view(), View::Progress);
    EXPECT_TRUE(host.timers[PanelTimer::Progress]);
    EXPECT_EQ(host.requests, 1);
    model.OnTimer(PanelTimer::Progress);
    EXPECT_EQ(model.progressStep(), 1);

    // Success stops the progress timer, clears the error cell, keeps the document's theme order
    // and writes the cache.
    model.OnDownloadFinished(kLMNoErr, kThreeThemes);
    EXPECT_EQ(model.view(), View::Themes);
    EXPECT_EQ(model.tintaraError(), 0);
    EXPECT_FALSE(host.timers[PanelTimer::Progress]);
    EXPECT_EQ(VisibleNames(model), (std::vector<std::string>{"Ocean Deep", "ocean calm", "Forest"}));
    EXPECT_EQ(model.swatchList().Group(model.themes()[1].group).colors.size(), 2u);
    EXPECT_EQ(model.email(), "ana@example.test");
    // The cache holds the themes and the count, in a form the panel reads back.
    ASSERT_TRUE(host.cache);
    // A second model over the same host reads that cache back, which proves the written cache is
    // in a form the panel can read.
    ThemesPanelModel reader(host);
    reader.OnConnection(0);
    reader.OnConnection(1);  // connection lost: a valid account falls back to the cache
    EXPECT_EQ(VisibleNames(reader), VisibleNames(model));
    EXPECT_NE(host.cache->find("\"totalCount\""), std::string::npos);
    // Saving also records which account the cache belongs to and when it was downloaded.
    EXPECT_EQ(host.prefs[kPrefLastUserEmail], "ana@example.test");
    EXPECT_EQ(model.LastUpdateTime(), "2026-12-13 01:00");
    ASSERT_FALSE(host.usage.empty());
    EXPECT_EQ(std::get<1>(host.usage.back()), "Size of Download of Tintara File");
    // Usage logging reports the body length in bytes, here the full size of kThreeThemes.
    EXPECT_EQ(std::get<2>(host.usage.back()), std::to_string(std::string(kThreeThemes).size()) + " bytes");
}

TEST_F(ThemesPanelModelTest, CancelledDownloadReturnsToTheDownloadViewAndKeepsTheCache)
{
    host.cache = kOneTheme;
    // On a cancelled download, nothing is written, the old cache stays as it was, and no download
    // time is stored.
    Download(kLMThemesCancelled);
    EXPECT_EQ(model.view(), View::DownloadMyThemes);
    EXPECT_EQ(host.cacheWrites, 0);
    EXPECT_EQ(*host.cache, kOneTheme);
    EXPECT_FALSE(host.prefs.count(kPrefLastDownloadTime));
    EXPECT_FALSE(host.timers[PanelTimer::Progress]);
}

TEST_F(ThemesPanelModelTest, StoppingCancelsThePendingDownloadAndLetsNothingIn)
{
    host.cache = kOneTheme;
    // A download is pending when OnStopping arrives, so the host is asked once to cancel it.
    model.OnConnection(0);
    model.OnStopping();
    EXPECT_EQ(host.cancels, 1);
    EXPECT_EQ(model.view(), View::DownloadMyThemes);
    EXPECT_FALSE(host.timers[PanelTimer::Progress]);
    EXPECT_FALSE(model.actionsEnabled());

    // A success that beat the cancel, a new account and the user's refresh all
    // find a panel that takes nothing in and asks for nothing.
    model.OnDownloadFinished(kLMNoErr, kThreeThemes);
    model.OnConnection(0);
    model.RequestDownload();
    model.OnTimer(PanelTimer::NetworkBusy);
    // None of the four calls above changed the view, the themes, the cache or the request count.
    EXPECT_EQ(model.view(), View::DownloadMyThemes);
    EXPECT_TRUE(model.themes().empty());
    EXPECT_EQ(host.cacheWrites, 0);
    EXPECT_EQ(host.requests, 1);
    EXPECT_EQ(host.cancels, 1);

    // Started again, the cancelled download is asked for again and delivered.
    model.OnStarted();
    // OnStarted re-sends the request that stopping cancelled and restores the progress view and
    // its timer.
    EXPECT_EQ(host.requests, 2);
    EXPECT_EQ(model.view(), View::Progress);
    EXPECT_TRUE(host.timers[PanelTimer::Progress]);
    model.OnDownloadFinished(kLMNoErr, kThreeThemes);
    EXPECT_EQ(model.view(), View::Themes);
    EXPECT_EQ(model.themes().size(), 3u);
}

TEST_F(ThemesPanelModelTest, StoppingWithoutADownloadCancelsNothingAndStartedResumesTheBusyTimer)
{
    model.OnStarted();  // the first start: nothing to resume
    EXPECT_EQ(host.requests, 0);
    Download(kLMThemesConnectionRefused);
    ASSERT_TRUE(host.timers[PanelTimer::NetworkBusy]);
    // Stopping twice with no pending download cancels nothing. It pauses the busy timer but keeps
    // the busy view.
    model.OnStopping();
    model.OnStopping();
    EXPECT_EQ(host.cancels, 0);
    EXPECT_FALSE(host.timers[PanelTimer::NetworkBusy]);
    EXPECT_EQ(model.view(), View::NetworkBusy);

    model.OnStarted();
    // Nothing was cancelled, so OnStarted sends no request here; it only restarts the busy timer.
    EXPECT_EQ(host.requests, 1);
    EXPECT_TRUE(host.timers[PanelTimer::NetworkBusy]);
    EXPECT_TRUE(model.actionsEnabled());
    // With no themes and no cache, the end of the busy timer leads to the download view, from
    // which a new request can be sent.
    model.OnTimer(PanelTimer::NetworkBusy);
    EXPECT_EQ(model.view(), View::DownloadMyThemes);
    model.RequestDownload();
    EXPECT_EQ(host.requests, 2);
}

TEST_F(ThemesPanelModelTest, NetworkFailureShowsBusyThenTheCacheWhenTheListIsEmpty)
{
    host.cache = kOneTheme;
    // The cache appears once the busy timer ends, because the theme list is still empty at that
    // point.
    Download(kLMThemesConnectionRefused);
    EXPECT_EQ(model.view(), View::NetworkBusy);
    EXPECT_TRUE(host.timers[PanelTimer::NetworkBusy]);
    model.OnTimer(PanelTimer::NetworkBusy);
    EXPECT_FALSE(host.timers[PanelTimer::NetworkBusy]);
    EXPECT_EQ(model.view(), View::Themes);
    EXPECT_EQ(VisibleNames(model), std::vector<std::string>{"Cached"});
}

TEST_F(ThemesPanelModelTest, BusyViewReturnsToTheViewBeforeWhenThemesAreShown)
{
    Download(kLMNoErr, kThreeThemes);
    host.cache = kOneTheme;  // must not replace the themes shown
    model.RequestDownload();
    // A timeout while themes are shown returns to the themes view when the busy timer ends, and
    // the three downloaded themes are kept.
    model.OnDownloadFinished(kLMThemesTimedOut, {});
    EXPECT_EQ(model.view(), View::NetworkBusy);
    model.OnTimer(PanelTimer::NetworkBusy);
    EXPECT_EQ(model.view(), View::Themes);
    EXPECT_EQ(model.themes().size(), 3u);

    model.RequestDownload();
    // An HTTP status failure is dismissed by ErrorOk, which returns to the themes view with the
    // busy timer off.
    model.OnDownloadFinished(kLMThemesHttpStatus, {});
    model.ErrorOk();
    EXPECT_EQ(model.view(), View::Themes);
    EXPECT_FALSE(host.timers[PanelTimer::NetworkBusy]);
}

TEST_F(ThemesPanelModelTest, BusyViewWithoutCacheReturnsToTheDownloadView)
{
    Download(kLMThemesConnectionRefused);
    model.OnTimer(PanelTimer::NetworkBusy);
    EXPECT_EQ(model.view(), View::DownloadMyThemes);
}

TEST_F(ThemesPanelModelTest, RequestThatCannotStartShowsTheBusyView)
{
    // RequestThemes fails at once, so no progress timer starts and the busy view shows directly.
    host.requestResult = kLMCantHappenErr;
    model.OnConnection(0);
    EXPECT_EQ(model.view(), View::NetworkBusy);
    EXPECT_FALSE(host.timers[PanelTimer::Progress]);
}

TEST_F(ThemesPanelModelTest, UnreadableAnswerShowsErrorThreeAndKeepsTheOldCache)
{
    host.cache = kOneTheme;
    // The body is cut off mid-string. The view still switches to themes, but with error 3, no list
    // and the old cache untouched.
    Download(kLMNoErr, R"({"themes": [{"name": "Cut)");
    EXPECT_EQ(model.view(), View::Themes);
    EXPECT_EQ(model.tintaraError(), 3);
    EXPECT_FALSE(model.showThemeList());
    EXPECT_FALSE(model.listEnabled());
    EXPECT_EQ(*host.cache, kOneTheme);
    EXPECT_FALSE(host.prefs.count(kPrefLastDownloadTime));
}

TEST_F(ThemesPanelModelTest, ErrorCellFollowsWhatWasRead)
{
    struct Case {
        const char* document;
        int error;
        size_t themes;
    };
    // Error 1 is for an empty or missing theme array, 2 when some themes were read and some
    // failed, and 3 when none could be read or the document has the wrong shape. Each case gets
    // its own host and model, so no state carries over.
    const Case cases[] = {
        {R"({"themes": [], "totalCount": 0})", 1, 0},
        {R"({"totalCount": 0})", 1, 0},
        {R"({"themes": [{"name": "A", "swatches": []}, {"name": "B", "swatches": {}}]})", 2, 1},
        {R"({"themes": [{"name": 7, "swatches": []}, {"swatches": []}, "theme", [1]]})", 3, 0},
        {R"({"themes": {"name": "A"}})", 3, 0},
        {R"([1, 2])", 3, 0},
    };
    for (const auto& c : cases) {
        FakeThemesHost h;
        ThemesPanelModel m(h);
        m.OnConnection(0);
        m.OnDownloadFinished(kLMNoErr, c.document);
        EXPECT_EQ(m.tintaraError(), c.error) << c.document;
        EXPECT_EQ(m.themes().size(), c.themes) << c.document;
        EXPECT_EQ(m.view(), View::Themes) << c.document;
    }
}

TEST_F(ThemesPanelModelTest, EmptyAccountShowsTheAccountEmptyMessageWithTheAddress)
{
    // The address stays available for the empty-account message.
    Download(kLMNoErr, R"({"themes": [], "totalCount": 0})");
    EXPECT_EQ(model.tintaraError(), 1);
    EXPECT_EQ(model.email(), "ana@example.test");
}

TEST_F(ThemesPanelModelTest, BrokenCacheThemesShowTheRestWithTheWarning)
{
    // The second theme has a string for swatches, so it fails while the first is kept. That gives
    // error 2 with the list still shown.
    host.cache = R"({"themes": [{"name": "Kept", "swatches": []}, {"name": "Lost", "swatches": "none"}]})";
    model.OnConnection(0);
    model.OnConnection(1);
    EXPECT_EQ(model.tintaraError(), 2);
    EXPECT_EQ(VisibleNames(model), std::vector<std::string>{"Kept"});
    EXPECT_TRUE(model.showThemeList());
}

TEST_F(ThemesPanelModelTest, ConnectionResultsWithoutAValidAccount)
{
    host.email = "";
    // With an empty address, code 2 gives the no-access view and code 1 gives the no-valid-id view
    // instead of the cache.
    model.OnConnection(2);
    EXPECT_EQ(model.view(), View::NoAccess);
    EXPECT_FALSE(model.actionsEnabled());
    model.OnConnection(1);
    EXPECT_EQ(model.view(), View::NoValidId);
    EXPECT_EQ(model.email(), kNoValidIdText);
    EXPECT_FALSE(model.actionsEnabled());
    // Without a valid account neither a download nor the web site is tried.
    model.RequestDownload();
    model.LaunchWebsite(false);
    EXPECT_EQ(host.requests, 0);
    EXPECT_TRUE(host.opened.empty());
    // A download asked for without a valid account ends in the busy view without sending a
    // request.
    EXPECT_EQ(model.view(), View::NetworkBusy);
}

TEST_F(ThemesPanelModelTest, CacheOfAnotherAccountIsNotShown)
{
    host.cache = kOneTheme;
    // The last-user preference names another address, so a lost connection ignores the cache and
    // the download view stays.
    host.prefs[kPrefLastUserEmail] = "someone@else.test";
    model.OnConnection(0);
    model.OnConnection(1);
    EXPECT_EQ(model.view(), View::DownloadMyThemes);
    EXPECT_TRUE(model.themes().empty());
}

TEST_F(ThemesPanelModelTest, SearchComparesLettersAsTyped)
{
    Download(kLMNoErr, kThreeThemes);
    struct Case {
        const char* text;
        std::vector<std::string> shown;
    };
    // Matching is a case-sensitive substring test. Only Ocean Deep contains Ocean, and every name
    // contains a lowercase e.
    const Case cases[] = {
        {"ocean", {"ocean calm"}},
        {"Ocean", {"Ocean Deep"}},
        {"OCEAN", {}},
        {"e", {"Ocean Deep", "ocean calm", "Forest"}},
        {"", {"Ocean Deep", "ocean calm", "Forest"}},
    };
    for (const auto& c : cases) {
        model.SetSearch(c.text);
        EXPECT_EQ(VisibleNames(model), c.shown) << c.text;
        EXPECT_EQ(model.search(), c.text);
    }
    // Searching is logged as usage.
    EXPECT_EQ(std::get<1>(host.usage.back()), "Search Color Themes");
}

TEST_F(ThemesPanelModelTest, AddAndApplyWorkOnTheVisibleThemes)
{
    Download(kLMNoErr, kThreeThemes);
    // After this filter, only ocean calm is visible, so visible index 0 refers to document theme
    // 1.
    model.SetSearch("calm");
    ASSERT_EQ(model.AddThemeToSwatches(0), kLMNoErr);
    ASSERT_EQ(host.groupsAdded.size(), 1u);
    EXPECT_EQ(host.groupsAdded[0].first, "ocean calm");
    EXPECT_EQ(host.groupsAdded[0].second.size(), 2u);
    EXPECT_EQ(std::get<1>(host.usage.back()), "Add Color Theme to Document Swatch");

    // Colour index 1 of that theme is its rgb swatch, so a three-colour value is added. Index 0 is
    // the cmyk swatch applied below.
    ASSERT_EQ(model.AddColorToSwatches(0, 1), kLMNoErr);
    ASSERT_EQ(host.colorsAdded.size(), 1u);
    EXPECT_EQ(host.colorsAdded[0].kind, kLMThreeColor);
    EXPECT_EQ(std::get<1>(host.usage.back()), "Add Color to Document Swatch");

    ASSERT_EQ(model.ApplyColor(0, 0), kLMNoErr);
    ASSERT_EQ(host.applied.size(), 1u);
    EXPECT_EQ(host.applied[0].kind, kLMFourColor);
    EXPECT_EQ(std::get<2>(host.usage.back()), "Apply Color to Art");

    // Indices past the visible themes or past a theme's swatches return bad-parameter and make no
    // host call.
    EXPECT_EQ(model.AddThemeToSwatches(1), kLMBadParameterErr);
    EXPECT_EQ(model.ApplyColor(0, 2), kLMBadParameterErr);
    EXPECT_EQ(host.groupsAdded.size(), 1u);
}

TEST_F(ThemesPanelModelTest, WebsiteAndFindFieldAndLastUpdate)
{
    // There is no time before the first successful download.
    EXPECT_EQ(model.LastUpdateTime(), std::nullopt);
    Download(kLMNoErr, kThreeThemes);
    model.LaunchWebsite(false);
    model.LaunchWebsite(true);
    // The flag picks between the public and staging site addresses.
    EXPECT_EQ(host.opened, (std::vector<std::string>{kWebsiteUrl, kStagingWebsiteUrl}));
    model.ToggleFindField();
    EXPECT_FALSE(model.showSearchBar());
    model.ToggleFindField();
    EXPECT_TRUE(model.showSearchBar());
}

}  // namespace
}  // namespace lm::themes::test
