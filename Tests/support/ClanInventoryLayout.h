// The fixture layout "menu_psd/menu_cw_inventory.xml" of the fleet inventory screen,
// put into a test package; its atlas and the screen's corner buttons' art are not there.
#pragma once

#include "LogCapture.h"
#include "PackageLines.h"

#include <filesystem>
#include <regex>
#include <string>

inline void installClanInventoryLayout(const std::string& folder) {
    std::filesystem::create_directories(folder + "/menu_psd");
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_cw_inventory.xml",
                               folder + "/menu_psd/menu_cw_inventory.xml",
                               std::filesystem::copy_options::overwrite_existing);
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_cw_inventory\.plist\])"));
    PackageLines::expectNoCornerButtonFaces();
}
