/*
 * Applies state maps to a battle object and manages the looping sprites that derived classes show
 * for it. A sprite comes from createSpriteWithAnimation() hidden and retained, is moved with
 * placeSprite() and shown with showSprite(), and has to end in releaseSprite(), which gives that
 * reference back.
 */
#include "battle/world/BattleObject.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionInstant.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "server/ServerReply.h"

namespace {

float hundredths(const VariantMap& map, const char* key) {
    return static_cast<float>(Helper::getMapInt(map, key)) / 100.0f;
}

} // namespace

void BattleObject::applyState(const VariantMap& state) {
    if (!ServerReply::hasKeys("BattleObject::applyState()", state, {"x", "y", "z", "enabled"})) {
        return;
    }
    // Reached only with a complete map, so a partial one changes nothing. 1250 hundredths become
    // 12.5. Both setters are virtual, so overrides see the new state too.
    setWorldPosition(engine::Vec3(hundredths(state, "x"), hundredths(state, "y"), hundredths(state, "z")));
    setEnabled(Helper::getMapBool(state, "enabled"));
}

ShipCache* BattleObject::registry() const { return _scene ? _scene->shipCache : nullptr; }

engine::Sprite* BattleObject::createSpriteWithAnimation(const std::string& folder, const std::string& name) {
    ShipCache* objects = registry();
    engine::Animation* animation = objects ? objects->getSimpleFramesAnimation(folder, name) : nullptr;
    if (!animation || animation->getFrames().empty()) {
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(animation->getFrames().front());
    if (!sprite) {
        return nullptr;
    }
    // Keeps the sprite alive until releaseSprite(), as it has no parent yet; adding it to the
    // scene is left to the caller.
    sprite->retain();
    sprite->setVisible(false);
    sprite->setScale(1.0f);
    sprite->setAnchorPoint(engine::Vec2(kSpriteAnchorX, kSpriteAnchorY));
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    return sprite;
}

void BattleObject::releaseSprite(engine::Sprite*& sprite) {
    if (!sprite) {
        return;
    }
    sprite->runAction(engine::RemoveSelf::create());
    sprite->release();
    // The pointer is taken by reference, so clearing it here makes a second call do nothing.
    sprite = nullptr;
}

void BattleObject::showSprite(engine::Sprite* sprite, bool shown) {
    if (sprite) {
        sprite->setVisible(shown);
    }
}

void BattleObject::placeSprite(engine::Sprite* sprite, const engine::Vec3& point) const {
    if (!sprite) {
        return;
    }
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    sprite->setPosition(camera ? camera->worldToIsometry(point) : engine::Vec2(point.x, point.y));
}
