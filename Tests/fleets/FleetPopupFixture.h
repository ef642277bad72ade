// The fleet popup's world: the account of ClanManagerFixture (player 501, no fleet,
// one captain in slot 0) on
// a running scene, the fixture layout "menu_psd/menu_fleet.xml", those of the battle
// hour and distribution popups and of the fleet forms in the package (their atlases and
// the rows' art are not there), and helpers that open the popup, answer its fleet
// request and read or tap its nodes. A fleet map is built by fleet().
#pragma once

#include "../player/ClanManagerFixture.h"
#include "FixtureLayouts.h"
#include "FleetFormFixture.h"
#include "LogCapture.h"
#include "PopupTaps.h"
#include "engine/AutoreleasePool.h"
#include "engine/UIWidget.h"
#include "fleets/MenuFleet.h"
#include "fleets/MenuFleetPageMembers.h"
#include "foundation/Helper.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/PsdScene.h"

#include <filesystem>
#include <regex>
#include <string>

inline void installFleetLayout(const std::string& folder) {
    std::filesystem::create_directories(folder + "/menu_psd");
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_fleet.xml",
                               folder + "/menu_psd/menu_fleet.xml", std::filesystem::copy_options::overwrite_existing);
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_fleet\.plist\])"));
    // The rows' and the member menu's avatar backs and role marks, the bookmarks' badge.
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[menu_(avatar_back|fleet_rank_[a-z]+|button_label)\.png\])"));
    // The edit form the members page opens.
    installFleetFormLayouts(folder);
}

class FleetPopupFixture : public ClanManagerFixture {
protected:
    void SetUp() override {
        ClanManagerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        giveCaptains({0});
        installFleetLayout(package.path());
        // The battle hour and distribution popups that the fleet popup opens.
        installFixtureLayouts(package.path(), {"menu_cw_battle_time", "menu_cw_distribution"});
        scene = runScene();
    }

    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        ClanManagerFixture::TearDown();
    }

    static VariantMap member(int id, int role, bool online = true) {
        return VariantMap{{"ID", id}, {"Name", "M" + std::to_string(id)}, {"ClanRole", role}, {"Online", online}};
    }

    static VariantMap fleet(int id, const VariantVector& members = {}) {
        return VariantMap{{"ID", id},
                          {"Name", "Fleet " + std::to_string(id)},
                          {"ShortName", "F" + std::to_string(id)},
                          {"Type", 0},
                          {"Icon", 1},
                          {"League", 0},
                          {"Members", members}};
    }

    // A popup on the topmost node, its fleet request answered with `clan` (none when empty).
    MenuFleet* openFleet(int clanID, const VariantMap& clan) {
        MenuFleet* popup = MenuFleet::create(clanID);
        EXPECT_NE(popup, nullptr);
        if (!popup) {
            return nullptr;
        }
        GameLogic::getInstance()->getTopmost()->addChild(popup, MenuFleet::kPopupZ);
        if (!clan.empty()) {
            answerClanInfo(clan);
        }
        return popup;
    }

    static void answerClanInfo(const VariantMap& clan) {
        EXPECT_EQ(waiting("requestClanInfo"), 1u);
        reply("requestClanInfo", VariantMap{{"clan", clan}});
    }

    static engine::Node* node(MenuFleet* popup, const std::string& name) {
        return popup->getPsdScene()->getChildByNameRecursive(name);
    }

    static bool shown(MenuFleet* popup, const std::string& name) {
        engine::Node* found = node(popup, name);
        EXPECT_NE(found, nullptr) << name;
        return found && found->isVisible();
    }

    static bool enabled(MenuFleet* popup, const std::string& name) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(node(popup, name));
        EXPECT_NE(widget, nullptr) << name;
        return widget && widget->isEnabled();
    }

    static std::string text(engine::Node* root, const std::string& name) { return namedLabelText(root, name); }

    static void tap(engine::Node* widget) { tapWidget(widget); }

    static void tap(MenuFleet* popup, const std::string& name) { tapNamed(popup, name); }

    // A toggle as a touch works it: flipped first unless it does not flip itself.
    static void flip(engine::Node* node) {
        auto* toggle = dynamic_cast<ButtonToggle*>(node);
        ASSERT_NE(toggle, nullptr);
        if (toggle->toggleOnTouch) {
            toggle->setToggleState(!toggle->getToggleState());
        }
        toggle->getClickCallback()(toggle);
    }

    template <typename T> static T* onTopmost() {
        for (engine::Node* child : GameLogic::getInstance()->getTopmost()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    engine::Scene* scene = nullptr;
};
