// The host's order of names: as people read them, with only identical names equal.
#include "kernel/TextOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using lumarch::host::compareText;

namespace {

struct Case {
    const char* before;
    const char* after;
};

TEST(TextOrder, NamesComeInReadingOrder)
{
    const Case cases[] = {
        {"apple", "Zebra"},  // case does not lead
        {"apple", "Apple"},  // it only breaks ties, small letters first
        {"Apple", "apples"},
        {"Book 9", "Book 10"},  // numbers by their value
        {"Book 007", "Book 7"},  // equal numbers: as written
        {"Book 2", "Book A"},  // numbers before letters
        {"Bark", "Bark 2"},  // a prefix first
        {"emile", "\xc3\xa9mile"},  // the accent only breaks the tie with the plain letter
        {"\xc3\xa9mile", "Emily"},  // and is read as its letter otherwise
        {"\xc3\x89MILE", "emilie"},
        {"\xc5\x81\xc3\xb3"
         "dz",
         "Lugano"},  // letters of Latin Extended-A by their base letter
        {"\xce\xb1", "\xce\x92"},  // Greek alpha before capital beta
        {"a\xff", "a\xff\xfe"},  // stray bytes compare as themselves
    };
    for (const Case& c : cases) {
        EXPECT_LT(compareText(c.before, c.after), 0) << c.before << " / " << c.after;
        EXPECT_GT(compareText(c.after, c.before), 0) << c.after << " / " << c.before;
    }
}

TEST(TextOrder, OnlyIdenticalNamesAreEqual)
{
    EXPECT_EQ(compareText("Harbour Inks.vcb", "Harbour Inks.vcb"), 0);
    EXPECT_EQ(compareText("", ""), 0);
    for (const char* other : {"harbour inks.vcb", "Harbour Inks.VCB", "Harbour  Inks.vcb", "Harbour Inks.vcb "})
        EXPECT_NE(compareText("Harbour Inks.vcb", other), 0) << other;
}

TEST(TextOrder, SortingIsStableWhateverTheInputOrder)
{
    std::vector<std::string> names = {"Zebra.vcb",  "apple.vcb", "Broken.vcb", "Loud.VCB",
                                      "ReadMe.txt", "10 Reds",   "9 Blues"};
    const std::vector<std::string> expected = {"9 Blues",  "10 Reds",    "apple.vcb", "Broken.vcb",
                                               "Loud.VCB", "ReadMe.txt", "Zebra.vcb"};
    auto less = [](const std::string& a, const std::string& b) { return compareText(a, b) < 0; };
    std::sort(names.begin(), names.end(), less);
    EXPECT_EQ(names, expected);
    std::reverse(names.begin(), names.end());
    std::sort(names.begin(), names.end(), less);
    EXPECT_EQ(names, expected);
}

}  // namespace
