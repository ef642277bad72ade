// Small files for map tests: plain PNG images of a given size and atlas frame lists
// (format 1) with named frames, written into a test's resource folder.
#pragma once

#include "PngWriter.h"
#include "TempDir.h"

#include <string>
#include <vector>

namespace map_files {

inline void png(const TempDir& dir, const std::string& name, int width, int height) {
    dir.write(name, std::string());
    writeFile(dir.file(name), writeRgbaPng(width, height, std::vector<uint16_t>(width * height * 4, 255)));
}

// Frames of 2 x 2 pixels side by side, in the order given.
inline std::string atlas(const std::vector<std::string>& frames) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                       " <key>metadata</key><dict><key>format</key><integer>1</integer></dict>\n"
                       " <key>frames</key>\n <dict>\n";
    int x = 0;
    for (const std::string& frame : frames) {
        text += "  <key>" + frame + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
                ",0},{2,2}}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{2,2}"
                "</string></dict>\n";
        x += 2;
    }
    return text + " </dict>\n</dict>\n</plist>\n";
}

} // namespace map_files
