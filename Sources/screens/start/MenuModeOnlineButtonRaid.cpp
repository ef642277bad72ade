/*
 * Assembles a button from the base's name and fixed start-in box, with a tap that joins battle
 * type 5.
 */
#include "screens/start/MenuModeOnlineButtonRaid.h"

#include "engine/Label.h"
#include "engine/Layer.h"

#include <new>

namespace {

// The figure the raids' waiting room announces.
constexpr int kStartInSeconds = 90;

} // namespace

MenuModeOnlineButtonRaid* MenuModeOnlineButtonRaid::create() {
    auto* button = new (std::nothrow) MenuModeOnlineButtonRaid();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool MenuModeOnlineButtonRaid::init() {
    if (!MenuModeOnlineButton::init(kImage)) {
        return false;
    }
    // Sections are added only once the base init() has succeeded; on failure create() deletes the
    // button and returns null.
    addChild(createSectionName("LS_MENU_MODE_ONLINE_RAID"));
    addChild(createSectionStartIn(kStartInSeconds));
    joinOnTap(kBattleType);
    return true;
}

std::string MenuModeOnlineButtonRaid::getDescription() const { return "MenuModeOnlineButtonRaid"; }
