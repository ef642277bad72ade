/*
 * Keeps one selected weapon button and the depth dial for the player's ship. Creation runs init,
 * which sizes the pad to the window and calls setPlayerShip; that call looks the ship up again, so
 * it can be repeated when the ship changes. Taps go to touchWeapon, which moves the selection, and
 * setTargetPoint then reaches that button alone.
 */
#include "battle/view/GuiWeaponPad.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/DeepPad.h"
#include "battle/view/UIWeaponButton.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "foundation/GameLogic.h"

#include <new>

GuiWeaponPad* GuiWeaponPad::create(BattleScene* scene) {
    auto* pad = new (std::nothrow) GuiWeaponPad();
    if (pad) {
        // Set before init, which reads the scene through setPlayerShip; with a null scene the pad
        // would come up hidden.
        pad->_scene = scene;
    }
    if (pad && pad->init()) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}

bool GuiWeaponPad::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    setContentSize(engine::Director::getInstance()->getWinSize());
    setPlayerShip();
    return true;
}

void GuiWeaponPad::setPlayerShip() {
    Ship* ship = _scene && _scene->shipCache ? _scene->shipCache->getPlayerShip() : nullptr;
    if (!ship) {
        _shipID = -1;
        _selectedButton = nullptr;
        setVisible(false);
        return;
    }
    _shipID = ship->getLocalID();
    setVisible(true);
    _selectedButton = nullptr;
    // The old dial goes before the ship type is tested, so a change from a submarine to another
    // ship leaves none behind.
    if (_deepPad) {
        _deepPad->removeFromParent();
        _deepPad = nullptr;
    }
    if (!ship->isSubmarine()) {
        return;
    }
    _deepPad = DeepPad::create(_scene);
    if (_deepPad) {
        const engine::Rect workArea = GameLogic::getScreenWorkArea();
        // With a work area from (0, 0) to (1000, 600) the dial's position is (940, 100).
        _deepPad->setPosition(engine::Vec2(workArea.getMaxX() - 60.0f, workArea.getMinY() + 100.0f));
        addChild(_deepPad);
    }
}

void GuiWeaponPad::touchWeapon(UIWeaponButton* button) {
    if (!button) {
        return;
    }
    if (button == _selectedButton) {
        button->touchAction();
        return;
    }
    // The old button is switched off first, so the pad leaves one button lit.
    if (_selectedButton) {
        _selectedButton->setToggleState(false);
    }
    _selectedButton = button;
    button->setToggleState(true);
}

int GuiWeaponPad::getSelectedWeaponClass() const {
    return _selectedButton ? static_cast<int>(_selectedButton->getWeaponClass()) : 0;
}

void GuiWeaponPad::setTargetPoint(const engine::Vec2& worldPoint) {
    if (_selectedButton && _selectedButton->isVisible()) {
        _selectedButton->setTargetPoint(worldPoint);
    }
}
