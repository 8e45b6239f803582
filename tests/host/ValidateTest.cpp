// lumarch validate over the built module and over copies with a broken property list.
#include "app/Validate.h"
#include "kernel/PropertyList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace lumarch;

namespace {

// Built plug-ins sit in the plugins folder of the build tree, whose path comes from the
// LUMARCH_BINARY_DIR macro defined outside this file.
const fs::path kPlugins = fs::path(LUMARCH_BINARY_DIR) / "plugins";

// A folder holding a copy of the module and the given property list.
fs::path copyWithList(const std::string& name, const std::vector<uint8_t>& list)
{
    // The process id keeps the folders of concurrent runs apart, and remove_all clears a leftover
    // from an earlier run so copy_file does not fail on an existing target.
    fs::path dir = fs::temp_directory_path() / ("lumarch-validate-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(kPlugins / "Swatches.so", dir / "Swatches.so");
    // The temporary stream is flushed and closed at the end of the statement, so the list is on
    // disk before the folder is returned.
    std::ofstream(dir / "Swatches.pipl", std::ios::binary)
        .write(reinterpret_cast<const char*>(list.data()), std::streamsize(list.size()));
    return dir;
}

std::vector<uint8_t> builtList()
{
    std::ifstream in(kPlugins / "Swatches.pipl", std::ios::binary);
    // Reads the whole file byte for byte; an unreadable file yields an empty vector, which the
    // broken-list test asserts against.
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(Validate, PassesOnTheBuiltModule)
{
    std::ostringstream out;
    // Zero means every step passed; the output is printed on failure to show which step went
    // wrong.
    EXPECT_EQ(app::validatePlugins(kPlugins, out), 0) << out.str();
    for (const char* step : {"PASS suites released", "PASS exports published", "PASS suites withdrawn"})
        EXPECT_NE(out.str().find(step), std::string::npos) << step;
    EXPECT_EQ(out.str().find("FAIL"), std::string::npos) << out.str();
}

TEST(Validate, RefusesAPropertyListNamingASuiteTheModuleDoesNotPublish)
{
    host::PluginProperties p = host::readPropertyList(builtList());
    // Adds an export the module does not publish at start-up, so the exports step must fail and
    // quote the name and version exactly.
    p.exports.push_back({"LM Swatch Libraries Suite", 5});
    auto dir = copyWithList("exports", host::writePropertyList(p));
    std::ostringstream out;
    EXPECT_EQ(app::validatePlugins(dir, out), 1);
    EXPECT_NE(out.str().find("FAIL exports published: the property list names suites start-up did not publish: "
                             "\"LM Swatch Libraries Suite\" 5"),
              std::string::npos)
        << out.str();
    fs::remove_all(dir);
}

TEST(Validate, RefusesAModuleWithABrokenPropertyList)
{
    auto good = builtList();
    ASSERT_FALSE(good.empty());
    auto truncated = good;
    // Half the bytes, so the reader must report truncation instead of reading past the end.
    truncated.resize(good.size() / 2);
    auto wrongCount = good;
    // Going by the expected message, byte 6 holds the property count, and the built list has 6.
    wrongCount[6] = 7;
    host::PluginProperties noEntry = host::readPropertyList(good);
    auto noEntryBytes = host::writePropertyList(noEntry);
    // Overwrites every run of the four stored bytes so the 'wx86' property can no longer be found;
    // the stored bytes run in reverse of the name the message gives.
    for (size_t i = 0; i + 4 <= noEntryBytes.size(); ++i)
        if (std::string(noEntryBytes.begin() + long(i), noEntryBytes.begin() + long(i) + 4) == "68xw")
            noEntryBytes[i] = 'q';

    struct Case {
        const char* name;
        std::vector<uint8_t> list;
        const char* message;
    } cases[] = {
        {"truncated", truncated, "truncated property list"},
        {"count", wrongCount, "7 properties, expected 6"},
        {"entry", noEntryBytes, "lacks the 'wx86' property"},
    };
    // Each case gets its own folder named after it, and loading must fail with both the general
    // load failure and the case's own message.
    for (const auto& c : cases) {
        auto dir = copyWithList(c.name, c.list);
        std::ostringstream out;
        EXPECT_EQ(app::validatePlugins(dir, out), 1) << c.name;
        EXPECT_NE(out.str().find("FAIL load Swatches.so"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
        fs::remove_all(dir);
    }
}
