/*
 * Draws a dial with two needles and turns touches into dive orders. A short touch reaches
 * padTapped on release and a held one fires a delayed action; both go through setNewState to
 * turnStateNeedle, whose closing callback stateNeedleTurned writes _state and sends the order.
 * Separately, update reads the player's ship each frame and refreshes the depth needle, oxygen
 * gauge, alert and countdown. _state therefore lags behind the needle during a turn, except when
 * update sees the boat rising by itself and sets it directly. The updaters use the child nodes
 * unchecked, so they need a successful init first.
 */
#include "battle/view/DeepPad.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiPad.h"
#include "battle/view/UISectorSprite.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "foundation/AudioManager.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/VoiceManager.h"
#include "ui/MenuBubbleText.h"

#include <cmath>
#include <cstdio>
#include <new>

namespace {

constexpr const char* kClickSound = "sounds/ui/metal_click.ogg";
constexpr VoiceManager::VoiceType kVoiceDive = 24;
constexpr VoiceManager::VoiceType kVoiceEmergencyDive = 25;
const engine::Color4F kOxygenColour(0.0f, 0.3f, 1.0f, 0.3f);
const engine::Color4F kLowOxygenColour(1.0f, 0.0f, 0.0f, 0.3f);

} // namespace

// A pad whose init fails is deleted before it enters the autorelease pool, so the caller gets null
// and has nothing to free.
DeepPad* DeepPad::create(BattleScene* scene) {
    auto* pad = new (std::nothrow) DeepPad();
    if (pad && pad->init(scene)) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}

// These angles share a scale with updateDepth: the depth needle stands at -48 for a depth of 12
// and at -180 for a depth of 75. Change one scale and the two needles no longer line up.
float DeepPad::getNeedleAngleFromState(int state) {
    switch (state) {
    case STATE_SUBMERGED:
        return -48.0f;
    case STATE_EMERGENCY_DIVE:
        return -180.0f;
    default:
        return 0.0f;
    }
}

bool DeepPad::init(BattleScene* scene) {
    if (!engine::ui::Widget::init()) {
        return false;
    }
    _scene = scene;
    setTouchEnabled(true);
    engine::Sprite* back = GuiPad::createSprite("ui_deep_pad_back.png");
    const engine::Size backSize = back->getContentSize();
    setContentSize(backSize);
    // The centre is kept in members because isInsideDial measures touches from it later.
    _centerX = backSize.width / 2.0f;
    _centerY = backSize.height / 2.0f;
    const engine::Vec2 centre(_centerX, _centerY);
    back->setPosition(centre);
    addChild(back);
    // The full gauge spans -180 degrees from 270; updateOxygen scales the same -180, so the two
    // numbers must stay equal.
    _oxygenSector = UISectorSprite::create(backSize.width / 2.0f - 30.0f, 32, 270.0f, -180.0f, kOxygenColour);
    if (!_oxygenSector) {
        return false;
    }
    _oxygenSector->setPosition(centre);
    back->addChild(_oxygenSector);
    engine::Sprite* circle = GuiPad::createSprite("ui_circle.png");
    circle->setPosition(engine::Vec2(_centerX, _centerY - 35.0f));
    back->addChild(circle, 2);
    const engine::Vec2 circleCentre(circle->getContentSize().width / 2.0f, circle->getContentSize().height / 2.0f);
    _oxygenLabel = engine::Label::createWithSystemFont("100", "Roboto-Regular", 24.0f);
    _oxygenLabel->setColor(engine::Color3B(0, 0, 0));
    _oxygenLabel->setPosition(circleCentre);
    circle->addChild(_oxygenLabel);
    engine::Sprite* circleGlass = GuiPad::createSprite("ui_circle_glass.png");
    circleGlass->setPosition(circleCentre);
    circle->addChild(circleGlass);
    _depthNeedle = GuiPad::createSprite("ui_deep_pad_black.png");
    engine::Sprite* glass = GuiPad::createSprite("ui_deep_pad_glass.png");
    _stateNeedle = GuiPad::createSprite("ui_deep_pad_red.png");
    for (engine::Sprite* sprite : {_depthNeedle, glass, _stateNeedle}) {
        sprite->setPosition(centre);
        addChild(sprite);
    }
    _depthNeedle->setRotation(getNeedleAngleFromState(_state));
    _stateNeedle->setRotation(getNeedleAngleFromState(_state));
    _timerBubble = MenuBubbleText::create("99,99", "Roboto-Bold", 24, engine::Size(10.0f, 5.0f));
    if (!_timerBubble) {
        return false;
    }
    _timerBubble->setPositionNormalized(engine::Vec2(0.5f, 0.65f));
    _timerBubble->setTextColor(engine::Color4B(255, 255, 255, 255));
    _timerBubble->setBackgroundColor(engine::Color3B(255, 0, 0));
    addChild(_timerBubble);
    setAnchorPoint(engine::Vec2(0.2f, 0.5f));
    scheduleUpdate();
    return true;
}

// The comparison is with the last completed state, not the needle's target. While the needle turns
// from surfaced to submerged, a request for surfaced is ignored and a second request for submerged
// restarts the turn from the current angle.
void DeepPad::setNewState(State state) {
    if (state != _state) {
        turnStateNeedle(state, true);
    }
}

void DeepPad::turnStateNeedle(State state, bool sendCommand) {
    // Stopping the old turn also drops its callback, so a replaced turn neither changes _state nor
    // sends a command.
    _stateNeedle->stopAllActions();
    _stateNeedle->runAction(engine::Sequence::create(
        {engine::EaseBounceInOut::create(engine::RotateTo::create(kTurnSeconds, getNeedleAngleFromState(state))),
         engine::CallFunc::create([this, state, sendCommand]() { stateNeedleTurned(state, sendCommand); })}));
}

// Runs when the needle comes to rest. The ability to dive is tested here even though padTapped
// tested it, because the ship can change during the half-second turn and a long press arrives
// without that test.
void DeepPad::stateNeedleTurned(State state, bool sendCommand) {
    _state = state;
    AudioManager::getInstance()->playEffect(kClickSound);
    if (state != STATE_SURFACED) {
        const Ship* ship = getPlayerShip();
        if (!ship || !ship->isCanSubmarineDive()) {
            // Back up without a command: the boat never left the surface.
            turnStateNeedle(STATE_SURFACED, false);
            // Leaving here skips the voice and the command. _state keeps the refused dive until
            // the needle is back, when this method runs again for the surfaced state with
            // sendCommand false.
            return;
        }
        if (state == STATE_EMERGENCY_DIVE) {
            VoiceManager::getInstance()->playVoice(kVoiceEmergencyDive, 1.0f);
            if (_scene) {
                _scene->createPopUpMessage(LocalizationSystem::getInstance()->getLocalizedString("LS_EMERGENCY_DIVE"),
                                           1.0f, engine::Vec2(512.0f, 584.0f), engine::Color3B(250, 250, 250));
            }
        } else {
            VoiceManager::getInstance()->playVoice(kVoiceDive, 1.0f);
        }
    }
    if (sendCommand && GameController::_instance) {
        GameController::_instance->setSubmarineState(state);
    }
}

void DeepPad::updateDepth(float depth) {
    // Two slopes that meet at 15, where both give -60: 4 degrees per unit in the shallow part, 2
    // below it. A depth of 10 gives -40, a depth of 30 gives -60 - 30 = -90.
    _depthNeedle->setRotation(depth <= 15.0f ? -4.0f * depth : -60.0f - 2.0f * (depth - 15.0f));
}

void DeepPad::updateOxygen(float fraction) {
    const int percent = static_cast<int>(fraction * 100.0f);
    // The text is rewritten only when the whole percent changes. _oxygenShown starts at 100 to
    // match the label's first text.
    if (percent != _oxygenShown) {
        _oxygenShown = percent;
        char text[16];
        std::snprintf(text, sizeof(text), "%d", percent);
        _oxygenLabel->setString(text);
    }
    _oxygenSector->setLength(-180.0f * fraction);
    // The colour follows the exact fraction, not the truncated percent: 0.1 is still normal, while
    // 0.095 shows 9 in red.
    const bool low = fraction < kLowOxygen;
    _oxygenLabel->setColor(low ? engine::Color3B(255, 0, 0) : engine::Color3B(0, 0, 0));
    _oxygenSector->setSectorColor(low ? kLowOxygenColour : kOxygenColour);
}

void DeepPad::padTapped() {
    const Ship* ship = getPlayerShip();
    if (!ship) {
        return;
    }
    switch (_state) {
    case STATE_SUBMERGED:
        setNewState(STATE_SURFACED);
        return;
    case STATE_SURFACED:
        // Without this test a tap would swing the needle out and back for a boat that cannot dive.
        if (ship->isCanSubmarineDive()) {
            setNewState(STATE_SUBMERGED);
        }
        return;
    case STATE_EMERGENCY_DIVE:
        setNewState(STATE_SUBMERGED);
        return;
    }
}

void DeepPad::setTransparent(bool transparent) {
    _isTransparent = transparent;
    GuiPad::setTransparent(this, transparent);
}

// Accepts every point, which leaves the real limit to isInsideDial in onTouchBegan.
bool DeepPad::hitTest(const engine::Vec2& /*worldPoint*/) const { return true; }

// Tests a square around the centre, 80 to each side with the edge excluded, so its corners reach
// beyond a circle of that radius.
bool DeepPad::isInsideDial(const engine::Touch* touch) const {
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation()) - engine::Vec2(_centerX, _centerY);
    return std::fabs(point.x) < _touchHalfSize && std::fabs(point.y) < _touchHalfSize;
}

bool DeepPad::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // _isTouching also turns away a second finger while the first is held.
    if (!isVisible() || _isTouching || !touch || !isInsideDial(touch)) {
        return false;
    }
    // On a transparent pad a touch that hits a ship is declined here, so the pad does not take it.
    if (_isTransparent && _scene && _scene->guiLayer && _scene->guiLayer->getShipTouched(touch) >= 0) {
        return false;
    }
    _hasLongPressed = false;
    engine::Action* delay =
        engine::Sequence::create({engine::DelayTime::create(kLongPressSeconds), engine::CallFunc::create([this]() {
                                      // Set before the dive is requested, so that lifting the
                                      // finger is not also read as a tap. With _state still
                                      // surfaced in mid-turn, that tap would replace the emergency
                                      // dive with a normal one.
                                      _hasLongPressed = true;
                                      setNewState(STATE_EMERGENCY_DIVE);
                                  })});
    // The tag lets the touch handlers stop this one action on the pad; the needle's turn runs on
    // the needle and is not affected.
    delay->setTag(kLongPressActionTag);
    runAction(delay);
    _isTouching = true;
    return true;
}

void DeepPad::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (touch && !isInsideDial(touch)) {
        // Sliding off the dial gives up the touch for good: coming back does not restart the
        // press, and the release does nothing.
        stopActionByTag(kLongPressActionTag);
        _isTouching = false;
    }
}

void DeepPad::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    stopActionByTag(kLongPressActionTag);
    if (_isTouching && !_hasLongPressed) {
        padTapped();
    }
    _isTouching = false;
}

void DeepPad::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    stopActionByTag(kLongPressActionTag);
    _isTouching = false;
}

void DeepPad::update(float /*dt*/) {
    if (!_scene) {
        return;
    }
    const Ship* ship = getPlayerShip();
    if (!ship || !ship->isSubmarine()) {
        setVisible(false);
        return;
    }
    setVisible(true);
    updateCountdown(ship);
    // A ship without dive time reads as 0, which avoids a division by zero and shows as low
    // oxygen.
    const float oxygen = ship->getDiveTime() > 0.0f ? ship->getOxygen() / ship->getDiveTime() : 0.0f;
    showOxygenAlert(oxygen < kLowOxygen);
    updateOxygen(oxygen);
    const float depth = ship->getDepth();
    updateDepth(depth);
    // The boat surfaces by itself (out of air): follow it without a command.
    if (_state != STATE_SURFACED && depth < _lastDepth && ship->getTargetDepth() == 0.0f) {
        // An ordered surfacing does not get here, since stateNeedleTurned sets _state before it
        // sends the command. Rising to a shallower depth that is not 0 does not either.
        AudioManager::getInstance()->playEffect(kClickSound);
        _state = STATE_SURFACED;
        // Also cancels a turn in progress along with the command it would have sent.
        _stateNeedle->stopAllActions();
        _stateNeedle->runAction(engine::EaseBounceInOut::create(engine::RotateTo::create(kTurnSeconds, 0.0f)));
    }
    // Must come after the comparison above, which needs the depth of the previous frame.
    _lastDepth = depth;
}

void DeepPad::updateCountdown(const Ship* ship) {
    const float countdown = ship->getSurfaceCooldown();
    if (countdown <= 0.0f) {
        _timerBubble->setVisible(false);
        return;
    }
    char text[32];
    // Whole seconds, a comma, then hundredths padded to two digits: 5.0625 gives 5 and 506 % 100 =
    // 6, shown as 5,06.
    std::snprintf(text, sizeof(text), "%d,%2.2d", static_cast<int>(countdown),
                  static_cast<int>(countdown * 100.0f) % 100);
    _timerBubble->setText(text);
    _timerBubble->setVisible(true);
}

void DeepPad::showOxygenAlert(bool show) {
    if (_scene && _scene->guiLayer) {
        _scene->guiLayer->showAlert(GUI_ALERT_OXYGEN, show);
    }
}

// Null without a scene, a ship cache or a player ship; callers test it each time and do not keep
// the pointer.
Ship* DeepPad::getPlayerShip() const {
    return _scene && _scene->shipCache ? _scene->shipCache->getPlayerShip() : nullptr;
}
