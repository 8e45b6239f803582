/*
 * Tests turning colour records into LMColor values, converting records into the front document's
 * colour model, and the utility table that exposes both functions. A record holds a model code, up
 * to four component values and a defined flag for each component. The conversion reads undefined
 * components as zero and reports which components it defined. The model adjustment needs an open
 * document and fails with kLMNoDocumentErr when there is none.
 */
#include "SwatchFixture.h"

#include "swatches/ColorRecord.h"

using namespace lumarch::testing;
using namespace swatches;

namespace {

class ColorRecords : public SwatchTest {};

// Fills values and flags in the order given. Entries not given stay zero from the
// value-initialised record, and no more than the arrays hold may be passed.
LMColorRecord Record(int32_t model, std::initializer_list<double> values, std::initializer_list<int32_t> defined)
{
    LMColorRecord r{};
    r.model = model;
    int i = 0;
    for (double v : values) r.values[i++] = v;
    i = 0;
    for (int32_t d : defined) r.defined[i++] = d;
    return r;
}

TEST_F(ColorRecords, LabBecomesRGBAndUndefinedComponentsAreZero)
{
    // Lab 50, 0, 0 with b undefined but holding garbage: a neutral gray.
    auto lab = Record(kLMRecordLab, {50, 0, 99, 7}, {1, 1, 0, 0});
    LMColor c{};
    // Filled with 9 so that the converter's writes can be seen. The undefined b component must
    // come back as 0.
    int32_t defined[4] = {9, 9, 9, 9};
    ASSERT_EQ(ConvertColorRecord(&lab, &c, defined), 0);
    ASSERT_EQ(c.kind, kLMThreeColor);
    EXPECT_NEAR(c.c.rgb.red, c.c.rgb.green, 1e-3);
    EXPECT_NEAR(c.c.rgb.green, c.c.rgb.blue, 1e-3);
    EXPECT_GT(c.c.rgb.red, 0.4);
    EXPECT_LT(c.c.rgb.red, 0.55);
    EXPECT_EQ(defined[2], 0);

    auto cmyk = Record(kLMRecordCMYK, {0.1, 0.2, 0.3, 0.4}, {1, 0, 1, 1});
    ASSERT_EQ(ConvertColorRecord(&cmyk, &c, nullptr), 0);
    EXPECT_EQ(c.kind, kLMFourColor);
    // Magenta is undefined, so it reads as 0 even though its stored value is 0.2.
    EXPECT_EQ(c.c.f.magenta, 0);
    EXPECT_EQ(c.c.f.black, 0.4);

    auto gray = Record(kLMRecordGray, {0.3}, {1});
    ASSERT_EQ(ConvertColorRecord(&gray, &c, nullptr), 0);
    EXPECT_EQ(c.kind, kLMGrayColor);
    EXPECT_EQ(c.c.g.gray, 0.3);

    auto none = Record(kLMRecordNone, {1, 1, 1, 1}, {1, 1, 1, 1});
    int32_t untouched[4] = {5, 5, 5, 5};
    // A none record leaves the caller's defined array untouched.
    ASSERT_EQ(ConvertColorRecord(&none, &c, untouched), 0);
    EXPECT_EQ(c.kind, kLMNoneColor);
    EXPECT_EQ(untouched[0], 5);

    auto bad = Record(9, {}, {});
    EXPECT_EQ(ConvertColorRecord(&bad, &c, nullptr), kLMBadParameterErr);
    EXPECT_EQ(ConvertColorRecord(nullptr, &c, nullptr), kLMBadParameterErr);
}

TEST_F(ColorRecords, AdjustFollowsTheDocumentModel)
{
    m.newDocument("cmyk", kLMDocumentCMYKModel);
    auto rgb = Record(kLMRecordRGB, {1, 0, 0}, {1, 1, 1});
    // In a CMYK document, RGB red becomes CMYK with magenta near 1, and all four components are
    // marked defined. Gray records stay gray.
    ASSERT_EQ(AdjustToDocumentModel(&rgb), 0);
    EXPECT_EQ(rgb.model, kLMRecordCMYK);
    EXPECT_NEAR(rgb.values[1], 1, 1e-9);
    EXPECT_EQ(rgb.defined[3], 1);
    auto gray = Record(kLMRecordGray, {0.5}, {1});
    ASSERT_EQ(AdjustToDocumentModel(&gray), 0);
    EXPECT_EQ(gray.model, kLMRecordGray);

    m.newDocument("rgb", kLMDocumentRGBModel);
    auto cmyk = Record(kLMRecordCMYK, {0, 0, 0, 1}, {1, 1, 1, 1});
    ASSERT_EQ(AdjustToDocumentModel(&cmyk), 0);
    EXPECT_EQ(cmyk.model, kLMRecordRGB);
    // In an RGB document, CMYK black becomes RGB with red 0. The fourth flag is cleared because
    // RGB has only three components.
    EXPECT_NEAR(cmyk.values[0], 0, 1e-9);
    EXPECT_EQ(cmyk.defined[3], 0);
    auto lab = Record(kLMRecordLab, {100, 0, 0}, {1, 1, 1});
    ASSERT_EQ(AdjustToDocumentModel(&lab), 0);
    EXPECT_EQ(lab.model, kLMRecordRGB);
    EXPECT_NEAR(lab.values[0], 1, 1e-3);

    while (m.front()) m.close(m.front());
    auto again = Record(kLMRecordRGB, {1, 0, 0}, {1, 1, 1});
    EXPECT_EQ(AdjustToDocumentModel(&again), kLMNoDocumentErr);
}

TEST_F(ColorRecords, TheUtilsTableHoldsBothEntries)
{
    LMPalettorUtilsSuite table{};
    ASSERT_EQ(FillUtilsSuite(&table), 0);
    EXPECT_EQ(table.AdjustToDocumentModel, &AdjustToDocumentModel);
    EXPECT_EQ(table.ConvertColorRecord, &ConvertColorRecord);
    // Clearing nulls the table's entries. Filling a null table returns kLMCantHappenErr.
    ClearUtilsSuite(&table);
    EXPECT_EQ(table.ConvertColorRecord, nullptr);
    EXPECT_EQ(FillUtilsSuite(nullptr), kLMCantHappenErr);
}

}  // namespace
