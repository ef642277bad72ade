/*
 * Hands content to a BackgroundFileWriter and checks what ends up in a temporary folder. The tests
 * fill a DataStream, pass it to submit(), and read the file only after flush() or after the writer
 * is destroyed, since a write may still be under way before that. Failed paths arrive through the
 * constructor's callback, whose vector is declared before the writer and so outlives it.
 */
#include "foundation/BackgroundFileWriter.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <regex>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

void fill(DataStream& stream, const std::string& text) {
    stream.rewind();
    stream.writeBlock(text.data(), text.size());
}

TEST(BackgroundFileWriterTest, TheNewestHandOverIsOnDiskAfterAFlush) {
    TempDir folder;
    std::vector<std::string> failures;
    BackgroundFileWriter writer([&failures](const std::string& path) { failures.push_back(path); });
    DataStream stream;
    for (int i = 0; i < 50; ++i) {
        // The length varies from 0 to 600 dots. Content 48 has 600 (48 % 7 is 6) and content 49
        // has none, so remains of a longer write would show.
        fill(stream, "content " + std::to_string(i) + std::string(static_cast<size_t>(i % 7) * 100, '.'));
        writer.submit(stream, folder.file("cache.bin"));
        EXPECT_EQ(stream.getLength(), 0) << "the stream comes back empty, ready for the next content";
    }
    EXPECT_TRUE(writer.flush());
    EXPECT_FALSE(writer.isBusy());
    EXPECT_EQ(folder.read("cache.bin"), "content 49" + std::string(0, '.'));
    EXPECT_FALSE(std::filesystem::exists(folder.file("cache.bin.tmp")));
    EXPECT_TRUE(failures.empty());
}

// After the first hand-overs the same few blocks go round: nothing more is allocated.
TEST(BackgroundFileWriterTest, BlocksAreHandedBackForReuse) {
    TempDir folder;
    BackgroundFileWriter writer(nullptr);
    DataStream stream;
    std::set<const unsigned char*> blocks;
    for (int i = 0; i < 12; ++i) {
        if (stream.getCapacity() < 4096) {
            stream.setCapacity(4096);
        }
        fill(stream, "x" + std::to_string(i));
        // Noted before submit(), which may leave the stream with another block.
        blocks.insert(stream.getBytes());
        writer.submit(stream, folder.file("cache.bin"));
        writer.flush();
    }
    EXPECT_LE(blocks.size(), 3u);
    EXPECT_EQ(folder.read("cache.bin"), "x11");
}

TEST(BackgroundFileWriterTest, AFailedWriteKeepsTheOldFileAndIsReported) {
    LogCapture::expect(std::regex(R"(engine::FileUtils::writeToFile\(\) \-> cannot open \[[^ ]*/cache\.bin\.tmp\])"));
    TempDir folder;
    std::vector<std::string> failures;
    BackgroundFileWriter writer([&failures](const std::string& path) { failures.push_back(path); });
    const std::string path = folder.file("cache.bin");
    DataStream stream;
    fill(stream, "old");
    writer.submit(stream, path);
    ASSERT_TRUE(writer.flush());

    // A directory in the place of the temporary file makes opening it fail before the real file is
    // touched.
    std::filesystem::create_directories(path + ".tmp");
    fill(stream, "new");
    // Created after the first write, so it holds the lines of the failing one alone.
    LogCapture log;
    writer.submit(stream, path);
    EXPECT_FALSE(writer.flush());
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"engine::FileUtils::writeToFile() -> cannot open [" + path + ".tmp]"}));
    EXPECT_EQ(failures, std::vector<std::string>{path});
    EXPECT_EQ(folder.read("cache.bin"), "old");

    std::filesystem::remove(path + ".tmp");
    fill(stream, "newer");
    writer.submit(stream, path);
    EXPECT_TRUE(writer.flush()) << "the next write succeeds again";
    EXPECT_EQ(folder.read("cache.bin"), "newer");
}

TEST(BackgroundFileWriterTest, DestroyingTheWriterWritesWhatIsWaiting) {
    TempDir folder;
    {
        BackgroundFileWriter writer(nullptr);
        // Declared after the writer, so destroyed before it: the waiting content must not depend
        // on this stream.
        DataStream stream;
        fill(stream, "last words");
        writer.submit(stream, folder.file("cache.bin"));
    }
    EXPECT_EQ(folder.read("cache.bin"), "last words");
    BackgroundFileWriter idle(nullptr);
    EXPECT_TRUE(idle.flush()) << "a flush with nothing handed over returns at once";
}

} // namespace
