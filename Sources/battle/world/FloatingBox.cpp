/*
 * Builds a pickup from three sprites, keeps them together in place and visibility, and settles who
 * collects it. Without a server id, update looks for a touching ship itself; with one, that search
 * is skipped and applyServerFrame names the collector. Either way the object does not delete
 * itself but sets the removed flag.
 */
#include "battle/world/FloatingBox.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"

#include <new>

FloatingBox* FloatingBox::create(BattleScene* scene, const engine::Vec3& position) {
    auto* box = new (std::nothrow) FloatingBox(scene);
    if (box && !box->init(position)) {
        delete box;
        return nullptr;
    }
    return box;
}

FloatingBox::~FloatingBox() {
    releaseSprite(_body);
    releaseSprite(_shadow);
    releaseSprite(_wave);
}

bool FloatingBox::init(const engine::Vec3& position) {
    _body = createSpriteWithAnimation(kFolder, "qvbody");
    _shadow = createSpriteWithAnimation(kFolder, "qvqvw");
    _wave = createSpriteWithAnimation(kFolder, "qvwave");
    if (_shadow) {
        _shadow->setScale(kShadowScale);
    }
    if (_wave) {
        _wave->setScale(kWaveScale);
        // Additive blending: the wave only brightens what is under it, and its transparent parts
        // add nothing.
        _wave->setBlendFunc(engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE});
    }
    if (_scene) {
        _scene->addToWorld2d(_body, kZBody);
        _scene->addToWorld2d(_shadow, kZShadow);
        _scene->addToWake(_wave, kZWave);
    }
    showSprite(_body, true);
    showSprite(_shadow, true);
    showSprite(_wave, true);
    // Comes after the sprites are made, because the override places all three of them.
    setWorldPosition(position);
    return true;
}

void FloatingBox::setWorldPosition(const engine::Vec3& position) {
    BattleObject::setWorldPosition(position);
    placeSprite(_body, position);
    placeSprite(_shadow, position);
    placeSprite(_wave, position);
}

void FloatingBox::setEnabled(bool enabled) {
    BattleObject::setEnabled(enabled);
    showSprite(_body, enabled);
    showSprite(_shadow, enabled);
    showSprite(_wave, enabled);
}

// A lifted box is still collected by a ship passing its point: the scout has not
// landed it yet.
void FloatingBox::update(float /*dt*/) {
    ShipCache* objects = registry();
    if (_serverID != 0 || !objects) {
        return;
    }
    const engine::Vec2 point(_position.x, _position.y);
    for (Ship* ship : objects->getShips()) {
        if (!ship->isAlive() || ship->isSubmerged()) {
            continue;
        }
        if (ship->isIntersectCircle(point, kCollectRadius, 1.0f, 1.0f)) {
            ship->collectBox(_id);
            // The first match in the registry's order wins, and returning here keeps a second
            // touching ship from collecting the same box.
            _removed = true;
            return;
        }
    }
}

void FloatingBox::applyServerFrame(const VariantMap& frame) {
    ShipCache* objects = registry();
    // The collector is credited before the delete flag is read, so one frame may carry both; an
    // unknown ship id credits nobody but does not stop the deletion.
    if (frame.count("shipID") && objects) {
        if (Ship* collector = objects->getShipByServerID(Helper::getMapInt(frame, "shipID"))) {
            collector->collectBox(_id);
        }
    }
    if (Helper::getMapBool(frame, "delete")) {
        _removed = true;
    }
}
