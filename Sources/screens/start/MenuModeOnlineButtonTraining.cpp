/*
 * Assembles a button from the base's name and level lock, with a tap that joins battle type 2.
 */
#include "screens/start/MenuModeOnlineButtonTraining.h"

#include "engine/Label.h"
#include "engine/Layer.h"

#include <new>

namespace {

constexpr int kLockLevel = 10;

} // namespace

MenuModeOnlineButtonTraining* MenuModeOnlineButtonTraining::create() {
    auto* button = new (std::nothrow) MenuModeOnlineButtonTraining();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool MenuModeOnlineButtonTraining::init() {
    if (!MenuModeOnlineButton::init(kImage)) {
        return false;
    }
    addChild(createSectionName("LS_MENU_MODE_ONLINE_COOP"));
    // Level 10 passes and 9 is locked. The tap listener is set in either case; for a locked
    // captain the switched-off button holds it back.
    createSectionLevelLock(kLockLevel, engine::Vec2(0.5f, 0.3f));
    joinOnTap(kBattleType);
    return true;
}

std::string MenuModeOnlineButtonTraining::getDescription() const { return "MenuModeOnlineButtonTraining"; }
