/*
 * Runs a test battle from start to finish and lets the user inspect one ship in it. start() shows
 * the viewer screen and schedules the per-frame update, viewMapAndShip() builds the scene, map,
 * ships and button row, and btnBackClick() lets all of that go and shows a new viewer screen. The
 * test ship is kept only as an id and looked up in the scene's ship cache on each use, so every
 * method that needs it copes with null. The map validator follows the scene and has to be rebuilt
 * after the scene or its map changes.
 */
#include "screens/start/ViewerLogic.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameControllerClientViewer.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "battle/world/TiledMapValidator.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/SingletonRegistry.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "screens/start/MenuViewer.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <cstdio>

ViewerLogic* ViewerLogic::_instance = nullptr;

namespace {

// Each ship starts with full condition and fuel and without smokes or repairs; only the upgrade
// levels differ between the test ship and the bots.
Ship::InitData startData(const std::vector<int>& upgrades) {
    Ship::InitData data;
    data.smokes = 0;
    data.repairs = 0;
    data.condition = 100;
    data.fuel = 100;
    data.upgrades = upgrades;
    return data;
}

// With ten bots, indexes 0 and 9 are multiples of 9 and get the end serial, 1, 3, 5 and 7 the odd
// one, and 2, 4, 6 and 8 the even one.
int botSerial(int index) {
    if (index % 9 == 0) {
        return ViewerLogic::kBotSerialEnds;
    }
    return index % 2 == 1 ? ViewerLogic::kBotSerialOdd : ViewerLogic::kBotSerialEven;
}

} // namespace

ViewerLogic* ViewerLogic::getInstance() {
    if (!_instance) {
        _instance = new ViewerLogic();
        engine::SingletonRegistry::noteCreated(&ViewerLogic::destroyInstance);
    }
    return _instance;
}

void ViewerLogic::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

ViewerLogic::ViewerLogic() { KVLog("ViewerLogic::ViewerLogic()"); }

ViewerLogic::~ViewerLogic() {
    // The scheduled callback captures this object, so it has to be unscheduled before the object
    // goes away.
    stop();
    setBattleScene(nullptr);
    if (_instance == this) {
        _instance = nullptr;
    }
}

void ViewerLogic::start() {
    // A second start() while running changes nothing: the current screen stays and the update
    // isn't scheduled twice.
    if (_running) {
        return;
    }
    KVLog("VierwerLogic::start()");
    AudioManager::getInstance()->setMusicEnabled(false);
    Zarezaduv::restart();
    if (MenuViewer* viewer = MenuViewer::create()) {
        GameLogic::getInstance()->replaceSceneLayer(viewer);
    }
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
    _running = true;
}

void ViewerLogic::stop() {
    if (!_running) {
        return;
    }
    KVLog("ViewerLogic::stop()");
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    _running = false;
}

// Takes its own reference to the new scene before giving up the old one, so passing the scene
// already held can't destroy it in between. Null just releases the current scene and its
// validator.
void ViewerLogic::setBattleScene(BattleScene* scene) {
    if (scene) {
        scene->retain();
    }
    if (_battleScene) {
        _battleScene->release();
    }
    _battleScene = scene;
    recreateTiledMapValidator();
}

void ViewerLogic::recreateTiledMapValidator() {
    // Dropped first, because the old validator was built on the previous map's node. Without a
    // scene or a level map it stays null, and the map check then does nothing.
    _validator.reset();
    if (_battleScene && _battleScene->hasLevelMap()) {
        _validator =
            std::make_unique<TiledMapValidator>(_battleScene->levelMap->getName(), _battleScene->levelMap->getNode());
    }
}

Ship* ViewerLogic::getTestShip() const {
    return _battleScene && _battleScene->shipCache ? _battleScene->shipCache->getShipByID(_testShipID) : nullptr;
}

// Builds a whole test battle. The order matters: the scene has to be set before the ships are
// made, since createTestShip(), createBots() and createButtonsRow() all work on _battleScene, and
// the map has to exist before ships are placed on its spawn points.
void ViewerLogic::viewMapAndShip(const std::string& mapName, int serial, const std::vector<int>& upgrades) {
    _controller = std::make_unique<GameControllerClientViewer>();
    // The old id and button row belong to the previous scene. Clearing them here means that
    // neither is used if the new battle can't be created.
    _testShipID = -1;
    _buttonsRow = nullptr;
    BattleScene* scene = BattleScene::create("", VariantMap(), false, false);
    if (!scene) {
        KVLog("ViewerLogic::viewMapAndShip() -> cannot create battle [%s]", mapName.c_str());
        return;
    }
    setBattleScene(scene);
    scene->createMap(mapName.empty() ? kDefaultMapName : mapName, true);
    scene->loadWeapons("team0_weapons", 0);
    scene->loadWeapons("team1_weapons", 1);
    scene->loadWeapons("weapons", 2);
    // setBattleScene() ran before this battle's map was made, so the validator is built again now
    // that createMap() has run.
    recreateTiledMapValidator();
    GameLogic::getInstance()->transitionToScene(scene, kTransitionSeconds, engine::Color3B(0, 0, 0));
    createTestShip(serial, upgrades);
    createBots();
    if (scene->guiLayer) {
        scene->guiLayer->createShipIndicators();
        scene->guiLayer->setVisible(false);
    }
    createButtonsRow();
    // With a test ship this hands it to the player at once, shows the GUI layer hidden above and
    // takes the button row away. Without one it returns early, and the row stays with its way
    // back.
    btnSetPlayerShip(nullptr);
}

void ViewerLogic::createTestShip(int serial, const std::vector<int>& upgrades) {
    if (Zarezaduv::getInstance()->getShipDataShort(serial).empty()) {
        KVLog("ViewerLogic::createTestShip() -> no game data for the ship [%d]", serial);
        return;
    }
    Ship* ship = _battleScene->shipCache->createShip(serial, 0, 0, "", kTestPlayerName, startData(upgrades));
    if (!ship) {
        return;
    }
    _testShipID = ship->getLocalID();
    // Nothing sinks the ship under test.
    ship->setGodMode(true);
    const LevelMap* map = _battleScene->levelMap;
    // Uses the first spawn point of team 0. On a map without any, the ship stays where
    // createShip() put it.
    if (map && !map->getTeamSpawnPoints(0).empty()) {
        ship->setWorldPosition(map->getTeamSpawnPoints(0).front().getPosition());
    }
}

// Fills the slots 0 to 9 on side 1. A slot whose serial has no game data, or whose ship can't be
// made, is skipped without moving the others, since positions go by slot and not by ships made.
void ViewerLogic::createBots() {
    Zarezaduv* data = Zarezaduv::getInstance();
    const LevelMap* map = _battleScene->levelMap;
    for (int i = 0; i < kBotCount; ++i) {
        const int serial = botSerial(i);
        if (data->getShipDataShort(serial).empty()) {
            KVLog("ViewerLogic::createBots() -> no game data for the ship [%d]", serial);
            continue;
        }
        Ship* ship = _battleScene->shipCache->createShip(serial, 0, 1, kBotName, "",
                                                         startData(data->getShipUpgradesMaximum(serial)));
        if (!ship) {
            continue;
        }
        char name[32];
        std::snprintf(name, sizeof(name), "ShipID %d", ship->getLocalID());
        ship->setName(name);
        const size_t index = static_cast<size_t>(i);
        // With four spawn points, slots 0 to 3 take position and rotation from them, and slots 4
        // to 9 line up along the x axis at 400 to 900.
        if (map && map->getTeamSpawnPoints(1).size() > index) {
            const SpawnPoint& point = map->getTeamSpawnPoints(1)[index];
            ship->setWorldPosition(point.getPosition());
            ship->setAngle(point.getRotation());
        } else {
            ship->setWorldPosition(engine::Vec2(kBotSpacing * static_cast<float>(i), 0.0f));
        }
        ship->setPower(kBotPower);
        ship->createBehavior();
    }
}

void ViewerLogic::createButtonsRow() {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kButtonSpacing);
    row->addChild(ButtonBack::create([this](engine::Ref* sender) { btnBackClick(sender); }));
    row->addChild(ButtonTextWhite::create(
        "Check map", [this](engine::Ref* sender) { btnCheckMapClick(sender); }, kButtonMinWidth));
    row->addChild(ButtonTextWhite::create(
        "Play explosion", [this](engine::Ref* sender) { btnExplodeClick(sender); }, kButtonMinWidth));
    row->addChild(ButtonTextWhite::create(
        "Control ship", [this](engine::Ref* sender) { btnSetPlayerShip(sender); }, kButtonMinWidth));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    row->setPosition(engine::Vec2(window.width * 0.5f, kButtonRowY));
    _battleScene->addChild(row, kButtonRowZ);
    // Not retained: the scene owns the row as its child, so this pointer must be cleared whenever
    // the row or the scene goes.
    _buttonsRow = row;
}

void ViewerLogic::removeButtonsRow() {
    if (_buttonsRow) {
        // A tap on one of its buttons may be what removes it.
        _buttonsRow->retain();
        // The extra reference lasts until the autorelease pool is drained, so a button can finish
        // its own callback after the row has left the scene.
        _buttonsRow->autorelease();
        _buttonsRow->removeFromParent();
        _buttonsRow = nullptr;
    }
}

void ViewerLogic::btnBackClick(engine::Ref* /*sender*/) {
    KVLog("ViewerLogic::btnBackClick()");
    // The row goes with the scene, so only the pointer is dropped here, before the scene is
    // released.
    _buttonsRow = nullptr;
    setBattleScene(nullptr);
    _testShipID = -1;
    if (MenuViewer* viewer = MenuViewer::create()) {
        GameLogic::getInstance()->replaceSceneLayer(viewer);
    }
    // The controller may be the caller: it does nothing after this returns.
    _controller.reset();
}

void ViewerLogic::btnCheckMapClick(engine::Ref* /*sender*/) { validateMap(); }

void ViewerLogic::validateMap() {
    if (_validator) {
        _validator->validate();
    }
}

void ViewerLogic::btnExplodeClick(engine::Ref* /*sender*/) {
    Ship* ship = getTestShip();
    if (!ship) {
        return;
    }
    // The effect is made while the ship is still enabled. shipUpdate() then counts the 3 seconds
    // down and enables the ship again.
    _battleScene->shipCache->createShipSinkEffect(ship);
    ship->setEnabled(false);
    _explosionTime = kExplosionSeconds;
}

// Also called with a null sender by viewMapAndShip(). Once the ship is the player's, shipUpdate()
// stops turning it.
void ViewerLogic::btnSetPlayerShip(engine::Ref* /*sender*/) {
    Ship* ship = getTestShip();
    if (!ship) {
        return;
    }
    if (_battleScene->guiLayer) {
        _battleScene->guiLayer->setVisible(true);
    }
    _battleScene->setPlayerShipID(ship->getLocalID());
    removeButtonsRow();
}

void ViewerLogic::update(float dt) { shipUpdate(dt); }

void ViewerLogic::shipUpdate(float dt) {
    Ship* ship = getTestShip();
    if (!_running || !ship || ship->getLocalID() == _battleScene->playerShipID) {
        return;
    }
    // During the explosion the ship doesn't turn, not even in the frame that enables it again.
    if (_explosionTime > 0.0f) {
        _explosionTime -= dt;
        if (_explosionTime <= 0.0f) {
            _explosionTime = 0.0f;
            ship->setEnabled(true);
        }
        return;
    }
    const float heading = ship->getAngle() + kTurnRate * dt;
    ship->setAngle(heading);
    // The desired angle moves with the actual one, so no difference is left for the ship to steer
    // back. A frame of 0.1 seconds turns it by 3 degrees.
    ship->setDesiredAngle(heading);
}
