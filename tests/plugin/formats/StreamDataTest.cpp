/*
 * Checks that ReadWholeStream gathers every remaining byte, whatever RemainingSize reports and
 * however few bytes each Read returns. HintedStream fakes both the size report and short reads
 * over a memory stream, and Pattern makes data in which a misplaced or repeated chunk shows up. A
 * real FileStream shows that the size report counts from the current position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "formats/FileStream.h"
#include "formats/MemoryStream.h"
#include "formats/StreamData.h"

namespace {

// A memory stream whose size report can be wrong or missing, and whose reads
// stop at `chunk` bytes, as a pipe's would.
class HintedStream : public lm::MemoryStream {
public:
    HintedStream(std::string data, std::optional<size_t> hint, size_t chunk)
        : MemoryStream(std::move(data)), hint_(hint), chunk_(chunk)
    {}
    std::optional<size_t> RemainingSize() const override { return hint_; }
    // Never returns more than chunk bytes per call, so a reader that trusts a single call gets
    // only the first chunk.
    size_t Read(void* buffer, size_t size) override { return MemoryStream::Read(buffer, std::min(size, chunk_)); }

private:
    std::optional<size_t> hint_;
    size_t chunk_;
};

std::string Pattern(size_t n)
{
    std::string s(n, '\0');
    // i / 251 adds one every 251 bytes, so bytes 256 apart still differ, where i * 7 alone would
    // repeat every 256.
    for (size_t i = 0; i < n; ++i) s[i] = char(i * 7 + i / 251);
    return s;
}

TEST(ReadWholeStream, ReadsEverythingWhateverTheStreamSaysItHolds)
{
    struct Case {
        size_t size;
        std::optional<size_t> hint;
        size_t chunk;
    };
    // Hints cover exact, missing, too small (10), off by one each way, and SIZE_MAX, which no
    // buffer can be sized to; chunks of 4096 and 1000 force many short reads.
    const Case cases[] = {
        {0, 0, SIZE_MAX},
        {0, std::nullopt, SIZE_MAX},
        {200000, 200000, SIZE_MAX},
        {200000, std::nullopt, SIZE_MAX},
        {200000, 10, SIZE_MAX},
        {200000, 199999, SIZE_MAX},
        {200000, 200001, SIZE_MAX},
        {200000, 200000, 4096},
        {200000, std::nullopt, 1000},
        {70000, SIZE_MAX, SIZE_MAX},
    };
    for (const Case& c : cases) {
        const std::string data = Pattern(c.size);
        HintedStream stream(data, c.hint, c.chunk);
        lm::StreamBytes bytes;
        ASSERT_TRUE(lm::ReadWholeStream(stream, bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), data)
            << c.size << " bytes, hint " << (c.hint ? std::to_string(*c.hint) : "none") << ", chunk " << c.chunk;
    }
}

TEST(ReadWholeStream, FileStreamReportsWhatIsLeftAfterItsPosition)
{
    const std::string path = std::string(LUMARCH_BINARY_DIR) + "/stream-data-test.bin";
    const std::string data = Pattern(100000);
    {
        lm::FileStream out(path, lm::FileStream::Mode::Write);
        ASSERT_EQ(out.Write(data.data(), data.size()), data.size());
        // A stream opened for writing reports no remaining size.
        EXPECT_EQ(out.RemainingSize(), std::nullopt);
    }
    lm::FileStream in(path, lm::FileStream::Mode::Read);
    char head[10];
    ASSERT_EQ(in.Read(head, sizeof head), sizeof head);
    // After ten bytes are read, 100000 - 10 = 99990 remain.
    EXPECT_EQ(in.RemainingSize(), data.size() - sizeof head);
    lm::StreamBytes rest;
    ASSERT_TRUE(lm::ReadWholeStream(in, rest));
    // ReadWholeStream starts at the current position, not at the start of the file.
    EXPECT_EQ(std::string(rest.begin(), rest.end()), data.substr(sizeof head));
    std::remove(path.c_str());
}

}  // namespace
