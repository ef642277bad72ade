// The beginner battle's button, locked below captain level 15. It takes only light
// ships: a destroyer or a cruiser (or their variants) below grade 4. Created for a
// captain who may join the royal battle, it also counts down to the royal hour and,
// when the hour opens, has the mode screen put the royal button in its place.
// Engine thread; reference-counted node owned by the mode screen's online column.
#pragma once

#include "screens/start/MenuModeOnlineButton.h"

class MenuModeOnlineButtonExpert : public MenuModeOnlineButton {
public:
    static constexpr const char* kImage = "menu_mode_online.png";
    static constexpr GameLogic::OnlineBattleType kBattleType = 0;
    // Ships of this grade or above are too strong for beginners.
    static constexpr int kMaxGradeExclusive = 4;

    // Autoreleased, or null.
    static MenuModeOnlineButtonExpert* create(bool showRoyalTimer);

    using MenuModeOnlineButton::init;
    virtual bool init(bool showRoyalTimer);
    std::string getDescription() const override;

    // Whether the ship of this type may join a beginner battle.
    static bool isBeginnerShip(int shipType);
    bool isShowingRoyalTimer() const { return _showRoyalTimer; }

protected:
    MenuModeOnlineButtonExpert() = default;

private:
    void addRoyalTimer();
    void updateTimer();
    void tapped();

    bool _showRoyalTimer = false;
};
