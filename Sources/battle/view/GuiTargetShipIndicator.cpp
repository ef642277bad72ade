/*
 * Builds a cross that turns endlessly inside a flattened holder. init nests the two nodes and
 * starts the turn, and setAnimationRotate can later replace it with one in either direction.
 */
#include "battle/view/GuiTargetShipIndicator.h"

#include "engine/ActionInterval.h"
#include "engine/RepeatForever.h"
#include "engine/UIScale9Sprite.h"

#include <new>

GuiTargetShipIndicator* GuiTargetShipIndicator::create() {
    auto* indicator = new (std::nothrow) GuiTargetShipIndicator();
    if (indicator && indicator->init()) {
        indicator->autorelease();
        return indicator;
    }
    delete indicator;
    return nullptr;
}

bool GuiTargetShipIndicator::init() {
    if (!engine::Node::init()) {
        return false;
    }
    _holder = engine::Node::create();
    // The squash belongs on the parent: on the turning cross itself it would rotate along with it.
    _holder->setScale(1.0f, 0.5f);
    addChild(_holder);
    engine::ui::Scale9Sprite* cross = engine::ui::Scale9Sprite::createWithSpriteFrameName(kCrossFrame);
    if (cross) {
        cross->setContentSize(engine::Size(kCrossSize, kCrossSize));
        _cross = cross;
    } else {
        // Without the battle atlas the cross still turns, invisible.
        _cross = engine::Node::create();
        _cross->setContentSize(engine::Size(kCrossSize, kCrossSize));
        _cross->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    _holder->addChild(_cross);
    setAnimationRotate(true);
    return true;
}

void GuiTargetShipIndicator::setAnimationRotate(bool clockwise) {
    if (!_cross) {
        return;
    }
    // Without this the old turn would keep running beside the new one, and opposite turns would
    // cancel out.
    _cross->stopActionByTag(kRotateTag);
    // 90 degrees in 2 seconds makes a full circle every 8 seconds.
    engine::Action* turn =
        engine::RepeatForever::create(engine::RotateBy::create(kQuarterTurnSeconds, clockwise ? 90.0f : -90.0f));
    turn->setTag(kRotateTag);
    _cross->runAction(turn);
}
