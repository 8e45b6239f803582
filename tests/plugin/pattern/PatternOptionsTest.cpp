/*
 * Tests how pattern edit options are read from and written to an art dictionary, with defaults
 * drawn from an in-memory preference suite. Each test gets a fresh group art's dictionary, and
 * `Read` layers `ReadPatternDefaults` over a starting record before `ReadSettings` fills it from
 * the stored keys. The cases cover plain defaults, preferences that change those defaults, round
 * trips for every tile type, derived copy counts, clamping of damaged values, and copying one
 * dictionary's options onto another.
 */
#include "../swatches/SwatchFixture.h"

#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/PatternOptions.h"

#include <map>
#include <string>

using namespace lumarch::testing;
using namespace lm::patternkey;

namespace {

// Preferences in memory, as the host keeps them: prefix "/" suffix.
std::map<std::string, double>& Prefs()
{
    // Every value is kept as a double, whatever type the suite call uses.
    static std::map<std::string, double> prefs;
    return prefs;
}

// A null or empty prefix gives the suffix alone; "Swatches" and "x" give "Swatches/x".
std::string Key(const char* prefix, const char* suffix)
{
    return prefix && *prefix ? std::string(prefix) + "/" + suffix : std::string(suffix);
}

// A missing key leaves `*value` as it was and still returns no error, so the reader keeps its
// built-in default.
template <class T>
LMErr Get(const char* prefix, const char* suffix, T* value)
{
    auto it = Prefs().find(Key(prefix, suffix));
    if (it != Prefs().end()) *value = T(it->second);
    return kLMNoErr;
}

// Booleans are stored as 0 or 1 and 32-bit integers exactly, so `Get` gets back the value that was
// put.
template <class T>
LMErr Put(const char* prefix, const char* suffix, T value)
{
    Prefs()[Key(prefix, suffix)] = double(value);
    return kLMNoErr;
}

const LMPreferenceSuite kPrefs = {
    .GetBoolean = Get<LMBool>,
    .PutBoolean = Put<LMBool>,
    .GetInteger = Get<int32_t>,
    .PutInteger = Put<int32_t>,
    .GetReal = Get<double>,
    .PutReal = Put<double>,
    .GetString = nullptr,
    .PutString = nullptr,
    .RemovePreference = nullptr,
};

class PatternOptions : public SwatchTest {
protected:
    void SetUp() override
    {
        Prefs().clear();
        m.newDocument("D", 2);
        // Each test starts from the dictionary of a new group art that has no keys.
        dict = NewDictionary();
    }

    LMDictionaryRef NewDictionary()
    {
        LMArtHandle art = nullptr;
        EXPECT_EQ(lm::sArt->NewArt(kLMArtGroupType, nullptr, &art), 0);
        LMDictionaryRef d = nullptr;
        EXPECT_EQ(lm::sArt->GetDictionary(art, &d), 0);
        return d;
    }

    // `start` is taken by value, so a test can seed fields for which no key is stored, as the
    // count test does with nine rows.
    lm::PatternEditSettings Read(lm::PatternEditSettings start = {})
    {
        EXPECT_EQ(lm::ReadSettings(dict, lm::ReadPatternDefaults(&kPrefs), &start), 0);
        return start;
    }

    bool Known(const char* key)
    {
        LMBool known = 0;
        EXPECT_EQ(lm::sDictionary->IsKnown(dict, key, &known), 0);
        return known != 0;
    }

    LMDictionaryRef dict = nullptr;
};

TEST_F(PatternOptions, AnEmptyDictionaryReadsAsTheDefaults)
{
    lm::PatternEditSettings s = Read();
    EXPECT_EQ(s.fTileType, 0);
    EXPECT_DOUBLE_EQ(s.fBrickOffset, 0.5);
    EXPECT_FALSE(s.SizeTileToArt());
    EXPECT_EQ(s.fPreviewRows, 5);
    EXPECT_EQ(s.fPreviewCols, 5);
    // With 2 copies left and 2 below, the editable tile sits in the middle of the 5 x 5 preview.
    EXPECT_EQ(s.fEditableCopyLoc, 4);
    EXPECT_EQ(s.fCopiesLeft, 2);
    EXPECT_EQ(s.fCopiesBelow, 2);
    EXPECT_TRUE(s.fLeftInFront);
    EXPECT_TRUE(s.fTopInFront);
    EXPECT_TRUE(s.fDimCopies);
    EXPECT_DOUBLE_EQ(s.fDimPercent, 30);
    EXPECT_EQ(s.fTileColor[0], 0);
    EXPECT_EQ(s.fTileColor[2], 65535);
}

// Preferences change only the defaults: a stored key wins field by field, so a stored red of 0
// replaces the preferred 65535 while green still comes from the preferences.
TEST_F(PatternOptions, PreferencesChangeTheDefaultsButNotStoredKeys)
{
    const uint16_t red[3] = {65535, 20224, 20224};
    ASSERT_EQ(lm::WriteTileColorDefault(&kPrefs, red), 0);
    ASSERT_EQ(lm::WriteDimDefaults(&kPrefs, false, 55), 0);
    lm::PatternEditSettings s = Read();
    EXPECT_EQ(s.fTileColor[0], 65535);
    EXPECT_EQ(s.fTileColor[1], 20224);
    EXPECT_FALSE(s.fDimCopies);
    EXPECT_DOUBLE_EQ(s.fDimPercent, 55);

    ASSERT_EQ(lm::sDictionary->SetIntegerEntry(dict, kTileColorRed, 0), 0);
    ASSERT_EQ(lm::sDictionary->SetBooleanEntry(dict, kDimCopies, true), 0);
    s = Read();
    EXPECT_EQ(s.fTileColor[0], 0);
    EXPECT_EQ(s.fTileColor[1], 20224);
    EXPECT_TRUE(s.fDimCopies);
}

// Sized to art, the tile takes percentages and spacings that differ from its size; otherwise the
// percentages are 0 and the spacings equal the tile size. Brick types get 1/3 because an offset of
// 0.5 is not stored.
lm::PatternEditSettings Variant(int32_t type, bool autoGrow)
{
    lm::PatternEditSettings s;
    s.fTileType = type;
    s.fTileWidth = 120;
    s.fTileHeight = 80;
    if (autoGrow) {
        s.fTilePercentH = 50;
        s.fTilePercentV = 100;
        s.fSpacingH = 12.5;
        s.fSpacingV = -4;
    } else {
        s.fTilePercentH = s.fTilePercentV = 0;
        s.fSpacingH = 120;
        s.fSpacingV = 80;
    }
    s.fBrickOffset = lm::IsBrickType(type) ? 1.0 / 3 : 0.5;
    s.fPreviewRows = 3;
    s.fPreviewCols = 7;
    s.fLeftInFront = 0;
    s.fTopInFront = 1;
    s.fDimCopies = 0;
    s.fDimPercent = 45;
    s.fEditableCopyLoc = 2;
    s.fTileColor[0] = 48059;
    s.fTileColor[1] = 1;
    s.fTileColor[2] = 0;
    return s;
}

TEST_F(PatternOptions, WrittenOptionsReadBackForEveryTileType)
{
    for (int32_t type = 0; type <= 4; ++type) {
        for (bool autoGrow : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << type << (autoGrow ? " sized to art" : ""));
            dict = NewDictionary();
            const lm::PatternEditSettings w = Variant(type, autoGrow);
            ASSERT_EQ(lm::WriteSettings(dict, w), 0);
            lm::PatternEditSettings r = Read();
            EXPECT_EQ(r.fTileType, type);
            EXPECT_DOUBLE_EQ(r.fBrickOffset, w.fBrickOffset);
            EXPECT_EQ(r.SizeTileToArt(), autoGrow);
            EXPECT_DOUBLE_EQ(r.fTilePercentH, w.fTilePercentH);
            EXPECT_DOUBLE_EQ(r.fTilePercentV, w.fTilePercentV);
            EXPECT_DOUBLE_EQ(r.fSpacingH, w.fSpacingH);
            EXPECT_DOUBLE_EQ(r.fSpacingV, w.fSpacingV);
            EXPECT_DOUBLE_EQ(r.fTileWidth, 120);
            EXPECT_DOUBLE_EQ(r.fTileHeight, 80);
            EXPECT_EQ(r.fPreviewRows, 3);
            EXPECT_EQ(r.fPreviewCols, 7);
            EXPECT_EQ(r.fLeftInFront, 0);
            EXPECT_EQ(r.fDimCopies, 0);
            EXPECT_DOUBLE_EQ(r.fDimPercent, 45);
            EXPECT_EQ(r.fEditableCopyLoc, 2);
            // The counts are derived on reading: 7 columns and 3 rows with editable location 2
            // give 6 copies left and 2 below.
            EXPECT_EQ(r.fCopiesLeft, 6);
            EXPECT_EQ(r.fCopiesBelow, 2);
            EXPECT_EQ(r.fTileColor[0], 48059);
            EXPECT_EQ(r.fTileColor[1], 1);
        }
    }
}

TEST_F(PatternOptions, SizeTileToArtFillsItsPercentagesAndSpacings)
{
    // With Size Tile to Art on, a percentage of 0 reads as 100 and the missing spacings read as 0;
    // the stored width does not change them.
    ASSERT_EQ(lm::sDictionary->SetBooleanEntry(dict, kAutoGrow, true), 0);
    ASSERT_EQ(lm::sDictionary->SetRealEntry(dict, kTilePercentH, 0), 0);
    ASSERT_EQ(lm::sDictionary->SetRealEntry(dict, kTilePercentV, 60), 0);
    ASSERT_EQ(lm::sDictionary->SetRealEntry(dict, kTileWidth, 300), 0);
    lm::PatternEditSettings s = Read();
    EXPECT_DOUBLE_EQ(s.fTilePercentH, 100);
    EXPECT_DOUBLE_EQ(s.fTilePercentV, 60);
    EXPECT_DOUBLE_EQ(s.fSpacingH, 0);
    EXPECT_DOUBLE_EQ(s.fSpacingV, 0);
}

TEST_F(PatternOptions, BrickOffsetIsReadOnlyForBrickTypesAndHalfIsNotStored)
{
    ASSERT_EQ(lm::sDictionary->SetRealEntry(dict, kBrickOffset, 0.25), 0);
    // Type 0 is not a brick type, so the stored 0.25 is ignored; type 2 reads it.
    EXPECT_DOUBLE_EQ(Read().fBrickOffset, 0.5);
    ASSERT_EQ(lm::sDictionary->SetIntegerEntry(dict, kRepetitionType, 2), 0);
    EXPECT_DOUBLE_EQ(Read().fBrickOffset, 0.25);

    // Writing 0.5 removes the key, and writing it again with no key present still succeeds.
    ASSERT_EQ(lm::WriteBrickOffset(dict, 0.5), 0);
    EXPECT_FALSE(Known(kBrickOffset));
    EXPECT_DOUBLE_EQ(Read().fBrickOffset, 0.5);
    EXPECT_EQ(lm::WriteBrickOffset(dict, 0.5), 0);
}

TEST_F(PatternOptions, CountsWithoutStoredKeysShrinkForLargeTiles)
{
    lm::PatternEditSettings nine;
    nine.fPreviewRows = nine.fPreviewCols = 9;
    ASSERT_EQ(lm::sDictionary->SetRealEntry(dict, kTileWidth, 300), 0);
    ASSERT_EQ(lm::sDictionary->SetRealEntry(dict, kTileHeight, 500), 0);
    // With no stored counts, a 300 x 500 tile cuts the seeded nine to 5 columns and 3 rows.
    lm::PatternEditSettings s = Read(nine);
    EXPECT_EQ(s.fPreviewCols, 5);
    EXPECT_EQ(s.fPreviewRows, 3);

    // A stored count is taken as it is, within 1 ... 9.
    ASSERT_EQ(lm::sDictionary->SetIntegerEntry(dict, kPreviewRows, 9), 0);
    // A stored 0 is raised to 1, and a single column leaves no copies on either side.
    ASSERT_EQ(lm::sDictionary->SetIntegerEntry(dict, kPreviewCols, 0), 0);
    s = Read(nine);
    EXPECT_EQ(s.fPreviewRows, 9);
    EXPECT_EQ(s.fPreviewCols, 1);
    EXPECT_EQ(s.fCopiesLeft + s.fCopiesRight, 0);
}

TEST_F(PatternOptions, DamagedValuesFallBackOrFail)
{
    // An out-of-range type and location fall back to their defaults, and a green of 70000 is cut
    // to 65535.
    ASSERT_EQ(lm::sDictionary->SetIntegerEntry(dict, kRepetitionType, 9), 0);
    ASSERT_EQ(lm::sDictionary->SetIntegerEntry(dict, kEditableCopyLoc, -1), 0);
    ASSERT_EQ(lm::sDictionary->SetIntegerEntry(dict, kTileColorGreen, 70000), 0);
    lm::PatternEditSettings s = Read();
    EXPECT_EQ(s.fTileType, 0);
    EXPECT_EQ(s.fEditableCopyLoc, 4);
    EXPECT_EQ(s.fTileColor[1], 65535);

    // A key of the wrong type is the host's error, and the record stays as it was.
    ASSERT_EQ(lm::sDictionary->SetRealEntry(dict, kPreviewRows, 3.0), 0);
    lm::PatternEditSettings before;
    before.fTileWidth = 77;
    lm::PatternEditSettings after = before;
    // An integer key stored as a real makes the read fail with empty defaults, and the record
    // keeps its earlier `fTileWidth` of 77.
    EXPECT_EQ(lm::ReadSettings(dict, {}, &after), kLMBadParameterErr);
    EXPECT_DOUBLE_EQ(after.fTileWidth, 77);
}

TEST_F(PatternOptions, CopyingMakesTheTargetReadTheSame)
{
    ASSERT_EQ(lm::WriteSettings(dict, Variant(1, true)), 0);
    LMDictionaryRef target = NewDictionary();
    // The target's own offset of 0.75 must be replaced by the source's, while a key the options do
    // not use is kept.
    ASSERT_EQ(lm::sDictionary->SetRealEntry(target, kBrickOffset, 0.75), 0);
    ASSERT_EQ(lm::sDictionary->SetStringEntry(target, "unrelated", "kept"), 0);
    ASSERT_EQ(lm::CopySettings(dict, target), 0);
    lm::PatternEditSettings a = Read();
    dict = target;
    lm::PatternEditSettings b = Read();
    EXPECT_EQ(b.fTileType, a.fTileType);
    EXPECT_DOUBLE_EQ(b.fBrickOffset, a.fBrickOffset);
    EXPECT_DOUBLE_EQ(b.fSpacingV, a.fSpacingV);
    EXPECT_EQ(b.fTileColor[0], a.fTileColor[0]);
    EXPECT_TRUE(Known("unrelated"));

    // Keys the source lacks are removed from the target.
    LMDictionaryRef empty = NewDictionary();
    // Copying from a dictionary with no option keys removes those keys from the target, and a null
    // source is refused.
    ASSERT_EQ(lm::CopySettings(empty, target), 0);
    EXPECT_FALSE(Known(kRepetitionType));
    EXPECT_FALSE(Known(kBrickOffset));
    EXPECT_EQ(lm::CopySettings(nullptr, target), kLMBadParameterErr);
}

}  // namespace
