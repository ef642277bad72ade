// Copies fixture layouts of "ui/menu_psd/" into a test's package and declares the missing
// atlas each of them names ("menu_psd/<name>.plist": the fixtures carry no art).
#pragma once

#include "LogCapture.h"

#include <filesystem>
#include <initializer_list>
#include <regex>
#include <string>

inline void installFixtureLayouts(const std::string& folder, std::initializer_list<const char*> names) {
    std::filesystem::create_directories(folder + "/menu_psd");
    for (const char* name : names) {
        const std::string file = std::string("/menu_psd/") + name + ".xml";
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui" + file, folder + file,
                                   std::filesystem::copy_options::overwrite_existing);
        LogCapture::expect(std::regex(
            R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/)" +
            std::string(name) + R"(\.plist\])"));
    }
}
