/*
 * Turns a labelled dial under a fixed handle and sends engine power once the dial has come to
 * rest. Taps, swipes, long presses and the ship's own limits all end in setNewState, which writes
 * _state at once and starts the turn; its callback setForceToShip then reads _state and sends the
 * power. update keeps the pad's clock, detects the long press, applies the limits and refreshes
 * the speed. A touch is settled by _hasMoved and _touchStartTime, so that it acts as one gesture
 * only. The over-speed arc is fed from outside through updateOverheat.
 */
#include "battle/view/EnginePadSimple.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiPad.h"
#include "battle/view/UIArcSprite.h"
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

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr const char* kClickSound = "sounds/ui/metal_click.ogg";

// One row for each engine state, indexed by the enum's value, so the rows must keep the enum's
// order. In each row labelAngle is dialAngle plus 25, which brings the chosen label to the same
// place under the handle: -75 + 100 = 25 for reverse, 75 - 50 = 25 for over speed.
struct StateRow {
    float dialAngle;
    float labelAngle;
    // Passed unchanged to GameController::setShipPower; negative for reverse.
    int power;
    const char* labelKey;
    VoiceManager::VoiceType voice;
};

// Reverse, stop, full speed, over speed.
constexpr StateRow kStates[] = {
    {-100.0f, -75.0f, -50, "LS_UI_ENGINE_REVERSE", 23},
    {-50.0f, -25.0f, 0, "LS_UI_ENGINE_STOP", 22},
    {0.0f, 25.0f, 100, "LS_UI_ENGINE_FULL_SPEED", 21},
    {50.0f, 75.0f, 150, "LS_UI_ENGINE_OVER_SPEED", 20},
};

// Null outside 0 to 3. The lookups below then fall back to a neutral value: the name UNKNOWN, an
// angle of 0 or a power of 0.
const StateRow* row(int state) { return state >= 0 && state <= 3 ? &kStates[state] : nullptr; }

// The blocked flags: land or a ship ahead (bits 0 and 2), astern (bits 1 and 3).
constexpr int kBlockedAhead = 0x1 | 0x4;
// The two masks share no bit (5 and 10), so a ship can be blocked on both sides at once.
constexpr int kBlockedAstern = 0x2 | 0x8;

} // namespace

EnginePadSimple* EnginePadSimple::create(BattleScene* scene) {
    auto* pad = new (std::nothrow) EnginePadSimple();
    if (pad && pad->init(scene)) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}

std::string EnginePadSimple::getStateName(int state) {
    const StateRow* r = row(state);
    return r ? r->labelKey : "UNKNOWN";
}

float EnginePadSimple::getHandleAngleFromState(int state) {
    const StateRow* r = row(state);
    return r ? r->dialAngle : 0.0f;
}

float EnginePadSimple::getTextAngleFromState(int state) {
    const StateRow* r = row(state);
    return r ? r->labelAngle : 0.0f;
}

int EnginePadSimple::getStatePower(int state) {
    const StateRow* r = row(state);
    return r ? r->power : 0;
}

bool EnginePadSimple::init(BattleScene* scene) {
    if (!engine::ui::Widget::init()) {
        return false;
    }
    _scene = scene;
    setTouchEnabled(true);
    setCascadeOpacityEnabled(true);
    // The arc and the labels are children of the dial and turn with it, while the handle and the
    // speed circle belong to the pad and stay still.
    _dial = GuiPad::createSprite("ui_engine_pad_simple_back.png");
    _dial->setCascadeOpacityEnabled(true);
    addChild(_dial, 1);
    const engine::Size dialSize = _dial->getContentSize();
    const engine::Vec2 dialCentre(dialSize.width / 2.0f, dialSize.height / 2.0f);
    // Centred on the over-speed notch: 90 degrees plus half the arc.
    _overheatArc = UIArcSprite::create(30.0f, 90.0f, 36, 90.0f + kOverheatArcLength / 2.0f, -kOverheatArcLength,
                                       engine::Color4F(1.0f, 0.0f, 0.0f, 0.3f));
    if (!_overheatArc) {
        return false;
    }
    // The arc spans 115 down to 65 degrees before this extra rotation of 15 is applied.
    _overheatArc->setPosition(dialCentre);
    _overheatArc->setRotation(15.0f);
    _dial->addChild(_overheatArc);
    addChild(GuiPad::createSprite("ui_engine_pad_simple_handle.png"), 2);
    for (int state : {ENGINE_FULL_SPEED, ENGINE_REVERSE, ENGINE_OVER_SPEED, ENGINE_STOP}) {
        addStateName(state);
    }
    // Set without an action, to match the initial _state; no click, voice or power goes out at the
    // start.
    _dial->setRotation(getHandleAngleFromState(ENGINE_STOP));
    engine::Sprite* circle = GuiPad::createSprite("ui_circle.png");
    addChild(circle, 3);
    const engine::Size circleSize = circle->getContentSize();
    const engine::Vec2 circleCentre(circleSize.width / 2.0f, circleSize.height / 2.0f);
    _speedLabel = engine::Label::createWithSystemFont("0", "Roboto-Regular", 24.0f);
    _speedLabel->setColor(engine::Color3B(0, 0, 0));
    _speedLabel->setPosition(circleCentre);
    circle->addChild(_speedLabel);
    engine::Sprite* glass = GuiPad::createSprite("ui_circle_glass.png");
    glass->setPosition(circleCentre);
    circle->addChild(glass);
    // Shows a full reserve in green until the first outside call; the arc must exist by now.
    updateOverheat(1.0f, false);
    scheduleUpdate();
    return true;
}

// Each label comes to rest under the handle when its state is selected.
void EnginePadSimple::addStateName(int state) {
    engine::Label* label = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString(getStateName(state)), "Roboto-Bold", 12.0f);
    label->setColor(state == ENGINE_REVERSE ? engine::Color3B(200, 0, 0) : engine::Color3B(0, 0, 0));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const float angle = getTextAngleFromState(state);
    // Turns the text against the position angle, so that it reads along the radius on which it
    // stands.
    label->setRotation(-angle);
    const engine::Size dialSize = _dial->getContentSize();
    const float a = angle * kDegreesToRadians;
    label->setPosition(engine::Vec2(dialSize.width / 2.0f + std::cos(a) * kLabelRadius,
                                    dialSize.height / 2.0f + std::sin(a) * kLabelRadius));
    _dial->addChild(label);
}

// The early return matters because applyShipLimits may ask for the same state every frame; without
// it the turn would keep restarting and the power would never be sent.
void EnginePadSimple::setNewState(EngineState state) {
    if (state == _state) {
        return;
    }
    _state = state;
    // Drops the callback of an unfinished turn too. Going from stop through full speed to over
    // speed within half a second sends 150 only, not 100 first.
    _dial->stopAllActions();
    _dial->runAction(engine::Sequence::create(
        {engine::EaseBounceInOut::create(engine::RotateTo::create(kTurnSeconds, getHandleAngleFromState(state))),
         engine::CallFunc::create([this]() { setForceToShip(); })}));
}

// Takes the state from _state when the dial stops, not from an argument, so a direct call resends
// the current power with its sound and voice.
void EnginePadSimple::setForceToShip() {
    AudioManager::getInstance()->playEffect(kClickSound);
    const StateRow* r = row(_state);
    if (r) {
        VoiceManager::getInstance()->playVoice(r->voice, 1.0f);
    }
    if (GameController::_instance) {
        GameController::_instance->setShipPower(r ? r->power : 0);
    }
}

void EnginePadSimple::updateOverheat(float fraction, bool overheated) {
    // The sign keeps the direction used in init. A fraction of 0.5 gives -25, and values outside 0
    // to 1 are clamped so the arc cannot outgrow its notch.
    _overheatArc->setLength(-std::clamp(fraction, 0.0f, 1.0f) * _overheatArcLength);
    _overheatArc->setArcColor(overheated ? engine::Color4F(1.0f, 0.0f, 0.0f, 0.3f)
                                         : engine::Color4F(0.0f, 1.0f, 0.0f, 0.3f));
}

void EnginePadSimple::setTransparent(bool transparent) {
    _isTransparent = transparent;
    GuiPad::setTransparent(this, transparent);
}

bool EnginePadSimple::hitTest(const engine::Vec2& /*worldPoint*/) const { return true; }

bool EnginePadSimple::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (!isVisible() || !touch) {
        return false;
    }
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    // Measured from the pad's own origin. With touchHalfSize at its initial 0 this rejects every
    // touch, so the owner has to set it first.
    if (std::fabs(point.x) >= touchHalfSize || std::fabs(point.y) >= touchHalfSize) {
        return false;
    }
    // On a transparent pad a touch that hits a ship is declined, so the pad does not take it.
    if (_isTransparent && _scene && _scene->guiLayer && _scene->guiLayer->getShipTouched(touch) >= 0) {
        return false;
    }
    _hasMoved = false;
    _isTouching = true;
    // Pad time is the sum of the update steps, so a long press is measured in the time that update
    // receives. Zero in _touchStartTime marks a press that is already used up.
    _touchStartTime = _padTime;
    _touchStart = point;
    return true;
}

void EnginePadSimple::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!isVisible() || _hasMoved || !touch) {
        return;
    }
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (point.distance(_touchStart) < kSwipeDistance) {
        return;
    }
    // Limits a touch to one notch however far it goes, and stops it from counting as a tap or long
    // press.
    _hasMoved = true;
    // Pulling the handle down sets more speed, as on a ship's telegraph.
    const int step = point.y < _touchStart.y ? 1 : -1;
    // Clamped at both ends: pulling down at over speed gives 3 again, which setNewState ignores.
    setNewState(static_cast<EngineState>(std::clamp(static_cast<int>(_state) + step, 0, 3)));
}

void EnginePadSimple::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    _isTouching = false;
    // A long press already acted and cleared the start time.
    if (_hasMoved || _touchStartTime == 0.0f) {
        return;
    }
    _touchStartTime = 0.0f;
    tapped();
}

void EnginePadSimple::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    _isTouching = false;
    _touchStartTime = 0.0f;
}

// Reverse is reached by a tap only from stop, when something blocks the ship but not astern: flags
// of 1 give reverse, 0 or 2 give full speed. Flags of 3 also give full speed, and applyShipLimits
// stops the ship again at the next update.
void EnginePadSimple::tapped() {
    switch (_state) {
    case ENGINE_STOP: {
        const Ship* ship = getPlayerShip();
        if (!ship) {
            return;
        }
        const int flags = ship->getContactFlags();
        const bool blockedNotAstern = flags != 0 && (flags & kBlockedAstern) == 0;
        setNewState(blockedNotAstern ? ENGINE_REVERSE : ENGINE_FULL_SPEED);
        return;
    }
    case ENGINE_FULL_SPEED:
        setNewState(ENGINE_OVER_SPEED);
        return;
    case ENGINE_REVERSE:
    case ENGINE_OVER_SPEED:
        setNewState(ENGINE_FULL_SPEED);
        return;
    }
}

void EnginePadSimple::update(float dt) {
    _padTime += dt;
    if (_isTouching && !_hasMoved && _touchStartTime != 0.0f && _padTime - _touchStartTime > kLongPressSeconds) {
        setNewState(_state == ENGINE_STOP ? ENGINE_REVERSE : ENGINE_STOP);
        // Makes the long press act once and tells onTouchEnded that the release is not a tap.
        _touchStartTime = 0.0f;
    }
    const Ship* ship = getPlayerShip();
    if (!ship) {
        return;
    }
    applyShipLimits(ship);
    // Adding 0.5 before the cut rounds to the nearest whole number: 12.6 shows 13, 12.4 shows 12.
    const int speed = static_cast<int>(ship->getSpeed() + 0.5f);
    if (speed != _speedShown) {
        _speedShown = speed;
        char text[16];
        std::snprintf(text, sizeof(text), "%d", speed);
        _speedLabel->setString(text);
    }
}

// Runs every frame and acts through setNewState, so a forced change also waits for the dial before
// its power goes out. The heat test comes first, and the contact tests may then turn its full
// speed into a stop.
void EnginePadSimple::applyShipLimits(const Ship* ship) {
    if (_state == ENGINE_OVER_SPEED && ship->isOverheated()) {
        setNewState(ENGINE_FULL_SPEED);
    }
    const int flags = ship->getContactFlags();
    // Reverse is the one moving state that a block ahead leaves alone.
    if ((flags & kBlockedAhead) != 0 && _state != ENGINE_REVERSE) {
        setNewState(ENGINE_STOP);
    }
    // Full speed is the one moving state kept here, so over speed stops as well. Blocked on both
    // sides, the ship can only stay stopped.
    if ((flags & kBlockedAstern) != 0 && _state != ENGINE_FULL_SPEED) {
        setNewState(ENGINE_STOP);
    }
}

Ship* EnginePadSimple::getPlayerShip() const {
    return _scene && _scene->shipCache ? _scene->shipCache->getPlayerShip() : nullptr;
}
