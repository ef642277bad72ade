// A tutorial battle of the tests' own on the map "tutorial_test": 4000 x 1000 pixels
// (a world of 4000 x 2000), the player's start "player_ship" on the west side, the
// enemy's point "enemy_ship" 800 east of it, "far_point" near the north-east corner
// and "dock" in the middle of the sea. The stage presets the player's ship (serial 1001),
// puts an enemy (serial 1003) at "enemy_ship", adds the steps the test's script gives
// and starts the tutorial. The common atlas of the menus is in the resources, so that
// the hint bubbles have their background; the hand and the course's dots are pictures
// of that atlas.
#pragma once

#include "../battle/BattleFixture.h"
#include "battle/scene/BattleScene.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "missions/MissionTutorialStage.h"
#include "missions/TutorialStep.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class ScriptedTutorialStage : public MissionTutorialStage {
public:
    using Script = std::function<void(ScriptedTutorialStage*)>;
    static constexpr int kPlayerSerial = 1001;
    static constexpr int kEnemySerial = 1003;

    ScriptedTutorialStage(BattleScene* scene, const Script& script) : MissionTutorialStage(scene, 7) {
        _mapName = "tutorial_test";
        _playerShipSerial = kPlayerSerial;
        _playerShipName = "Tester";
        createMapAndPlayerShip(false, 0.0f);
        enemy = createShip(kEnemySerial, "", "enemy_ship", false);
        if (script) {
            script(this);
        }
        startTutorial();
    }

    BattleScene* getScene() const { return _scene; }
    Ship* enemy = nullptr;
};

class ScriptedTutorialFixture : public BattleFixture {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;
    static constexpr const char* kStageName = "ScriptedTutorialStage";
    static constexpr const char* kFingerFrame = "ui_finger.png";

    static constexpr const char* kMap = R"(<?xml version="1.0"?>
<map width="40" height="20" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="objects">
  <object name="player_ship" x="600" y="500"><properties><property name="rot" value="0"/></properties></object>
  <object name="enemy_ship" x="1400" y="500"><properties><property name="rot" value="180"/></properties></object>
  <object name="far_point" x="3600" y="100"/>
  <object name="dock" x="2000" y="500"><properties><property name="rot" value="90"/></properties></object>
 </objectgroup>
</map>
)";

    void SetUp() override {
        resources.write("tutorial_test.tmx", kMap);
        namespace fs = std::filesystem;
        fs::create_directories(resources.file("menu"));
        for (const char* file : {"menu_buttons_def.plist", "menu_buttons_def.png"}) {
            fs::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu/" + file,
                          resources.file(std::string("menu/") + file), fs::copy_options::overwrite_existing);
        }
        BattleFixture::SetUp();
    }

    // After the battle scene has purged the caches, before the stage builds its steps.
    static void installPictures() {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        cache->addSpriteFramesWithFile(TutorialStep::kButtonsAtlas);
        // The hand and the course's dots borrow a picture of the atlas.
        for (const char* frame : {kFingerFrame, TutorialStep::kMovePointFrame}) {
            cache->addSpriteFrame(cache->getSpriteFrameByName("menu_rounded_white.png"), frame);
        }
    }

    void TearDown() override {
        releaseScene();
        MissionStage::clearRegisteredStages();
        BattleFixture::TearDown();
    }

    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_ballistics.sql", "kvr_dbase_turrets.sql"};
    }

    // The battle as the launchers start it, with the script's steps, running on the
    // director.
    ScriptedTutorialStage* startTutorial(const ScriptedTutorialStage::Script& script) {
        releaseScene();
        MissionStage::registerStage(kStageName, [script](BattleScene* owner, const VariantMap&) {
            installPictures();
            return new ScriptedTutorialStage(owner, script);
        });
        scene = BattleScene::create(kStageName, VariantMap(), false, true);
        if (!scene) {
            return nullptr;
        }
        scene->retain();
        engine::AutoreleasePool::getInstance()->clear();
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene()) {
            director->replaceScene(scene);
        } else {
            director->runWithScene(scene);
        }
        return stage();
    }

    ScriptedTutorialStage* stage() const {
        return scene ? dynamic_cast<ScriptedTutorialStage*>(scene->missionStage) : nullptr;
    }

    Ship* player() const { return scene->shipCache->getShipByID(stage()->getPlayerShipID()); }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(kFrame);
        }
    }
};
