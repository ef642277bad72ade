// The raid's button, with its fixed start-in figure.
// Engine thread; reference-counted node owned by the mode screen's online column.
#pragma once

#include "screens/start/MenuModeOnlineButton.h"

class MenuModeOnlineButtonRaid : public MenuModeOnlineButton {
public:
    static constexpr const char* kImage = "menu_mode_raid.png";
    static constexpr GameLogic::OnlineBattleType kBattleType = 5;

    // Autoreleased, or null.
    static MenuModeOnlineButtonRaid* create();

    using MenuModeOnlineButton::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuModeOnlineButtonRaid() = default;
};
