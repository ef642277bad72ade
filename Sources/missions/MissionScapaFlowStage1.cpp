/*
 * Runs the first stage as a short loop: the base update, a test for land contact, then the guide
 * and the win trigger. Firing and entering the zone arrive as callbacks, and each outcome ends in
 * gameFinish.
 */
#include "missions/MissionScapaFlowStage1.h"

#include "battle/world/CheckPointController.h"
#include "battle/world/Ship.h"
#include "missions/ShipTrigger.h"

namespace {

// The guide leads west.
const engine::Vec2 kRouteDirection(-1.0f, 0.0f);
// Contact bits of land ahead and land astern.
constexpr int kLandContacts = 0x3;

} // namespace

MissionScapaFlowStage1::MissionScapaFlowStage1(BattleScene* scene) : MissionScapaFlowStage(scene, kMapName) {
    // A virtual call from a constructor reaches this class's own version, so a class derived from
    // this one could not replace loadLevel here.
    loadLevel();
}

MissionScapaFlowStage1::~MissionScapaFlowStage1() { unloadLevel(); }

void MissionScapaFlowStage1::loadLevel() {
    // This has to come first, as the win trigger and the guide are read from the level map.
    createMapAndPlayerShip(true, kStartSpeed);
    createWinTrigger();
    createGuide(kRouteDirection);
}

void MissionScapaFlowStage1::unloadLevel() {
    _winTrigger.reset();
    _guide.reset();
}

void MissionScapaFlowStage1::update(float dt) {
    if (_finished) {
        return;
    }
    MissionScapaFlowStage::update(dt);
    const Ship* boat = getBoat();
    // The mask keeps the two lowest bits: flags 0x6 leave 0x2 and lose the stage, while 0x4 leaves
    // 0 and play goes on. The test precedes the trigger's update, so touching land in the frame
    // that reaches the zone is a defeat.
    if (boat && (boat->getContactFlags() & kLandContacts) != 0) {
        gameFinish(false, localized("LS_TUT_SCAPA_FLOW_CRASH"));
        return;
    }
    updateGuide(dt);
    if (_winTrigger) {
        _winTrigger->Update(dt);
    }
}

void MissionScapaFlowStage1::shipUsedArmament(int shipID, int /*weaponClass*/) {
    if (shipID == _playerShipID) {
        gameFinish(false, localized("LS_TUT_SCAPA_FLOW_PLAYER_DETECTED"));
    }
}

// The state is stored before gameFinish, while the boat can still be looked up, and only on this
// winning path.
void MissionScapaFlowStage1::shipTriggerShipEnterred(ShipTrigger* /*trigger*/, Ship* /*ship*/) {
    // The boat is the only ship of this stage.
    storeBoatState();
    gameFinish(true, localized("LS_TUT_STAGE_COMPLETED"));
}

void MissionScapaFlowStage1::drawOnGui(engine::DrawNode* drawNode) {
    MissionScapaFlowStage::drawOnGui(drawNode);
    drawWinTrigger(drawNode);
}
