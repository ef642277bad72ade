// The fleet battle result screens' world: the conquest map world of CWCountryFixture
// (country 1 with its map, city 11 its capital, war 1 on city 12) with the league
// screen's layout and the three result layouts ("menu_psd/menu_result_wof.xml",
// "menu_result_cw.xml", "menu_result_pillage.xml": groups and texts only) in the
// package, a gameOver map as the server sends it, and helpers that show a result screen
// as the battle's end does, let time pass and read its nodes.
#pragma once

#include "CWCountryFixture.h"
#include "FixtureLayouts.h"
#include "LeagueLayout.h"
#include "fleets/MenuResultClan.h"
#include "fleets/MenuWof.h"
#include "ui/PsdScene.h"

#include <regex>
#include <string>

class ResultScreenFixture : public CWCountryFixture {
protected:
    void SetUp() override {
        CWCountryFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        installLeagueLayout(package.path());
        // The nation selection screen stands below the league screen and the conquest map.
        installFixtureLayouts(package.path(),
                              {"menu_result_wof", "menu_result_cw", "menu_result_pillage", "menu_select_nation"});
        PackageLines::expectNoNationScreenResources();
        // The player's avatar and the fleets' emblems have no pictures in the package.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[clanmark_[0-9]+\.png\])"));
        // The league battle maps; the first one's file name carries a quote.
        patchDatabase("INSERT INTO MAP VALUES (10, 'o''hara_bay', 'LS_MAP_OHARA'), (11, 'strait', 'LS_MAP_STRAIT');");
        Zarezaduv::getInstance();
        enterWorld(CLAN_ROLE_MEMBER);
    }

    // One fleet's part of a gameOver map.
    static VariantMap fleetData(const std::string& name, int shipCount, bool winner, int rewardRating) {
        return VariantMap{{"shipCount", shipCount},
                          {"shipCountClass", VariantVector{1, 2, 0, 3}},
                          {"shipsDamage", 125000},
                          {"shipsKilled", 4},
                          {"winner", winner},
                          {"rewardRating", rewardRating},
                          {"clan", VariantMap{{"ShortName", name.substr(0, 3)},
                                              {"Icon", 1},
                                              {"Name", name},
                                              {"head", VariantMap{{"Name", "Admiral of " + name}}}}}};
    }

    // A battle of `type` the player's side won, on city 12 at stage 2.
    static VariantMap gameOver(int type, int shipType = 0) {
        return VariantMap{
            {"player",
             VariantMap{{"onlineBattleType", type}, {"winner", true}, {"totalDamage", 4500}, {"sunkenEnemyShips", 2}}},
            {"clanAData", fleetData("Attackers", 5, true, 12)},
            {"clanBData", fleetData("Defenders", 6, false, -7)},
            {"shipID", 0},
            {"shipType", shipType},
            {"cityID", 12},
            {"stage", 2}};
    }

    // The screen shown as a battle's end shows it, at once.
    template <typename T> T* show(T* screen) {
        EXPECT_NE(screen, nullptr);
        if (screen) {
            GameLogic::getInstance()->transitionToSceneLayer(screen, 0.0f, engine::Color3B(255, 255, 255));
            frames(1, 0.0f);
        }
        return screen;
    }

    static engine::Node* node(MenuResultClan* screen, const std::string& path) {
        return screen->getPsdScene()->getChildByPath(path);
    }

    static std::string label(MenuResultClan* screen, const std::string& path) { return text(node(screen, path)); }

    // Enough time for a closing fade to end.
    static void afterTheFade() { frames(30, 0.1f); }

    template <typename T> static T* topScreen() {
        return dynamic_cast<T*>(GameLogic::getInstance()->getTopSceneLayer());
    }
};
