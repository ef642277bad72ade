// The shipyard's account and scene for the popups of the equipment screen, on the
// fixture game database with a destroyer of nation 1 whose lines the tests shape:
// 150 has an FCS line of two levels (500 steel, then 900 steel and 20 gold), a gun
// line (level 1: 3 barrels, 100 damage, 2.5 s reload; level 2 without a reload time)
// and an engine line priced in gold only; 151 has an FCS line over a default item
// that is no FCS. The package holds no atlases or pictures: each is logged missing.
#pragma once

#include "ShipyardFixture.h"
#include "player/GamePlayer.h"

#include <regex>
#include <string>

class EquipmentPopupFixture : public ShipyardFixture {
protected:
    static constexpr int kShip = 150;
    static constexpr int kOddDefaultShip = 151;
    static constexpr int kShipID = 71;
    static constexpr int kFcsLine = 0;
    static constexpr int kGunLine = 1;
    static constexpr int kEngineLine = 2;

    void SetUp() override {
        ShipyardFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        expectNoPopupResources();
        patchDatabase(R"(
INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Shop, DP_Default, No_of_Mount, DriveFlag1, CodeWeapon1,
    FCS, Engine)
    VALUES (150, 'ship_dd_150', 0, 1, 1, 1, 1000, 1, 0, 4030, 2011, 3011),
           (151, 'ship_dd_151', 0, 1, 1, 1, 1000, 1, 0, 4030, 3011, 3011);
INSERT INTO EQUIPMENT (Serial_TRVQ, A_TYPE, A1_TRVQ, A1_BuildTime, A1_Steel, A1_Gold, A2_TRVQ, A2_BuildTime, A2_Steel,
    A2_Gold, B_TYPE, B1_TRVQ, B1_Steel, B2_TRVQ, B2_Steel, C_TYPE, C1_TRVQ, C1_Steel, C1_Gold)
    VALUES (150, 'FCS', 2012, 60, 500, 0, 2013, 120, 900, 20, 'Gun', 4031, 100, 4032, 100, 'Engine', 3012, 0, 30),
           (151, 'FCS', 2012, 60, 500, 0, 2013, 120, 900, 20, 'Gun', 4031, 100, 4032, 100, 'Engine', 3012, 0, 30);
INSERT INTO FCS VALUES (2011, 600, 900, 100, 3, 7), (2012, 650, 950, 150, 4, 8), (2013, 700, 1000, 200, 5, 9);
INSERT INTO ENGINE VALUES (3011, 40, 44, 20), (3012, 42, 46, 20);
INSERT INTO GUN (Serial_TRVQ, Name, ShellType, HEDamage, ReloadTime, TurretType, AAW)
    VALUES (4030, 'LS_GUN_4030', 0, 100, 300, 2, 0),
           (4031, 'LS_GUN_4031', 0, 100, 250, 3, 1),
           (4032, 'LS_GUN_4032', 0, 100, 0, 3, 1);
)");
    }

    // Every picture and atlas of the popups is looked up and missing.
    static void expectNoPopupResources() {
        LogCapture::expect(std::regex(R"(ERROR! Not found image menu_eq_popup_img_\w+\.png)"));
        LogCapture::expect(std::regex(
            R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu/[a-z_]+\.plist\])"));
        LogCapture::expect(std::regex(
            R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[[A-Za-z0-9_./#]+\.png\])"));
        LogCapture::expect(std::regex(
            R"((TextureCache::addImage\(\) -> file|Sprite::initWithFile\(\) -> image|engine::FileUtils -> file) not found \[[A-Za-z0-9_/]*ImageSmall\.png\])"));
    }

    // The active ship: built, in harbour, with its levels bought and mounted as given.
    static VariantMap& giveEquippedShip(int type, std::initializer_list<std::pair<int, int>> boughtAndMounted) {
        VariantMap& ship = giveReadyShip(kShipID, type);
        int line = 0;
        for (const auto& levels : boughtAndMounted) {
            const std::string prefix = GamePlayer::getEquipmentLinePrefix(line++);
            ship[prefix] = levels.first;
            ship[prefix + "_Built"] = true;
            ship[prefix + "_Current"] = levels.second;
        }
        player()->setActiveShip(kShipID);
        return ship;
    }
};
