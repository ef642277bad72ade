// The royal battle's button, shown to high-level captains during the royal hour: it
// counts down to the hour's end, names the reigning champion and, once the hour is
// over, switches itself off and has the mode screen put the beginner button back.
// Engine thread; reference-counted node owned by the mode screen's online column.
#pragma once

#include "screens/start/MenuModeOnlineButton.h"

class MenuModeOnlineButtonRoyal : public MenuModeOnlineButton {
public:
    static constexpr const char* kImage = "menu_mode_royal.png";
    static constexpr GameLogic::OnlineBattleType kBattleType = 9;

    // Autoreleased, or null.
    static MenuModeOnlineButtonRoyal* create();

    using MenuModeOnlineButton::init;
    bool init() override;
    std::string getDescription() const override;

    bool isOpen() const { return _open; }

protected:
    MenuModeOnlineButtonRoyal() = default;

    engine::Node* createSectionChampion();

private:
    // The seconds the visible countdown shows.
    int readTimer();
    void updateTimer();
    void tapped();

    bool _open = false;
};
