// The history page of the league screen's fleet chapter: the Expert, Master, pillage
// and conquest-war logs of the player's fleet merged into one list, newest first. A
// row shows the opposing fleet with its reward, whether that fleet won, the kind of
// the log (with the city of a conquest-war log) and the date; a tap opens the battle
// summary of a league log or the log popup of a pillage or a war. Owned by its
// chapter. Engine thread only.
#pragma once

#include "fleets/FleetBattleLogs.h"
#include "fleets/MenuWofPage.h"
#include "fleets/WofBattleType.h"
#include "foundation/Variant.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Ref;
}
class ButtonSimple;
class MenuLayoutBox;

class MenuWofPageFleetHistory : public MenuWofPage {
public:
    static constexpr const char* kLogTemplate = "FLEET/#scrollV_#fullHeight_history/#layoutV_top/#button_item";
    static constexpr size_t kMaxLogsPerKind = FleetBattleLogs::kMaxLogsPerKind;

    MenuWofPageFleetHistory(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle);

    void prepare() override;

    void updateInfo();
    ButtonSimple* createLogButton(const VariantMap& log);
    void updateLogButton(ButtonSimple* row, const VariantMap& log);
    VariantMap getLogData(WofBattleType type, int logID) const;
    // Whether the opposing fleet of the player's fleet `clanID` won the log.
    static bool hasOpponentWon(const VariantMap& log, int clanID);
    void btnItemTapped(engine::Ref* sender);

    const VariantVector& getLogs(WofBattleType type) const { return _logs.getLogs(type); }
    const VariantVector& getSortedLogs() const { return _logs.getSortedLogs(); }
    const std::vector<ButtonSimple*>& getLogButtons() const { return _logButtons; }
    MenuLayoutBox* getListBox() const { return _listBox; }

private:
    void handleLogs(const VariantMap& reply);

    FleetBattleLogs _logs;
    std::vector<ButtonSimple*> _logButtons;
    MenuLayoutBox* _listBox = nullptr;
};
