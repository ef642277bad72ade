// Writes real zip archives for tests: folder entries (names ending "/") and deflated
// file entries, in the order they are added, under any name given (the tests need
// hostile names too). Built on zlib alone, so any test program can use it.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

class ZipBuilder {
public:
    ZipBuilder& folder(const std::string& name) {
        _entries.push_back({name, std::string(), true, 0});
        return *this;
    }
    ZipBuilder& file(const std::string& name, const std::string& content) {
        _entries.push_back({name, content, false, static_cast<uint32_t>(content.size())});
        return *this;
    }
    // An entry whose headers declare `declaredSize` inflated bytes, whatever the
    // content's real size: what a hostile archive says.
    ZipBuilder& file(const std::string& name, const std::string& content, uint32_t declaredSize) {
        _entries.push_back({name, content, false, declaredSize});
        return *this;
    }

    // The archive's bytes.
    std::string bytes() const {
        std::string out;
        std::string central;
        for (const Entry& entry : _entries) {
            const uint32_t offset = static_cast<uint32_t>(out.size());
            const uint32_t crc = static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(entry.content.data()),
                                                             static_cast<uInt>(entry.content.size())));
            const uint16_t method = entry.isFolder ? 0 : 8; // stored, deflated
            const std::string data = entry.isFolder ? std::string() : deflateRaw(entry.content);
            // Local file header.
            put32(out, 0x04034b50);
            put16(out, 20);     // version needed
            put16(out, 0);      // flags
            put16(out, method); // method
            put16(out, 0);      // time
            put16(out, 0x21);   // date (1980-01-01)
            put32(out, crc);
            put32(out, static_cast<uint32_t>(data.size()));
            put32(out, entry.declaredSize);
            put16(out, static_cast<uint16_t>(entry.name.size()));
            put16(out, 0); // extra length
            out += entry.name;
            out += data;
            // Central directory record.
            put32(central, 0x02014b50);
            put16(central, 0x031e); // made by: Unix, 3.0
            put16(central, 20);
            put16(central, 0);
            put16(central, method);
            put16(central, 0);
            put16(central, 0x21);
            put32(central, crc);
            put32(central, static_cast<uint32_t>(data.size()));
            put32(central, entry.declaredSize);
            put16(central, static_cast<uint16_t>(entry.name.size()));
            put16(central, 0);                                          // extra
            put16(central, 0);                                          // comment
            put16(central, 0);                                          // disk
            put16(central, 0);                                          // internal attributes
            put32(central, entry.isFolder ? 0x41ed0010u : 0x81a40000u); // drwxr-xr-x / -rw-r--r--
            put32(central, offset);
            central += entry.name;
        }
        const uint32_t centralOffset = static_cast<uint32_t>(out.size());
        out += central;
        // End of central directory.
        put32(out, 0x06054b50);
        put16(out, 0);
        put16(out, 0);
        put16(out, static_cast<uint16_t>(_entries.size()));
        put16(out, static_cast<uint16_t>(_entries.size()));
        put32(out, static_cast<uint32_t>(central.size()));
        put32(out, centralOffset);
        put16(out, 0);
        return out;
    }

    bool write(const std::string& path) const {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << bytes();
        return static_cast<bool>(file);
    }

private:
    struct Entry {
        std::string name;
        std::string content;
        bool isFolder;
        uint32_t declaredSize;
    };

    static void put16(std::string& out, uint16_t value) {
        out += static_cast<char>(value & 0xff);
        out += static_cast<char>(value >> 8);
    }
    static void put32(std::string& out, uint32_t value) {
        put16(out, static_cast<uint16_t>(value & 0xffff));
        put16(out, static_cast<uint16_t>(value >> 16));
    }

    static std::string deflateRaw(const std::string& content) {
        z_stream stream{};
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        std::vector<unsigned char> out(deflateBound(&stream, static_cast<uLong>(content.size())) + 16);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
        stream.avail_in = static_cast<uInt>(content.size());
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FINISH);
        const size_t size = stream.total_out;
        deflateEnd(&stream);
        return std::string(reinterpret_cast<const char*>(out.data()), size);
    }

    std::vector<Entry> _entries;
};
