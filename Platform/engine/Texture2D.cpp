/*
 * Builds reference-counted textures around a decoded image and sets how they are filtered. The
 * pixel size is copied at creation, so it stays as it was even if the image changes later.
 */
#include "engine/Texture2D.h"

#include "engine/Image.h"

#include <new>

namespace engine {

Texture2D* Texture2D::createWithImage(Image* image, const std::string& path) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) {
        return nullptr;
    }
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture) {
        return nullptr;
    }
    // Keeps the image alive for as long as the texture; the destructor gives this reference back.
    image->retain();
    texture->_image = image;
    texture->_path = path;
    texture->_pixelsWide = image->getWidth();
    texture->_pixelsHigh = image->getHeight();
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D() {
    if (_image) {
        _image->release();
    }
}

void Texture2D::setAntiAliasTexParameters() {
    _texParams.minFilter = TextureFilter::LINEAR;
    _texParams.magFilter = TextureFilter::LINEAR;
}

void Texture2D::setAliasTexParameters() {
    _texParams.minFilter = TextureFilter::NEAREST;
    _texParams.magFilter = TextureFilter::NEAREST;
}

} // namespace engine
