/*
 * Checks writeFileAtomically and AtomicFile, each test in a fresh temporary folder of its own. A
 * finished write must replace the target with exactly the given bytes, NUL bytes included. A write
 * that is abandoned or fails must keep the old contents. Every test counts the folder's entries to
 * see what was left behind.
 */
#include "fileio/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using lm::fileio::AtomicFile;
using lm::fileio::writeFileAtomically;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep runs and tests apart, and removing the folder
        // first clears whatever an earlier run that died may have left.
        dir = fs::temp_directory_path() / ("atomic-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string read(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    size_t entries() { return size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }

    fs::path dir;
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOne)
{
    const auto path = (dir / "book.bin").string();
    std::string error;
    // The explicit length of 11 keeps the NUL byte; a plain literal would stop the string at it.
    ASSERT_TRUE(writeFileAtomically(path, std::string("first\0bytes", 11), error)) << error;
    EXPECT_EQ(read(path), std::string("first\0bytes", 11));
    ASSERT_TRUE(writeFileAtomically(path, "second", error)) << error;
    EXPECT_EQ(read(path), "second");
    EXPECT_EQ(entries(), 1u) << "no temporary file is left beside the target";
}

TEST_F(AtomicFileTest, AFailedOrAbandonedWriteLeavesTheOldFileAndNoTemporary)
{
    const auto path = (dir / "keep.txt").string();
    std::string error;
    ASSERT_TRUE(writeFileAtomically(path, "old", error));

    {
        AtomicFile file;
        ASSERT_TRUE(file.open(path));
        ASSERT_TRUE(file.write("half of the new"));
        EXPECT_TRUE(fs::exists(file.temporaryPath()));
    }  // destroyed without commit
    EXPECT_EQ(read(path), "old");
    EXPECT_EQ(entries(), 1u);

    // A rename onto a folder fails after every byte was written.
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(writeFileAtomically((dir / "folder").string(), "x", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // The two entries are keep.txt and the folder itself, so the failed rename left no temporary
    // file beside them.
    EXPECT_EQ(entries(), 2u);
}

TEST_F(AtomicFileTest, AMissingFolderIsReportedWithItsReason)
{
    std::string error;
    EXPECT_FALSE(writeFileAtomically((dir / "no" / "such" / "file").string(), "x", error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;

    AtomicFile file;
    // An AtomicFile that was never opened refuses to write and to commit, and it still gives an
    // error text.
    EXPECT_FALSE(file.write("x"));
    EXPECT_FALSE(file.commit());
    EXPECT_FALSE(file.error().empty());
}

}  // namespace
