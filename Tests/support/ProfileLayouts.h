// The fixture layouts of the profile popup, the two player lists and the fleet popup
// the profile opens ("menu_psd/menu_profile.xml", "menu_psd/menu_profile_bookmarks.xml",
// "menu_psd/menu_profile_search.xml", "menu_psd/menu_fleet.xml" and the founding form
// "menu_psd/menu_fleet_create.xml") put into a test's
// resource folder, for their own tests and for the screens and account replies that
// open or refill a profile. The layouts' atlases are not in the fixtures.
#pragma once

#include "FleetListLayouts.h"
#include "LogCapture.h"

#include <filesystem>
#include <regex>
#include <string>

// The layouts' atlases and the profile's store atlas are looked up and logged as
// missing; so are the frames they show (rating icons, avatar backs, the achievement
// progress bar), and the achievements table's game-service settings.
inline void expectNoProfileResources() {
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[(menu_psd/menu_profile(_bookmarks|_search)?|menu_psd/menu_fleet|menu/menu_store)\.plist\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[[^\]]+\.png\])"));
    LogCapture::expect("GameServiceSettings::settings() -> cannot read [game_service.plist]");
    LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_fleet_create\.plist\])"));
}

inline void installProfileLayouts(const std::string& folder) {
    expectNoProfileResources();
    std::filesystem::create_directories(folder + "/menu_psd");
    for (const char* name : {"menu_profile.xml", "menu_profile_bookmarks.xml", "menu_profile_search.xml",
                             "menu_fleet.xml", "menu_fleet_create.xml"}) {
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/" + name, folder + "/menu_psd/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The profile's fleet search, and the bookmark list it leads to.
    installFleetListLayouts(folder);
}
