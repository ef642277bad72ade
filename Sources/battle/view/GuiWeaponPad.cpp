#include "battle/view/GuiWeaponPad.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/view/DeepPad.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiShipIndicator.h"
#include "battle/view/UIWeaponButton.h"
#include "battle/view/UIWeaponButtonAAW.h"
#include "battle/view/UIWeaponButtonAircraft.h"
#include "battle/view/UIWeaponButtonPrimaryGun.h"
#include "battle/view/UIWeaponButtonRestore.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/ComponentRestoreControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "foundation/GameLogic.h"
#include "player/GamePlayer.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The column from the top down, as the buttons are added bottom up.
constexpr EWeaponClass kColumnOrder[] = {
    WEAPON_CLASS_ANTI_AIR, WEAPON_CLASS_MINE,        WEAPON_CLASS_STERN_TORPEDO,  WEAPON_CLASS_SECONDARY_TORPEDO,
    WEAPON_CLASS_HEDGEHOG, WEAPON_CLASS_PRIMARY_GUN, WEAPON_CLASS_PRIMARY_TORPEDO};
constexpr EWeaponClass kTurretClasses[] = {
    WEAPON_CLASS_PRIMARY_GUN, WEAPON_CLASS_PRIMARY_TORPEDO, WEAPON_CLASS_SECONDARY_TORPEDO, WEAPON_CLASS_MINE,
    WEAPON_CLASS_HEDGEHOG,    WEAPON_CLASS_STERN_TORPEDO,   WEAPON_CLASS_ANTI_AIR};
constexpr const char* kAircraftClickSound = "sounds/ui/UISE_004.ogg";
const engine::Color3B kItemReady(126, 255, 21);
const engine::Color3B kItemCooling(255, 247, 21);
const engine::Color3B kLineNotAimed(120, 120, 120);
const engine::Color3B kLineReloading(180, 180, 80);
const engine::Color3B kLineInRange(77, 255, 77);
const engine::Color3B kLineOutOfRange(255, 125, 125);

float toDegrees(float radians) { return radians * 180.0f / static_cast<float>(M_PI); }

} // namespace

GuiWeaponPad* GuiWeaponPad::create(BattleScene* scene) {
    auto* pad = new (std::nothrow) GuiWeaponPad();
    if (pad) {
        pad->scene = scene;
    }
    if (pad && pad->init()) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}

GuiWeaponPad::~GuiWeaponPad() { deleteTurretLines(); }

bool GuiWeaponPad::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    setContentSize(engine::Director::getInstance()->getWinSize());
    setPlayerShip();
    return true;
}

Ship* GuiWeaponPad::getPlayerShip() const {
    return scene && scene->shipCache ? scene->shipCache->getPlayerShip() : nullptr;
}

bool GuiWeaponPad::isSubmerged(const Ship* ship) {
    return ship->isSubmarine() && ship->getSubState() > SUBMARINE_SURFACED;
}

void GuiWeaponPad::setPlayerShip() {
    Ship* ship = getPlayerShip();
    if (!ship) {
        shipID = -1;
        setVisible(false);
        return;
    }
    shipID = ship->getLocalID();
    setVisible(true);
    for (MenuLayoutBox* box : {itemBox, weaponBox}) {
        if (box) {
            box->removeFromParent();
        }
    }
    weaponButtons.fill(nullptr);
    aircraftButtons.clear();
    selectedButton = nullptr;
    smokeButton = repairButton = fireworksButton = nullptr;
    deepPad = nullptr;
    itemBox = MenuLayoutBoxHorizontal::create(kBoxSpacing);
    weaponBox = MenuLayoutBoxVertical::create(kBoxSpacing);

    createWeaponButtons();
    createRestoreButtons();
    if (ship->isSubmarine()) {
        deepPad = DeepPad::create(scene);
        if (deepPad) {
            weaponBox->addChild(deepPad);
        }
    }
    smokeButton = addItemButton("ui_weapon_smoke.png", &GuiWeaponPad::touchSmoke, "sounds/ui/UISE_009.ogg");
    repairButton = addItemButton("ui_weapon_repair.png", &GuiWeaponPad::touchRepair, "sounds/ui/UISE_010.ogg");
    fireworksButton = addItemButton("ui_weapon_fireworks.png", &GuiWeaponPad::touchFireworks, "sounds/ui/UISE_009.ogg");
    ComponentFireControl* fire = ship->getFireControl();
    if (fire && fire->isAirStrikeAvailable()) {
        if (UIWeaponButton* strike = createWeaponButton(WEAPON_CLASS_AIR_STRIKE)) {
            itemBox->addChild(strike);
        }
    }
    if (fire && fire->isNuclearAvailable()) {
        if (UIWeaponButton* nuclear = createWeaponButton(WEAPON_CLASS_NUCLEAR)) {
            itemBox->addChild(nuclear);
        }
    }
    placeBoxes();
    createAirplaneButtons();
    selectDefaultButton();
    createTurretLines();
}

void GuiWeaponPad::placeBoxes() {
    const engine::Rect workArea = GameLogic::getScreenWorkArea();
    itemBox->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    itemBox->setPosition(engine::Vec2(workArea.getMinX() + 280.0f, workArea.getMinY() + 20.0f));
    weaponBox->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    weaponBox->setPosition(engine::Vec2(workArea.getMaxX() - 60.0f, workArea.getMinY()));
    addChild(itemBox);
    addChild(weaponBox);
}

void GuiWeaponPad::selectDefaultButton() {
    UIWeaponButton* button = weaponButtons[WEAPON_CLASS_PRIMARY_GUN];
    if (!button) {
        button = weaponButtons[WEAPON_CLASS_PRIMARY_TORPEDO];
    }
    if (button) {
        selectedButton = button;
        button->setToggleState(true);
    }
}

void GuiWeaponPad::wireWeaponButton(UIWeaponButton* button) {
    button->addClickEventListener([this](engine::Ref* sender) { touchWeapon(static_cast<UIWeaponButton*>(sender)); });
    button->longTouchCallback = [this](ButtonSimple* sender) { touchWeaponLong(static_cast<UIWeaponButton*>(sender)); };
}

void GuiWeaponPad::createWeaponButtons() {
    for (EWeaponClass weaponClass : kTurretClasses) {
        createWeaponButtonTurret(weaponClass);
    }
    for (EWeaponClass weaponClass : kColumnOrder) {
        if (weaponButtons[weaponClass]) {
            weaponBox->addChild(weaponButtons[weaponClass]);
        }
    }
}

void GuiWeaponPad::createRestoreButtons() {
    Ship* ship = getPlayerShip();
    ComponentRestoreControl* restore = ship ? ship->getRestoreControl() : nullptr;
    if (!restore) {
        return;
    }
    for (int slot = 0; slot < restore->getSlotCount(); ++slot) {
        auto* button = UIWeaponButton::create<UIWeaponButtonRestore>(scene);
        if (!button) {
            continue;
        }
        button->setSlot(slot);
        wireWeaponButton(button);
        weaponBox->addChild(button);
    }
}

void GuiWeaponPad::createAirplaneButtons() {
    Ship* ship = getPlayerShip();
    ComponentAircraftControl* aircraft = ship ? ship->getAircraftControl() : nullptr;
    if (!aircraft) {
        return;
    }
    for (int slot = 0; slot < aircraft->getAircraftSlots(); ++slot) {
        auto* button = UIWeaponButton::create<UIWeaponButtonAircraft>(scene);
        if (!button) {
            continue;
        }
        button->setSlot(slot);
        wireWeaponButton(button);
        button->setSoundPress(kAircraftClickSound);
        button->setSoundLongTouch(kAircraftClickSound);
        weaponBox->addChild(button);
        aircraftButtons.push_back(button);
    }
}

ButtonSimple* GuiWeaponPad::createItemButton(const std::string& iconFrame) {
    ButtonSimple* button = ButtonSimple::create(UIWeaponButton::kOffFrame, UIWeaponButton::kOnFrame, "",
                                                engine::ui::TextureResType::PLIST);
    if (!button) {
        return nullptr;
    }
    button->setIcon(iconFrame);
    engine::ProgressTimer* bar = UIWeaponButton::createRadialBar(80.0f);
    bar->setPosition(engine::Vec2(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f));
    button->setProgress(bar);
    button->setLabelNumberColor(engine::Color3B(50, 160, 50));
    return button;
}

ButtonSimple* GuiWeaponPad::addItemButton(const char* icon, void (GuiWeaponPad::*handler)(), const char* sound) {
    ButtonSimple* button = createItemButton(icon);
    if (!button) {
        return nullptr;
    }
    button->addClickEventListener([this, handler](engine::Ref*) { (this->*handler)(); });
    button->setSoundPress(sound);
    itemBox->addChild(button);
    return button;
}

UIWeaponButton* GuiWeaponPad::createWeaponButton(EWeaponClass weaponClass) {
    if (!getPlayerShip() || !isWeaponClassIndex(weaponClass)) {
        return nullptr;
    }
    UIWeaponButton* button = UIWeaponButton::create(scene, weaponClass);
    if (!button) {
        return nullptr;
    }
    wireWeaponButton(button);
    weaponButtons[weaponClass] = button;
    return button;
}

UIWeaponButton* GuiWeaponPad::createWeaponButtonTurret(EWeaponClass weaponClass) {
    Ship* ship = getPlayerShip();
    if (!ship || !ship->getFireControl() || !ship->getFireControl()->hasTurretGroup(weaponClass)) {
        return nullptr;
    }
    return createWeaponButton(weaponClass);
}

UIWeaponButton* GuiWeaponPad::getWeaponButton(int weaponClass) const {
    return isWeaponClassIndex(weaponClass) ? weaponButtons[static_cast<size_t>(weaponClass)] : nullptr;
}

int GuiWeaponPad::getSelectedWeaponClass() const {
    return selectedButton ? static_cast<int>(selectedButton->getWeaponClass()) : 0;
}

void GuiWeaponPad::setTargetPoint(const engine::Vec2& point) {
    if (selectedButton && selectedButton->isVisible()) {
        selectedButton->setTargetPoint(point);
    }
}

void GuiWeaponPad::touchWeapon(UIWeaponButton* button) {
    if (!button) {
        return;
    }
    if (button == selectedButton) {
        button->touchAction();
        return;
    }
    if (selectedButton) {
        selectedButton->setToggleState(false);
    }
    selectedButton = button;
    button->setToggleState(true);
}

void GuiWeaponPad::touchWeaponLong(UIWeaponButton* button) {
    if (button && button->getToggleState()) {
        button->touchActionLong();
    }
}

void GuiWeaponPad::touchSmoke() {
    Ship* ship = getPlayerShip();
    GameController* controller = GameController::_instance;
    ComponentItemsControl* items = ship ? ship->getItemsControl() : nullptr;
    if (!controller || !items || items->getSmokes() < 1 || items->getSmokeCoolDownPercentage() < kReadyPercent ||
        isSubmerged(ship)) {
        return;
    }
    controller->setUseSmoke();
    GamePlayer::getInstance()->useShipSmoke(ship->getAccountShipID());
}

void GuiWeaponPad::touchRepair() {
    Ship* ship = getPlayerShip();
    GameController* controller = GameController::_instance;
    ComponentItemsControl* items = ship ? ship->getItemsControl() : nullptr;
    if (!controller || !items || ship->getHealth() >= ship->getTotalHealth() * kRepairBelowHealth ||
        items->getRepairs() < 1 || items->getRepairCoolDownPercentage() < kReadyPercent) {
        return;
    }
    controller->setUseRepair();
    GamePlayer::getInstance()->useShipRepair(ship->getAccountShipID());
}

void GuiWeaponPad::touchFireworks() {
    Ship* ship = getPlayerShip();
    ComponentItemsControl* items = ship ? ship->getItemsControl() : nullptr;
    if (!items || items->getFireworksCoolDownPercentage() < kReadyPercent || isSubmerged(ship)) {
        return;
    }
    if (GameController::_instance) {
        GameController::_instance->setUseFirework();
    } else {
        items->useFirework();
    }
}

void GuiWeaponPad::setTransparent(bool on) {
    transparent = on;
    setOpacity(on ? kTransparentOpacity : 255);
}

void GuiWeaponPad::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    for (engine::Sprite* line : turretLines) {
        line->setVisible(visible);
    }
    if (fireworksButton) {
        fireworksButton->setVisible(visible && !GuiShipIndicator::isOnlineRoyalBattle());
    }
}

void GuiWeaponPad::showWeaponButtons(bool visible) {
    for (UIWeaponButton* button : weaponButtons) {
        if (button) {
            button->setVisible(visible);
        }
    }
}

void GuiWeaponPad::showAirButtons(bool visible) {
    for (UIWeaponButtonAircraft* button : aircraftButtons) {
        button->setVisible(visible);
    }
}

void GuiWeaponPad::showToolButtons(bool visible) {
    for (ButtonSimple* button : {smokeButton, repairButton}) {
        if (button) {
            button->setVisible(visible);
        }
    }
    if (fireworksButton) {
        fireworksButton->setVisible(visible && !GuiShipIndicator::isOnlineRoyalBattle());
    }
}

void GuiWeaponPad::setManualPrimaryGunMode(bool manual) {
    if (auto* gun = dynamic_cast<UIWeaponButtonPrimaryGun*>(weaponButtons[WEAPON_CLASS_PRIMARY_GUN])) {
        gun->setManualPrimaryGunMode(manual);
    }
}

void GuiWeaponPad::setManualAAWMode(bool manual) {
    if (auto* aaw = dynamic_cast<UIWeaponButtonAAW*>(weaponButtons[WEAPON_CLASS_ANTI_AIR])) {
        aaw->setManualAAWMode(manual);
    }
}

bool GuiWeaponPad::isManualPrimaryGunMode() const {
    const auto* gun = dynamic_cast<const UIWeaponButtonPrimaryGun*>(weaponButtons[WEAPON_CLASS_PRIMARY_GUN]);
    return gun && gun->isManualMode();
}

bool GuiWeaponPad::isManualAAWMode() const {
    const auto* aaw = dynamic_cast<const UIWeaponButtonAAW*>(weaponButtons[WEAPON_CLASS_ANTI_AIR]);
    return aaw && aaw->isManualMode();
}

void GuiWeaponPad::updateWeapons() {
    updateTurretLines();
    Ship* ship = getPlayerShip();
    if (!ship || ship->getLocalID() != shipID) {
        setPlayerShip();
        ship = getPlayerShip();
    }
    if (ship) {
        updateItemButtons(ship);
    }
}

void GuiWeaponPad::updateItemButtons(const Ship* ship) {
    const ComponentItemsControl* items = ship->getItemsControl();
    if (!items) {
        return;
    }
    const bool usable = toolsEnabled && !isSubmerged(ship);
    updateItemButton(smokeButton, usable && items->getSmokes() != 0, items->getSmokeCoolDownPercentage(),
                     items->getSmokes());
    updateItemButton(repairButton, usable && items->getRepairs() != 0, items->getRepairCoolDownPercentage(),
                     items->getRepairs());
    updateItemButton(fireworksButton, usable && !GuiShipIndicator::isOnlineRoyalBattle(),
                     items->getFireworksCoolDownPercentage(), -1);
}

// `count` is -1 for an item without a count.
void GuiWeaponPad::updateItemButton(ButtonSimple* button, bool shown, float percent, int count) {
    if (!button) {
        return;
    }
    button->setVisible(shown);
    if (engine::ProgressTimer* bar = button->getProgress()) {
        bar->setColor(percent >= kReadyPercent ? kItemReady : kItemCooling);
        bar->setPercentage(percent);
    }
    if (count >= 0) {
        button->setLabelNumber(count);
    }
}

engine::Texture2D* GuiWeaponPad::loadLineTexture(const std::string& path) {
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(path);
    if (texture) {
        texture->setTexParameters(engine::TexParams{engine::TextureFilter::LINEAR, engine::TextureFilter::LINEAR,
                                                    engine::TextureWrap::REPEAT, engine::TextureWrap::CLAMP_TO_EDGE});
    }
    return texture;
}

engine::Sprite* GuiWeaponPad::createLineSprite(engine::Texture2D* texture) {
    engine::Sprite* line = texture ? engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, 100, kLineHeight))
                                   : engine::Sprite::create();
    line->setTextureRect(engine::Rect(0, 0, 100, kLineHeight));
    line->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    line->setColor(engine::Color3B(0, 255, 0));
    return line;
}

void GuiWeaponPad::createTurretLines() {
    deleteTurretLines();
    Ship* ship = getPlayerShip();
    if (!ship || !ship->getFireControl() || !scene) {
        return;
    }
    engine::Texture2D* texture = loadLineTexture(kAimLineTexture);
    for (const ComponentTurret* turret : ship->getFireControl()->getTurrets()) {
        engine::Sprite* line = createLineSprite(texture);
        line->retain();
        scene->addToWorld2d(line, kAimLineZ);
        // Mines drop beside the ship: they have no line of fire.
        if (turret->getWeaponClass() == WEAPON_CLASS_MINE) {
            line->setVisible(false);
        }
        turretLines.push_back(line);
    }
}

void GuiWeaponPad::deleteTurretLines() {
    for (engine::Sprite* line : turretLines) {
        line->removeFromParent();
        line->release();
    }
    turretLines.clear();
}

void GuiWeaponPad::updateTurretLines() {
    Ship* ship = getPlayerShip();
    if (!ship || !ship->getFireControl() || !scene || !scene->camera) {
        return;
    }
    const bool simpleMove = UIWeaponButton::isSimpleMove(ship);
    const std::vector<ComponentTurret*>& turrets = ship->getFireControl()->getTurrets();
    const size_t count = std::min(turrets.size(), turretLines.size());
    for (size_t i = 0; i < count; ++i) {
        if (turrets[i]->getWeaponClass() != WEAPON_CLASS_MINE) {
            updateTurretLine(turretLines[i], turrets[i], ship->getFireControl(), simpleMove);
        }
    }
}

void GuiWeaponPad::updateTurretLine(engine::Sprite* line, const ComponentTurret* turret,
                                    const ComponentFireControl* fire, bool simpleMove) {
    if (!turret->isAimed()) {
        line->setColor(kLineNotAimed);
    } else if (!turret->isReloaded()) {
        line->setColor(kLineReloading);
    } else {
        line->setColor(turret->isInRange() ? kLineInRange : kLineOutOfRange);
    }
    const int selected = getSelectedWeaponClass();
    const int weaponClass = turret->getWeaponClass();
    const bool aawSelected = selected == WEAPON_CLASS_ANTI_AIR && turret->isAAWMode();
    line->setOpacity(aawSelected || weaponClass == selected ? kSelectedLineOpacity : kOtherLineOpacity);

    const engine::Vec2 from = turret->getWorldPosition();
    const engine::Vec2 a = scene->camera->worldToIsometry(from);
    const engine::Vec2 b =
        scene->camera->worldToIsometry(from + turret->getWorldDirection() * turret->getMaximumRange());
    const engine::Vec2 along = b - a;
    line->setPosition(a);
    line->setRotation(-toDegrees(std::atan2(along.y, along.x)));
    line->setTextureRect(engine::Rect(0.0f, 0.0f, along.length(), kLineHeight));

    if (!simpleMove) {
        line->setVisible(true);
    } else if (aawSelected || weaponClass == WEAPON_CLASS_PRIMARY_TORPEDO || weaponClass == WEAPON_CLASS_HEDGEHOG ||
               weaponClass == WEAPON_CLASS_STERN_TORPEDO) {
        line->setVisible(weaponClass == selected);
    } else {
        line->setVisible(fire->getTargetShipID(weaponClass) != -1);
    }
}
