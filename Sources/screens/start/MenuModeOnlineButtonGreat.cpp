/*
 * Assembles the button from the base's sections and then shifts several of them to suit its own
 * artwork.
 */
#include "screens/start/MenuModeOnlineButtonGreat.h"

#include "engine/Label.h"
#include "engine/Layer.h"

#include <new>

namespace {

constexpr int kLockLevel = 25;
constexpr int kStartInSeconds = 60;
// The artwork's name plate lies lower than on the other buttons.
constexpr float kNameFromTop = 80.0f;

} // namespace

MenuModeOnlineButtonGreat* MenuModeOnlineButtonGreat::create() {
    auto* button = new (std::nothrow) MenuModeOnlineButtonGreat();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool MenuModeOnlineButtonGreat::init() {
    if (!MenuModeOnlineButton::init(kImage)) {
        return false;
    }
    // An anchor left of centre moves the artwork right by one hundredth of its width.
    setAnchorPoint(engine::Vec2(0.49f, 0.5f));
    engine::Label* name = createSectionName("LS_MENU_MODE_GREAT_BATTLE");
    // Replaces the height set by createSectionName(): 80 below the top edge instead of 54.
    name->setPosition(getContentSize().width * 0.5f, getContentSize().height - kNameFromTop);
    addChild(name);
    // The result is not used, so a captain below 25 sees both the lock and the start-in box.
    createSectionLevelLock(kLockLevel, engine::Vec2(0.5f, 0.4f));
    engine::LayerColor* startIn = createSectionStartIn(kStartInSeconds);
    startIn->setPositionNormalized(engine::Vec2(0.55f, 0.35f));
    addChild(startIn);
    // The flare is optional: if its file can't be read, the button goes without it.
    if (engine::Node* flare = createDecorationEffect(kFlareFile, engine::Vec2(0.85f, 0.5f))) {
        addChild(flare);
    }
    joinOnTap(kBattleType);
    return true;
}

std::string MenuModeOnlineButtonGreat::getDescription() const { return "MenuModeOnlineButtonGreat"; }
