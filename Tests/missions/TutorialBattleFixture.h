// The first tutorial's battle on the map "tutorial_1" (TutorialBattle.h) over the battle
// fixture: the hint pictures (the finger's frame, the target mark, the arrow), the
// launcher's offline controller and the battle scene run by the director at 1/30 s.
// startTutorialBattle() opens the real tutorial stage; startPlainBattle() gives a scene
// with the map, the player's ship 27, a raider and the HUD but no stage, for the step
// kinds.
#pragma once

#include "../battle/BattleFixture.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "TutorialBattle.h"
#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "missions/MissionTutorialStage1.h"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

class TutorialBattleFixture : public BattleFixture {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;
    static constexpr uint32_t kSeed = 20261229u;

    void SetUp() override {
        tutorial_battle::writeMap(resources);
        tutorial_battle::writeHandAtlas(resources);
        for (const char* image : {"tutorial/tutorial_arrow.png", "tutorial/tutorial_target_point.png"}) {
            std::filesystem::create_directories(resources.file("tutorial"));
            writeFile(resources.file(image), writeRgbaPng(40, 20, std::vector<uint16_t>(40 * 20 * 4, 255)));
        }
        BattleFixture::SetUp();
        // The battle's sounds are not in the test resources.
        LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/[A-Za-z0-9_/]+\.ogg' not found)"));
    }

    // The frames the hints and the weapon pad take from the atlases; a battle scene
    // empties the frame cache when it starts, so they go in after it.
    static void addHudFrames() {
        for (const char* frame :
             {"ui_weapon_off.png", "ui_weapon_on.png", "ui_weapon_bar.png", "menu_target_move_point.png"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 60, 80)), frame);
        }
    }

    std::vector<std::string> gameDataFiles() const override { return tutorial_battle::gameDataFiles(); }

    // The tutorial battle as the start logic opens it: the offline controller, then the
    // scene with the stage, running, on seeded streams.
    BattleScene* startTutorialBattle() {
        releaseScene();
        engine::Random::simulation().seed(kSeed);
        engine::Random::presentation().seed(kSeed);
        GameLogic::getInstance()->createGameController(0);
        scene = BattleScene::create(MissionTutorialStage1::kClassName, VariantMap(), false, true);
        if (!scene) {
            return nullptr;
        }
        scene->retain();
        engine::AutoreleasePool::getInstance()->clear();
        run();
        return scene;
    }

    MissionTutorialStage1* stage() const {
        return scene ? dynamic_cast<MissionTutorialStage1*>(scene->missionStage) : nullptr;
    }

    // The map, the player's ship 27 at "player_ship" and a raider 67 at "enemy_ship",
    // the offline controller, no stage.
    BattleScene* startPlainBattle() {
        releaseScene();
        GameLogic::getInstance()->createGameController(0);
        makeScene();
        if (!scene) {
            return nullptr;
        }
        scene->createMap(tutorial_battle::kMapName, false);
        Ship* player = scene->createShip(tutorial_battle::kPlayerSerial, 0, "Emerald", point("player_ship"));
        scene->setPlayerShipID(player->getLocalID());
        scene->guiLayer->updatePlayerShip();
        Ship* raider = scene->createShip(tutorial_battle::kRaiderSerial, 1, "Raider", point("enemy_ship"));
        raiderID = raider->getLocalID();
        scene->camera->updateAttachedShipPosition();
        scene->camera->setDesiredPosition(player->getPosition());
        run();
        return scene;
    }

    SpawnPoint point(const std::string& name) const { return scene->levelMap->loadSpawnPoint("objects", name); }

    void run() {
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene()) {
            director->replaceScene(scene);
        } else {
            director->runWithScene(scene);
        }
        frames(1);
        addHudFrames();
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(kFrame);
        }
    }

    Ship* player() const { return scene->shipCache->getPlayerShip(); }
    Ship* shipByID(int id) const { return scene->shipCache->getShipByID(id); }
    GuiWeaponPad* pad() const { return scene->guiLayer->weaponPad; }

    int raiderID = -1;
};
