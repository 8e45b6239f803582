// Preferences survive the host, and a file that cannot be read is set aside.
#include "RecordingPlugin.h"

#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierSuite.h"
#include "lmsdk/LMNotifierTypes.h"
#include "lmsdk/LMPreferenceSuite.h"
#include "lmsdk/LMUserInterfaceThemeSuite.h"
#include "services/InterfaceTheme.h"

#include <fstream>

namespace lumarch::test {
namespace {

using Preferences = ServicesTest;
namespace fs = std::filesystem;

// Values of each type are written, one is removed, and after a restart all are read back from the
// home folder.
TEST_F(Preferences, PersistAcrossTwoHostLifetimes)
{
    auto* p = suite<LMPreferenceSuite>(kLMPreferenceSuite, kLMPreferenceSuiteVersion);
    EXPECT_EQ(p->PutBoolean("Swatches", "showFind", 1), kLMNoErr);
    // A null section and an empty section name the same top-level place: strokeUnits is written
    // with nullptr and read with "", and last the other way round.
    EXPECT_EQ(p->PutInteger(nullptr, "strokeUnits", 3), kLMNoErr);
    EXPECT_EQ(p->PutReal("Swatches", "zoom", 2.0), kLMNoErr);
    EXPECT_EQ(p->PutString("", "last", "Grün \"A\""), kLMNoErr);
    EXPECT_EQ(p->PutInteger("Gone", "soon", 1), kLMNoErr);
    EXPECT_EQ(p->RemovePreference("Gone", "soon"), kLMNoErr);
    // Released before the host is torn down so no acquisition is held across the restart.
    host->suites().release(kLMPreferenceSuite, kLMPreferenceSuiteVersion);

    restartHost();
    p = suite<LMPreferenceSuite>(kLMPreferenceSuite, kLMPreferenceSuiteVersion);
    LMBool b = 0;
    int32_t i = 0, gone = -1;
    double r = 0;
    EXPECT_EQ(p->GetBoolean("Swatches", "showFind", &b), kLMNoErr);
    EXPECT_EQ(p->GetInteger("", "strokeUnits", &i), kLMNoErr);
    EXPECT_EQ(p->GetReal("Swatches", "zoom", &r), kLMNoErr);
    // Removal persisted: the read succeeds but leaves gone at -1.
    EXPECT_EQ(p->GetInteger("Gone", "soon", &gone), kLMNoErr);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(r, 2.0) << "a whole real stays a real";
    EXPECT_EQ(gone, -1) << "an absent key leaves the caller's default";
    // Section and key are stored joined by a slash.
    EXPECT_EQ(services().preferences.values().count("Swatches/zoom"), 1u);

    char text[4];
    size_t length = 0;
    // The string is 9 bytes, since ü takes 2 in UTF-8; with 4 bytes of room, "Grü" would need 4
    // plus the NUL, so only "Gr" fits, while length still reports all 9.
    EXPECT_EQ(p->GetString(nullptr, "last", text, sizeof text, &length), kLMNoErr);
    EXPECT_EQ(length, std::string("Grün \"A\"").size());
    EXPECT_STREQ(text, "Gr") << "cut to the capacity, NUL included, never inside a character";

    int32_t wrongType = 9;
    // Reading a string as an integer is not an error, yet it leaves the caller's 9.
    EXPECT_EQ(p->GetInteger(nullptr, "last", &wrongType), kLMNoErr);
    EXPECT_EQ(wrongType, 9);
    // No temporary file is left beside the preferences after the writes.
    EXPECT_FALSE(fs::exists(root / "home" / "preferences.json.tmp"));
}

TEST_F(Preferences, ACorruptFileIsSetAsideWithAWarning)
{
    fs::create_directories(root / "home");
    // A truncated object, a top-level array and an empty file must each be set aside.
    for (const char* bad : {"{\"strokeUnits\": 2,", "[1, 2]", ""}) {
        SCOPED_TRACE(bad);
        // Removed first so the check below proves this round's file was moved aside.
        fs::remove(root / "home" / "preferences.json.corrupt");
        std::ofstream(root / "home" / "preferences.json") << bad;
        testing::internal::CaptureStderr();
        restartHost();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("set aside"), std::string::npos) << err;
        EXPECT_TRUE(services().preferences.values().empty());
        EXPECT_TRUE(fs::exists(root / "home" / "preferences.json.corrupt"));
        EXPECT_FALSE(fs::exists(root / "home" / "preferences.json"));

        // Writing after the set-aside creates a new file that the next host loads with exactly one
        // value.
        services().preferences.put("strokeUnits", int32_t(1));
        restartHost();
        EXPECT_EQ(services().preferences.values().size(), 1u) << "a fresh file replaces the corrupt one";
    }
}

TEST_F(Preferences, AnUnwritableHomeKeepsValuesInMemory)
{
    // A plain file sits where the home folder belongs, so the preferences file cannot be written.
    std::ofstream(root / "home") << "a file where the folder should be";
    testing::internal::CaptureStderr();
    restartHost();
    services().preferences.put("k", true);
    services().preferences.put("k2", false);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot be written"), std::string::npos);
    // Both puts hit the same failure, but the first and last match being at the same position
    // shows only one warning was printed.
    EXPECT_EQ(err.find("cannot be written"), err.rfind("cannot be written")) << "warned once";
    EXPECT_EQ(services().preferences.values().size(), 2u);
}

TEST_F(Preferences, TheDarkThemeIsAPreferenceThatIsAnnouncedAndAnsweredByTheThemeSuite)
{
    auto& listener = addPlugin("Listener");
    auto* n = suite<LMNotifierSuite>(kLMNotifierSuite, kLMNotifierSuiteVersion);
    LMNotifierHandle h = nullptr;
    // The listener is registered for preference changes so the theme switch shows up in gCalls.
    ASSERT_EQ(n->AddNotifier(listener.ref(), "prefs", lm::notifier::kPreferenceChanged, &h), kLMNoErr);
    auto* theme = suite<LMUserInterfaceThemeSuite>(kLMUserInterfaceThemeSuite, kLMUserInterfaceThemeSuiteVersion);
    LMBool dark = 1;
    EXPECT_EQ(theme->IsDarkTheme(&dark), kLMNoErr);
    EXPECT_EQ(dark, 0) << "light until switched";

    // Cleared so only calls caused by setDarkTheme are counted.
    gCalls.clear();
    EXPECT_TRUE(host::setDarkTheme(true));
    // setDarkTheme returns true only when the value actually changes; the repeat announces
    // nothing, leaving one call.
    EXPECT_FALSE(host::setDarkTheme(true)) << "no change, no announcement";
    ASSERT_EQ(gCalls.size(), 1u);
    EXPECT_EQ(gCalls[0].notifierType, lm::notifier::kPreferenceChanged);
    EXPECT_EQ(theme->IsDarkTheme(&dark), kLMNoErr);
    EXPECT_EQ(dark, 1);
    EXPECT_EQ(theme->IsDarkTheme(nullptr), kLMBadParameterErr);
    // The injected fault makes IsDarkTheme return the given code.
    host->faults().add("UserInterfaceTheme.IsDarkTheme", 1, lmFourCC("THEM"));
    EXPECT_EQ(theme->IsDarkTheme(&dark), lmFourCC("THEM"));
    host->suites().release(kLMUserInterfaceThemeSuite, kLMUserInterfaceThemeSuiteVersion);
    host->suites().release(kLMNotifierSuite, kLMNotifierSuiteVersion);

    restartHost();
    // Read back after restart, so the theme was written to the preferences in home.
    EXPECT_TRUE(host::darkThemeOn()) << "kept in the home folder's preferences";
}

}  // namespace
}  // namespace lumarch::test
