// Builds small PCM WAV files, whose length the sound-system stand-in reads from the
// header: `dataBytes` bytes of 8-bit mono at `rate` Hz last dataBytes / rate seconds.
#pragma once

#include <string>

namespace wavfile {

inline void le16(std::string& out, unsigned int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

inline void le32(std::string& out, unsigned int v) {
    le16(out, v & 0xFFFF);
    le16(out, v >> 16);
}

inline std::string make(unsigned int rate, unsigned int dataBytes) {
    std::string out = "RIFF";      // bytes 0-3: RIFF tag
    le32(out, 36 + dataBytes);     // 4-7: size of the rest of the file
    out += "WAVE";                 // 8-11: form type
    out += "fmt ";                 // 12-15: format chunk
    le32(out, 16);                 // 16-19: its size
    le16(out, 1);                  // 20-21: PCM
    le16(out, 1);                  // 22-23: one channel
    le32(out, rate);               // 24-27: samples a second
    le32(out, rate);               // 28-31: bytes a second
    le16(out, 1);                  // 32-33: bytes per sample frame
    le16(out, 8);                  // 34-35: bits per sample
    out += "data";                 // 36-39: data chunk
    le32(out, dataBytes);          // 40-43: its size
    out.append(dataBytes, '\x80'); // 44-: silence
    return out;
}

// A file of `milliseconds` at 8000 Hz.
inline std::string lasting(unsigned int milliseconds) { return make(8000, milliseconds * 8); }

} // namespace wavfile
