// The price widgets' account and scene with what the defence weapon screens draw:
// their atlas frames, and defence rows that carry names, descriptions and counts
// (weapon 1 has two levels, the others one). The screens' atlases, the water and the
// corner buttons' faces are not in the package.
#pragma once

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "foundation/Zarezaduv.h"
#include "ui/MenuSceneLayer.h"

#include <string>
#include <vector>

class DefenceWeaponScreenFixture : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoDefenceWeaponScreenResources();
        patchDatabase("ALTER TABLE DEFENCE ADD COLUMN Name TEXT;"
                      "ALTER TABLE DEFENCE ADD COLUMN Desc TEXT;"
                      "ALTER TABLE DEFENCE ADD COLUMN Count INTEGER;"
                      "UPDATE DEFENCE SET Name = 'DEF_NAME_' || Type || '_' || Level,"
                      " Desc = 'DEF_DESC_' || Type || '_' || Level, Count = Level * 3;");
        std::vector<std::string> names;
        for (int type = 1; type <= 8; ++type) {
            names.push_back(Zarezaduv::getDefenceWeaponIcon(type));
        }
        names.insert(names.end(),
                     {"menu/menu_defence_land.png", "menu/menu_defence_land_foam01.png",
                      "menu/menu_defence_land_foam02.png", "menu/menu_defence_land_foam03.png",
                      "menu_rounded_white.png", "menu/menu_ShadowGradient_32X32.png", "menu_bottom_info_left.png",
                      "menu_bottom_info_right.png", "menu_page_off.png", "menu_page_on.png",
                      "menu_button_box_white_50h.png", "menu_progress_bar_128.png", "menu_progress_colb_128.png"});
        addFrames(names);
    }

    void TearDown() override {
        if (screen) {
            screen->release();
            screen = nullptr;
        }
        PriceFixture::TearDown();
    }

    // A new screen in the scene, held by the test (the one held before let go).
    template <class Screen> Screen* hold(Screen* created) {
        if (screen) {
            screen->release();
        }
        screen = created;
        if (screen) {
            screen->retain();
            scene->addChild(screen);
        }
        return created;
    }

    static VariantMap& weapon(int type) {
        return captain(0)["Defenders"]
            .asValueMap()["Weapons"]
            .asValueVector()[static_cast<size_t>(type - 1)]
            .asValueMap();
    }

    // A weapon at `level`, built or with `timeLeft` seconds of its upgrade to go.
    static void setWeapon(int type, int level, int timeLeft) {
        VariantMap& entry = weapon(type);
        entry["Level"] = level;
        entry["TimeLeft"] = timeLeft;
        entry["Built"] = timeLeft == 0;
    }

    MenuSceneLayer* screen = nullptr;
};
