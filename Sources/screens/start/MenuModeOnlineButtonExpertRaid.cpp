/*
 * Assembles a button from the base's name and fixed start-in box, with a tap that joins battle
 * type 7; it tests no captain level itself.
 */
#include "screens/start/MenuModeOnlineButtonExpertRaid.h"

#include "engine/Label.h"
#include "engine/Layer.h"

#include <new>

namespace {

// The figure the raids' waiting room announces.
constexpr int kStartInSeconds = 90;

} // namespace

MenuModeOnlineButtonExpertRaid* MenuModeOnlineButtonExpertRaid::create() {
    auto* button = new (std::nothrow) MenuModeOnlineButtonExpertRaid();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool MenuModeOnlineButtonExpertRaid::init() {
    if (!MenuModeOnlineButton::init(kImage)) {
        return false;
    }
    // This follows the base init() because the name is placed from the button's content size at
    // the time of the call.
    addChild(createSectionName("LS_MENU_MODE_ONLINE_EXPERT_RAID"));
    addChild(createSectionStartIn(kStartInSeconds));
    joinOnTap(kBattleType);
    return true;
}

std::string MenuModeOnlineButtonExpertRaid::getDescription() const { return "MenuModeOnlineButtonExpertRaid"; }
