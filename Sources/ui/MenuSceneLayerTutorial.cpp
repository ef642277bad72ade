// The screen base's tutorial highlighting: the veil over the screen and the arrow
// that points at the widget the player is asked to tap.
#include "ui/MenuSceneLayer.h"

#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "ui/ButtonOptions.h"
#include "ui/MenuLayerDark.h"

namespace {

// The values match the direction numbers that showTutorialArrow takes, and name the side of the
// widget on which the arrow stands, not the way it points.
enum ArrowSide { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

// The widget's rectangle in the screen's space, centred on its scene position.
engine::Rect sceneRect(engine::Node* widget, float margin) {
    // A 100 by 40 widget centred at (400, 300) with margin 30 gives the rectangle (320, 250, 160,
    // 100): the margin is added on every side, so its edges are where an arrow tip goes.
    const engine::Vec2 centre = Helper::getNodePosOnScene(widget);
    const engine::Size size = widget->getContentSize();
    return engine::Rect(centre.x - size.width * 0.5f - margin, centre.y - size.height * 0.5f - margin,
                        size.width + 2.0f * margin, size.height + 2.0f * margin);
}

} // namespace

engine::Node* MenuSceneLayer::createTutorialArrow() {
    engine::Node* arrow = engine::Node::create();
    arrow->setCascadeOpacityEnabled(true);
    engine::Sprite* sprite = engine::Sprite::create(kTutorialArrowImage);
    if (!sprite) {
        // Without the picture the caller still gets an empty node that can be placed, rotated and
        // removed, so no null check is needed.
        return arrow;
    }
    // Anchoring the sprite at the middle of its right edge puts the tip on the holder's origin.
    // The sprite then swings 15 points back and forth inside the holder, so the swing follows
    // whatever rotation the holder is given.
    sprite->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(0.3f, engine::Vec2(-15.0f, 0.0f)), engine::MoveTo::create(0.3f, engine::Vec2())})));
    arrow->addChild(sprite);
    return arrow;
}

void MenuSceneLayer::showTutorialArrow(bool show, engine::Node* widget, float margin, int direction) {
    // The old arrow goes before the arguments are looked at, so there is at most one arrow and a
    // call with `show` false is how it is removed.
    if (_tutorialArrow) {
        _tutorialArrow->removeFromParent();
        _tutorialArrow = nullptr;
    }
    if (!show || !widget) {
        return;
    }
    _tutorialArrow = createTutorialArrow();
    addChild(_tutorialArrow, kTutorialArrowZ);
    const engine::Rect rect = sceneRect(widget, margin);
    switch (direction) {
    case kLeft:
        _tutorialArrow->setPosition(rect.getMinX(), rect.getMidY());
        break;
    case kRight:
        _tutorialArrow->setPosition(rect.getMaxX(), rect.getMidY());
        _tutorialArrow->setRotation(180.0f);
        break;
    case kUp:
        _tutorialArrow->setPosition(rect.getMidX(), rect.getMaxY());
        // Positive angles turn clockwise: 90 degrees makes the right-pointing arrow point down at
        // the widget from above, and -90 makes it point up from below.
        _tutorialArrow->setRotation(90.0f);
        break;
    case kDown:
        _tutorialArrow->setPosition(rect.getMidX(), rect.getMinY());
        _tutorialArrow->setRotation(-90.0f);
        break;
    default:
        break;
    }
}

// Above the middle of the window the arrow prefers to sit above the widget, below it
// otherwise; the first side with room wins.
void MenuSceneLayer::showTutorialArrow(bool show, engine::Node* widget) {
    if (!show || !widget) {
        showTutorialArrow(false, widget, kTutorialArrowMargin, kUp);
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Rect rect = sceneRect(widget, kTutorialArrowMargin);
    const bool upper = rect.getMidY() > window.height * 0.5f;
    // Both arrays need the same length, because the loop picks one of them with a conditional
    // expression and iterates over it as an array.
    const int upperOrder[] = {kUp, kRight, kLeft, kDown};
    const int lowerOrder[] = {kDown, kRight, kLeft, kUp};
    // Used when no side has room, for instance around a widget that nearly fills the window.
    int side = kUp;
    for (int candidate : upper ? upperOrder : lowerOrder) {
        // In a 1024 by 768 window, a rectangle spanning x 820 to 980 and y 650 to 750 is in the
        // upper half. Above there are 18 points left and on the right 44, both under 100, while
        // 820 on the left is enough, so the arrow goes left.
        const bool room = (candidate == kUp && window.height - rect.getMaxY() >= kTutorialArrowRoom) ||
                          (candidate == kRight && window.width - rect.getMaxX() >= kTutorialArrowRoom) ||
                          (candidate == kLeft && rect.getMinX() > kTutorialArrowRoom) ||
                          (candidate == kDown && rect.getMinY() > kTutorialArrowRoom);
        if (room) {
            side = candidate;
            break;
        }
    }
    showTutorialArrow(true, widget, kTutorialArrowMargin, side);
}

void MenuSceneLayer::tutorialShouldGoTo(const std::string& key, engine::ui::Widget* widget) {
    // Clearing first keeps veils from piling up when the tutorial moves from one widget to the
    // next, and makes a call with a null widget a plain removal.
    tutorialRemoveLayerDark();
    if (!widget) {
        return;
    }
    _tutorialLayerDark = MenuLayerDark::create();
    if (!_tutorialLayerDark) {
        return;
    }
    addChild(_tutorialLayerDark, kTutorialVeilZ);
    // The hole and the hint are placed from the widget's transforms.
    engine::Director::getInstance()->renderNow();
    _tutorialLayerDark->addExcludeWidget(widget);
    _tutorialLayerDark->addExcludeWidget(_buttonOptions);
    _tutorialLayerDark->addHole(widget);
    _tutorialLayerDark->addText(key, widget);
    // The arrow is placed only after the forced render, since it too is positioned from the
    // widget's place in the scene.
    showTutorialArrow(true, widget);
}

void MenuSceneLayer::tutorialRemoveLayerDark() {
    if (_tutorialLayerDark) {
        _tutorialLayerDark->removeFromParent();
        _tutorialLayerDark = nullptr;
    }
    // Takes the arrow away with the veil; the widget is not read when `show` is false, so null is
    // fine here.
    showTutorialArrow(false, nullptr);
}
