// Encodes 8-bit RGBA pictures (rows from the top, as an Image holds them) as PNG
// files with libpng, and writes them whole: a file is replaced atomically, never
// left half written. Stateless; any thread.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Image;

class PngWriter {
public:
    // The PNG bytes of width x height x 4 bytes of RGBA; empty (and a log line) for
    // a size that does not match the pixels or that Image would refuse to read.
    static std::vector<unsigned char> encode(const unsigned char* rgba, size_t size, int width, int height);
    static std::vector<unsigned char> encode(const Image& image);
    // False, with a log line, when the picture cannot be encoded or the file
    // cannot be written.
    static bool writeImage(const Image& image, const std::string& fullPath);
};

} // namespace engine
