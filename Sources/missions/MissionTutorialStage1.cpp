/*
 * Builds a fixed script as a flat list of steps inside the constructor, then lets the base class
 * play it frame by frame. Map points and script ships come first, because many steps take a point,
 * shape or ship ID as a constructor argument, read while the list is being built. The function
 * steps run later: they find their ships again by ID and do nothing to one that is gone. Ships for
 * later chapters exist from the start but stay disabled until their chapter's function step
 * enables them. The update adds the protection of the player's ship and turns the base class's
 * completed flag into a victory.
 */
#include "missions/MissionTutorialStage1.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/view/RudderPad.h"
#include "battle/view/UIWeaponButton.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Shape.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipBehavior.h"
#include "battle/world/ShipCache.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "missions/TutorialStep.h"
#include "missions/TutorialStepDelay.h"
#include "missions/TutorialStepEvent.h"
#include "missions/TutorialStepFadeIn.h"
#include "missions/TutorialStepFadeOut.h"
#include "missions/TutorialStepFunc.h"
#include "missions/TutorialStepGirlMessage.h"
#include "missions/TutorialStepGirlMessageNoWait.h"
#include "missions/TutorialStepKillShipByGuns.h"
#include "missions/TutorialStepKillShipByTorpedoes.h"
#include "missions/TutorialStepMoveCamera.h"
#include "missions/TutorialStepSelectWeapon.h"
#include "missions/TutorialStepSetTargetShip.h"
#include "missions/TutorialStepTouchToArea.h"
#include "missions/TutorialStepUseButton.h"
#include "missions/TutorialStepVoice.h"
#include "missions/TutorialStepWeaponButtonControl.h"
#include "player/GamePlayer.h"
#include "server/GameAnalytics.h"
#include "ui/ButtonChat.h"
#include "ui/ButtonSimple.h"

#include <utility>

namespace {

// The tutorial's first chapters start before the player has learnt the account's steps.
constexpr int kFirstTutorialSteps = 2;
// The camera target of the panning lesson stays this far inside the view.
constexpr float kPanMargin = 200.0f;
// Speeds the script gives: the player coasting, the raider and the ally under way.
constexpr float kCoastSpeed = 30.0f;
constexpr float kRaiderSpeed = 20.0f;
constexpr float kAllySpeed = 40.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Accepts null, so callers can pass a HUD part or a button lookup without checking it first.
void setVisibleIf(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

} // namespace

// The order matters: map, map objects and raider come before the steps that use them, and each
// later ship is created before the chapter that stores its ID.
MissionTutorialStage1::MissionTutorialStage1(BattleScene* scene) : MissionTutorialStage(scene, 1) {
    Options* options = Options::GetInstance();
    // Both options are forced off and saved, so the change outlives this battle and replaces what
    // the player had chosen.
    options->SetOption(Options::STORE_DISABLE_SIMPLE_MOVE, false);
    options->SetOption(Options::STORE_MANUAL_GUN_MODE, false);
    options->SaveOptions();
    // Accounts at step 0 or 1 report the beginning; from step 2 on, a replay sends no begin event.
    if (GamePlayer::getInstance()->getTutorialStep() < kFirstTutorialSteps) {
        GameAnalytics::getInstance()->eventTutorialBegin(0);
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(TutorialStep::kButtonsAtlas);
    // These fields are filled first because createMapAndPlayerShip gets neither the map nor the
    // ship as an argument.
    _mapName = kMapName;
    _playerShipSerial = kPlayerSerial;
    _playerShipName = localized("LS_EMERALD");
    createMapAndPlayerShip(false, 0.0f);
    loadMapObjects();
    _raiderID = createScriptShip(kRaiderSerial, "enemy_ship", false, true);
    setUpHud();
    addSteeringSteps();
    addGunSteps();
    // Must precede addTorpedoSteps, whose kill step copies this ID when it is built; created
    // later, the step would hold -1.
    _torpedoTargetID = createScriptShip(kTorpedoTargetSerial, "enemy_ship3", false, false);
    addTorpedoSteps();
    _allyID = createScriptShip(kAllySerial, "ally_ship4", true, false);
    _smokeEnemyID = createScriptShip(kSmokeEnemySerial, "enemy_ship4", false, false);
    _destroyerID = createScriptShip(kDestroyerSerial, "enemy_ship5", false, false);
    addLastChapterSteps();
    // Comes last, so the list is complete before the first step runs.
    startTutorial();
}

// Defined here because the header only forward-declares Shape, and the unique_ptr needs the full
// type to delete it. The area is destroyed before the base class's step list, so a step's
// destructor cannot rely on the shape pointer it was given.
MissionTutorialStage1::~MissionTutorialStage1() = default;

// The base update runs the steps first, so a tutorial completed in this frame also ends the battle
// in this frame. Once _finished is set, neither the steps nor the checks run again.
void MissionTutorialStage1::update(float dt) {
    if (_finished) {
        return;
    }
    MissionTutorialStage::update(dt);
    Ship* player = playerShip();
    // Once set the flag stays: the tutorial is not lost after the first half.
    if (player && player->getHealth() < player->getTotalHealth() * kImmortalBelowHealth) {
        // The comparison is strict: with 1000 total health the flag is set at 499 but not at
        // exactly 500.
        player->setGodMode(true);
    }
    if (_completed) {
        gameFinish(true, localized("LS_MISSION_COMPLETED"));
    }
}

// Without a scene or map the area stays null and both points keep their default values; the steps
// are still built from them.
void MissionTutorialStage1::loadMapObjects() {
    LevelMap* map = _scene ? _scene->levelMap : nullptr;
    if (!map) {
        return;
    }
    _targetArea = map->loadShape(kObjectsGroup, kTargetAreaName);
    _touchToMovePoint = map->loadSpawnPoint(kObjectsGroup, "touch_to_move").getPosition();
    _cvMovePoint = map->loadSpawnPoint(kObjectsGroup, "cv_move").getPosition();
}

// Returns the local ID instead of the pointer, so that later code looks the ship up afresh. A
// failed creation gives -1, which ship() turns into null.
int MissionTutorialStage1::createScriptShip(int serial, const char* spawnPointName, bool ally, bool enabled) {
    Ship* created = createShip(serial, std::string(), spawnPointName, ally);
    if (!created) {
        return -1;
    }
    created->setEnabled(enabled);
    return created->getLocalID();
}

// Strips the HUD down to what the first lesson needs. Later steps bring parts back as they are
// taught: the gun button and top info in the gun chapter, the torpedo button in the next, the
// tools before the smoke lesson. The chat and signal lamp buttons are not shown again by this
// script.
void MissionTutorialStage1::setUpHud() {
    GuiLayer* hud = _scene ? _scene->guiLayer : nullptr;
    if (!hud) {
        return;
    }
    if (GuiWeaponPad* pad = hud->weaponPad) {
        pad->showWeaponButtons(false);
        pad->showAirButtons(false);
        pad->setToolsEnabled(false);
    }
    setVisibleIf(hud->chatButton, false);
    setVisibleIf(hud->topInfo, false);
    setVisibleIf(hud->signalLampButton, false);
    showWeaponButton(WEAPON_CLASS_PRIMARY_GUN, false);
    showWeaponButton(WEAPON_CLASS_SECONDARY_TORPEDO, false);
}

// A negative ID means a ship that was never created and gives null without asking the registry.
Ship* MissionTutorialStage1::ship(int shipID) const {
    return shipID >= 0 && _scene && _scene->shipCache ? _scene->shipCache->getShipByID(shipID) : nullptr;
}

Ship* MissionTutorialStage1::playerShip() const { return ship(_playerShipID); }

void MissionTutorialStage1::showPlayerPads(bool visible) {
    GuiLayer* hud = _scene ? _scene->guiLayer : nullptr;
    if (hud) {
        setVisibleIf(hud->enginePad, visible);
        setVisibleIf(hud->rudderPad, visible);
    }
}

void MissionTutorialStage1::showWeaponButton(int weaponClass, bool visible) {
    GuiWeaponPad* pad = _scene && _scene->guiLayer ? _scene->guiLayer->weaponPad : nullptr;
    if (pad) {
        setVisibleIf(pad->getWeaponButton(weaponClass), visible);
    }
}

// The behaviour has to be created before it can be fetched and tuned. The pointer is not checked
// here, so callers pass a ship they have already found.
void MissionTutorialStage1::startEnemyBehaviour(Ship* enemy) {
    enemy->createBehavior();
    if (ShipBehavior* behaviour = enemy->getBehavior()) {
        behaviour->setDistanceFactor(kEnemyDistanceFactor);
    }
}

// Needs a living lookup of the player's ship, which both callers check first. Speed is set after
// the move, because setPlayerShipToPoint leaves the ship still: the torpedo chapter passes 0, the
// last one 30 to let it coast with no power. The pads hidden here stay hidden until step 51.
void MissionTutorialStage1::stopPlayerShipAt(const char* pointName, float speed) {
    Ship* player = playerShip();
    setPlayerShipToPoint(player, pointName);
    player->setPower(0);
    player->setSpeed(speed);
    GuiWeaponPad* pad = _scene && _scene->guiLayer ? _scene->guiLayer->weaponPad : nullptr;
    if (pad) {
        pad->showAirButtons(false);
    }
    showWeaponButton(WEAPON_CLASS_PRIMARY_GUN, false);
    showPlayerPads(false);
}

// The action runs when its step is reached, not now, so it sees the ships and HUD as they are
// then.
void MissionTutorialStage1::addFunc(std::function<void()> action) {
    addTutorialStep(new TutorialStepFunc(_scene, std::string(), std::move(action), 0.0f));
}

void MissionTutorialStage1::addDelay(float seconds) {
    addTutorialStep(new TutorialStepDelay(_scene, seconds, std::string(), engine::Color4B(255, 255, 255, 255)));
}

void MissionTutorialStage1::addGirl(const char* key, float seconds) {
    addTutorialStep(new TutorialStepGirlMessage(_scene, key, seconds));
}

// Used for hints: what follows, directly or after one function step, is a step in which the player
// has to act.
void MissionTutorialStage1::addGirlNoWait(const char* key, float seconds) {
    addTutorialStep(new TutorialStepGirlMessageNoWait(_scene, key, seconds));
}

// The header takes a plain int, so the cast back is done here; pass only GameProgressStages
// values.
void MissionTutorialStage1::addEvent(int stage) {
    addTutorialStep(new TutorialStepEvent(static_cast<GameProgressStages>(stage)));
}

void MissionTutorialStage1::addVoice(int voice) { addTutorialStep(new TutorialStepVoice(voice)); }

// Steps 0 to 15: panning the view and steering by touching the sea.
void MissionTutorialStage1::addSteeringSteps() {
    addEvent(kProgressStarted);
    // Takes the engine and rudder pads away while the ship coasts, leaving the player just the
    // view to handle; step 9 brings them back.
    addFunc([this] {
        if (Ship* player = playerShip()) {
            showPlayerPads(false);
            player->setSpeed(kCoastSpeed);
            player->setPower(0);
        }
    });
    addDelay(1.0f);
    addVoice(33);
    addDelay(3.0f);
    addGirl("LS_TUT_GIRL_MOVE_SHIP_TO_GOAL", 4.0f);
    // The point is read while the list is built, so loadMapObjects must have run by now.
    addTutorialStep(new TutorialStepMoveCamera(_scene, "LS_TUT_TOUCH_AND_MOVE_CAMERA", _touchToMovePoint, kPanMargin));
    addEvent(kProgressCamera);
    addVoice(35);
    addFunc([this] {
        if (playerShip()) {
            showPlayerPads(true);
        }
    });
    addGirlNoWait("LS_TUT_SET_RUDDER_TARGET", 10.0f);
    addTutorialStep(new TutorialStepTouchToArea(_scene, "LS_TUT_TOUCH", _targetArea.get()));
    addEvent(kProgressMove);
    addDelay(2.0f);
    addGirl("LS_TUT_GIRL_GOOD_JOB", 3.0f);
    addDelay(3.0f);
}

// Steps 16 to 29: the raider, touched and sunk with the guns.
void MissionTutorialStage1::addGunSteps() {
    // The raider has been enabled since the constructor, but gets its speed and behaviour only
    // here. If it or the player's ship is missing, the gun button stays hidden too.
    addFunc([this] {
        Ship* raider = ship(_raiderID);
        if (!playerShip() || !raider) {
            return;
        }
        raider->setSpeed(kRaiderSpeed);
        startEnemyBehaviour(raider);
        raider->setCriticalLevel(1);
        showWeaponButton(WEAPON_CLASS_PRIMARY_GUN, true);
    });
    addVoice(45);
    addDelay(3.0f);
    addGirl("LS_TUT_GIRL_RAIDER_FOUND", 2.0f);
    addFunc([this] { setVisibleIf(_scene && _scene->guiLayer ? _scene->guiLayer->topInfo : nullptr, true); });
    addGirlNoWait("LS_TUT_GIRL_TOUCH_ENEMY_SHIP_TO_FIGHT", 5.0f);
    addTutorialStep(new TutorialStepSetTargetShip(_scene, WEAPON_CLASS_PRIMARY_GUN, _raiderID, std::string()));
    addEvent(kProgressTouch);
    addTutorialStep(new TutorialStepWeaponButtonControl(_scene, WEAPON_CLASS_PRIMARY_GUN, true, true));
    addDelay(1.0f);
    addTutorialStep(new TutorialStepKillShipByGuns(_scene, _raiderID, std::string()));
    addDelay(3.0f);
    addGirl("LS_TUT_GIRL_GOOD_JOB", 2.0f);
    addEvent(kProgressSunk1);
}

// Steps 30 to 38: behind a fade, a still ship and a target for the torpedoes.
void MissionTutorialStage1::addTorpedoSteps() {
    addTutorialStep(new TutorialStepFadeIn(_scene, 1.0f));
    // Runs between the two fade steps, so the jump to the new point and the appearing target are
    // covered.
    addFunc([this] {
        if (!playerShip()) {
            return;
        }
        if (Ship* target = ship(_torpedoTargetID)) {
            target->setEnabled(true);
        }
        stopPlayerShipAt("player_ship3", 0.0f);
        // stopPlayerShipAt has just hidden the gun button, so of the two weapons only the
        // torpedoes remain on show.
        showWeaponButton(WEAPON_CLASS_SECONDARY_TORPEDO, true);
    });
    addTutorialStep(new TutorialStepFadeOut(_scene, 1.0f));
    addGirlNoWait("LS_TUT_GIRL_TRY_TORPEDOES", 5.0f);
    addTutorialStep(new TutorialStepSelectWeapon(_scene, WEAPON_CLASS_SECONDARY_TORPEDO, std::string()));
    addEvent(kProgressTorpedo);
    addTutorialStep(new TutorialStepKillShipByTorpedoes(_scene, _torpedoTargetID));
    addEvent(kProgressSunk2);
    addGirl("LS_TUT_GIRL_GOOD_JOB", 3.0f);
}

// Steps 39 to 68: smoke, the ally, repairs, the destroyer and the fireworks.
void MissionTutorialStage1::addLastChapterSteps() {
    addTutorialStep(new TutorialStepFadeIn(_scene, 1.0f));
    addFunc([this] {
        Ship* player = playerShip();
        if (!player) {
            return;
        }
        if (ComponentItemsControl* items = player->getItemsControl()) {
            items->applyItems(kLastChapterItems, kLastChapterItems);
        }
        // With 1000 total health this sets 600, above the 500 below which update() makes the ship
        // immortal. It also leaves damage for the repair lesson in step 57.
        player->setHealth(player->getTotalHealth() * kLastChapterHealth);
        stopPlayerShipAt("player_ship4", kCoastSpeed);
        if (Ship* enemy = ship(_smokeEnemyID)) {
            enemy->setEnabled(true);
        }
        // Together with stopPlayerShipAt this hides both weapon buttons for the smoke lesson.
        showWeaponButton(WEAPON_CLASS_SECONDARY_TORPEDO, false);
    });
    addTutorialStep(new TutorialStepFadeOut(_scene, 1.0f));
    addGirlNoWait("LS_TUT_GIRL_USE_SMOKE_TO_HIDE", 5.0f);
    addFunc([this] {
        GuiWeaponPad* pad = _scene && _scene->guiLayer ? _scene->guiLayer->weaponPad : nullptr;
        if (pad) {
            pad->setVisible(true);
            // Undoes the setting from setUpHud; it has to come before the step that asks for the
            // smoke button.
            pad->setToolsEnabled(true);
        }
    });
    addTutorialStep(new TutorialStepUseButton(_scene, "smoke", std::string()));
    addEvent(kProgressSmoke);
    addGirl("LS_TUT_GIRL_SMOKE_SHIP_HIDDEN", 3.0f);
    addFunc([this] {
        if (Ship* ally = ship(_allyID)) {
            ally->setEnabled(true);
            ally->setSpeed(kAllySpeed);
            ally->createBehavior();
            if (ShipBehavior* behaviour = ally->getBehavior()) {
                // The path is a single point, so the ally is sent to one place; unlike the enemies
                // it gets no distance factor.
                behaviour->setPathPoints({_cvMovePoint});
            }
        }
        // The destroyer comes out also when the ally is already lost.
        if (Ship* destroyer = ship(_destroyerID)) {
            destroyer->setEnabled(true);
            startEnemyBehaviour(destroyer);
        }
    });
    addGirlNoWait("LS_TUT_GIRL_ALLY_SHIP_DETECT_ENEMY_FIGHT_FROM_SMOKE", 5.0f);
    addTutorialStep(new TutorialStepSelectWeapon(_scene, WEAPON_CLASS_PRIMARY_GUN, std::string()));
    addGirlNoWait("LS_TUT_GIRL_TOUCH_ENEMY_SHIP_TO_FIGHT", 5.0f);
    addFunc([this] {
        if (playerShip()) {
            showPlayerPads(true);
        }
    });
    // This enemy was merely enabled in step 40; the script gives it no behaviour of its own,
    // unlike the raider and the destroyer.
    addTutorialStep(new TutorialStepKillShipByGuns(_scene, _smokeEnemyID, std::string()));
    addEvent(kProgressSunk3);
    addGirl("LS_TUT_GIRL_GOOD_JOB", 3.0f);
    addDelay(1.0f);
    addGirlNoWait("LS_TUT_GIRL_USE_REPAIR", 5.0f);
    addTutorialStep(new TutorialStepUseButton(_scene, "repair", std::string()));
    addEvent(kProgressRepair);
    addGirlNoWait("LS_TUT_GIRL_TOUCH_ENEMY_SHIP_TO_FIGHT", 5.0f);
    addTutorialStep(new TutorialStepKillShipByGuns(_scene, _destroyerID, std::string()));
    addEvent(kProgressSunkDD);
    addDelay(3.0f);
    addGirlNoWait("LS_TUT_GIRL_SALUTE_TO_SAY_THANKS", 5.0f);
    addTutorialStep(new TutorialStepUseButton(_scene, "fireworks", std::string()));
    addEvent(kProgressFireworks);
    addDelay(2.0f);
    addGirl("LS_TUT_GIRL_STAGE4_COMPLETED", 2.0f);
    // Sent whenever the last step is reached, without the account check that guards the begin
    // event.
    addFunc([] { GameAnalytics::getInstance()->eventTutorialComplete(0); });
}
