/*
 * Gathers the null checks the tutorial steps would otherwise repeat: a missing scene, HUD,
 * registry or ship yields null instead of a crash. The lookups build on one another and store
 * nothing, so a result reflects the battle at the moment of the call.
 */
#include "missions/TutorialHud.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/view/UIWeaponButton.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/UIWidget.h"
#include "missions/HintFingerTouch.h"

GuiWeaponPad* TutorialHud::weaponPad(const BattleScene* scene) {
    return scene && scene->guiLayer ? scene->guiLayer->weaponPad : nullptr;
}

Ship* TutorialHud::playerShip(const BattleScene* scene) {
    return scene && scene->shipCache ? scene->shipCache->getPlayerShip() : nullptr;
}

Ship* TutorialHud::ship(const BattleScene* scene, int shipID) {
    return scene && scene->shipCache ? scene->shipCache->getShipByID(shipID) : nullptr;
}

ComponentFireControl* TutorialHud::fireControl(const BattleScene* scene) {
    Ship* player = playerShip(scene);
    return player ? player->getFireControl() : nullptr;
}

engine::Node* TutorialHud::weaponButton(const BattleScene* scene, int weaponClass) {
    GuiWeaponPad* pad = weaponPad(scene);
    return pad ? pad->getWeaponButton(weaponClass) : nullptr;
}

// A node that is not a widget has no enabled state and is just made visible.
void TutorialHud::showButton(engine::Node* button) {
    if (!button) {
        return;
    }
    button->setVisible(true);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(button)) {
        widget->setEnabled(true);
    }
}

// The pad is shown first because a button under a hidden parent is not drawn; it is shown even if
// it lacks that button.
engine::Node* TutorialHud::revealWeaponButton(const BattleScene* scene, int weaponClass) {
    if (GuiWeaponPad* pad = weaponPad(scene)) {
        pad->setVisible(true);
    }
    engine::Node* button = weaponButton(scene, weaponClass);
    showButton(button);
    return button;
}

// A node's position is relative to its parent, so the parent does the conversion: with an
// unscaled, unrotated parent whose origin is at (100, 50), a node at (10, 5) gives (110, 55).
engine::Vec2 TutorialHud::worldPositionOf(const engine::Node* node) {
    if (!node) {
        return engine::Vec2();
    }
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// Without a camera the world point comes back unconverted.
engine::Vec2 TutorialHud::screenPosition(const BattleScene* scene, const engine::Vec2& worldPoint) {
    return scene && scene->camera ? scene->camera->worldToScreen(worldPoint) : worldPoint;
}

HintFingerTouch* TutorialHud::createTappingFinger(bool rightHand) {
    HintFingerTouch* finger = HintFingerTouch::create();
    if (!finger) {
        return nullptr;
    }
    if (rightHand) {
        finger->setRightHand();
    }
    finger->touchForever();
    return finger;
}

HintFingerTouch* TutorialHud::createTappingFinger(bool rightHand, const engine::Vec2& at) {
    HintFingerTouch* finger = createTappingFinger(rightHand);
    if (finger) {
        finger->setPosition(at);
    }
    return finger;
}

// The hand is switched only when it differs, while visibility and position are set on every call,
// so repeated calls can follow a moving target.
void TutorialHud::pointFinger(HintFingerTouch* finger, bool rightHand, bool visible, const engine::Vec2& at) {
    if (!finger) {
        return;
    }
    if (rightHand != finger->isRightHand()) {
        if (rightHand) {
            finger->setRightHand();
        } else {
            finger->setLeftHand();
        }
    }
    finger->setVisible(visible);
    finger->setPosition(at);
}
