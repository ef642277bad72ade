// What the tutorial's HUD-driven step kinds look up on the battle and its HUD: the
// weapon pad and its buttons, the player's ship and its fire control, the screen
// position of a world point, and a tapping finger hint. Stateless; engine thread.
#pragma once

#include "engine/Types.h"

namespace engine {
class Node;
}
class BattleScene;
class ComponentFireControl;
class GuiWeaponPad;
class HintFingerTouch;
class Ship;

class TutorialHud {
public:
    static GuiWeaponPad* weaponPad(const BattleScene* scene);
    static Ship* playerShip(const BattleScene* scene);
    static Ship* ship(const BattleScene* scene, int shipID);
    static ComponentFireControl* fireControl(const BattleScene* scene);
    // The weapon pad's button of the class, or null.
    static engine::Node* weaponButton(const BattleScene* scene, int weaponClass);
    // Shows and enables a HUD button.
    static void showButton(engine::Node* button);
    // Shows the weapon pad and its button of the class; the button, or null when the
    // pad has none.
    static engine::Node* revealWeaponButton(const BattleScene* scene, int weaponClass);
    static engine::Vec2 worldPositionOf(const engine::Node* node);
    static engine::Vec2 screenPosition(const BattleScene* scene, const engine::Vec2& worldPoint);
    // A finger tapping over and over (autoreleased), or null.
    static HintFingerTouch* createTappingFinger(bool rightHand);
    static HintFingerTouch* createTappingFinger(bool rightHand, const engine::Vec2& at);
    // Puts a finger on its hand, visible or not, at a point.
    static void pointFinger(HintFingerTouch* finger, bool rightHand, bool visible, const engine::Vec2& at);
};
