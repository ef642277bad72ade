// The log popups' world: the account of ClanManagerFixture on a running scene with the
// four log layouts in the package (their atlases, the emblem and avatar backs and the
// role marks are not there), and builders of log entries, players and battle data
// with the helpers that read the popups' nodes.
#pragma once

#include "../player/ClanManagerFixture.h"
#include "LogCapture.h"
#include "PopupTaps.h"
#include "WofLogLayouts.h"
#include "engine/AutoreleasePool.h"
#include "engine/Label.h"
#include "engine/UIWidget.h"
#include "fleets/ConquerManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuPopupPsd.h"
#include "ui/PsdScene.h"

#include <regex>
#include <string>
#include <vector>

class WofLogFixture : public ClanManagerFixture {
protected:
    void SetUp() override {
        ClanManagerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        installWofLogLayouts(package.path(), {"menu_replay_popup", "menu_cw_pa_popup", "menu_wof_popup_battle",
                                              "menu_cw_pa_popup_battle"});
        scene = runScene();
    }

    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        ClanManagerFixture::TearDown();
    }

    // Puts a created popup on the topmost node, as the pages and the league manager do.
    template <typename T> static T* show(T* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup) {
            GameLogic::getInstance()->getTopmost()->addChild(popup, 15);
        }
        return popup;
    }

    static Variant stage(const std::string& file, int size = 100) {
        return Variant(VariantMap{{"File", file}, {"Size", size}});
    }

    // Entry 40 for city 1 (country 1) on 2023-11-14 22:13:20 UTC between "Alpha" and "Bravo".
    static VariantMap logEntry(const VariantVector& battles = {}) {
        return VariantMap{{"ID", 40},
                          {"CityID", 1},
                          {"Time", static_cast<int>(kPlayerTestNow)},
                          {"ClanAName", "Alpha"},
                          {"ClanAShortName", "ALF"},
                          {"ClanAIcon", 1},
                          {"ClanARewardRating", 12},
                          {"ClanBName", "Bravo"},
                          {"ClanBShortName", "BRV"},
                          {"ClanBIcon", 2},
                          {"ClanBRewardRating", -4},
                          {"WinnerClanA", true},
                          {"Battles", battles}};
    }

    static VariantMap player(int shipID, int team, const std::string& name, int shipType = 70) {
        return VariantMap{{"shipID", shipID},
                          {"shipType", shipType},
                          {"shipName", "Custom " + name},
                          {"name", name},
                          {"icon", 1},
                          {"paid", 0},
                          {"clanRole", 3},
                          {"team", team}};
    }

    static Variant kill(int time, int sunk, int by) {
        return Variant(VariantMap{{"type", "shipKill"}, {"time", time}, {"shipID", sunk}, {"shipIDWho", by}});
    }

    static VariantMap team(const VariantVector& players, int damage = 0, int kills = 0) {
        return VariantMap{{"players", players}, {"shipDamage", damage}, {"numKilledShips", kills}};
    }

    // Ann (ship 11) and Ben (12) for fleet A on team 0, Cid (21) for fleet B on team 1.
    static VariantMap battleData(const VariantVector& events = {}) {
        return VariantMap{{"time", static_cast<int>(kPlayerTestNow) + 60},
                          {"teamA", team({Variant(player(11, 0, "Ann")), Variant(player(12, 0, "Ben"))}, 900, 1)},
                          {"teamB", team({Variant(player(21, 1, "Cid", 80))}, 300, 2)},
                          {"events", events}};
    }

    // The conquest-war state in which city 1 of country 1 is its capital.
    static void makeCapital() {
        const VariantMap city{{"ID", 1}, {"FleetID", 7}, {"Capital", true}};
        ConquerManager::getInstance()->onConquerWarState(VariantMap{
            {"countries", VariantVector{Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{Variant(city)}}})}}});
    }

    static engine::Node* node(MenuPopupPsd* popup, const std::string& name) {
        engine::Node* found = popup->getPsdScene()->getChildByNameRecursive(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The node at a "/"-path below the layout.
    static engine::Node* at(MenuPopupPsd* popup, const std::string& path) {
        engine::Node* found = Helper::getChildByPath(popup->getPsdScene(), path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    static bool shown(engine::Node* root, const std::string& name) {
        engine::Node* found = root ? Helper::findNodeByName(root, name) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found && found->isVisible();
    }

    static bool enabled(engine::Node* widget) {
        auto* typed = dynamic_cast<engine::ui::Widget*>(widget);
        EXPECT_NE(typed, nullptr);
        return typed && typed->isEnabled();
    }

    static std::string text(engine::Node* root, const std::string& name) { return namedLabelText(root, name); }

    // The tags of a list's children, in list order.
    static std::vector<int> tags(engine::Node* list) {
        std::vector<int> found;
        if (list) {
            for (engine::Node* child : list->getChildren()) {
                found.push_back(child->getTag());
            }
        }
        return found;
    }

    engine::Scene* scene = nullptr;
};
