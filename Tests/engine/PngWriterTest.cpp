/*
 * Checks the PNG encoder by round trips through the engine's own image decoder, in memory and by
 * way of a file, and checks what is refused. Pixels are four bytes each, rows from the top, and
 * the encoder compares the byte count it is given with width and height before producing anything.
 * A refused picture gives an empty result in memory and false when writing, each with a log line
 * that names the size or the path.
 */
#include "engine/PngWriter.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Three by two pixels, every one different, some translucent.
std::vector<unsigned char> samplePixels() {
    // 24 bytes, 3 * 2 pixels of red, green, blue and alpha. Because the pixels all differ, swapped
    // rows, columns or channels would show up in a comparison.
    return {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 200, 100, 50, 255, 1, 2, 3, 4};
}

TEST(PngWriterTest, WhatItEncodesDecodesToTheSamePixels) {
    const std::vector<unsigned char> pixels = samplePixels();
    const std::vector<unsigned char> bytes = engine::PngWriter::encode(pixels.data(), pixels.size(), 3, 2);
    ASSERT_FALSE(bytes.empty());
    engine::Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(bytes.data(), static_cast<ssize_t>(bytes.size())));
    EXPECT_EQ(decoded.getWidth(), 3);
    EXPECT_EQ(decoded.getHeight(), 2);
    // Compares byte for byte, including the nearly transparent pixel 1, 2, 3, 4. Multiplying its
    // colours by alpha on the way would round them away, so this also shows they are stored as
    // given.
    EXPECT_EQ(std::vector<unsigned char>(decoded.getData(), decoded.getData() + decoded.getDataLen()), pixels)
        << "rows from the top, alpha kept";
}

TEST(PngWriterTest, AnImageIsWrittenWholeToItsFile) {
    TempDir dir;
    // Created with new and reference counted, so it is given back with release() at the end and
    // not with delete.
    auto* image = new engine::Image();
    ASSERT_TRUE(image->initWithRawData(samplePixels(), 3, 2));
    const std::string path = dir.file("picture.png");
    EXPECT_TRUE(engine::PngWriter::writeImage(*image, path));
    // The data goes to a neighbouring ".tmp" file first, and none may remain after a successful
    // write.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    engine::Image reread;
    ASSERT_TRUE(reread.initWithImageFile(path));
    EXPECT_EQ(std::vector<unsigned char>(reread.getData(), reread.getData() + reread.getDataLen()),
              std::vector<unsigned char>(image->getData(), image->getData() + image->getDataLen()));
    image->release();
}

// One refused call: the byte count and dimensions claimed for the picture, and the exact log line,
// which repeats the dimensions as they were passed in.
struct RefusedCase {
    const char* name;
    size_t size;
    int width;
    int height;
    const char* line;
};

TEST(PngWriterTest, APictureThatDoesNotMatchItsSizeIsRefused) {
    const std::vector<unsigned char> pixels = samplePixels();
    // A 3 by 2 picture needs 3 * 2 * 4 = 24 bytes, so 23 is one too few. Zero and negative sides
    // are refused even though the byte count is right for the sample.
    const std::vector<RefusedCase> cases = {
        {"too few bytes", pixels.size() - 1, 3, 2, "PngWriter::encode() -> picture refused [3x2]"},
        {"no width", pixels.size(), 0, 2, "PngWriter::encode() -> picture refused [0x2]"},
        {"negative height", pixels.size(), 3, -2, "PngWriter::encode() -> picture refused [3x-2]"},
        {"wider than an image may be", pixels.size(), engine::Image::kMaxSide + 1, 1,
         "PngWriter::encode() -> picture refused [16385x1]"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so a line logged by an earlier case cannot satisfy a later
        // check.
        LogCapture log;
        LogCapture::expect(c.line);
        EXPECT_TRUE(engine::PngWriter::encode(pixels.data(), c.size, c.width, c.height).empty());
        EXPECT_TRUE(log.contains(c.line));
    }
}

TEST(PngWriterTest, AnEmptyImageOrAnUnwritableFolderFailsWithALine) {
    TempDir dir;
    LogCapture log;
    LogCapture::expect("PngWriter::encode() -> picture refused [0x0]");
    // Never initialised, so it reports 0 by 0. Encoding refuses it before any file is opened, and
    // therefore no empty file is left behind.
    const engine::Image empty;
    EXPECT_FALSE(engine::PngWriter::writeImage(empty, dir.file("empty.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("empty.png")));
    auto* image = new engine::Image();
    ASSERT_TRUE(image->initWithRawData(samplePixels(), 3, 2));
    // The folders do not exist and the writer does not create them.
    const std::string path = dir.file("no/such/folder/picture.png");
    const std::string line = "PngWriter::writeImage() -> cannot write [" + path + "]";
    LogCapture::expect(line);
    // One failure gives two lines: the file layer names the temporary path it could not open, the
    // writer the path it was asked for.
    LogCapture::expect("engine::FileUtils::writeToFile() -> cannot open [" + path + ".tmp]");
    EXPECT_FALSE(engine::PngWriter::writeImage(*image, path));
    EXPECT_TRUE(log.contains(line));
    image->release();
}

} // namespace
