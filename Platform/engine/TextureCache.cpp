/*
 * Resolves file names to full paths and keeps one retained texture per path, so two names that
 * resolve to the same file share a texture. Each entry in the map holds one reference, which the
 * removal methods give back. A texture in use elsewhere therefore survives removal, but the next
 * addImage() for its path loads a second one. Failed loads are not stored, so they are tried again
 * on the next call.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

#include <vector>

namespace engine {

TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& filename) {
    if (filename.empty()) {
        log("TextureCache::addImage() -> empty file name");
        return nullptr;
    }
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filename);
    if (fullPath.empty()) {
        log("TextureCache::addImage() -> file not found [%s]", filename.c_str());
        return nullptr;
    }
    auto found = _textures.find(fullPath);
    if (found != _textures.end()) {
        return found->second;
    }
    auto* image = new (std::nothrow) Image();
    if (!image) {
        return nullptr;
    }
    Texture2D* texture = nullptr;
    if (image->initWithImageFile(fullPath)) {
        texture = Texture2D::createWithImage(image, fullPath);
    } else {
        log("TextureCache::addImage() -> cannot decode [%s]", filename.c_str());
    }
    // Drops the loader's own reference on both paths; a texture that was created holds its own.
    image->release();
    if (texture) {
        // The cache's own reference: the texture comes back autoreleased and would not outlast the
        // pool without it.
        texture->retain();
        _textures[fullPath] = texture;
    }
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& filename) const {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filename);
    // An unresolved name is looked up as it was given.
    auto found = _textures.find(fullPath.empty() ? filename : fullPath);
    return found == _textures.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            _textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& filename) {
    if (Texture2D* texture = getTextureForKey(filename)) {
        removeTexture(texture);
    }
}

void TextureCache::removeUnusedTextures() {
    std::vector<Texture2D*> unused;
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of one means the cache's reference is the last.
        if (it->second->getReferenceCount() == 1) {
            unused.push_back(it->second);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    for (Texture2D* texture : unused) {
        texture->release();
    }
}

void TextureCache::removeAllTextures() {
    std::unordered_map<std::string, Texture2D*> textures;
    // The member map is already empty when the first texture is released.
    textures.swap(_textures);
    for (auto& item : textures) {
        item.second->release();
    }
}

} // namespace engine
