/*
 * Runs the sliding strip that shows one chat notice at a time. addMessage opens the strip, swaps
 * the old notice for the new one and animates the width to fit. update counts down the display and
 * mute times and closes the strip through closeUp, or through closeConfirm when the chat panel
 * expands. Touches add up in `_swipeTotal`, which decides between a tap, a snap back and a mute.
 * On a scene change the same strip moves to the new screen's node.
 */
#include "community/MenuNotify.h"

#include "community/ChatView.h"
#include "community/MenuNotifyMessage.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"

#include <cmath>
#include <new>

MenuNotify* MenuNotify::_instance = nullptr;

namespace {

constexpr float kNoticeY = 45.0f;
constexpr float kNoticeMargin = 20.0f;
constexpr float kSlideInSeconds = 1.0f;
// Longer than the 0.5 s delay and 0.5 s fade of the outgoing notice, so the strip narrows only
// after that notice is gone.
constexpr float kNarrowAfterSeconds = 1.5f;
constexpr float kResizeSeconds = 0.25f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.25f;
constexpr float kSnapBackSeconds = 0.8f;
constexpr float kFadeAfterSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
const engine::Color3B kBackgroundTint(20, 20, 20);
constexpr uint8_t kBackgroundOpacity = 180;

} // namespace

MenuNotify* MenuNotify::getOrCreateInstance() {
    if (_instance) {
        return _instance;
    }
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!topmost) {
        return nullptr;
    }
    MenuNotify* strip = create();
    if (strip) {
        topmost->addChild(strip, kZ);
    }
    return strip;
}

MenuNotify* MenuNotify::create() {
    auto* strip = new (std::nothrow) MenuNotify();
    if (strip && strip->init()) {
        strip->autorelease();
        return strip;
    }
    delete strip;
    return nullptr;
}

// Registers the strip and publishes it before init runs. If init then fails, create deletes the
// strip and the destructor undoes both steps.
MenuNotify::MenuNotify() {
    GameLogic::getInstance()->addSceneChangeListener(this);
    _instance = this;
}

MenuNotify::~MenuNotify() {
    if (GameLogic* logic = GameLogic::getInstanceIfExists()) {
        logic->deleteSceneChangeListener(this);
    }
    // Clears the pointer only if it still names this strip, so destroying another instance leaves
    // the current one reachable.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuNotify::getDescription() const { return "MenuNotify"; }

bool MenuNotify::init() {
    if (!Widget::init()) {
        return false;
    }
    _winSize = engine::Director::getInstance()->getWinSize();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas);
    // The atlas is loaded first because the frame comes from it, and the background must exist
    // before setContentSize below can size it.
    _background = ChatView::createTintedBackground(kBackgroundFrame, kBackgroundTint, kBackgroundOpacity);
    addChild(_background, -1);
    setCascadeOpacityEnabled(true);
    setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    setContentSize(engine::Size(kWidth, kHeight));
    setPosition(getHomePosition());
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

// The anchor is at the left middle, so x = -380 puts the right edge of a full-width strip exactly
// on the screen's left edge. With a window 768 high, y is 648.
engine::Vec2 MenuNotify::getHomePosition() const { return engine::Vec2(-kWidth, _winSize.height - kHomeTopInset); }

void MenuNotify::setContentSize(const engine::Size& size) {
    Widget::setContentSize(size);
    // The size may be set before init has made the background, hence the check.
    if (_background) {
        _background->setContentSize(size);
        _background->setPosition(size.width * 0.5f, size.height * 0.5f);
    }
}

void MenuNotify::onEnter() {
    Widget::onEnter();
    scheduleUpdate();
}

void MenuNotify::addMessage(int playerID, const std::string& name, int icon, int paid, int status,
                            const std::string& text) {
    // The mute holds back notices only while the strip is closed; an open strip still takes them.
    if (!_opened && _muteTime > 0.0f) {
        return;
    }
    _displayTime = kDisplaySeconds;
    // Must come before the resize below, since openNotify stops all the strip's actions when it
    // opens.
    openNotify();

    MenuNotifyMessage* notice = MenuNotifyMessage::creatChatMessage(playerID, name, icon, paid, status, text);
    if (!notice) {
        return;
    }
    const float width = notice->getContentSize().width;
    notice->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // Starts with its right edge at the strip's left side; the move by its own width brings it to
    // x = 0.
    notice->setPosition(-width, kNoticeY);
    notice->runAction(engine::Sequence::create(
        {engine::EaseBackOut::create(engine::MoveBy::create(kSlideInSeconds, engine::Vec2(width, 0.0f))),
         engine::DelayTime::create(kNoticeSeconds), engine::CallFunc::create([this, notice]() {
             // A later notice may have taken the place by now, so the pointer is cleared only if
             // it is still this one.
             if (_current == notice) {
                 _current = nullptr;
             }
         }),
         engine::RemoveSelf::create()}));

    if (_current) {
        stopActionByTag(kResizeTag);
        // With a current notice 300 wide and a new one 200 wide, the strip waits and then shrinks
        // to 220. The old width is read here, before closeLastMessage drops `_current`.
        resizeTo(width + kNoticeMargin, _current->getContentSize().width >= width);
    } else {
        setContentSize(engine::Size(width + kNoticeMargin, kHeight));
    }
    closeLastMessage();
    addChild(notice);
    _current = notice;
}

// A wider notice widens the strip at once; a narrower one lets the old notice fade first.
void MenuNotify::resizeTo(float width, bool waitFirst) {
    // Starts from the present width, so a resize that interrupts another goes on without a jump.
    // The tween reports each step to updateTweenAction.
    engine::FiniteTimeAction* resize =
        engine::ActionTween::create(kResizeSeconds, kWidthKey, getContentSize().width, width);
    engine::Action* action = resize;
    if (waitFirst) {
        action = engine::Sequence::create({engine::DelayTime::create(kNarrowAfterSeconds), resize});
    }
    action->setTag(kResizeTag);
    runAction(action);
}

void MenuNotify::updateTweenAction(float value, const std::string& key) {
    if (key == kWidthKey) {
        setContentSize(engine::Size(value, kHeight));
    }
}

void MenuNotify::openNotify() {
    if (_opened) {
        return;
    }
    setTouchEnabled(true);
    // Ends a closing move or fade still under way; otherwise closeConfirm's callback could send
    // the reopened strip home. The opacity is then restored because closeConfirm fades it out.
    stopAllActions();
    setOpacity(255);
    // A gesture cut short when the strip last closed does not carry over.
    _swipeTotal = 0.0f;
    runAction(engine::EaseBackOut::create(engine::MoveTo::create(kOpenSeconds, engine::Vec2(kOpenX, getPositionY()))));
    _opened = true;
}

void MenuNotify::closeLastMessage() {
    if (!_current) {
        return;
    }
    _current->runAction(
        engine::Sequence::create({engine::DelayTime::create(kFadeAfterSeconds), engine::FadeOut::create(kFadeSeconds),
                                  engine::RemoveSelf::create()}));
    // Dropped at once, though the notice still fades for a second, so that a second call does not
    // start another fade on it.
    _current = nullptr;
}

// Slides the strip out by its current width, not the full one: a strip 220 wide ends at x = -220.
void MenuNotify::closeUp() {
    closeLastMessage();
    _opened = false;
    setTouchEnabled(false);
    runAction(engine::MoveTo::create(kCloseSeconds, engine::Vec2(-getContentSize().width, getPositionY())));
}

// Fades in place and jumps home only when invisible, while the chat panel opens. openNotify brings
// the opacity back.
void MenuNotify::closeConfirm() {
    closeLastMessage();
    _opened = false;
    setTouchEnabled(false);
    const engine::Vec2 home = getHomePosition();
    runAction(engine::Sequence::create(
        {engine::FadeOut::create(kCloseSeconds), engine::CallFunc::create([this, home]() { setPosition(home); })}));
    if (ChatView* view = ChatView::getOrCreateInstance()) {
        view->open(true);
    }
}

void MenuNotify::update(float dt) {
    // Runs before the open check so that the mute also expires while the strip is closed.
    if (_muteTime > 0.0f) {
        _muteTime -= dt;
    }
    if (!_opened) {
        return;
    }
    ChatView* view = ChatView::getOrCreateInstance();
    if (view && view->getMode() == ChatView::kModeExpanding) {
        // An expanding chat panel lifts the mute.
        _muteTime = 0.0f;
        closeConfirm();
        return;
    }
    _displayTime -= dt;
    if (_displayTime <= 0.0f) {
        closeUp();
    }
}

bool MenuNotify::onTouchBegan(engine::Touch* touch, engine::Event* event) { return Widget::onTouchBegan(touch, event); }

void MenuNotify::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    Widget::onTouchMoved(touch, event);
    // Both points of the move must lie on the strip, and only leftward steps count. Steps of -12,
    // -12 and -8 add up to -32, which passes the limit of 30 and mutes.
    if (!hitTest(touch->getLocation()) || !hitTest(touch->getPreviousLocation())) {
        return;
    }
    const float dx = touch->getLocation().x - touch->getPreviousLocation().x;
    if (dx >= 0.0f) {
        return;
    }
    _swipeTotal += dx;
    setPositionX(getPositionX() + dx);
    if (std::fabs(_swipeTotal) > kSwipeToMute) {
        _muteTime = kMuteSeconds;
        closeUp();
    }
}

void MenuNotify::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    Widget::onTouchEnded(touch, event);
    // Only leftward movement changes the total, so a touch that stayed still or went right counts
    // as a tap.
    if (_swipeTotal == 0.0f) {
        closeConfirm();
        return;
    }
    snapBack();
}

void MenuNotify::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    Widget::onTouchCancelled(touch, event);
    snapBack();
}

void MenuNotify::snapBack() {
    // Undoes the drag by its exact amount: a total of -20 moves the strip 20 to the right.
    runAction(engine::EaseBackOut::create(engine::MoveBy::create(kSnapBackSeconds, engine::Vec2(-_swipeTotal, 0.0f))));
    _swipeTotal = 0.0f;
}

void MenuNotify::onSceneChange(engine::Node* node) {
    // Without a new node, or on one where the chat view stays behind, the strip keeps its present
    // parent.
    if (!node || ChatView::staysBehindOn(node)) {
        return;
    }
    // Holds a reference across the move, since removal from the old parent could otherwise free
    // the strip. Removing without cleanup keeps its running actions.
    retain();
    removeFromParentAndCleanup(false);
    node->addChild(this, kZ);
    Helper::resetTouchEventsRecursively(this);
    scheduleUpdate();
    release();
}
