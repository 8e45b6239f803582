// Runs the reader over the shared JSON parsing test suite: y_ files must be
// accepted (when their root is a container), n_ files refused, and no file,
// i_ files included, may crash or hang the reader.
#include "themes/json/JsonReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace jorvi::serialize {
namespace {

namespace fs = std::filesystem;

const fs::path kSuite = fs::path(LUMARCH_SOURCE_DIR "/../shared/testdata/json-test-suite/test_parsing");

// y_ files the reader refuses on purpose. The documents' roots are scalars,
// and only an object or an array may be the root of a document here.
bool hasContainerRoot(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && (text[first] == '{' || text[first] == '[');
}

// n_ files that the reader accepts, each with its reason. None so far.
const std::set<std::string> kAcceptedDespiteInvalid = {};

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> suiteFiles()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kSuite))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(JsonConformance, SuiteIsPresent)
{
    ASSERT_TRUE(fs::is_directory(kSuite)) << "missing shared test data: " << kSuite;
    EXPECT_GT(suiteFiles().size(), 300u);
}

TEST(JsonConformance, AcceptsValidAndRefusesInvalidDocuments)
{
    ASSERT_TRUE(fs::is_directory(kSuite)) << "missing shared test data: " << kSuite;
    int accepted = 0;
    int refused = 0;
    for (const fs::path& path : suiteFiles()) {
        const std::string name = path.filename().string();
        const std::string text = contents(path);
        SCOPED_TRACE(name);
        // Both the panel's limits and no limits at all, to stress the unbounded path.
        for (const std::size_t depthLimit : {kThemesDepthLimit, std::size_t{0}}) {
            JsonValue root;
            ReadResult result;
            const bool ok = readJson(text, root, result, depthLimit, kThemesArrayLimit);
            EXPECT_EQ(ok, result.message.empty());
            EXPECT_LE(result.offset, text.size());
            if (name.starts_with("y_")) {
                if (hasContainerRoot(text)) {
                    EXPECT_TRUE(ok) << result.message << " at " << result.offset;
                } else {
                    EXPECT_FALSE(ok) << "scalar root";
                }
            } else if (name.starts_with("n_") && !kAcceptedDespiteInvalid.contains(name)) {
                EXPECT_FALSE(ok);
            }
            ok ? ++accepted : ++refused;
        }
    }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace jorvi::serialize
