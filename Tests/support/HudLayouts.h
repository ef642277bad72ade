// Copies the battle HUD's small layout fixtures (Tests/fixtures/ui/menu_psd) into a
// test's resource folder, so that the HUD widgets load them through the real layout
// loader. A layout without images has no atlas beside it.
#pragma once

#include "TempDir.h"

#include <filesystem>
#include <initializer_list>
#include <string>

// Into `folder`, a path that ends with its separator.
inline void installHudLayouts(const std::string& folder,
                              std::initializer_list<const char*> names = {"ui_bubble_text", "ui_top", "ui_lag_chart",
                                                                          "ui_signal_lamp"}) {
    std::filesystem::create_directories(folder + "menu_psd");
    for (const char* name : names) {
        for (const char* extension : {".xml", ".plist", ".png"}) {
            const std::string file = std::string("menu_psd/") + name + extension;
            const std::string from = std::string(KVR_FIXTURES_DIR) + "/ui/" + file;
            if (std::filesystem::exists(from)) {
                std::filesystem::copy_file(from, folder + file, std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
}

inline void installHudLayouts(TempDir& resources, std::initializer_list<const char*> names = {
                                                      "ui_bubble_text", "ui_top", "ui_lag_chart", "ui_signal_lamp"}) {
    installHudLayouts(resources.file(""), names);
}
