/*
 * Writes small archives with ZipBuilder into a temporary folder and reads them back through
 * ZipReader. Entries are addressed by an index from 0 in archive order, and each is opened, read
 * in chunks until nothing is left, then closed. Failures show in return values, and the tests also
 * expect a non-zero getLastError() after a missing file and a damaged entry.
 */
#include "engine/ZipReader.h"

#include "TempDir.h"
#include "ZipBuilder.h"

#include <gtest/gtest.h>

namespace {

using engine::ZipReader;

class ZipReaderTest : public ::testing::Test {
protected:
    std::string readAll(ZipReader& reader, int64_t index) {
        std::string content;
        if (!reader.openEntry(index)) {
            return "<not opened>";
        }
        char chunk[7]; // small, so entries take several reads
        int64_t count = 0;
        // A count above zero is the number of bytes to keep, zero is the end and a negative count
        // is an error. With 7 bytes at most per call, the 50000-byte entry needs at least 7143
        // reads.
        while ((count = reader.readEntry(chunk, sizeof(chunk))) > 0) {
            content.append(chunk, static_cast<size_t>(count));
        }
        // The entry is closed after an error too, and content read before the error is then
        // dropped for the marker.
        reader.closeEntry();
        return count < 0 ? "<read error>" : content;
    }

    TempDir dir;
};

TEST_F(ZipReaderTest, ListsEntriesInOrderAndReadsTheirBytes) {
    const std::string big(50000, 'q');
    // The folder is an entry of its own at index 0, so the two files are at 1 and 2.
    ASSERT_TRUE(ZipBuilder().folder("a/").file("a/b.txt", "bee").file("c/d.txt", big).write(dir.file("p.zip")));
    ZipReader reader;
    ASSERT_TRUE(reader.open(dir.file("p.zip")));
    ASSERT_EQ(reader.getEntryCount(), 3);
    const char* names[] = {"a/", "a/b.txt", "c/d.txt"};
    for (int64_t i = 0; i < 3; ++i) {
        std::string name;
        ASSERT_TRUE(reader.getEntryName(i, 512, &name)) << i;
        EXPECT_EQ(name, names[i]);
    }
    EXPECT_EQ(readAll(reader, 1), "bee");
    EXPECT_EQ(readAll(reader, 2), big);
}

TEST_F(ZipReaderTest, RefusesWhatItCannotRead) {
    ZipReader reader;
    EXPECT_FALSE(reader.open(dir.file("missing.zip")));
    EXPECT_NE(reader.getLastError(), 0);
    // The text begins with the signature of a local zip header, so matching the first bytes alone
    // must not be enough to open it.
    dir.write("broken.zip", "PK\x03\x04 this is no archive");
    EXPECT_FALSE(reader.open(dir.file("broken.zip")));
    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(reader.getEntryCount(), -1);

    ASSERT_TRUE(ZipBuilder().file(std::string(20, 'n'), "x").write(dir.file("long.zip")));
    // The same reader is used again, so a failed open() must leave it able to open the next
    // archive.
    ASSERT_TRUE(reader.open(dir.file("long.zip")));
    std::string name;
    // The name has 20 characters and the limit is inclusive: 19 refuses it, 20 accepts it.
    EXPECT_FALSE(reader.getEntryName(0, 19, &name)) << "name longer than allowed";
    EXPECT_TRUE(reader.getEntryName(0, 20, &name));
    EXPECT_FALSE(reader.getEntryName(1, 512, &name)) << "no such entry";
    EXPECT_FALSE(reader.openEntry(1));
}

TEST_F(ZipReaderTest, ADamagedEntryIsAReadError) {
    const std::string content(4000, 'z');
    ASSERT_TRUE(ZipBuilder().file("z.txt", content).write(dir.file("z.zip")));
    // Flip bytes inside the compressed data (after the 30-byte local header and name).
    std::string bytes = dir.read("z.zip");
    // Header and the name "z.txt" take 35 bytes, so offsets 40 to 49 lie past them. The directory
    // at the end stays intact, which is why open() still succeeds and the damage shows only on
    // reading.
    for (size_t i = 40; i < 50; ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    }
    dir.write("z.zip", bytes);
    ZipReader reader;
    ASSERT_TRUE(reader.open(dir.file("z.zip")));
    EXPECT_EQ(readAll(reader, 0), "<read error>");
    EXPECT_NE(reader.getLastError(), 0);
}

} // namespace
