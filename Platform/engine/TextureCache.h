// The textures loaded so far, by full path, so every sprite of one image shares
// one texture. Owned by the Director (and emptied with it); engine thread only.
#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The name goes through the search paths. The cached texture, or a new one from
    // the PNG file; null (with a log line) when the file is missing or undecodable.
    Texture2D* addImage(const std::string& filename);
    // Null when that image was never loaded.
    Texture2D* getTextureForKey(const std::string& filename) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& filename);
    // Drops the textures nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }

private:
    std::unordered_map<std::string, Texture2D*> _textures;
};

} // namespace engine
