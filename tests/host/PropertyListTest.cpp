/*
 * Tests the plug-in property list writer and reader. swatchesProperties gives an entry point, a
 * name and one exported suite. writePropertyList turns them into bytes, and readPropertyList must
 * give back an equal value or throw a PropertyListError whose message says what is wrong. errorOf
 * returns that message, or empty text when the bytes read.
 */
#include "kernel/PropertyList.h"

#include <gtest/gtest.h>

using namespace lumarch::host;

namespace {

PluginProperties swatchesProperties()
{
    PluginProperties p;
    p.entryPoint = "main";
    p.name = "CorvaneSwatch_";
    p.exports = {{"LM Swatch Libraries Suite", 1}};
    return p;
}

std::string errorOf(const std::vector<uint8_t>& bytes)
{
    try {
        readPropertyList(bytes);
    } catch (const PropertyListError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(PropertyList, WritesTheLayoutTheHostReads)
{
    auto bytes = writePropertyList(swatchesProperties());
    // Version 1, a zero word, six properties; codes stored reversed.
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
    // Byte 6 holds the property count.
    EXPECT_EQ(bytes[6], 6);
    // Bytes 10 to 17 are compared as raw text in the stored, reversed form.
    EXPECT_EQ(std::string(bytes.begin() + 10, bytes.begin() + 18), "NVRCdnik");
    // kind 4 + ivrs 4 + AcpM 4 + wx86 8 + pinm 16 + expt (4 + 4 + 28 + 4), each with a 16-byte header.
    EXPECT_EQ(bytes.size(), 10u + 6 * 16 + 4 + 4 + 4 + 8 + 16 + 40);
    EXPECT_EQ(readPropertyList(bytes), swatchesProperties());
}

TEST(PropertyList, RefusesMalformedListsSayingWhy)
{
    auto good = writePropertyList(swatchesProperties());
    auto truncated = good;
    // Cuts the last 7 bytes.
    truncated.resize(good.size() - 7);
    auto wrongCount = good;
    wrongCount[6] = 5;
    auto badVersion = good;
    badVersion[0] = 2;
    auto badVendor = good;
    // Changing the first vendor byte must give an error that names the expected code.
    badVendor[10] = 'X';

    // A list whose entry-point property is renamed lacks "wx86".
    auto noEntry = good;
    // Scans every four-byte window, and each match of the stored code gets 'Z' as its first byte.
    for (size_t i = 0; i + 4 <= noEntry.size(); ++i)
        if (std::string(noEntry.begin() + long(i), noEntry.begin() + long(i) + 4) == "68xw") noEntry[i] = 'Z';

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"truncated", truncated, "truncated"},
        {"empty", {}, "truncated"},
        {"wrong count", wrongCount, "5 properties, expected 6"},
        {"version", badVersion, "version is 2"},
        {"vendor", badVendor, "expected 'CRVN'"},
        {"no entry point", noEntry, "lacks the 'wx86' property"},
    };
    // errorOf runs a second time only to print the message when the check fails.
    for (const auto& c : cases)
        EXPECT_NE(errorOf(c.bytes).find(c.message), std::string::npos) << c.name << ": " << errorOf(c.bytes);
}

TEST(PropertyList, ALengthFieldBeyondTheDataFailsFast)
{
    auto bytes = writePropertyList(swatchesProperties());
    // The first property's length claims four thousand million bytes.
    bytes[22] = bytes[23] = bytes[24] = bytes[25] = 0xFF;
    EXPECT_NE(errorOf(bytes).find("claims"), std::string::npos);
}
