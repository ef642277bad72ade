/*
 * Writes small PNG files in memory, decodes them with Image and compares the bytes. Whatever the
 * colour type, bit depth or interlacing of the samples tried, the result must be 8-bit RGBA
 * holding the file's own values, untouched by a gAMA chunk. Accepted files go through decode(),
 * which copies the pixels out; the refusal test uses Image directly because it has to look at the
 * object after the failure.
 */
#include "engine/Image.h"

#include "LogCapture.h"
#include "PngWriter.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Pixels = std::vector<unsigned char>;

// Decodes the file and returns its pixels, or an empty list when refused.
Pixels decode(const std::vector<unsigned char>& file, int* width = nullptr, int* height = nullptr) {
    // The image is local, so the pixels are copied into the returned list before it is destroyed.
    // On refusal width and height are left as the caller set them.
    engine::Image image;
    if (!image.initWithImageData(file.data(), static_cast<ssize_t>(file.size()))) {
        return {};
    }
    if (width) {
        *width = image.getWidth();
    }
    if (height) {
        *height = image.getHeight();
    }
    return Pixels(image.getData(), image.getData() + image.getDataLen());
}

// The collision-style pixels that colour conversion would change: bit patterns.
const std::vector<uint16_t> kRgba = {0xF0, 0x0F, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00,
                                     0x80, 0x80, 0x00, 0x00, 0x12, 0x34, 0x56, 0x78};
// The samples are 16-bit so that one list can feed both depths; this copy narrows them to the
// bytes expected from the decoder.
const Pixels kRgbaBytes(kRgba.begin(), kRgba.end());

// Builds 16-bit samples whose high byte is the wanted value: 0xF0 becomes 0xF05A. Rounding instead
// of truncating could not go unnoticed in samples whose low byte is above the middle, which the
// grey case with 0xABCD covers.
std::vector<uint16_t> widened(const std::vector<uint16_t>& samples) {
    std::vector<uint16_t> out;
    for (uint16_t v : samples) {
        out.push_back(static_cast<uint16_t>(v << 8 | 0x5A)); // the low byte must be dropped
    }
    return out;
}

TEST(ImageTest, HandsBackTheFileSamplesOfEveryColourKind) {
    struct Case {
        const char* what;
        PngPicture picture;
        Pixels expected;
    };
    std::vector<Case> cases;
    {
        PngPicture s;
        s.width = 4;
        s.samples = kRgba;
        cases.push_back({"8-bit RGBA", s, kRgbaBytes});
        // The picture is reused with one property changed at a time; each case keeps its own copy,
        // so later changes don't reach it.
        s.gamma = 1.0;
        cases.push_back({"8-bit RGBA with gAMA 1.0", s, kRgbaBytes});
        s.gamma = 0.0;
        s.bitDepth = 16;
        s.samples = widened(kRgba);
        cases.push_back({"16-bit RGBA", s, kRgbaBytes});
        s.gamma = 1.0;
        cases.push_back({"16-bit RGBA with gAMA 1.0", s, kRgbaBytes});
    }
    {
        PngPicture s;
        s.width = 4;
        s.colorType = PNG_COLOR_TYPE_PALETTE;
        s.palette = {{0xF0, 0x0F, 0x00}, {0xFF, 0x00, 0x00}, {0x80, 0x80, 0x00}, {0x12, 0x34, 0x56}};
        // Alphas go by palette index: index 1 is red with alpha 0 and must keep its colour, giving
        // FF 00 00 00 rather than being blanked.
        s.transparency = {0xFF, 0x00, 0x00, 0x78};
        s.samples = {0, 1, 2, 3};
        cases.push_back({"palette with alphas", s, kRgbaBytes});
        // The list may be shorter than the palette. Index 0 gets 0x10 and the three entries
        // without an alpha are opaque.
        s.transparency = {0x10};
        cases.push_back(
            {"palette with a short alpha list",
             s,
             {0xF0, 0x0F, 0x00, 0x10, 0xFF, 0x00, 0x00, 0xFF, 0x80, 0x80, 0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF}});
        s.transparency.clear();
        // Two bits hold exactly the indices 0 to 3, so all four pixels share one packed byte.
        s.bitDepth = 2;
        cases.push_back(
            {"2-bit palette without alphas",
             s,
             {0xF0, 0x0F, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0x80, 0x80, 0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF}});
    }
    {
        PngPicture s;
        s.width = 3;
        s.colorType = PNG_COLOR_TYPE_GRAY;
        s.samples = {0x00, 0x7F, 0xFF};
        s.gamma = 1.0;
        cases.push_back(
            {"8-bit grey with gAMA 1.0", s, {0x00, 0x00, 0x00, 0xFF, 0x7F, 0x7F, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}});
        // For grey this is a key and not a list of alphas: the pixel equal to 0x7F gets alpha 0
        // and keeps its grey, the others get 0xFF.
        s.transparency = {0x7F};
        cases.push_back({"8-bit grey with a transparent grey",
                         s,
                         {0x00, 0x00, 0x00, 0xFF, 0x7F, 0x7F, 0x7F, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}});
        s.transparency.clear();
        // One-bit samples must be stretched to the full range, so 1 becomes 0xFF and not 0x01.
        s.bitDepth = 1;
        s.samples = {0, 1, 0};
        cases.push_back({"1-bit grey", s, {0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF}});
        s.colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
        s.bitDepth = 16;
        // The samples are grey and alpha in turn. Only high bytes survive: 0xABCD gives 0xAB, and
        // the alpha 0x0001 gives 0x00.
        s.samples = {0x1234, 0xFF00, 0xABCD, 0x0001, 0x0000, 0x8000};
        cases.push_back(
            {"16-bit grey with alpha", s, {0x12, 0x12, 0x12, 0xFF, 0xAB, 0xAB, 0xAB, 0x00, 0x00, 0x00, 0x00, 0x80}});
    }
    {
        PngPicture s;
        s.width = 2;
        s.colorType = PNG_COLOR_TYPE_RGB;
        s.samples = {0xF0, 0x0F, 0x00, 0x01, 0x02, 0x03};
        cases.push_back({"8-bit RGB", s, {0xF0, 0x0F, 0x00, 0xFF, 0x01, 0x02, 0x03, 0xFF}});
        // The key is a whole colour, so only the second pixel, which matches in all three
        // channels, turns transparent.
        s.transparency = {0x01, 0x02, 0x03};
        cases.push_back({"8-bit RGB with a transparent colour", s, {0xF0, 0x0F, 0x00, 0xFF, 0x01, 0x02, 0x03, 0x00}});
    }
    for (const Case& c : cases) {
        int width = 0;
        int height = 0;
        // A refused file gives an empty list, which equals none of the expected lists, so a failed
        // decode can't pass.
        EXPECT_EQ(decode(writePng(c.picture), &width, &height), c.expected) << c.what;
        EXPECT_EQ(width, c.picture.width) << c.what;
        EXPECT_EQ(height, c.picture.height) << c.what;
    }
}

TEST(ImageTest, InterlacedImagesDecodeLikeTheirPlainTwins) {
    // 11 x 9 touches every Adam7 pass, including partial blocks at the edges.
    for (int depth : {8, 16}) {
        PngPicture plain;
        plain.width = 11;
        plain.height = 9;
        plain.bitDepth = depth;
        Pixels expected;
        for (int i = 0; i < plain.width * plain.height * 4; ++i) {
            // The factor 37 is odd, so 256 samples in a row are all different before the pattern
            // repeats; a pixel put in the wrong place by the interlacing shows up.
            const auto byte = static_cast<uint16_t>((i * 37 + 11) & 0xFF);
            expected.push_back(static_cast<unsigned char>(byte));
            // At 16 bits the low byte is a counter unrelated to the high one, so the expected
            // bytes come out only if the low byte is dropped.
            plain.samples.push_back(depth == 16 ? static_cast<uint16_t>(byte << 8 | (i & 0xFF)) : byte);
        }
        PngPicture interlaced = plain;
        interlaced.interlaced = true;
        interlaced.gamma = 1.0;
        EXPECT_EQ(decode(writePng(plain)), expected) << depth << "-bit";
        EXPECT_EQ(decode(writePng(interlaced)), expected) << depth << "-bit interlaced";
    }
}

TEST(ImageTest, RefusesBrokenAndOversizedFiles) {
    const std::vector<unsigned char> good = writeRgbaPng(4, 1, kRgba);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> badCrc = good;
    // Byte 20 is the first byte of the height, after 8 bytes of signature, 4 of length, 4 of type
    // and 4 of width.
    badCrc[20] ^= 0x01; // inside the IHDR chunk, so its checksum fails
    PngPicture wide;
    // One pixel over the limit, in a single grey row, keeps the file well formed and small: only
    // the width can be the reason for refusing it.
    wide.width = engine::Image::kMaxSide + 1;
    wide.colorType = PNG_COLOR_TYPE_GRAY;
    wide.samples.assign(static_cast<size_t>(wide.width), 0);
    // The closing IEND chunk takes 12 bytes, so cutting 20 from the end also removes 8 bytes of
    // the chunk before it.
    const Case cases[] = {
        {"empty", {}},
        {"signature only", std::vector<unsigned char>(good.begin(), good.begin() + 8)},
        {"cut inside the header", std::vector<unsigned char>(good.begin(), good.begin() + 20)},
        {"cut inside the image data", std::vector<unsigned char>(good.begin(), good.end() - 20)},
        {"damaged header checksum", badCrc},
        {"not a PNG", std::vector<unsigned char>({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0})},
        {"wider than the largest side", writePng(wide)},
    };
    for (const Case& c : cases) {
        engine::Image image;
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), static_cast<ssize_t>(c.bytes.size()))) << c.what;
        // A refusal must leave nothing half-decoded behind, even when it comes after the header or
        // some rows were read.
        EXPECT_EQ(image.getData(), nullptr) << c.what;
        EXPECT_EQ(image.getWidth(), 0) << c.what;
    }
}

} // namespace
