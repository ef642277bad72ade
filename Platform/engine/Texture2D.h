// An image as the renderer would hold it: its file, its size in pixels and the
// sampling parameters (filtering and wrapping) set on it. Headless: no pixels are
// uploaded; the decoded image stays readable for code that samples it.
// Reference counted; shared through the TextureCache. Engine thread only.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <string>

namespace engine {

class Image;

enum class TextureFilter { NEAREST, LINEAR };
enum class TextureWrap { CLAMP_TO_EDGE, REPEAT, MIRRORED_REPEAT };

struct TexParams {
    TextureFilter minFilter = TextureFilter::LINEAR;
    TextureFilter magFilter = TextureFilter::LINEAR;
    // Horizontal and vertical.
    TextureWrap wrapS = TextureWrap::CLAMP_TO_EDGE;
    TextureWrap wrapT = TextureWrap::CLAMP_TO_EDGE;

    bool operator==(const TexParams& o) const {
        return minFilter == o.minFilter && magFilter == o.magFilter && wrapS == o.wrapS && wrapT == o.wrapT;
    }
};

class Texture2D : public Ref {
public:
    // Autoreleased; retains the image. Null for a null or empty image.
    static Texture2D* createWithImage(Image* image, const std::string& path);

    ~Texture2D() override;

    // The full path it was loaded from ("" for one made in code).
    const std::string& getPath() const { return _path; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    // In points; one point is one pixel here.
    Size getContentSize() const { return Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh)); }

    const TexParams& getTexParams() const { return _texParams; }
    void setTexParameters(const TexParams& params) { _texParams = params; }
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    Image* getImage() const { return _image; }

private:
    Texture2D() = default;

    std::string _path;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    TexParams _texParams;
    Image* _image = nullptr;
};

} // namespace engine
