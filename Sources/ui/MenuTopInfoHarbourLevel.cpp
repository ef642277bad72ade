/*
 * Shows the player's level on a flag button that opens the nation selection when tapped.
 * buildFlag() makes the button and label and records the level and paying state they were made
 * for. updateLevel() compares the account with these records and either rebuilds the flag or
 * rewrites the text.
 */
#include "ui/MenuTopInfoHarbourLevel.h"

#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuSelectNation.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuTadaEffect.h"

#include <new>

namespace {

// The flag of the nation row at the active slot; none for a slot outside the table.
std::string flagFrame() {
    return Zarezaduv::getInstance()->getNationButtonFlagAtSlot(GamePlayer::getInstance()->getSlot());
}

} // namespace

MenuTopInfoHarbourLevel* MenuTopInfoHarbourLevel::create() {
    auto* widget = new (std::nothrow) MenuTopInfoHarbourLevel();
    if (widget && widget->init()) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

// With the limit at 20, level 19 gives the number, a space and the localised word, while level 20
// gives just "20".
std::string MenuTopInfoHarbourLevel::levelText(int level) {
    if (level >= kShortWordBelow) {
        return std::to_string(level);
    }
    return std::to_string(level) + " " + LocalizationSystem::getInstance()->getLocalizedString("LS_LEVEL_SHORT");
}

bool MenuTopInfoHarbourLevel::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    buildFlag();
    // buildFlag() has no result of its own; a null _flag is its sign of failure.
    if (!_flag) {
        return false;
    }
    schedule([this](float) { updateLevel(); }, kUpdateInterval, "updateLevel");
    return true;
}

std::string MenuTopInfoHarbourLevel::getDescription() const { return "MenuTopInfoHarbourLevel"; }

void MenuTopInfoHarbourLevel::buildFlag() {
    // On a rebuild the old button goes and takes its label with it, so both pointers are cleared
    // before the early return below can leave them dangling.
    if (_flag) {
        _flag->removeFromParent();
        _flag = nullptr;
        _label = nullptr;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The button finds its picture by frame name, so the atlas has to be loaded before the button
    // is made; the check avoids loading it again on a rebuild.
    if (!frames->isSpriteFramesWithFileLoaded(kFlagAtlas)) {
        frames->addSpriteFramesWithFile(kFlagAtlas);
    }
    GamePlayer* player = GamePlayer::getInstance();
    _level = player->getLevel();
    // Only the step across 0 counts: a change from 3 to 5 keeps the flag, one from 0 to 3 rebuilds
    // it.
    _paid = player->getPaid() > 0;
    _flag = ButtonSimple::create(flagFrame(), "", "", engine::ui::TextureResType::PLIST);
    if (!_flag) {
        return;
    }
    _flag->addClickEventListener([this](engine::Ref*) { openNationSelection(); });
    _flag->setTouchEnabled(true);
    const engine::Size size = _flag->getContentSize();
    setContentSize(size);
    _flag->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(_flag);
    MenuLabelStyle::Style style;
    style.shadow = engine::Size(2.0f, -2.0f);
    _label = MenuLabelStyle::createLabel(levelText(_level), style);
    _label->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    _label->setPositionNormalized(engine::Vec2(0.9f, 0.05f));
    _flag->addChild(_label);
}

void MenuTopInfoHarbourLevel::updateLevel() {
    GamePlayer* player = GamePlayer::getInstance();
    if ((player->getPaid() > 0) != _paid) {
        // The rebuild reads the level as well, so a level that changed in the same tick is shown
        // too, though without a burst.
        buildFlag();
        return;
    }
    const int level = player->getLevel();
    // The label is null when a rebuild could not make the button.
    if (level == _level || !_label) {
        return;
    }
    if (level > _level) {
        MenuTadaEffect::addTo(_label);
    }
    _level = level;
    _label->setString(levelText(level));
}

void MenuTopInfoHarbourLevel::openNationSelection() {
    // If the screen cannot be created, the tap has no effect.
    if (MenuSelectNation* screen = MenuSelectNation::create()) {
        GameLogic::getInstance()->transitionToSceneLayer(screen, kTransitionSeconds, engine::Color3B(255, 255, 255));
    }
}
