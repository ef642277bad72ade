// The great battle's button: larger artwork with a flare burning at its side, locked
// below captain level 25, with its fixed start-in figure.
// Engine thread; reference-counted node owned by the mode screen's online column.
#pragma once

#include "screens/start/MenuModeOnlineButton.h"

class MenuModeOnlineButtonGreat : public MenuModeOnlineButton {
public:
    static constexpr const char* kImage = "menu_mode_great.png";
    static constexpr const char* kFlareFile = "QVParticles/particle_texture_jh_fire flare.plist";
    static constexpr GameLogic::OnlineBattleType kBattleType = 1;

    // Autoreleased, or null.
    static MenuModeOnlineButtonGreat* create();

    using MenuModeOnlineButton::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuModeOnlineButtonGreat() = default;
};
