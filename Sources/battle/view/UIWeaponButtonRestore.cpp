/*
 * Runs a repair slot from the player's taps and mirrors the slot's state each frame. Taps go to
 * the GameController as orders for this slot; update then reads the slot back from the ship's
 * ComponentRestoreControl, whose target replaces the one stored by the tap. The static marker
 * helpers keep a sprite in the world layer, outside the button's own node tree.
 */
#include "battle/view/UIWeaponButtonRestore.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentRestoreControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"

namespace {

constexpr engine::Color3B kMarkerTint(200, 200, 0);

} // namespace

engine::Sprite* UIWeaponButtonRestore::createShipMarker(BattleScene* scene, const char* frame,
                                                        const engine::Color3B& tint) {
    engine::Sprite* marker = engine::Sprite::createWithSpriteFrameName(frame);
    // A missing frame gives an empty sprite instead of null, so the lines below and the callers
    // can use the marker without a check.
    if (!marker) {
        marker = engine::Sprite::create();
    }
    marker->retain();
    marker->setColor(tint);
    marker->setVisible(false);
    if (scene) {
        scene->addToWorld2d(marker, kZMarker);
    }
    return marker;
}

Ship* UIWeaponButtonRestore::placeShipMarker(BattleScene* scene, engine::Sprite* marker, int shipID, bool selected) {
    Ship* ship = scene && scene->shipCache ? scene->shipCache->getShipByID(shipID) : nullptr;
    // Any state other than surfaced counts as below, not just the deepest one.
    const bool below = ship && ship->isSubmarine() && ship->getSubState() != SUBMARINE_SURFACED;
    marker->setVisible(ship && selected && !below);
    // The position follows the ship even while the marker is hidden, so it is already in place
    // when the button gets selected.
    if (ship && scene->camera) {
        marker->setPosition(scene->camera->worldToIsometry(ship->getPosition()));
    }
    return ship;
}

void UIWeaponButtonRestore::releaseShipMarker(engine::Sprite* marker) {
    if (marker) {
        marker->removeFromParent();
        marker->release();
    }
}

// The marker hangs in the world layer and would stay on the sea if the button did not take it out.
UIWeaponButtonRestore::~UIWeaponButtonRestore() { releaseShipMarker(targetMarker); }

bool UIWeaponButtonRestore::init() {
    if (!UIWeaponButton::init()) {
        return false;
    }
    setIcon(kIconFrame);
    targetMarker = createShipMarker(scene, kMarkerFrame, kMarkerTint);
    return true;
}

// Looked up afresh before use, so the button does not rely on a ship pointer from an earlier
// frame.
void UIWeaponButtonRestore::refreshPlayerShip() {
    playerShip = scene && scene->shipCache ? scene->shipCache->getPlayerShip() : nullptr;
}

void UIWeaponButtonRestore::setToggleState(bool on) {
    UIWeaponButton::setToggleState(on);
    refreshPlayerShip();
}

void UIWeaponButtonRestore::touchAction() { refreshPlayerShip(); }

// A tap on the own ship only clears the slot's stored target.
void UIWeaponButtonRestore::setTargetPoint(const engine::Vec2& worldPoint) {
    refreshPlayerShip();
    if (!GameController::_instance || !playerShip) {
        return;
    }
    // A non-null playerShip means refreshPlayerShip has just found both scene and shipCache, so
    // they need no check here.
    const int shipID = scene->shipCache->findShipByTouch(worldPoint);
    if (shipID == playerShip->getLocalID()) {
        targetShipID = -1;
        return;
    }
    targetShipID = shipID;
    // A tap that hits no ship sends no order; the slot goes on as it was, and the next update
    // reads its target back.
    if (shipID >= 0) {
        GameController::_instance->setRestoreTargetShip(slot, shipID);
    }
}

void UIWeaponButtonRestore::touchActionLong() {
    if (!GameController::_instance) {
        return;
    }
    targetShipID = -1;
    GameController::_instance->setRestoreStop(slot);
}

void UIWeaponButtonRestore::update(float dt) {
    UIWeaponButton::update(dt);
    refreshPlayerShip();
    const ComponentRestoreControl* restore = playerShip ? playerShip->getRestoreControl() : nullptr;
    // Done before the early return, so the marker is still refreshed when the ship has no restore
    // control.
    updateTargetShip();
    if (!restore) {
        return;
    }
    progressBar->setPercentage(restore->getSlotPercentage(slot));
    progressBar->setColor(restore->getSlotColor(slot));
    // The label is rebuilt only when the number changes; shownSupply starts at -1, so a supply of
    // 0 is shown too.
    if (restore->getSupply() != shownSupply) {
        showSupply(restore->getSupply());
    }
}

void UIWeaponButtonRestore::updateTargetShip() {
    const ComponentRestoreControl* restore = playerShip ? playerShip->getRestoreControl() : nullptr;
    if (restore) {
        targetShipID = restore->getSlot(slot).targetID;
    }
    placeShipMarker(scene, targetMarker, targetShipID, getToggleState());
}

void UIWeaponButtonRestore::showSupply(int supply) {
    shownSupply = supply;
    if (supplyLabel) {
        supplyLabel->removeFromParent();
    }
    supplyLabel = engine::Label::createWithSystemFont(Helper::toStringShort(supply), "Roboto-Bold", 14.0f);
    supplyLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
    supplyLabel->setPositionNormalized(engine::Vec2(0.5f, 0.2f));
    addChild(supplyLabel);
}
