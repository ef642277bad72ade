// The referee of one stage of an operation: a chain of offline battles per basic ship
// class ("class", "stage"), played with one of the player's ships of that class. It
// plays as a campaign mission does, on the stage's own row and ships, but without
// stars: a stage is won or lost. Critical ships of the player's side must reach the
// escape zone; when there are none, sinking every critical enemy wins. A won stage
// that was already won pays nothing and is not sent again. Also the developer's check
// and export of all operation data. Owned by its battle scene; engine thread.
#pragma once

#include "foundation/Variant.h"
#include "missions/MissionScriptedStage.h"

#include <string>
#include <vector>

class MissionOperationStage : public MissionScriptedStage {
public:
    // The stages the export builds per class; past a class's last it repeats that one.
    static constexpr int kExportStages = 10;
    static constexpr int kClassCount = 6;

    // A stage index not below the class's stage count plays its last stage.
    MissionOperationStage(BattleScene* scene, int shipClass, int stage);

    // Every operation stage's export data, by class abbreviation.
    static VariantMap exportAllMissionsData();
    // Developer check of all operation data; shows what it found.
    static void checkAllMissions();

    int getShipClass() const { return _shipClass; }
    int getStage() const { return _stage; }
    const VariantMap& getOperationData() const { return _operationData; }
    // That side (0 the player's, 1 the enemy) started with a critical ship.
    bool isCriticalPresent(int team) const { return _criticalPresent[teamIndex(team)]; }

protected:
    void doGameFinish(bool victory, const std::string& reason) override;
    std::vector<VariantMap> shipRows() const override;
    std::string shipName(const VariantMap& row) const override;
    void shipCreated(Ship* ship, const VariantMap& row) override;
    void criticalShipKilled(Ship* ship, int level) override;
    void criticalShipEscaped(Ship* ship, int level) override;

private:
    void payTutorialSteps();
    // Some ship still in play has a critical level (of `team` only, when given).
    bool hasCriticalShips() const;
    bool hasCriticalShips(int team) const;

    int _shipClass;
    VariantMap _operationData;
    int _stage;
    bool _criticalPresent[2] = {false, false};
};
