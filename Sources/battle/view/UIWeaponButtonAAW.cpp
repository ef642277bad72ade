/*
 * Runs the anti-air button: selecting it switches the ship's anti-air mode, and a set of sprites
 * shows where each mount aims. The sprites sit in three parallel vectors, created at init, moved
 * on each update and dropped in the destructor. They are added to the scene's world rather than to
 * the button, so visibility is passed on to them by hand. A manual flag, read from the options at
 * init, decides whether aiming and firing reach the turret base class.
 */
#include "battle/view/UIWeaponButtonAAW.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "engine/Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives up both references to a sprite: removal drops the parent's, and release balances the
// retain in createTurretHeights. Removal comes first, while the pointer is sure to be valid. The
// emptied vector makes a second call do nothing, which the destructor relies on.
void removeAll(std::vector<engine::Sprite*>& sprites) {
    for (engine::Sprite* sprite : sprites) {
        sprite->removeFromParent();
        sprite->release();
    }
    sprites.clear();
}

} // namespace

UIWeaponButtonAAW::~UIWeaponButtonAAW() { deleteTurretHeights(); }

bool UIWeaponButtonAAW::init() {
    if (!UIWeaponButtonTurret::init(kIconFrame)) {
        return false;
    }
    manualMode = Options::GetInstance()->GetOptionBool(Options::STORE_MANUAL_AAW_MODE);
    createTargetPointIcon(kTargetPointFrame);
    // The mark stands for automatic mode, so it shows exactly when the manual flag is off.
    autoMark->setVisible(!manualMode);
    createTurretHeights();
    return true;
}

void UIWeaponButtonAAW::deleteTurretHeights() {
    removeAll(heightLines);
    removeAll(airMarkers);
    removeAll(seaMarkers);
}

void UIWeaponButtonAAW::createTurretHeights() {
    // Starting from empty vectors makes a repeated call replace the sprites instead of adding a
    // second set.
    deleteTurretHeights();
    Ship* ship = getPlayerShip();
    if (!ship || !ship->getFireControl() || !scene) {
        return;
    }
    engine::Texture2D* texture = GuiWeaponPad::loadLineTexture(kLineTexture);
    // The three vectors grow together, so index i means the same mount in each of them and in the
    // turret group.
    for (size_t i = 0; i < ship->getFireControl()->getTurretGroup(WEAPON_CLASS_ANTI_AIR).size(); ++i) {
        engine::Sprite* line = GuiWeaponPad::createLineSprite(texture);
        engine::Sprite* air = createFrameSprite(kMarkerFrame);
        engine::Sprite* sea = createFrameSprite(kMarkerFrame);
        air->setColor(engine::Color3B(116, 255, 250));
        sea->setColor(engine::Color3B(116, 255, 250));
        for (engine::Sprite* sprite : {line, air, sea}) {
            // Shown while the button is selected.
            sprite->setVisible(getToggleState());
            // This reference keeps the stored pointers valid even if the world lets go of its
            // children first.
            sprite->retain();
            scene->addToWorld2d(sprite, kHeightsZ);
        }
        heightLines.push_back(line);
        airMarkers.push_back(air);
        seaMarkers.push_back(sea);
    }
}

void UIWeaponButtonAAW::updateTurretHeights() {
    Ship* ship = getPlayerShip();
    if (!ship || !ship->getFireControl() || !scene || !scene->camera) {
        // From here on updates find empty vectors and move nothing until createTurretHeights runs
        // again.
        deleteTurretHeights();
        return;
    }
    const std::vector<ComponentTurret*>& turrets = ship->getFireControl()->getTurretGroup(WEAPON_CLASS_ANTI_AIR);
    // The group may have changed size since the sprites were made; the smaller count keeps both
    // indexes in range.
    const size_t count = std::min(turrets.size(), heightLines.size());
    for (size_t i = 0; i < count; ++i) {
        const ComponentTurret* turret = turrets[i];
        // A mount outside anti-air mode leaves its sprites where they were.
        if (!turret->isAAWMode()) {
            continue;
        }
        // The aim point stops at the mount's reach: with a maximum of 800, a target at 1000 gives
        // 800 and one at 500 gives 500.
        const float range = std::min(turret->getMaximumRange(), turret->getTargetDistance());
        const engine::Vec2 ground = turret->getWorldPosition() + turret->getWorldDirection() * range;
        // Both points share one ground position and differ in height alone, so their difference is
        // the burst height as the isometric view shows it.
        const engine::Vec2 sea = scene->camera->worldToIsometry(ground);
        const engine::Vec2 air = scene->camera->worldToIsometry(
            engine::Vec3(ground.x, ground.y, static_cast<float>(turret->getAAWHeight())));
        const engine::Vec2 up = air - sea;
        engine::Sprite* line = heightLines[i];
        line->setPosition(sea);
        // atan2 counts counter-clockwise while node rotation counts clockwise, hence the minus. An
        // up vector of (0, 50) gives -90 degrees, which stands the horizontal line upright.
        line->setRotation(-std::atan2(up.y, up.x) * 180.0f / static_cast<float>(M_PI));
        // The rectangle's width sets the line's length, so it spans from the sea marker to the air
        // marker.
        line->setTextureRect(engine::Rect(0.0f, 0.0f, up.length(), GuiWeaponPad::kLineHeight));
        seaMarkers[i]->setPosition(sea);
        airMarkers[i]->setPosition(air);
        for (engine::Sprite* sprite : {line, seaMarkers[i], airMarkers[i]}) {
            sprite->setOpacity(kHeightsOpacity);
            sprite->setColor(engine::Color3B(255, 255, 255));
        }
    }
}

void UIWeaponButtonAAW::showTurretHeights(bool visible) {
    // Iterates over pointers, because a braced list of the vectors themselves would copy them.
    for (const auto* list : {&heightLines, &airMarkers, &seaMarkers}) {
        for (engine::Sprite* sprite : *list) {
            sprite->setVisible(visible);
        }
    }
}

void UIWeaponButtonAAW::update(float dt) {
    UIWeaponButtonTurret::update(dt);
    updateTurretHeights();
}

void UIWeaponButtonAAW::setVisible(bool visible) {
    UIWeaponButtonTurret::setVisible(visible);
    showTurretHeights(visible);
}

void UIWeaponButtonAAW::setToggleState(bool on) {
    UIWeaponButtonTurret::setToggleState(on);
    // The toggle face has already changed by now; the mode switch and the sprites are skipped
    // without a player ship.
    if (!getPlayerShip()) {
        return;
    }
    if (GameController::_instance) {
        GameController::_instance->setAAWMode(on);
    }
    showTurretHeights(on);
}

void UIWeaponButtonAAW::setTargetPoint(const engine::Vec2& point) {
    // In automatic mode the tap ends here and the base class never receives the point.
    if (manualMode) {
        UIWeaponButtonTurret::setTargetPoint(point);
    }
}

void UIWeaponButtonAAW::touchAction() {
    if (manualMode) {
        UIWeaponButtonTurret::touchAction();
    }
}

void UIWeaponButtonAAW::touchActionLong() {
    AudioManager::getInstance()->playEffect(kHeavyClickSound);
    Options* options = Options::GetInstance();
    // Flips the stored option and leaves manualMode alone. The flag follows when the change comes
    // back through setManualAAWMode.
    options->SetOption(Options::STORE_MANUAL_AAW_MODE, !options->GetOptionBool(Options::STORE_MANUAL_AAW_MODE));
}

void UIWeaponButtonAAW::setManualAAWMode(bool manual) {
    // An unchanged mode returns early, so its message is not shown again. Without a controller or
    // ship the flag also stays as it was, since the guns could not be switched along with it.
    if (manual == manualMode || !GameController::_instance || !getPlayerShip()) {
        return;
    }
    manualMode = manual;
    autoMark->setVisible(!manual);
    GameController::_instance->setAAWManual(manual);
    showMessage(LocalizationSystem::getInstance()->getLocalizedString(manual ? "LS_SET_MANUAL_AAW_MODE"
                                                                             : "LS_SET_AUTO_AAW_MODE"));
}
