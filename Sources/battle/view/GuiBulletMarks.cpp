/*
 * Keeps a sprite for each landed shell, filed by turret index and shell key, and moves it with its
 * turret. addMark turns the landing point into an offset in the turret's frame, and update turns
 * that offset back into a world point each frame before projecting it through the camera. The
 * sprites are not children of this node, so it must remove them itself whenever marks are
 * replaced, cleared or destroyed.
 */
#include "battle/view/GuiBulletMarks.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"

#include <cmath>
#include <new>

namespace {

constexpr engine::Color3B kMarkTint(50, 250, 250);
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Counter-clockwise by `degrees`, as ship and turret angles turn.
engine::Vec2 rotated(const engine::Vec2& v, float degrees) {
    const float a = degrees * kDegreesToRadians;
    // A quarter turn takes (1, 0) to (0, 1).
    const float c = std::cos(a);
    const float s = std::sin(a);
    return engine::Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}

} // namespace

GuiBulletMarks* GuiBulletMarks::create(BattleScene* scene) {
    auto* marks = new (std::nothrow) GuiBulletMarks();
    if (marks) {
        marks->scene = scene;
    }
    if (marks && marks->init()) {
        marks->autorelease();
        return marks;
    }
    delete marks;
    return nullptr;
}

bool GuiBulletMarks::init() {
    if (!engine::Node::init()) {
        return false;
    }
    KVLog("GuiBulletMarks create (%p)", static_cast<void*>(this));
    scheduleUpdate();
    return true;
}

GuiBulletMarks::~GuiBulletMarks() {
    KVLog("GuiBulletMarks destroy (%p)", static_cast<void*>(this));
    // Destroying this node would not take the sprites out of the world layer, and each still
    // carries the reference retained in addMark.
    clearMarks();
}

const Ship* GuiBulletMarks::markingShip() const {
    if (!scene || !scene->shipCache) {
        return nullptr;
    }
    const Ship* ship = scene->shipCache->getShipByID(scene->playerShipID);
    if (!ship) {
        return nullptr;
    }
    // Looked up on each call, so when the option or the ship no longer qualifies, the next update
    // clears the marks.
    const bool handAiming = Options::GetInstance()->GetOptionBool(Options::STORE_DISABLE_SIMPLE_MOVE);
    return handAiming || ship->getBasicClass() == SHIP_CLASS_BB ? ship : nullptr;
}

const ComponentTurret* GuiBulletMarks::turretOf(const Ship* ship, int turretIndex) {
    const ComponentFireControl* fireControl = ship ? ship->getFireControl() : nullptr;
    return fireControl ? fireControl->getTurret(turretIndex) : nullptr;
}

engine::Sprite* GuiBulletMarks::createMarkSprite() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The atlas is loaded only when the frame is not cached yet.
    if (!frames->getSpriteFrameByName(kMarkFrame)) {
        frames->addSpriteFramesWithFile(kBattleAtlas);
    }
    return engine::Sprite::createWithSpriteFrameName(kMarkFrame);
}

void GuiBulletMarks::addMark(int turretIndex, int shellKey, const engine::Vec2& point) {
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if (turretIndex < 0 || turretIndex >= kTurretCount) {
        if (!badIndexLogged) {
            badIndexLogged = true;
            KVLog("GuiBulletMarks::addMark() -> turret index out of range [%d]", turretIndex);
        }
        return;
    }
    std::map<int, BulletMark>& turretMarks = marks[static_cast<size_t>(turretIndex)];
    // The old mark goes before the new one is known to be possible, so a repeated key loses its
    // mark even when the turret, camera or sprite is missing.
    auto previous = turretMarks.find(shellKey);
    if (previous != turretMarks.end()) {
        removeMark(previous->second);
        turretMarks.erase(previous);
    }
    const Ship* ship = markingShip();
    const ComponentTurret* turret = turretOf(ship, turretIndex);
    // A turret is found only through a valid scene and ship, so the scene can be used from here
    // on.
    if (!turret || !scene->camera) {
        return;
    }
    engine::Sprite* sprite = createMarkSprite();
    if (!sprite) {
        return;
    }
    sprite->setColor(kMarkTint);
    sprite->setPosition(scene->camera->worldToIsometry(point));
    scene->addToWorld2d(sprite, kWorldZ);
    // The map's own reference keeps the pointer valid even if the world layer drops the sprite
    // first; removeMark gives it back.
    sprite->retain();
    // Turning by minus the yaw stores the offset as if the turret stood at angle 0. A shell
    // landing at (10, 0) from a turret at yaw 90 is stored as (0, -10); once the turret reaches
    // 180, update places it at (0, 10) from the turret.
    turretMarks[shellKey] = BulletMark{sprite, rotated(point - turret->getWorldPosition(), -turret->getWorldYaw())};
}

void GuiBulletMarks::update(float /*dt*/) {
    const Ship* ship = markingShip();
    if (!ship || !scene->camera) {
        clearMarks();
        return;
    }
    for (int index = 0; index < kTurretCount; ++index) {
        const ComponentTurret* turret = turretOf(ship, index);
        // Turret indices are taken to run without gaps, so the first missing one ends the loop.
        if (!turret) {
            break;
        }
        const engine::Vec2 origin = turret->getWorldPosition();
        const float yaw = turret->getWorldYaw();
        for (auto& entry : marks[static_cast<size_t>(index)]) {
            entry.second.sprite->setPosition(
                scene->camera->worldToIsometry(origin + rotated(entry.second.offset, yaw)));
        }
    }
}

void GuiBulletMarks::removeMark(BulletMark& mark) {
    if (mark.sprite) {
        // Detach first, then release: the release may destroy the sprite. Clearing the pointer
        // makes a second call harmless.
        mark.sprite->removeFromParent();
        mark.sprite->release();
        mark.sprite = nullptr;
    }
}

void GuiBulletMarks::clearMarks() {
    for (auto& turretMarks : marks) {
        for (auto& entry : turretMarks) {
            removeMark(entry.second);
        }
        turretMarks.clear();
    }
}

void GuiBulletMarks::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    if (!visible) {
        clearMarks();
    }
}

const GuiBulletMarks::BulletMark* GuiBulletMarks::getMark(int turretIndex, int shellKey) const {
    if (turretIndex < 0 || turretIndex >= kTurretCount) {
        return nullptr;
    }
    const auto& turretMarks = marks[static_cast<size_t>(turretIndex)];
    auto found = turretMarks.find(shellKey);
    return found == turretMarks.end() ? nullptr : &found->second;
}

size_t GuiBulletMarks::getMarkCount() const {
    size_t count = 0;
    for (const auto& turretMarks : marks) {
        count += turretMarks.size();
    }
    return count;
}
