/*
 * Turns RGBA pixels into PNG bytes in memory through libpng's callbacks and hands the finished
 * bytes to FileUtils for writing. The Image overload and writeImage() both pass through the
 * raw-pixel encode(), so its size checks cover them too. libpng errors come back by longjmp into
 * runEncode(), which then returns false. The state lives in a PngEncode held by encode(), which
 * destroys the libpng structs after success and failure alike. An empty vector means failure.
 */
#include "engine/PngWriter.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"

#include <png.h>

#include <csetjmp>
#include <utility>

namespace engine {

namespace {

// libpng calls this with successive pieces of output; the io pointer is the out vector that
// runEncode() registered.
void appendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The output stays in memory, so there is nothing to flush.
void flushNothing(png_structp) {}

// The caller logs one line for the picture.
void onWriteError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void onWriteWarning(png_structp, png_const_charp) {}

// Everything between setjmp and the last libpng call lives outside this frame, so
// a longjmp from an error leaves no automatic object half-changed.
struct PngEncode {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;
    std::vector<unsigned char> out;
    int width = 0;
    int height = 0;
};

bool runEncode(PngEncode* encode) {
    // setjmp gives 0 on the first pass and 1 when onWriteError() jumps back, so it must run before
    // the libpng calls below.
    if (setjmp(png_jmpbuf(encode->png))) {
        return false;
    }
    png_set_write_fn(encode->png, &encode->out, appendToBuffer, flushNothing);
    png_set_IHDR(encode->png, encode->info, static_cast<png_uint_32>(encode->width),
                 static_cast<png_uint_32>(encode->height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(encode->png, encode->info);
    png_write_image(encode->png, encode->rows.data());
    png_write_end(encode->png, nullptr);
    return true;
}

} // namespace

std::vector<unsigned char> PngWriter::encode(const unsigned char* rgba, size_t size, int width, int height) {
    // The sign tests come first, so the casts to size_t see positive sides. A 2 by 3 picture must
    // bring exactly 24 bytes.
    if (!rgba || width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide ||
        static_cast<size_t>(width) * static_cast<size_t>(height) > Image::kMaxPixels ||
        size != static_cast<size_t>(width) * static_cast<size_t>(height) * 4u) {
        log("PngWriter::encode() -> picture refused [%dx%d]", width, height);
        return {};
    }
    PngEncode encode;
    encode.width = width;
    encode.height = height;
    encode.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onWriteError, onWriteWarning);
    encode.info = encode.png ? png_create_info_struct(encode.png) : nullptr;
    const size_t stride = static_cast<size_t>(width) * 4u;
    encode.rows.resize(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // libpng only reads the rows it is handed.
        encode.rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba + stride * static_cast<size_t>(y));
    }
    const bool ok = encode.info && runEncode(&encode);
    // Reached on both paths; either struct may be null here if its creation failed.
    png_destroy_write_struct(&encode.png, &encode.info);
    if (!ok) {
        log("PngWriter::encode() -> libpng refused the picture [%dx%d]", width, height);
        return {};
    }
    return std::move(encode.out);
}

std::vector<unsigned char> PngWriter::encode(const Image& image) {
    return encode(image.getData(), static_cast<size_t>(image.getDataLen()), image.getWidth(), image.getHeight());
}

bool PngWriter::writeImage(const Image& image, const std::string& fullPath) {
    const std::vector<unsigned char> bytes = encode(image);
    if (bytes.empty()) {
        return false;
    }
    if (!FileUtils::writeBytesDurably(bytes.data(), bytes.size(), fullPath)) {
        log("PngWriter::writeImage() -> cannot write [%s]", fullPath.c_str());
        return false;
    }
    return true;
}

} // namespace engine
