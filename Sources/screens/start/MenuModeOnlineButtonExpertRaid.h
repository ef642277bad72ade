// The expert raid's button, with its fixed start-in figure; captains of levels 25 to 49
// see it in place of the raid.
// Engine thread; reference-counted node owned by the mode screen's online column.
#pragma once

#include "screens/start/MenuModeOnlineButton.h"

class MenuModeOnlineButtonExpertRaid : public MenuModeOnlineButton {
public:
    static constexpr const char* kImage = "menu_mode_raid.png";
    static constexpr GameLogic::OnlineBattleType kBattleType = 7;

    // Autoreleased, or null.
    static MenuModeOnlineButtonExpertRaid* create();

    using MenuModeOnlineButton::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuModeOnlineButtonExpertRaid() = default;
};
