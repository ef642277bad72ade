/*
 * Drives a strike through a small state machine that update feeds from the fire control's charge
 * fraction. Below 1 the button counts down, at 1 it asks for a target, setTargetPoint stores the
 * point, and touchAction sends it to the controller. setState switches the labels, the bar and the
 * marker together. Charge, countdown, circles, icon and command come from virtual hooks, so a
 * subclass changes the weapon and keeps the flow. The marker is put into the world, not under the
 * button, so its visibility and lifetime are managed by hand.
 */
#include "battle/view/UIWeaponButtonAirStrike.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/VoiceManager.h"

#include <cstdio>

namespace {

constexpr engine::Color3B kMarkerTint(100, 200, 100);
constexpr engine::Color3B kNumberColour(50, 160, 50);
constexpr engine::Color3B kBarCharged(126, 255, 21);
constexpr engine::Color3B kBarCharging(255, 247, 21);
constexpr uint8_t kCirclesOpacity = 40;
// A fraction of the button's size: centred, a fifth of the way up. The three labels can share the
// spot because setState shows at most one at a time.
const engine::Vec2 kLabelPosition(0.5f, 0.2f);

engine::Label* buttonLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Bold", size);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setPositionNormalized(kLabelPosition);
    label->setVisible(false);
    return label;
}

} // namespace

// Gives back the reference taken by retain in createTargetPointIcon, after taking the marker out
// of the world, where the button's own removal does not reach it.
UIWeaponButtonAirStrike::~UIWeaponButtonAirStrike() {
    if (targetPointIcon) {
        targetPointIcon->removeFromParent();
        targetPointIcon->release();
    }
}

bool UIWeaponButtonAirStrike::init() {
    if (!UIWeaponButton::init()) {
        return false;
    }
    setIcon(getIconFrame());
    createTargetPointIcon(kTargetFrame);
    timerLabel = buttonLabel("00:00", 22.0f);
    timerLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
    timerLabel->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    addChild(timerLabel);
    LocalizationSystem* strings = LocalizationSystem::getInstance();
    selectTargetLabel = buttonLabel(strings->getLocalizedString("LS_AIR_STRIKE_SELECT_TARGET"), 16.0f);
    addChild(selectTargetLabel);
    confirmLabel = buttonLabel(strings->getLocalizedString("LS_AIR_STRIKE_CONFIRM"), 16.0f);
    addChild(confirmLabel);
    setLabelNumberColor(kNumberColour);
    // setState ignores a change to the state already held, and the button starts in STATE_IDLE, so
    // the idle look has to be set by hand here.
    setTouchEnabled(false);
    progressBar->setVisible(false);
    return true;
}

// The circles are drawn squashed to half their height so that they lie on the sea.
void UIWeaponButtonAirStrike::createTargetPointIcon(const char* frame) {
    targetPointIcon = engine::Sprite::createWithSpriteFrameName(frame);
    if (!targetPointIcon) {
        // An empty sprite stands in for a missing frame, so the code after init can use the marker
        // without a null check and the circles still have a parent.
        targetPointIcon = engine::Sprite::create();
    }
    targetPointIcon->retain();
    targetPointIcon->setColor(kMarkerTint);
    targetPointIcon->setScale(1.0f);
    targetPointIcon->setVisible(false);
    engine::DrawNode* circles = engine::DrawNode::create();
    for (float radius : getRadii()) {
        circles->drawSolidCircle(engine::Vec2(), radius, 0.0f, kCircleSegments, 1.0f, 0.5f,
                                 engine::Color4F(1.0f, 0.0f, 0.0f, 1.0f));
    }
    circles->setOpacity(kCirclesOpacity);
    const engine::Size size = targetPointIcon->getContentSize();
    circles->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    targetPointIcon->addChild(circles);
    if (scene) {
        scene->addToWorld2d(targetPointIcon, kZMarker);
    }
}

Ship* UIWeaponButtonAirStrike::getPlayerShip() const {
    return scene && scene->shipCache ? scene->shipCache->getPlayerShip() : nullptr;
}

float UIWeaponButtonAirStrike::getChargeFraction(const ComponentFireControl* fire) const {
    return fire->getAirStrikePercent();
}

float UIWeaponButtonAirStrike::getSecondsLeft(const ComponentFireControl* fire) const {
    return fire->getAirStrikeTimer();
}

void UIWeaponButtonAirStrike::sendStrike(const engine::Vec2& worldPoint) const {
    GameController::_instance->setUseAirstrike(worldPoint);
}

void UIWeaponButtonAirStrike::setState(State next) {
    // update asks for the same state frame after frame; this return keeps the charged voice to one
    // play per change.
    if (next == state) {
        return;
    }
    state = next;
    if (state == STATE_CHARGED) {
        VoiceManager::getInstance()->playVoice(kVoiceCharged, 1.0f);
    }
    setTouchEnabled(state != STATE_IDLE);
    progressBar->setVisible(state != STATE_IDLE);
    timerLabel->setVisible(state == STATE_CHARGING);
    selectTargetLabel->setVisible(state == STATE_CHARGED);
    confirmLabel->setVisible(state == STATE_TARGET);
    targetPointIcon->setVisible(state == STATE_TARGET);
    progressBar->setColor(state == STATE_CHARGING ? kBarCharging : kBarCharged);
}

void UIWeaponButtonAirStrike::update(float dt) {
    UIWeaponButton::update(dt);
    Ship* ship = getPlayerShip();
    if (!ship) {
        return;
    }
    if (isHiddenWhenSubmerged()) {
        setVisible(!(ship->isSubmarine() && ship->getSubState() != SUBMARINE_SURFACED));
    }
    const ComponentFireControl* fire = ship->getFireControl();
    // Without a fire control the charge counts as -1, and a negative charge leaves state, timer
    // and bar as they were.
    const float charge = fire ? getChargeFraction(fire) : -1.0f;
    if (charge >= 0.0f) {
        if (charge < 1.0f) {
            setState(STATE_CHARGING);
            showTimer(getSecondsLeft(fire));
        } else if (state != STATE_TARGET) {
            // A full charge must not pull a chosen target back to STATE_CHARGED; update leaves
            // STATE_TARGET only when the charge drops below 1.
            setState(STATE_CHARGED);
        }
        progressBar->setPercentage(charge * 100.0f);
    }
    updateTargetPointIcon();
}

void UIWeaponButtonAirStrike::showTimer(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%2.2d", static_cast<int>(seconds / 60.0f),
                  static_cast<int>(seconds + 0.5f) % 60);
    timerLabel->setString(text);
}

void UIWeaponButtonAirStrike::updateTargetPointIcon() {
    if (!scene || !scene->camera) {
        return;
    }
    const engine::Vec2 at = scene->camera->worldToIsometry(targetPoint);
    // A move from (0, 0) to (30, 40) covers 50, more than kMarkerJump, so the marker is enlarged
    // and bounces back to size within a second; a move of 20 only shifts it. stopAllActions ends a
    // bounce still running, which would otherwise change the scale at the same time.
    if (at.distance(targetPointIcon->getPosition()) > kMarkerJump) {
        targetPointIcon->stopAllActions();
        targetPointIcon->setScale(1.5f);
        targetPointIcon->runAction(engine::EaseBounceOut::create(engine::ScaleTo::create(1.0f, 1.0f)));
    }
    targetPointIcon->setOpacity(getToggleState() ? 255 : 120);
    targetPointIcon->setPosition(at);
}

void UIWeaponButtonAirStrike::setTargetPoint(const engine::Vec2& worldPoint) {
    // Relies on the order of State: idle and charging are refused, charged and target chosen pass,
    // so the target can still be moved. On such a second choice setState does nothing, and
    // updateTargetPointIcon alone moves the marker.
    if (!getPlayerShip() || state < STATE_CHARGED) {
        return;
    }
    targetPoint = worldPoint;
    setState(STATE_TARGET);
    updateTargetPointIcon();
}

void UIWeaponButtonAirStrike::setToggleState(bool on) {
    UIWeaponButton::setToggleState(on);
    if (targetPointIcon) {
        targetPointIcon->setVisible(on && state == STATE_TARGET && isVisible());
    }
}

void UIWeaponButtonAirStrike::setVisible(bool visible) {
    if (visible == isVisible()) {
        return;
    }
    UIWeaponButton::setVisible(visible);
    if (targetPointIcon) {
        targetPointIcon->setVisible(visible && getToggleState() && state == STATE_TARGET);
    }
}

// The fire control restarts the charge when the strike is launched, so the next
// frame shows the button charging again.
void UIWeaponButtonAirStrike::touchAction() {
    // sendStrike uses the controller without a check of its own, so the null test has to stay
    // here.
    if (!getPlayerShip() || !GameController::_instance || state != STATE_TARGET) {
        return;
    }
    VoiceManager::getInstance()->playVoice(kVoiceConfirm, 1.0f);
    sendStrike(targetPoint);
}
