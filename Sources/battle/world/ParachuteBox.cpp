/*
 * Builds a body sprite and a shadow sprite, moves them as one with the object's position and marks
 * the object removed when its fall is over. Each update goes through setWorldPosition, so the
 * sprites follow the stored position. Both ways of ending, reaching height zero offline or the
 * server's order, only set _removed and delete nothing here.
 */
#include "battle/world/ParachuteBox.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/ShipCache.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"

#include <new>

ParachuteBox* ParachuteBox::create(BattleScene* scene, const engine::Vec3& position) {
    auto* box = new (std::nothrow) ParachuteBox(scene);
    // init is virtual, so it runs after construction; called from the constructor it would not
    // reach an override.
    if (box && !box->init(position)) {
        delete box;
        return nullptr;
    }
    return box;
}

ParachuteBox::~ParachuteBox() {
    releaseSprite(_body);
    releaseSprite(_shadow);
}

bool ParachuteBox::init(const engine::Vec3& position) {
    _body = createSpriteWithAnimation(kFolder, "qvbody");
    _shadow = createSpriteWithAnimation(kFolder, "qvqvw");
    if (_shadow) {
        _shadow->setScale(kShadowScale);
    }
    if (_scene) {
        _scene->addToWorld2d(_body, kZBody);
        _scene->addToWorld2d(_shadow, kZShadow);
    }
    showSprite(_body, true);
    showSprite(_shadow, true);
    setWorldPosition(position);
    return true;
}

// The shadow stays on the sea under the box.
void ParachuteBox::setWorldPosition(const engine::Vec3& position) {
    BattleObject::setWorldPosition(position);
    placeSprite(_body, position);
    placeSprite(_shadow, engine::Vec3(position.x, position.y, 0.0f));
}

void ParachuteBox::setEnabled(bool enabled) {
    BattleObject::setEnabled(enabled);
    showSprite(_body, enabled);
    showSprite(_shadow, enabled);
}

void ParachuteBox::update(float dt) {
    setWorldPosition(engine::Vec3(_position.x, _position.y, _position.z - kSinkSpeed * dt));
    // The step is not clamped to the sea: from height 0.3 with dt 0.02 the box drops 0.6 and hands
    // over a position at -0.3.
    if (_serverID != 0 || _position.z > 0.0f) {
        return;
    }
    if (ShipCache* objects = registry()) {
        objects->createFloatingBox(_position);
    }
    _removed = true;
}

void ParachuteBox::applyServerFrame(const VariantMap& frame) {
    ShipCache* objects = registry();
    // The landed box alone does not end this one; that takes a true "delete", and one frame may
    // carry both.
    if (frame.count("floatingBox") && objects) {
        objects->createFloatingBoxServer(Helper::getMapMap(frame, "floatingBox"));
    }
    if (Helper::getMapBool(frame, "delete")) {
        _removed = true;
    }
}
