// The host's data filter on real files: a write replaces the target only
// when committed, and nothing else is left in the folder either way.
#include "RecordingPlugin.h"

#include "kernel/Host.h"
#include "lmsdk/LMDataFilterSuite.h"
#include "lmsdk/LMErrors.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace lumarch;

namespace {

class DataFilter : public test::ServicesTest {
protected:
    // Each test starts with folder/lib.cse under the fixture's root, holding the bytes "old".
    void SetUp() override
    {
        ServicesTest::SetUp();
        f = suite<LMDataFilterSuite>(kLMDataFilterSuite, kLMDataFilterSuiteVersion);
        folder = root / "out";
        fs::create_directories(folder);
        std::ofstream(folder / "lib.cse") << "old";
    }
    void TearDown() override
    {
        // Clears armed faults so a DataFilter fault cannot reach a later test.
        host::Host::instance().faults().clear();
        ServicesTest::TearDown();
    }
    // Creates and then links a file filter. Opening failures show up at the link, not at
    // NewFileFilter, so the link result is handed back through linked when asked for.
    LMDataFilterRef open(const fs::path& path, const char* mode, LMErr* linked = nullptr)
    {
        LMDataFilterRef filter = nullptr;
        EXPECT_EQ(f->NewFileFilter(path.c_str(), mode, 0, 0, &filter), kLMNoErr);
        LMErr e = f->LinkDataFilter(nullptr, filter);
        if (linked) *linked = e;
        return filter;
    }
    LMErr write(LMDataFilterRef filter, const std::string& bytes)
    {
        size_t n = bytes.size();
        return f->WriteDataFilter(filter, bytes.data(), &n);
    }
    std::string contents(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Counts everything in the folder, so any file left beside lib.cse makes the count exceed one.
    size_t entries()
    {
        size_t n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(folder)) ++n;
        return n;
    }

    const LMDataFilterSuite* f = nullptr;
    fs::path folder;
};

TEST_F(DataFilter, CommittedWriteReplacesTheFile)
{
    auto filter = open(folder / "lib.cse", "write");
    EXPECT_EQ(write(filter, "new "), kLMNoErr);
    EXPECT_EQ(write(filter, "bytes"), kLMNoErr);
    // Written bytes stay invisible at the target until commit.
    EXPECT_EQ(contents(folder / "lib.cse"), "old") << "untouched until committed";
    EXPECT_EQ(f->CommitDataFilter(filter), kLMNoErr);
    EXPECT_EQ(f->UnlinkDataFilter(filter), kLMNoErr);
    EXPECT_EQ(contents(folder / "lib.cse"), "new bytes");
    // Only the target remains after the commit, with nothing else left in the folder.
    EXPECT_EQ(entries(), 1u);
    // No filter is left open once the filter is unlinked.
    EXPECT_EQ(services().dataFilters.open(), 0u);
}

TEST_F(DataFilter, AbandonedOrFailedWritesLeaveTheOldFileAlone)
{
    auto abandoned = open(folder / "lib.cse", "write");
    write(abandoned, "half");
    // Unlinking without a commit drops the half-written bytes.
    EXPECT_EQ(f->UnlinkDataFilter(abandoned), kLMNoErr);

    // Arms a file error so that, on the filter opened next, the first write succeeds and the
    // second fails.
    host::Host::instance().faults().add("DataFilter.WriteDataFilter", 2, kLMFileErr);
    auto failed = open(folder / "lib.cse", "write");
    EXPECT_EQ(write(failed, "one"), kLMNoErr);
    EXPECT_EQ(write(failed, "two"), kLMFileErr);
    EXPECT_EQ(f->CommitDataFilter(failed), kLMFileErr) << "a failed write spoils the filter";
    EXPECT_EQ(f->UnlinkDataFilter(failed), kLMNoErr);

    EXPECT_EQ(contents(folder / "lib.cse"), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(DataFilter, ReadsAFileAndRefusesWhatIsNotOne)
{
    auto reader = open(folder / "lib.cse", "read");
    char buffer[16];
    // The 16-byte buffer holds all of "old" in one read, so the next read reports end of file with
    // n set to 0.
    size_t n = sizeof buffer;
    EXPECT_EQ(f->ReadDataFilter(reader, buffer, &n), kLMNoErr);
    EXPECT_EQ(std::string(buffer, n), "old");
    n = sizeof buffer;
    EXPECT_EQ(f->ReadDataFilter(reader, buffer, &n), kLMNoErr);
    EXPECT_EQ(n, 0u) << "end of file";
    n = 1;
    // A filter opened for reading refuses writes.
    EXPECT_EQ(f->WriteDataFilter(reader, "x", &n), kLMBadParameterErr);
    f->UnlinkDataFilter(reader);

    // Both a missing file and a folder fail only when linked.
    for (const fs::path& bad : {folder / "missing.cse", folder}) {
        LMErr linked = 0;
        auto filter = open(bad, "read", &linked);
        EXPECT_EQ(linked, kLMFileErr) << bad;
        f->UnlinkDataFilter(filter);
    }
    LMErr linked = 0;
    // Writing into a folder that does not exist also fails at the link.
    auto nowhere = open(root / "no folder" / "x.cse", "write", &linked);
    EXPECT_EQ(linked, kLMFileErr);
    f->UnlinkDataFilter(nowhere);
    LMDataFilterRef filter = nullptr;
    // An unknown mode is refused by NewFileFilter itself, before any link.
    EXPECT_EQ(f->NewFileFilter(folder.c_str(), "append", 0, 0, &filter), kLMBadParameterErr);
}

}  // namespace
