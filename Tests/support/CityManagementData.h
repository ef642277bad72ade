// What the city management screen and its popups read beside the conquest war's own
// rows, shared by their tests and their round trips on the wire: the level rows' stores,
// production and conversion costs, the fleet level 8 stores, country 1's flag layer,
// and the fixture layouts (Tests/fixtures/ui/menu_psd, groups and texts only) with the
// lines a package without their atlases and pictures logs.
//
//   city level 9:  stores gold 1000, steel 2000, fuel 3000, crew 400, crew points 500,
//                  debris 600; production 7, 10, 0, 3, crew points 4, debris 5;
//                  debris costs fuel 30 and steel 40 a day, crew points gold 50, fuel 60.
//   city level 10: every store, production and cost one more.
//   fleet level 8: stores of 100 of each resource.
// The level rows 9 and 10 must exist, with their "CostSteel".
#pragma once

#include "LogCapture.h"

#include <filesystem>
#include <regex>
#include <string>

inline std::string cityManagementDataPatch() {
    std::string sql = "ALTER TABLE CW_COUNTRY ADD COLUMN FlagLayer TEXT;"
                      "UPDATE CW_COUNTRY SET FlagLayer = 'flag_1' WHERE ID = 1;";
    const char* const levelColumns[] = {"StoreGold",      "StoreSteel",      "StoreFuel",         "StoreCrew",
                                        "StoreCrewPoint", "StoreDebris",     "ProdGold",          "ProdSteel",
                                        "ProdFuel",       "ProdCrew",        "ProdCrewPoint",     "ProdDebris",
                                        "CostDebrisFuel", "CostDebrisSteel", "CostCrewPointGold", "CostCrewPointFuel"};
    const int level9[] = {1000, 2000, 3000, 400, 500, 600, 7, 10, 0, 3, 4, 5, 30, 40, 50, 60};
    std::string set9;
    std::string set10;
    for (size_t i = 0; i < sizeof level9 / sizeof level9[0]; ++i) {
        sql += std::string("ALTER TABLE CW_LEVEL ADD COLUMN ") + levelColumns[i] + " INTEGER;";
        const std::string separator = i == 0 ? "" : ", ";
        set9 += separator + levelColumns[i] + " = " + std::to_string(level9[i]);
        set10 += separator + levelColumns[i] + " = " + std::to_string(level9[i] + 1);
    }
    sql += "UPDATE CW_LEVEL SET " + set9 + " WHERE ID = 9;";
    sql += "UPDATE CW_LEVEL SET " + set10 + " WHERE ID = 10;";
    std::string stores;
    for (const char* column : {"StoreGold", "StoreSteel", "StoreFuel", "StoreDebris", "StoreCrew", "StoreCrewPoint"}) {
        sql += std::string("ALTER TABLE CLAN ADD COLUMN ") + column + " INTEGER;";
        stores += std::string(stores.empty() ? "" : ", ") + column + " = 100";
    }
    sql += "UPDATE CLAN SET " + stores + " WHERE Level = 8;";
    return sql;
}

inline void installCityManagementLayouts(const std::string& folder) {
    std::filesystem::create_directories(folder + "/menu_psd");
    for (const char* name : {"menu_cw_management.xml", "menu_cw_management_appointment.xml", "menu_cw_upgrade.xml",
                             "menu_cw_conversion.xml", "menu_cw_select_ship.xml", "menu_cw_defence.xml"}) {
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/" + name, folder + "/menu_psd/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_cw_(management|management_appointment|upgrade|conversion|select_ship|defence)\.plist\])"));
    // Avatars, emblems, the bars and the ship picture are drawn without their pictures.
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[[\w /#]+\.png\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[([\w/]*/)?(avatar_\d+|ImageSmall)\.png\])"));
}
