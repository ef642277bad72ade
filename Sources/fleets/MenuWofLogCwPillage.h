// The log popup of one pillage entry ("menu_psd/menu_cw_pa_popup.xml"): city, date,
// both fleets, the stages won by the attacker, the winner, the resources looted and
// one button per stage that asks the league manager for that stage's battle data and
// so opens its battle log. Opened by the history pages. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "fleets/MenuWofLogPopup.h"
#include "foundation/GameServerDelegate.h"

namespace engine {
class Ref;
}

class MenuWofLogCwPillage : public MenuWofLogPopup, public GameServerDelegate {
public:
    static constexpr const char* kLayout = "menu_psd/menu_cw_pa_popup.xml";
    static constexpr const char* kStageButtonPrefix = "#button_pve_";

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuWofLogCwPillage* create(const VariantMap& logEntry);
    ~MenuWofLogCwPillage() override;
    std::string getDescription() const override;

    using MenuWofLogPopup::init;
    bool init() override;

    void updateLogData();
    void btnPveTapped(engine::Ref* sender);

    int getLogID() const { return _logID; }

protected:
    explicit MenuWofLogCwPillage(const VariantMap& logEntry);

private:
    void updateLoot();
    void updateStageButtons();

    int _logID = 0;
};
