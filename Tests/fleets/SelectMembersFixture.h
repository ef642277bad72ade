// The member assignment and ship picker tests' world on the conquest-war fixture: the
// layouts "menu_psd/menu_fleet_select_members.xml" and "menu_psd/menu_cw_select_ship.xml"
// in the package, city 12 (which fleet 8 attacks in war 1) with room for 3 members, one
// battleship, no carrier and two submarines, pillage battles of 3 members, a carrier
// (serial 90) and a battleship variant (serial 41, class 16) of nation 1 beside the
// fixture's ships (1 DD, 40 BB, 80 CL of nation 1; 60 SS, 70 CA of nation 2), a running
// scene with one screen stacked, and the helpers that build member and ship maps.
#pragma once

#include "ConquerManagerFixture.h"
#include "LogCapture.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "ui/MenuSceneLayer.h"

#include <filesystem>
#include <regex>
#include <string>

// A screen with nothing on it, to lie below the screens under test.
class PlainScreen : public MenuSceneLayer {
public:
    static PlainScreen* create(Type type) {
        auto* screen = new PlainScreen(type);
        screen->init();
        screen->autorelease();
        return screen;
    }

private:
    explicit PlainScreen(Type type) : MenuSceneLayer(type) {}
};

class SelectMembersFixture : public ConquerManagerFixture {
protected:
    void SetUp() override {
        ConquerManagerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        std::filesystem::create_directories(package.file("menu_psd"));
        for (const char* name : {"menu_fleet_select_members.xml", "menu_cw_select_ship.xml"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/" + name,
                                       package.file(std::string("menu_psd/") + name));
        }
        patchDatabase(R"(
ALTER TABLE CW_CITY ADD COLUMN LimitShip INTEGER;
ALTER TABLE CW_CITY ADD COLUMN LimitBB INTEGER;
ALTER TABLE CW_CITY ADD COLUMN LimitCV INTEGER;
ALTER TABLE CW_CITY ADD COLUMN LimitSS INTEGER;
UPDATE CW_CITY SET LimitShip = 3, LimitBB = 1, LimitCV = 0, LimitSS = 2 WHERE ID = 12;
INSERT INTO CONFIG VALUES ('PillageBattleMembers', 3, 3, 3);
INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Shop) VALUES (90, 'ship_cv_90', 4, 1, 1, 1);
INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Shop) VALUES (41, 'ship_bb_41', 16, 5, 1, 1);
)");
        Zarezaduv::getInstance();
        // The layouts' atlases and the frame's art are not in the package.
        LogCapture::expect(
            std::regex(R"(.* -> file not found \[menu_psd/(menu_fleet_select_members|menu_cw_select_ship)\.plist\])"));
        PackageLines::expectNoCornerButtonFaces();
        // The shadow a screen casts while it slides.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[menu/ui_shadow_gradient_64\.png\])"));
        PackageLines::expectNoShipPickerResources();
        // The rows' avatar backs, role marks and rating icons.
        LogCapture::expect(std::regex(
            R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(avatar_back|fleet_rank_[a-z]+)\.png\])"));
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[menu_rank_[0-9]+\.png\])"));
        runScene();
        GameLogic::getInstance()->pushSceneLayer(PlainScreen::create(3), false, false);
        frames(1);
    }

    static void frames(int count, float dt = 0.0f) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    static Variant member(int id, bool online = true, const std::string& name = "") {
        return Variant(VariantMap{{"ID", id},
                                  {"Name", name.empty() ? "Member " + std::to_string(id) : name},
                                  {"ClanRole", 2},
                                  {"Rating", 100},
                                  {"RatingRoyal", 7},
                                  {"Online", online}});
    }

    static Variant entry(int playerID, int shipID, int serial) {
        return Variant(
            VariantMap{{"PlayerID", playerID}, {"ShipID", shipID}, {"ShipType", serial}, {"ShipName", "Custom"}});
    }

    // A ship as "requestPlayerShips" lists it, ready to sail unless changed.
    static Variant ship(int id, int serial) {
        return Variant(VariantMap{{"ID", id},
                                  {"Type", serial},
                                  {"Name", "Own " + std::to_string(id)},
                                  {"Built", true},
                                  {"Condition", 100},
                                  {"Fuel", 100}});
    }

    static std::string labelText(engine::Node* root, const std::string& name) {
        auto* label = root ? Helper::findNodeByName<engine::Label>(root, name) : nullptr;
        return label ? label->getString() : "(no label)";
    }

    static bool shown(engine::Node* root, const std::string& name) {
        engine::Node* node = root ? Helper::findNodeByName(root, name) : nullptr;
        return node != nullptr && node->isVisible();
    }
};
