// The fixture layouts of the fleet search and the fleet bookmark list
// ("menu_psd/menu_fleet_search.xml", "menu_psd/menu_fleet_bookmarks.xml") put into a
// test's resource folder, for their own tests and for the popups that open them. The
// layouts' atlases are not in the fixtures, and neither are the entries' emblem
// backs nor the badge art.
#pragma once

#include "LogCapture.h"

#include <filesystem>
#include <regex>
#include <string>

inline void installFleetListLayouts(const std::string& folder) {
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_fleet_(search|bookmarks)\.plist\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[menu_(avatar_back|button_label)\.png\])"));
    std::filesystem::create_directories(folder + "/menu_psd");
    for (const char* name : {"menu_fleet_search.xml", "menu_fleet_bookmarks.xml"}) {
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/" + name, folder + "/menu_psd/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}
