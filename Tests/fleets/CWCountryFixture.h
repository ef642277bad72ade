// The conquest-war world of ConquerManagerFixture shown on a 1280x720 scene, with the
// conquest map's fixture layouts in the package (Tests/fixtures/ui/menu_psd: country
// 1's map "menu_cw_country_1", the bottom panel, the two declaration popups and the city
// management screen its management button opens; groups
// and texts only, no atlases), and an empty member assignment layout. Country 1's six cities take the map's slots in
// table order: 1 and 2 (in the game data, not in the server's copy) slots 1 and 2, then 11 to 14 slots 3 to 6; a city's
// button is "#button_city" plus its slot, and its class limits are BB 1, CV 2, SS 3, 10 ships in all. Country 2 names
// no map. The emblem, avatar and price pictures are not in the package.
#pragma once

#include "ConquerManagerFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/UIWidget.h"
#include "fleets/MenuCWCountry.h"
#include "foundation/GameLogic.h"
#include "ui/PsdScene.h"

#include <filesystem>
#include <regex>
#include <string>

class CWCountryFixture : public ConquerManagerFixture {
protected:
    void SetUp() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        ConquerManagerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        patchDatabase(R"(
ALTER TABLE CW_COUNTRY ADD COLUMN MenuFile TEXT;
UPDATE CW_COUNTRY SET MenuFile = 'menu_psd/menu_cw_country_1.xml' WHERE ID = 1;
ALTER TABLE CW_CITY ADD COLUMN "Index" INTEGER;
ALTER TABLE CW_CITY ADD COLUMN Button TEXT;
ALTER TABLE CW_CITY ADD COLUMN LimitBB INTEGER;
ALTER TABLE CW_CITY ADD COLUMN LimitCV INTEGER;
ALTER TABLE CW_CITY ADD COLUMN LimitSS INTEGER;
ALTER TABLE CW_CITY ADD COLUMN LimitShip INTEGER;
UPDATE CW_CITY SET "Index" = CASE WHEN ID < 10 THEN ID ELSE ID - 8 END, LimitBB = 1, LimitCV = 2, LimitSS = 3,
    LimitShip = 10 WHERE Country = 1;
UPDATE CW_CITY SET Button = '#button_city' || "Index" WHERE Country = 1;
INSERT INTO CONFIG VALUES ('PillageBattleMembers', 5, 5, 1);
)");
        Zarezaduv::getInstance();
        PackageLines::expectNoCornerButtonFaces();
        // Emblems, avatars and the price mark are drawn without their pictures.
        LogCapture::expect(std::regex(
            R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(menu_avatar_back|menu_star_gold|menu_mark_gold)\.png\])"));
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image not found|TextureCache::addImage\(\) -> file not found) \[avatar_\d+\.png\])"));
        LogCapture::expect(std::regex(
            R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_cw_(country_1|country_war_info|war_notice|pa_notice|management)\.plist\])"));
        std::filesystem::create_directories(package.file("menu_psd"));
        for (const char* name : {"menu_cw_country_1.xml", "menu_cw_country_war_info.xml", "menu_cw_war_notice.xml",
                                 "menu_cw_pa_notice.xml", "menu_cw_management.xml"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/" + name,
                                       package.file("menu_psd/") + name);
        }
        installSelectMembersLayout();
        engine::FileUtils::getInstance()->setPopupNotify(false);
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        scene = engine::Scene::create();
        GameLogic::getInstance()->replaceScene(scene);
        frames(1, 0.0f);
    }

    void TearDown() override {
        MenuCWCountry::_lastCountryID = 0;
        engine::FileUtils::getInstance()->setPopupNotify(true);
        ConquerManagerFixture::TearDown();
    }

    // The member assignment screen that the map opens, as an empty member list.
    void installSelectMembersLayout() {
        LogCapture::expect(std::regex(
            R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_fleet_select_members\.plist\])"));
        package.write("menu_psd/menu_fleet_select_members.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>name</key><string>menu_fleet_select_members</string>
<key>width</key><integer>1280</integer><key>height</key><integer>720</integer><key>layers</key><array>
<dict><key>name</key><string>#scrollV_#fullHeight</string><key>type</key><integer>0</integer><key>left</key><integer>0</integer><key>bottom</key><integer>0</integer><key>right</key><integer>1280</integer><key>top</key><integer>600</integer><key>width</key><integer>1280</integer><key>height</key><integer>600</integer><key>visible</key><true/><key>opacity</key><integer>255</integer><key>layers</key><array>
<dict><key>name</key><string>#layoutV_top</string><key>type</key><integer>0</integer><key>left</key><integer>0</integer><key>bottom</key><integer>0</integer><key>right</key><integer>1280</integer><key>top</key><integer>600</integer><key>width</key><integer>1280</integer><key>height</key><integer>600</integer><key>visible</key><true/><key>opacity</key><integer>255</integer><key>layers</key><array></array></dict>
</array></dict></array></dict></plist>
)");
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            director()->mainLoop(dt);
        }
    }

    // At 01:00 GMT, inside the battle windows of fleets 7 (from 20) and 8 (from 0).
    static void atOneInTheMorning() { setServerTime(kMidnight + 3600); }

    static std::string text(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label ? label->getString() : "<no label>";
    }

    static bool shown(engine::Node* node) { return node != nullptr && node->isVisible(); }

    static void tap(engine::Node* button) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(button);
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->getClickCallback());
        widget->getClickCallback()(widget);
    }

    engine::Scene* scene = nullptr;
};
