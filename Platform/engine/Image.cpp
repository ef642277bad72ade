/*
 * Decodes PNG data from memory into 8-bit RGBA through libpng, or adopts pixels that are already
 * in that form. A file is read whole, its signature is checked, and runDecode() then reads the
 * header, checks the size, sets up the conversions and reads the rows, in that order. Errors
 * inside libpng leave by a long jump back to runDecode(), so the decoding state lives in a struct
 * owned by its caller. The image receives its size and pixels only after the whole decode
 * succeeded.
 */
#include "engine/Image.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <png.h>
#include <utility>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// The input the read callback walks through.
struct PngSource {
    const unsigned char* bytes = nullptr;
    size_t size = 0;
    // Never exceeds size, so the subtraction in readFromMemory() cannot wrap.
    size_t offset = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Compares with what remains instead of adding to the offset, which could overflow. With size
    // 100 and offset 90, a request for 20 bytes exceeds the 10 left and fails; png_error() does
    // not return.
    if (length > source->size - source->offset) {
        png_error(png, "unexpected end of data");
    }
    std::memcpy(out, source->bytes + source->offset, length);
    source->offset += length;
}

// The caller logs one line for the file; libpng's own text adds nothing a
// maintainer could act on.
void onPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Ancillary-chunk complaints (odd colour profiles, bad text chunks) do not change
// the pixels; they are not worth a line each.
void onPngWarning(png_structp, png_const_charp) {}

// The transformations that turn every colour type and depth into 8-bit RGBA
// without touching the sample values beyond widening and the 16-bit high byte.
void requestRgba8(png_structp png, png_infop info) {
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    // A transparency chunk supplies the alpha; otherwise a type without an alpha channel gets an
    // opaque one. Doing both would be wrong, as the first already produces the fourth channel.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    } else if ((colorType & PNG_COLOR_MASK_ALPHA) == 0) {
        png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
    }
    // Keeps the high byte: 0xABCD becomes 0xAB.
    if (bitDepth == 16) {
        png_set_strip_16(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_set_interlace_handling(png);
    // Must follow all the requests above: from here on libpng reports the row size of the
    // converted pixels, which runDecode() checks.
    png_read_update_info(png, info);
}

// Everything between setjmp and the last libpng call lives outside this frame, so
// a longjmp from an error leaves no automatic object half-changed.
struct PngDecode {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<unsigned char> pixels;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
};

// The side limits alone are not enough: 16384 x 16384 passes them but has 268,435,456 pixels,
// above the limit of 67,108,864, which 8192 x 8192 just meets. The product is taken as size_t.
bool sizeAcceptable(png_uint_32 width, png_uint_32 height) {
    return width > 0 && height > 0 && width <= static_cast<png_uint_32>(Image::kMaxSide) &&
           height <= static_cast<png_uint_32>(Image::kMaxSide) &&
           static_cast<size_t>(width) * height <= Image::kMaxPixels;
}

// The row pointers lead into the pixel buffer, so it must not be resized while libpng uses them.
// For 3 x 2 pixels the stride is 12 and the rows start at bytes 0 and 12.
void allocateRows(PngDecode* decode) {
    const size_t stride = static_cast<size_t>(decode->width) * 4;
    decode->pixels.assign(stride * decode->height, 0);
    decode->rows.resize(decode->height);
    for (png_uint_32 y = 0; y < decode->height; ++y) {
        decode->rows[y] = decode->pixels.data() + stride * y;
    }
}

bool runDecode(PngDecode* decode) {
    // Returns 0 when first called; an error in a later libpng call comes back here with a non-zero
    // value.
    if (setjmp(png_jmpbuf(decode->png))) {
        return false;
    }
    // Makes libpng itself refuse oversized sides while it reads the header.
    png_set_user_limits(decode->png, Image::kMaxSide, Image::kMaxSide);
    png_read_info(decode->png, decode->info);
    decode->width = png_get_image_width(decode->png, decode->info);
    decode->height = png_get_image_height(decode->png, decode->info);
    if (!sizeAcceptable(decode->width, decode->height)) {
        return false;
    }
    requestRgba8(decode->png, decode->info);
    // libpng writes this many bytes to each row, so anything but four per pixel would not fit the
    // buffer laid out by allocateRows().
    if (png_get_rowbytes(decode->png, decode->info) != static_cast<size_t>(decode->width) * 4) {
        return false;
    }
    allocateRows(decode);
    png_read_image(decode->png, decode->rows.data());
    // Reads on to the end marker, so data cut off after the last row still counts as a failure.
    png_read_end(decode->png, nullptr);
    return true;
}

} // namespace

bool Image::initWithImageFile(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const Data data = FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull()) {
        log("Image::initWithImageFile() -> cannot read [%s]", path.c_str());
        return false;
    }
    if (!initWithImageData(data.getBytes(), data.getSize())) {
        log("Image::initWithImageFile() -> not a readable image [%s]", path.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const unsigned char* bytes, ssize_t size) {
    // Emptied first, so a failed decode does not leave the pixels of an earlier one.
    _width = 0;
    _height = 0;
    _pixels.clear();
    constexpr size_t kSignatureSize = 8;
    // The length is tested before png_sig_cmp() reads the eight bytes.
    if (bytes == nullptr || size < static_cast<ssize_t>(kSignatureSize) || png_sig_cmp(bytes, 0, kSignatureSize) != 0) {
        return false;
    }
    PngSource source;
    source.bytes = bytes;
    source.size = static_cast<size_t>(size);
    PngDecode decode;
    decode.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onPngError, onPngWarning);
    if (!decode.png) {
        return false;
    }
    decode.info = png_create_info_struct(decode.png);
    bool decoded = false;
    if (decode.info) {
        png_set_read_fn(decode.png, &source, readFromMemory);
        decoded = runDecode(&decode);
    }
    // Runs after success and failure alike, since the jump out of libpng frees nothing. The pixels
    // belong to the vector and survive it.
    png_destroy_read_struct(&decode.png, decode.info ? &decode.info : nullptr, nullptr);
    if (!decoded) {
        return false;
    }
    _width = static_cast<int>(decode.width);
    _height = static_cast<int>(decode.height);
    _pixels = std::move(decode.pixels);
    return true;
}

// The buffer must match exactly: 2 x 3 pixels need 24 bytes. The sign is tested before the casts,
// which would turn a negative side into a huge one. A refused buffer is not moved from, so the
// caller still has it.
bool Image::initWithRawData(std::vector<unsigned char>&& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<size_t>(width) * static_cast<size_t>(height) > kMaxPixels ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4u) {
        return false;
    }
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    return true;
}

} // namespace engine
