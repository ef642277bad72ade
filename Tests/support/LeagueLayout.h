// The league screen's small layout fixture ("menu_psd/menu_wof.xml", groups and texts
// without an atlas) copied into a test's package, with the lines its missing atlas
// gives. The screen's other art (corner buttons, rows) is declared by the tests that
// build it.
#pragma once

#include "LogCapture.h"

#include <filesystem>
#include <regex>
#include <string>

inline void expectNoLeagueAtlas() {
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_wof\.plist\])"));
}

// Into `folder`, the package's root.
inline void installLeagueLayout(const std::string& folder) {
    std::filesystem::create_directories(folder + "/menu_psd");
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_wof.xml",
                               folder + "/menu_psd/menu_wof.xml", std::filesystem::copy_options::overwrite_existing);
    expectNoLeagueAtlas();
}
