// Builders for small Tiled map texts in tests: a map header around layers and
// groups, and tile data in each encoding the reader accepts.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tmx_text {

// <map> of `width` x `height` tiles of `tile` pixels around `body`.
inline std::string map(int width, int height, int tile, const std::string& body,
                       const std::string& extraAttributes = "") {
    // One `tile` value gives both tile sides, so maps built here have square tiles.
    // `extraAttributes` is pasted right after the closing quote of tileheight, so text that isn't
    // empty must begin with a space.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.2\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" tilewidth=\"" + std::to_string(tile) +
           "\" tileheight=\"" + std::to_string(tile) + "\"" + extraAttributes + ">\n" + body + "</map>\n";
}

// The name is derived from the first gid, so firstGid 17 gives "set17". Tiles and picture are both
// square, and no tile count is written: a reader has to work it out from the sizes, for example a
// 64 pixel side with 16 pixel tiles holds 4 x 4 = 16.
inline std::string tileset(int firstGid, const std::string& image, int tile, int imageSide) {
    return "<tileset firstgid=\"" + std::to_string(firstGid) + "\" name=\"set" + std::to_string(firstGid) +
           "\" tilewidth=\"" + std::to_string(tile) + "\" tileheight=\"" + std::to_string(tile) +
           "\">\n <image source=\"" + image + "\" width=\"" + std::to_string(imageSide) + "\" height=\"" +
           std::to_string(imageSide) + "\"/>\n</tileset>\n";
}

// `data` must be a whole <data> element, as csv(), base64Data() and xmlTiles() return it. Nothing
// compares the number of gids with width x height, so the caller keeps them in step.
inline std::string layer(const std::string& name, int width, int height, const std::string& data,
                         const std::string& extraAttributes = "") {
    return "<layer name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\"" + extraAttributes + ">\n" + data + "</layer>\n";
}

// Breaks the line after every fourth gid whatever the layer's width: {1, 2, 3, 4, 5} gives
// "1,2,3,4," and then "5". The last gid has no comma after it.
inline std::string csv(const std::vector<uint32_t>& gids) {
    std::string text = "<data encoding=\"csv\">\n";
    for (size_t i = 0; i < gids.size(); ++i) {
        text += std::to_string(gids[i]) + (i + 1 < gids.size() ? "," : "") + ((i % 4 == 3) ? "\n" : "");
    }
    return text + "\n</data>\n";
}

// Packs three bytes into 24 bits and writes them as four digits of 6 bits. Missing bytes count as
// zero and their digits become "=": the single byte 1 gives "AQ==".
inline std::string base64(const std::vector<unsigned char>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t chunk = static_cast<uint32_t>(bytes[i]) << 16 |
                               (i + 1 < bytes.size() ? static_cast<uint32_t>(bytes[i + 1]) << 8 : 0) |
                               (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        // The shift binds tighter than the mask, so this takes the top 6 of the 24 bits.
        out += digits[chunk >> 18 & 63];
        out += digits[chunk >> 12 & 63];
        out += i + 1 < bytes.size() ? digits[chunk >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? digits[chunk & 63] : '=';
    }
    return out;
}

// Tile data is a run of 32-bit little-endian numbers. Shifting the bytes out lowest first gives
// that order on any host: 0x80000001 becomes 01 00 00 80.
inline std::vector<unsigned char> littleEndian(const std::vector<uint32_t>& gids) {
    std::vector<unsigned char> bytes;
    for (uint32_t gid : gids) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<unsigned char>(gid >> shift));
        }
    }
    return bytes;
}

// `windowBits` 15 writes a zlib stream, 31 a gzip one.
inline std::vector<unsigned char> deflateBytes(const std::vector<unsigned char>& in, int windowBits) {
    // The zeroed struct leaves the allocator callbacks null, which makes zlib use its own.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() needs the initialised stream, and its worst-case size lets a single Z_FINISH
    // call write everything.
    std::vector<unsigned char> out(deflateBound(&stream, static_cast<uLong>(in.size())) + 32);
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer to the bytes really written; otherwise the unused zeros behind them would be
    // encoded as data too.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// compression: "" (plain base64), "zlib" or "gzip".
inline std::string base64Data(const std::vector<uint32_t>& gids, const std::string& compression) {
    // A compression name other than the two below leaves the bytes uncompressed, yet the name
    // still goes into the attribute.
    std::vector<unsigned char> bytes = littleEndian(gids);
    if (compression == "zlib") {
        bytes = deflateBytes(bytes, 15);
    } else if (compression == "gzip") {
        bytes = deflateBytes(bytes, 31);
    }
    const std::string attribute = compression.empty() ? "" : " compression=\"" + compression + "\"";
    // The digits stand between spaces and line breaks, which a reader has to skip before decoding.
    return "<data encoding=\"base64\"" + attribute + ">\n   " + base64(bytes) + "\n</data>\n";
}

// The form without an encoding attribute. Gid 0 gets its element like the others, because a tile's
// cell follows only from its place in the list.
inline std::string xmlTiles(const std::vector<uint32_t>& gids) {
    std::string text = "<data>\n";
    for (uint32_t gid : gids) {
        text += " <tile gid=\"" + std::to_string(gid) + "\"/>\n";
    }
    return text + "</data>\n";
}

} // namespace tmx_text
