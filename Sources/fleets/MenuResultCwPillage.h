// The result screen of a pillage battle: the mode, the city with its capital mark and
// the stages reached, the resources looted, both fleets, the outcome, the player's ship
// and the date, on the shared panels of MenuResultClan. Closing it leads to the conquest
// map on the pillaged city of the pillage the conquest-war manager last heard of, or to
// the Conqueror league without one. Screen type 9, not built by the screen factory.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "fleets/MenuResultClan.h"

class MenuResultCwPillage : public MenuResultClan {
public:
    static constexpr const char* kLayout = "menu_psd/menu_result_pillage.xml";

    // Autoreleased, or null when the layout does not load.
    static MenuResultCwPillage* create(int playTime, const VariantMap& gameOverData);

    std::string getDescription() const override;
    // Fades to the screen after the battle; needs nothing of the result screen, whose
    // auto-close ends with its removal.
    static void close();

protected:
    void closeResult() override { close(); }
    void fillPlace(engine::Node* top) override { fillCity(top); }
    // The loot under "VICTORY/store".
    void fillExtra() override;
    engine::Node* getTimeLabel() override;

private:
    using MenuResultClan::MenuResultClan;
};
