/*
 * Builds the arrow from two holders, one for the shadow and one for the picture, each wrapping a
 * sprite that nudges by itself. Position and target both feed updateArrowSprite, which turns the
 * two holders to one angle, so a change to either end re-aims the arrow at once.
 */
#include "missions/HintArrow.h"

#include "engine/ActionInterval.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"

#include <cmath>
#include <new>

namespace {

constexpr float kRadiansToDegrees = 57.29577951f;

// A node holding the arrow picture by its middle, nudging forever.
engine::Node* createNudgingHolder(engine::Sprite*& sprite) {
    engine::Node* holder = engine::Node::create();
    sprite = engine::Sprite::create(HintArrow::kImage);
    if (!holder || !sprite) {
        return nullptr;
    }
    // The nudge moves the sprite inside its holder, so it follows the holder's rotation and runs
    // along the pointing direction. The two moves cancel, 15 out and 15 back in 0.6 s, so the
    // sprite does not drift.
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(HintArrow::kNudgeSeconds, engine::Vec2(HintArrow::kNudge, 0)),
         engine::MoveBy::create(HintArrow::kNudgeSeconds, engine::Vec2(-HintArrow::kNudge, 0))})));
    holder->addChild(sprite);
    return holder;
}

} // namespace

HintArrow* HintArrow::create(const engine::Vec2& position, const engine::Vec2& target,
                             const engine::Vec2& shadowOffset) {
    auto* arrow = new (std::nothrow) HintArrow();
    if (arrow && arrow->init(position, target, shadowOffset)) {
        arrow->autorelease();
        return arrow;
    }
    delete arrow;
    return nullptr;
}

bool HintArrow::init(const engine::Vec2& position, const engine::Vec2& target, const engine::Vec2& shadowOffset) {
    if (!engine::Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    engine::Sprite* shadow = nullptr;
    engine::Sprite* arrow = nullptr;
    shadowNode = createNudgingHolder(shadow);
    arrowNode = createNudgingHolder(arrow);
    if (!shadowNode || !arrowNode) {
        return false;
    }
    shadow->setColor(engine::Color3B(0, 0, 0));
    shadow->setOpacity(kShadowOpacity);
    shadowNode->setPosition(shadowOffset);
    // Added before the arrow so that the arrow draws over it. The offset is set on the holder,
    // outside its own rotation, so the shadow falls to the same side whichever way the arrow
    // points.
    addChild(shadowNode);
    addChild(arrowNode);
    setPosition(position);
    setTargetPoint(target);
    return true;
}

void HintArrow::setPosition(const engine::Vec2& position) {
    engine::Node::setPosition(position);
    updateArrowSprite();
}

// An equal point can be skipped because setPosition has already aimed at the stored target, even
// during init.
void HintArrow::setTargetPoint(const engine::Vec2& point) {
    if (point == targetPoint) {
        return;
    }
    targetPoint = point;
    updateArrowSprite();
}

void HintArrow::updateArrowSprite() {
    if (!arrowNode || !shadowNode) {
        return;
    }
    // Position and target must be in the parent's coordinates. With d = (100, 100) atan2 gives 45
    // degrees and the rotation is -45; a target straight to the right gives 0, so the picture has
    // to point right when unrotated.
    const engine::Vec2 d = targetPoint - getPosition();
    // Angles count counter-clockwise, rotations turn clockwise.
    const float degrees = -std::atan2(d.y, d.x) * kRadiansToDegrees;
    arrowNode->setRotation(degrees);
    shadowNode->setRotation(degrees);
}
