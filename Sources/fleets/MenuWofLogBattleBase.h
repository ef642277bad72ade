// The common part of the two battle log popups (a league battle, a pillage stage):
// a log popup that also holds the battle's data as the league manager decoded it,
// and fills both sides' ship lists and the list of kills with their time, then
// stacks the kill list below the longer ship list inside the scroll view. The kinds
// fill their own header and fleet panels. The lists take at most kMaxTeamPlayers
// ships a side (a fleet has no more members) and at most one kill per known ship.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "fleets/MenuWofLogPopup.h"

#include <map>
#include <string>

class MenuLayoutBox;

class MenuWofLogBattleBase : public MenuWofLogPopup {
public:
    static constexpr const char* kScrollName = "#scrollV_#fullHeight";
    static constexpr const char* kAttackerListName = "#layoutV_top_attacker";
    static constexpr const char* kDefenderListName = "#layoutV_top_defender";
    static constexpr const char* kLogListName = "#layoutV_top_log";
    static constexpr const char* kShipTemplate = "CONTENT/#scrollV_#fullHeight/#layoutV_top_attacker/#button_ship";
    static constexpr const char* kRecordTemplate = "CONTENT/#scrollV_#fullHeight/#layoutV_top_log/record";
    static constexpr int kMaxTeamPlayers = 50;
    static constexpr float kShipSpacing = 10.0f;
    static constexpr float kLogSpacing = 5.0f;
    static constexpr float kLogGap = 10.0f;
    static constexpr float kBottomMargin = 15.0f;
    static constexpr int kAvatarSize = 68;

    ~MenuWofLogBattleBase() override;

    const VariantMap& getBattleData() const { return _battleData; }

    // The players of "teamA" into the attacker list, those of "teamB" into the defender list.
    void updateTeamShips();
    // One entry per kill of a known ship, in the order of the events.
    void updateLogBattle();
    // The kill list below the ship lists; the scroll view grows to hold it.
    void updateLayout();
    // "SHIPS", "DAMAGE" and "KILLS" of one side inside `node`.
    void updateTeamTotals(engine::Node* node, const VariantMap& team);
    // One side of a kill entry; hidden for an empty player.
    static void updateLogEntryShipData(engine::Node* node, const VariantMap& player);

    MenuLayoutBox* getAttackerList() const;
    MenuLayoutBox* getDefenderList() const;
    MenuLayoutBox* getLogList() const;

protected:
    MenuWofLogBattleBase(const VariantMap& logEntry, const VariantMap& battleData);

    // A side's players, at most kMaxTeamPlayers of them.
    VariantVector getTeamPlayers(const std::string& team) const;
    // The date of the battle data's "time".
    void updateBattleDate();

    VariantMap _battleData;

private:
    void fillShipList(MenuLayoutBox* list, const VariantVector& players);
    engine::Node* createShipButton(const VariantMap& player);
    engine::Node* createLogEntry(const VariantMap& event, const VariantMap& sunk, const VariantMap& sinking);
    std::map<int, VariantMap> indexPlayers() const;
    MenuLayoutBox* findList(const char* name) const;
};
