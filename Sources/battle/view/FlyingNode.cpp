/*
 * Runs the life of a floating label: finishCreate takes a freshly allocated node from a subclass
 * and initialises it, and update then moves and fades it until it removes itself. Time is counted
 * only in updates that find the battle running.
 */
#include "battle/view/FlyingNode.h"

#include "battle/scene/BattleScene.h"
#include "engine/Label.h"
#include "engine/Random.h"

#include <algorithm>

// Takes over the node, including a null one from a failed allocation; deleting null does nothing.
// A null label is no failure.
FlyingNode* FlyingNode::finishCreate(FlyingNode* node, const engine::Vec2& layerPoint, engine::Label* label) {
    if (node && node->initWith(layerPoint, label)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool FlyingNode::initWith(const engine::Vec2& layerPoint, engine::Label* label) {
    if (!engine::Node::init()) {
        return false;
    }
    _elapsed = 0.0f;
    _lifetime = kLifetime;
    _speed = kSpeed + kSpeedSpread * engine::Random::presentation().nextFloat01();
    _acceleration = kAcceleration;
    if (label) {
        _label = label;
        addChild(label);
        // Hidden until the first update, so the label does not flash at full strength before its
        // fade-in.
        label->setOpacity(0);
    }
    setPosition(layerPoint);
    scheduleUpdate();
    return true;
}

void FlyingNode::update(float dt) {
    if (_scene && _scene->paused) {
        return;
    }
    _elapsed += dt;
    if (_elapsed >= _lifetime) {
        removeFromParent();
        return;
    }
    if (_label) {
        float opacity = 255.0f;
        if (_elapsed < kFadeIn) {
            opacity = _elapsed * 255.0f / kFadeIn;
        } else if (_elapsed > _lifetime - kFadeOut) {
            // With 0.25 seconds left of the 0.5 second fade this gives 127.5, stored as 127.
            opacity = (_lifetime - _elapsed) * 255.0f / kFadeOut;
        }
        _label->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
    }
    // From 500 the speed reaches 0 after half a second and -500 after one, so the rise and the
    // fall cancel out within kLifetime.
    _speed += dt * _acceleration;
    setPositionY(getPositionY() + dt * _speed);
}
