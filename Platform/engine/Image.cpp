#include "engine/Image.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <png.h>
#include <utility>

namespace engine {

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
    _width = 0;
    _height = 0;
    _pixels.clear();
    if (bytes == nullptr || size <= 0) {
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, static_cast<size_t>(size))) {
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxSide) ||
        image.height > static_cast<png_uint_32>(kMaxSide) ||
        static_cast<size_t>(image.width) * image.height > kMaxPixels) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _pixels = std::move(pixels);
    return true;
}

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
