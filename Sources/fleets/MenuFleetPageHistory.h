// The battle history page of the fleet popup, shown for the player's own fleet: the
// fleet's recent league Expert and Master wars, pillages and conquest wars in one list,
// newest first, each with the opponent fleet, whether the player's fleet won, the
// rating reward, the kind (and city) and the local date. The four logs are asked for
// once, on the page's first showing; a fleet refresh only rebuilds the rows. Tapping a
// row plays a league battle or opens the log popup of a pillage or a conquest war.
// Owned by MenuFleet. Engine thread only.
#pragma once

#include "fleets/FleetBattleLogs.h"
#include "fleets/MenuFleetPage.h"
#include "fleets/WofBattleType.h"
#include "foundation/Variant.h"

namespace engine {
class Ref;
}
class ButtonSimple;

class MenuFleetPageHistory : public MenuFleetPage {
public:
    static constexpr const char* kItemTemplate = "FLEET/#scrollV_#fullHeight_history/#layoutV_top/#button_item";
    // Room below the last row.
    static constexpr float kListBottomMargin = 40.0f;
    static constexpr int kLogPopupZ = 15;

    MenuFleetPageHistory(MenuFleet* owner, engine::Node* root, ButtonToggle* tab);
    ~MenuFleetPageHistory() override;

    // The first showing asks for the logs.
    void setActive(bool active) override;
    // Rebuilds the rows from the merged logs.
    void updateInfo() override;

    // The reply to "wofRequestLogsWithClan": its four logs, merged and sorted.
    void handleLogs(const VariantMap& reply);
    // The log of that kind and "ID"; empty when none or for another kind.
    VariantMap getLogData(WofBattleType kind, int id) const;

    const VariantVector& getSortedLogs() const { return _logs.getSortedLogs(); }

private:
    ButtonSimple* createLogButton(const VariantMap& log);
    void updateLogButton(ButtonSimple* button, const VariantMap& log);
    void btnLogTapped(engine::Ref* sender);

    FleetBattleLogs _logs;
    bool _logsRequested = false;
};
