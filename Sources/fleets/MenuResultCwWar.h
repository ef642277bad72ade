// The result screen of a conquest-war battle: the mode, the city with its capital mark
// and the stages reached, both fleets, the outcome, the player's ship and the date, on
// the shared panels of MenuResultClan. Closing it leads to the conquest map on the
// attacked city of the war the conquest-war manager last heard of (announcing a capture
// once the war was won by the attacker), or to the Conqueror league without one. Screen
// type 9, not built by the screen factory. Engine thread; reference-counted node owned
// by the scene graph.
#pragma once

#include "fleets/MenuResultClan.h"

class MenuResultCwWar : public MenuResultClan {
public:
    static constexpr const char* kLayout = "menu_psd/menu_result_cw.xml";
    // How long the conquest map announces a captured city.
    static constexpr float kCapturedBySeconds = 3.0f;

    // Autoreleased, or null when the layout does not load.
    static MenuResultCwWar* create(int playTime, const VariantMap& gameOverData);

    std::string getDescription() const override;
    // Fades to the screen after the battle; needs nothing of the result screen, whose
    // auto-close ends with its removal.
    static void close();

protected:
    void closeResult() override { close(); }
    void fillPlace(engine::Node* top) override { fillCity(top); }

private:
    using MenuResultClan::MenuResultClan;
};
