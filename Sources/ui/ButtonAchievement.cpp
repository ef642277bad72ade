/*
 * Shows the player's reward count on a button, refreshed by a timer that runs from init() to
 * destruction, and opens the achievements menu on a tap.
 */
#include "ui/ButtonAchievement.h"

#include "community/MenuAchievements.h"
#include "engine/Director.h"
#include "foundation/GameLogic.h"
#include "player/GamePlayer.h"

#include <new>

ButtonAchievement* ButtonAchievement::create() {
    auto* button = new (std::nothrow) ButtonAchievement();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ButtonAchievement::~ButtonAchievement() { unschedule(kUpdateKey); }

bool ButtonAchievement::init() {
    if (!ButtonSimple::init(kImage, kSelectedImage, "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    addClickEventListener([this](engine::Ref* sender) { btnTapped(sender); });
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setPosition(engine::Vec2(kLeft, window.height - kBelowTop));
    // Called directly as well, since the scheduled update first runs only after an interval has
    // passed.
    updateButton(0.0f);
    schedule([this](float dt) { updateButton(dt); }, kUpdateInterval, kUpdateKey);
    return true;
}

std::string ButtonAchievement::getDescription() const { return "ButtonAchievement"; }

void ButtonAchievement::updateButton(float) {
    const GamePlayer* player = GamePlayer::getInstance();
    // With a negative slot the label keeps the number it had.
    if (player->getSlot() >= 0) {
        setLabelNumber(player->getRewardsCount());
    }
}

void ButtonAchievement::btnTapped(engine::Ref*) {
    // Looked up first, so that no menu is created when there is nothing to attach it to.
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!topmost) {
        return;
    }
    if (MenuAchievements* menu = MenuAchievements::create()) {
        topmost->addChild(menu, kMenuZ);
    }
}
