/*
 * Swaps the click listener of one item button for its own while the step runs. start() saves the
 * old listener and installs btnClick(), which ends the step and passes the click on. stop() or the
 * destructor puts the old one back, whichever comes first.
 */
#include "missions/TutorialStepUseButton.h"

#include "battle/view/GuiWeaponPad.h"
#include "engine/UIWidget.h"
#include "missions/HintFingerTouch.h"
#include "missions/TutorialHud.h"
#include "ui/ButtonSimple.h"

TutorialStepUseButton::TutorialStepUseButton(BattleScene* scene, const std::string& itemName,
                                             const std::string& textKey)
    : TutorialStep(scene, textKey), _itemName(itemName) {}

// The installed lambda captures this, so it must be off the button before the step is gone.
TutorialStepUseButton::~TutorialStepUseButton() { restoreListener(); }

engine::ui::Widget* TutorialStepUseButton::findItemButton() const {
    GuiWeaponPad* pad = TutorialHud::weaponPad(_scene);
    if (!pad) {
        return nullptr;
    }
    if (_itemName == "smoke") {
        return pad->getSmokeButton();
    }
    if (_itemName == "repair") {
        return pad->getRepairButton();
    }
    if (_itemName == "fireworks") {
        return pad->getFireworksButton();
    }
    return nullptr;
}

void TutorialStepUseButton::start() {
    TutorialStep::start();
    engine::ui::Widget* button = findItemButton();
    if (!button) {
        _done = true;
        return;
    }
    TutorialHud::showButton(button);
    // A second start() must not save again: it would store the step's own lambda as the button's
    // listener, and btnClick() would then call itself without end.
    if (!_listenerSaved) {
        _itemButton = button;
        _itemButton->retain();
        _savedListener = button->getClickCallback();
        _listenerSaved = true;
        button->addClickEventListener([this](engine::Ref* sender) { btnClick(sender); });
    }
    HintFingerTouch* finger =
        TutorialHud::createTappingFinger(false, TutorialHud::worldPositionOf(button) + engine::Vec2(-90.0f, -40.0f));
    setHintNode(finger);
    if (finger) {
        finger->setRotation(kFingerRotation);
    }
}

void TutorialStepUseButton::btnClick(engine::Ref* sender) {
    _done = true;
    if (_savedListener) {
        _savedListener(sender);
    }
}

bool TutorialStepUseButton::update(float dt) { return TutorialStep::update(dt); }

void TutorialStepUseButton::stop() {
    restoreListener();
    TutorialStep::stop();
}

void TutorialStepUseButton::restoreListener() {
    if (!_listenerSaved) {
        return;
    }
    // The listener goes back before release(), which may free the button. Clearing the flag below
    // makes a second call do nothing.
    _itemButton->addClickEventListener(_savedListener);
    _itemButton->release();
    _itemButton = nullptr;
    _savedListener = nullptr;
    _listenerSaved = false;
}
