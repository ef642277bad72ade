// Builds small PNG files in memory with libpng's write API, so a test can state
// the exact samples, colour type, depth, palette, transparency, gamma and
// interlacing of the file it feeds to a decoder.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct PngPicture {
    int width = 1;
    int height = 1;
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    bool interlaced = false;
    // Channel samples row by row from the top, as stored (palette indexes for a
    // palette image); 16-bit samples are full 16-bit values.
    std::vector<uint16_t> samples;
    std::vector<png_color> palette;
    // Palette alphas, or the one transparent colour of a grey (first entry) or an
    // RGB image (first three entries).
    std::vector<uint16_t> transparency;
    // File gamma written as a gAMA chunk when above 0.
    double gamma = 0.0;
};

inline int pngChannels(int colorType) {
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
        return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    default:
        return 4;
    }
}

namespace png_writer_detail {

inline void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

inline void flush(png_structp) {}

// Packs one row of samples into the file's bit depth.
inline std::vector<unsigned char> packRow(const PngPicture& picture, int y) {
    const int channels = pngChannels(picture.colorType);
    const size_t count = static_cast<size_t>(picture.width) * channels;
    std::vector<unsigned char> row((count * picture.bitDepth + 7) / 8, 0);
    for (size_t i = 0; i < count; ++i) {
        const uint16_t v = picture.samples.at(static_cast<size_t>(y) * count + i);
        if (picture.bitDepth == 16) {
            row[i * 2] = static_cast<unsigned char>(v >> 8);
            row[i * 2 + 1] = static_cast<unsigned char>(v & 0xFF);
        } else if (picture.bitDepth == 8) {
            row[i] = static_cast<unsigned char>(v);
        } else {
            const size_t bit = i * picture.bitDepth;
            const int shift = 8 - picture.bitDepth - static_cast<int>(bit % 8);
            row[bit / 8] = static_cast<unsigned char>(row[bit / 8] | (v << shift));
        }
    }
    return row;
}

} // namespace png_writer_detail

inline std::vector<unsigned char> writePng(const PngPicture& picture) {
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        std::fprintf(stderr, "writePng: libpng refused the picture\n");
        std::abort();
    }
    png_set_write_fn(png, &out, png_writer_detail::append, png_writer_detail::flush);
    png_set_IHDR(png, info, picture.width, picture.height, picture.bitDepth, picture.colorType,
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!picture.palette.empty()) {
        png_set_PLTE(png, info, picture.palette.data(), static_cast<int>(picture.palette.size()));
    }
    if (!picture.transparency.empty()) {
        if (picture.colorType == PNG_COLOR_TYPE_PALETTE) {
            std::vector<png_byte> alphas(picture.transparency.begin(), picture.transparency.end());
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
        } else {
            png_color_16 colour{};
            colour.gray = picture.transparency[0];
            if (picture.transparency.size() >= 3) {
                colour.red = picture.transparency[0];
                colour.green = picture.transparency[1];
                colour.blue = picture.transparency[2];
            }
            png_set_tRNS(png, info, nullptr, 0, &colour);
        }
    }
    if (picture.gamma > 0.0) {
        png_set_gAMA(png, info, picture.gamma);
    }
    png_write_info(png, info);
    std::vector<std::vector<unsigned char>> rows;
    std::vector<png_bytep> rowPointers;
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(png_writer_detail::packRow(picture, y));
    }
    for (auto& row : rows) {
        rowPointers.push_back(row.data());
    }
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// An 8-bit RGBA file of those samples.
inline std::vector<unsigned char> writeRgbaPng(int width, int height, const std::vector<uint16_t>& samples) {
    PngPicture picture;
    picture.width = width;
    picture.height = height;
    picture.samples = samples;
    return writePng(picture);
}

inline bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}
