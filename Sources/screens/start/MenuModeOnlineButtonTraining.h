// The co-op training battle's button, locked below captain level 10.
// Engine thread; reference-counted node owned by the mode screen's online column.
#pragma once

#include "screens/start/MenuModeOnlineButton.h"

class MenuModeOnlineButtonTraining : public MenuModeOnlineButton {
public:
    static constexpr const char* kImage = "menu_mode_online_coop.png";
    static constexpr GameLogic::OnlineBattleType kBattleType = 2;

    // Autoreleased, or null.
    static MenuModeOnlineButtonTraining* create();

    using MenuModeOnlineButton::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuModeOnlineButtonTraining() = default;
};
