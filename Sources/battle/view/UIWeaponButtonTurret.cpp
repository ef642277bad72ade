/*
 * Shows and commands one weapon class through the player ship's ComponentFireControl, with
 * getWeaponClass of the subclass choosing the mounts. Taps set a point or a target ship there, and
 * update reads the aim, target and reload back each frame, so the display follows the fire control
 * rather than the tap. The subclass's init passes the icon to init here and may then add a target
 * point marker; without one, the marker code does nothing.
 */
#include "battle/view/UIWeaponButtonTurret.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiTargetShipIndicator.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/VoiceManager.h"

#include <algorithm>
#include <string>

namespace {

// First mounts reloaded are announced, but not twice within this.
constexpr float kReadyVoiceGuard = 1.0f;
// The first three colour the reload bar: an aimed mount is loaded, aimed mounts are still loading,
// or no mount is aimed.
const engine::Color3B kAimedReady(126, 255, 21);
const engine::Color3B kAimedReloading(255, 247, 21);
const engine::Color3B kNotAimed(255, 0, 0);
// These two tint the target point marker by whether the class can fire at its target.
const engine::Color3B kCanFire(100, 200, 100);
const engine::Color3B kCannotFire(200, 100, 100);

} // namespace

// Both sprites were retained and sit in the world layer, so they must be taken out of it and
// released by hand.
UIWeaponButtonTurret::~UIWeaponButtonTurret() {
    if (targetShipIndicator) {
        targetShipIndicator->removeFromParent();
        targetShipIndicator->release();
    }
    if (targetPointIcon) {
        targetPointIcon->removeFromParent();
        targetPointIcon->release();
    }
}

bool UIWeaponButtonTurret::init(const std::string& iconFrame) {
    if (!UIWeaponButton::init()) {
        return false;
    }
    const engine::Vec2 middle(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrame)) {
        icon->setPosition(middle);
        addChild(icon, kIconZ);
    }
    readyLabel = engine::Label::createWithSystemFont("0", "Roboto-Bold", 26.0f);
    readyLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
    readyLabel->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    readyLabel->setPosition(engine::Vec2(30.0f, 30.0f));
    readyLabel->setVisible(false);
    addChild(readyLabel, kBadgeZ);

    targetShipIndicator = GuiTargetShipIndicator::create();
    if (targetShipIndicator) {
        // Retained because the scene's world layer, not this button, is its parent; the pointer
        // has to stay valid until the destructor.
        targetShipIndicator->retain();
        targetShipIndicator->setColor(engine::Color3B(255, 20, 20));
        targetShipIndicator->setVisible(false);
        if (scene) {
            scene->addToWorld2d(targetShipIndicator, kTargetShipZ);
        }
    }

    autoMark = createFrameSprite(kAutoFrame);
    autoMark->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    autoMark->setPosition(engine::Vec2(getContentSize().width * 0.1f, getContentSize().height * 0.8f));
    autoMark->setVisible(false);
    addChild(autoMark, kBadgeZ);

    // Taking the starting count here means mounts that are already loaded cause no change on the
    // first update, and so no reload announcement.
    const ReadyState ready = getReadyCount();
    readyCount = ready.count;
    anyAimed = ready.anyAimed;
    bestReload = ready.bestReload;
    readyLabel->setString(std::to_string(readyCount));
    readyLabel->setVisible(readyCount >= 1);
    return true;
}

void UIWeaponButtonTurret::handleNewReadyCount(int /*count*/) {}

void UIWeaponButtonTurret::playFirstReloadVoice(int voice) const {
    // Relies on updateReadyState calling handleNewReadyCount before it stores the new count, so
    // readyCount is still the old one. Going from 0 to 2 speaks; from 2 to 3, or from 1 to 0,
    // stays silent.
    if (readyCount <= 0) {
        VoiceManager::getInstance()->playVoice(voice, kReadyVoiceGuard);
    }
}

// Counts loaded mounts whether aimed or not, but takes the best reload from aimed ones only. With
// mounts at 1.0 unaimed, 0.4 aimed and 0.7 aimed, the count is 1 and bestReload is 0.7. Without a
// ship or fire control the state stays at zero.
UIWeaponButtonTurret::ReadyState UIWeaponButtonTurret::getReadyCount() const {
    ReadyState state;
    Ship* ship = getPlayerShip();
    if (!ship || !ship->getFireControl()) {
        return state;
    }
    for (const ComponentTurret* turret : ship->getFireControl()->getTurretGroup(getWeaponClass())) {
        const float reload = turret->getReloadPercent();
        if (reload >= 1.0f) {
            ++state.count;
        }
        if (turret->isAimed()) {
            state.anyAimed = true;
            state.bestReload = std::max(state.bestReload, reload);
        }
    }
    return state;
}

void UIWeaponButtonTurret::createTargetPointIcon(const std::string& frame) {
    // A second call replaces the marker; the old one is released first so it neither leaks nor
    // stays on the sea.
    if (targetPointIcon) {
        targetPointIcon->removeFromParent();
        targetPointIcon->release();
        targetPointIcon = nullptr;
    }
    targetPointIcon = createFrameSprite(frame);
    targetPointIcon->retain();
    targetPointIcon->setColor(kCanFire);
    targetPointIcon->setScale(kMarkerScale);
    targetPointIcon->setVisible(false);
    if (scene) {
        scene->addToWorld2d(targetPointIcon, kTargetPointZ);
    }
}

void UIWeaponButtonTurret::setVisible(bool visible) {
    UIWeaponButton::setVisible(visible);
    // The marker is not a child of the button, so it does not inherit its visibility and has to be
    // switched along with it.
    if (targetPointIcon) {
        targetPointIcon->setVisible(visible);
    }
}

void UIWeaponButtonTurret::setTargetPoint(const engine::Vec2& point) {
    Ship* ship = getPlayerShip();
    if (!ship || !ship->getFireControl()) {
        return;
    }
    if (targetPointIcon) {
        targetPointIcon->setVisible(true);
    }
    ship->getFireControl()->setTargetPoint(getWeaponClass(), point, false);
}

void UIWeaponButtonTurret::touchAction() {
    Ship* ship = getPlayerShip();
    if (ship && ship->getFireControl()) {
        ship->getFireControl()->setFire(getWeaponClass());
    }
}

// With -1 for no ship: from no target, tapping ship 7 sets 7 and returns true; tapping 7 again
// clears it; tapping ship 9 while 7 is set changes to 9 but returns false. Open sea with 7 set
// only drops the target, and it takes another tap there to aim at the point.
bool UIWeaponButtonTurret::setTargetShipByTouch(const engine::Vec2& point) {
    Ship* ship = getPlayerShip();
    if (!ship || !ship->getFireControl() || !scene || !scene->shipCache) {
        return false;
    }
    int id = scene->shipCache->findShipByTouch(point);
    // A tap on the own ship changes neither the target nor the aim.
    if (id == ship->getLocalID()) {
        return false;
    }
    ComponentFireControl* fire = ship->getFireControl();
    const int current = fire->getTargetShipID(getWeaponClass());
    if (id == current) {
        id = -1;
    }
    fire->setTargetShipID(getWeaponClass(), id);
    if (current == -1 && id == -1) {
        fire->setTargetPoint(getWeaponClass(), point, false);
    }
    return current == -1 && id != -1;
}

void UIWeaponButtonTurret::toggleSalvoMode(const std::string& optionKey, const std::string& messageKey) {
    AudioManager::getInstance()->playEffect(kHeavyClickSound);
    Options* options = Options::GetInstance();
    // The stored option is the only record of the mode; the mark is set from the same new value so
    // the two agree.
    const bool on = !options->GetOptionBool(optionKey);
    options->SetOption(optionKey, on);
    autoMark->setVisible(on);
    LocalizationSystem* texts = LocalizationSystem::getInstance();
    showMessage(texts->getLocalizedString(messageKey));
    showMessage(texts->getLocalizedString(on ? "LS_ENABLED" : "LS_DISABLED"));
}

void UIWeaponButtonTurret::update(float /*dt*/) {
    updateTargetPointIcon();
    updateTargetShip();
    updateReadyState();
}

void UIWeaponButtonTurret::updateTargetPointIcon() {
    if (!targetPointIcon) {
        return;
    }
    Ship* ship = getPlayerShip();
    if (!ship || !ship->getFireControl() || !scene || !scene->camera) {
        targetPointIcon->setVisible(false);
        return;
    }
    ComponentFireControl* fire = ship->getFireControl();
    const engine::Vec2 at = scene->camera->worldToIsometry(fire->getTargetPoint(getWeaponClass()));
    // Compared with the marker's position from the last update, so this must come before
    // setPosition below. A jump of 40 bounces, while an aim drifting 5 a frame just slides.
    if (at.distance(targetPointIcon->getPosition()) > kMarkerJump) {
        // Stops a bounce that is still running, so two do not fight over the scale; the new one
        // starts at full size and settles at kMarkerScale.
        targetPointIcon->stopActionByTag(kMarkerBounceTag);
        targetPointIcon->setScale(1.0f);
        engine::Action* bounce =
            engine::EaseBounceOut::create(engine::ScaleTo::create(kMarkerBounceSeconds, kMarkerScale));
        bounce->setTag(kMarkerBounceTag);
        targetPointIcon->runAction(bounce);
    }
    targetPointIcon->setColor(fire->isCanFireToTarget(getWeaponClass()) ? kCanFire : kCannotFire);
    // The marker is dimmed while another weapon is selected but stays in view.
    targetPointIcon->setOpacity(getToggleState() ? 255 : kMarkerDimOpacity);
    targetPointIcon->setPosition(at);
}

void UIWeaponButtonTurret::updateTargetShip() {
    if (!targetShipIndicator) {
        return;
    }
    Ship* ship = getPlayerShip();
    Ship* target = nullptr;
    if (ship && ship->getFireControl() && scene->shipCache) {
        target = scene->shipCache->getShipByID(ship->getFireControl()->getTargetShipID(getWeaponClass()));
    }
    // A boat at its deepest cannot be seen, so it is not marked.
    const bool shown = target && !(target->isSubmarine() && target->getSubState() == SUBMARINE_DEEP);
    targetShipIndicator->setVisible(shown);
    // Not moved while hidden; it is placed again in the same call that shows it.
    if (shown && scene->camera) {
        targetShipIndicator->setPosition(scene->camera->worldToIsometry(target->getPosition()));
    }
}

// The bar is refreshed on every call, the label and the announcement only when the count changes.
// With no mount aimed the bar turns red and keeps its last percentage.
void UIWeaponButtonTurret::updateReadyState() {
    const ReadyState ready = getReadyCount();
    if (ready.anyAimed) {
        progressBar->setColor(ready.bestReload >= 1.0f ? kAimedReady : kAimedReloading);
        progressBar->setPercentage(ready.bestReload * 100.0f);
    } else {
        progressBar->setColor(kNotAimed);
    }
    if (ready.count != readyCount) {
        readyLabel->setVisible(ready.count >= 1);
        readyLabel->setString(std::to_string(ready.count));
        // Must run before readyCount is overwritten: playFirstReloadVoice compares against the old
        // count.
        handleNewReadyCount(ready.count);
        readyCount = ready.count;
        anyAimed = ready.anyAimed;
        bestReload = ready.bestReload;
    }
}
