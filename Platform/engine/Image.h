// A decoded bitmap: PNG files read into 8-bit RGBA pixels, rows from the top. The
// size and pixels are what the game reads (texture sizes, hit masks, collision
// bytes); nothing is uploaded anywhere. The pixels are the file's own samples: no
// gamma or colour-space conversion, because callers read them as bit patterns.
// Palette and grey images are expanded, transparency chunks become alpha, 16-bit
// samples keep their high byte and images without alpha get 255.
// Reference counted; engine thread, or a worker that owns it.
#pragma once

#include "engine/Ref.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

class Image : public Ref {
public:
    // Larger images are refused rather than allocated from a damaged header.
    static constexpr int kMaxSide = 16384;
    static constexpr size_t kMaxPixels = 64u * 1024u * 1024u;

    Image() = default;

    // The name is resolved through the search paths. False for a missing, unreadable
    // or undecodable file; the image then stays empty.
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* bytes, ssize_t size);
    // Takes width x height x 4 bytes of RGBA as they are (a render target's read-back
    // keeps its own row order). False, leaving the image empty, for a size that does
    // not match or that the limits refuse.
    bool initWithRawData(std::vector<unsigned char>&& rgba, int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // width x height x 4 bytes.
    const unsigned char* getData() const { return _pixels.empty() ? nullptr : _pixels.data(); }
    ssize_t getDataLen() const { return static_cast<ssize_t>(_pixels.size()); }

private:
    int _width = 0;
    int _height = 0;
    std::vector<unsigned char> _pixels;
};

} // namespace engine
