// The account fixture with a running 1280x720 scene for the crew screen and its
// dialogs: the active ship 21 is the carrier 130 (class 4) whose seven teams need
// 300, 900 and 1800 experience for levels 0 to 2 and train for 600, 1200 and 2400 s;
// training costs 100 to 400 fuel before the ship's 75 % crew factor; a master costs 50
// crew points, 400 steel and 300 fuel. The sailor type info names the teams and the
// five levels. The package has no crew atlas or pictures: each is logged as missing.
#pragma once

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <string>

class CrewFixture : public PriceFixture {
protected:
    static constexpr int kShipID = 21;
    static constexpr int kCarrier = 130;
    static constexpr int kTeams = 7;
    static constexpr int kXPLevel0 = 300;
    static constexpr int kXPLevel1 = 900;

    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoCrewScreenResources();
        package.write("info/sailor_type_info.plist", kSailorTypeInfo);
        patchDatabase(R"(
ALTER TABLE CREW ADD COLUMN TrainCost1 REAL;
ALTER TABLE CREW ADD COLUMN TrainCost2 REAL;
ALTER TABLE CREW ADD COLUMN TrainCost3 REAL;
ALTER TABLE CREW ADD COLUMN TrainCost4 REAL;
UPDATE CREW SET TrainCost1 = 100, TrainCost2 = 200, TrainCost3 = 300, TrainCost4 = 400 WHERE CLASS = 4;
UPDATE SHIP SET CrewTrainFactor = 75 WHERE Serial_TRVQ = 130;
)");
        giveBuiltShip(0, kShipID, kCarrier);
        captain()["ActiveShipID"] = kShipID;
        player()->getProfile()["TutorialStep"] = 20;
    }

    // The ship's sailor of `team` (teams are listed in order 0 to 6).
    static VariantMap& sailor(int team) { return *player()->getPlayerShipSailor(kShipID, team); }

    static void setSailor(int team, int level, int battleXP, bool training = false, int timeLeft = 0,
                          int masterTimeLeft = 0) {
        VariantMap& s = sailor(team);
        s["Level"] = level;
        s["BattleXP"] = battleXP;
        s["Training"] = training;
        s["TimeLeft"] = timeLeft;
        s["MasterTimeLeft"] = masterTimeLeft;
    }

    static void setCrewXP(int crewXP) { captain()["CrewXP"] = crewXP; }

    static constexpr const char* kSailorTypeInfo = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>Types</key>
    <array>
        <dict><key>IconType</key><string>SailorIcon0</string><key>Name</key><string>LS_TEAM_0</string><key>Description</key><string>LS_TEAM_0_DESC</string></dict>
        <dict><key>IconType</key><string>SailorIcon1</string><key>Name</key><string>LS_TEAM_1</string><key>Description</key><string>LS_TEAM_1_DESC</string></dict>
        <dict><key>IconType</key><string>SailorIcon2</string><key>Name</key><string>LS_TEAM_2</string><key>Description</key><string>LS_TEAM_2_DESC</string></dict>
        <dict><key>IconType</key><string>SailorIcon3</string><key>Name</key><string>LS_TEAM_3</string><key>Description</key><string>LS_TEAM_3_DESC</string></dict>
        <dict><key>IconType</key><string>SailorIcon4</string><key>Name</key><string>LS_TEAM_4</string><key>Description</key><string>LS_TEAM_4_DESC</string></dict>
        <dict><key>IconType</key><string>SailorIcon5</string><key>Name</key><string>LS_TEAM_5</string><key>Description</key><string>LS_TEAM_5_DESC</string></dict>
        <dict><key>IconType</key><string>SailorIcon6</string><key>Name</key><string>LS_TEAM_6</string><key>Description</key><string>LS_TEAM_6_DESC</string></dict>
    </array>
    <key>LevelNames</key>
    <array>
        <string>LS_SAILOR_LEVEL_RECRUIT</string>
        <string>LS_SAILOR_LEVEL_SEAMAN</string>
        <string>LS_SAILOR_LEVEL_VETERAN</string>
        <string>LS_SAILOR_LEVEL_EXPERT</string>
        <string>LS_SAILOR_LEVEL_MASTER</string>
    </array>
</dict>
</plist>
)";
};
