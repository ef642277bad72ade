// The account popup's fixture layout ("menu_psd/menu_account.xml") put into a test's
// resource folder, for the popup's own tests and for the social tests that keep the
// popup open while a result arrives. The layout's atlas is not in the fixtures.
#pragma once

#include "LogCapture.h"

#include <filesystem>
#include <regex>
#include <string>

// The popup's atlas is looked up and logged as missing.
inline void expectNoAccountPopupResources() {
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_account\.plist\])"));
}

inline void installAccountPopupLayout(const std::string& folder) {
    expectNoAccountPopupResources();
    std::filesystem::create_directories(folder + "/menu_psd");
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_account.xml",
                               folder + "/menu_psd/menu_account.xml",
                               std::filesystem::copy_options::overwrite_existing);
}
