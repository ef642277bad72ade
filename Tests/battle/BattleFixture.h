// A battle scene on a 1280 x 720 window over the application controller's fresh
// singletons, with a small map written to the resources: "strait" is 2000 x 500
// pixels (a world of 2000 x 1000) with a "safeZone_a" layer, two spawn points per
// team and a "weapons" group of land defences. The game data holds the battle ship
// types of kvr_dbase_battle.sql (serials 1001 to 1008) beside the fixture's own.
#pragma once

#include "PackageLines.h"

#include "../foundation/GameLogicFixture.h"
#include "GameDataInstall.h"
#include "HudLayouts.h"
#include "ShipStates.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "engine/AutoreleasePool.h"

#include <string>

class BattleFixture : public GameLogicFixture {
protected:
    static constexpr const char* kStraitMap = R"(<?xml version="1.0"?>
<map width="20" height="10" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <layer name="safeZone_a" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="team0">
  <object name="a0" x="1000" y="250"><properties><property name="rot" value="90"/></properties></object>
  <object name="a1" x="1100" y="250"/>
 </objectgroup>
 <objectgroup name="team1">
  <object name="b0" x="900" y="250"/>
  <object name="s0" x="1000" y="250"><polyline points="0,0 100,0"/></object>
 </objectgroup>
 <objectgroup name="weapons">
  <object name="mine1" x="1000" y="250"><polygon points="0,0 100,0 100,-50 0,-50"/></object>
  <object name="mineX" x="1000" y="250"><polyline points="0,0 10,0"/></object>
  <object name="net1" x="1000" y="250"><polyline points="0,0 0,-50"/></object>
  <object name="lightGun1" x="1200" y="250"><polyline points="0,0 0,-5"/></object>
  <object name="tboat1" x="1300" y="250"><polyline points="0,0 50,0 50,-50"/></object>
  <object name="tower" x="1400" y="250"><polyline points="0,0 10,0"/></object>
 </objectgroup>
</map>
)";

    void SetUp() override {
        PackageLines::expectNoBattleResources();
        resources.write("strait.tmx", kStraitMap);
        installBubbleLayout();
        installGameData(resources, gameDataFiles());
        GameLogicFixture::SetUp();
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
    }

    void TearDown() override {
        releaseScene();
        GameLogicFixture::TearDown();
    }

    BattleScene* makeScene(const std::string& mission = std::string()) {
        releaseScene();
        scene = BattleScene::create(mission, VariantMap(), false, true);
        if (scene) {
            scene->retain();
            // Tests read what the blast visuals were asked for.
            if (scene->blastCache) {
                scene->blastCache->setRecording(true);
            }
        }
        engine::AutoreleasePool::getInstance()->clear();
        return scene;
    }

    void releaseScene() {
        if (scene) {
            scene->release();
            scene = nullptr;
        }
        engine::AutoreleasePool::getInstance()->clear();
    }

    // The HUD's layouts (the indicators' speech bubble, the top bar, the lag chart and
    // the signal lamp), loaded through the real layout loader.
    void installBubbleLayout() { installHudLayouts(resources); }

    // The result screen's layout, for battles that end on it.
    void installResultLayout() {
        std::filesystem::create_directories(resources.file("menu_psd"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_result.xml",
                                   resources.file("menu_psd/menu_result.xml"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    static VariantMap shipState(int trvq, int id, int team) { return onlineShipState(trvq, id, team); }

    // The fixture SQL files added to the game data; a fixture with rows of its own adds them.
    virtual std::vector<std::string> gameDataFiles() const { return {"kvr_dbase_battle.sql"}; }

    BattleScene* scene = nullptr;
};
