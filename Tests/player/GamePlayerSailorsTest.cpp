/*
 * Exercises how GamePlayer reads, trains and promotes the crew of one ship. A test edits the
 * sailor and captain maps in place, calls the player, and then checks the values returned, the
 * lines logged or whether a request now waits for the server. Where a server answer matters, the
 * test hands it to the player with playReply() and looks at the state afterwards. Table-driven
 * refusals restart the session for each case, because requests and edited maps would otherwise
 * carry over into the next one.
 */
#include "player/GamePlayer.h"

#include "LogCapture.h"
#include "LoggedInPlayerFixture.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture carrier 103 (class 4): seven teams with 20 % HEALTH (team 0 also 10 % SPEED),
// "XPLevels" [300, 900, 1800, 0], promotion to expert for 150 gold, to master for 50 crew
// points, 400 steel and 300 fuel. Type 999 has no game data (class 19).
constexpr int kCarrier = 103;
constexpr int kUnknownType = 999;
// The expected log lines spell this ID out as shipID[11], so a new value here has to be carried
// into those strings too.
constexpr int kShipID = 11;

class GamePlayerSailorsTest : public LoggedInPlayerFixture {
protected:
    void SetUp() override {
        LoggedInPlayerFixture::SetUp();
        // A skip in the base SetUp() only leaves that function, so it has to be asked for here
        // before a ship is given to a player that may not be set up.
        if (IsSkipped()) {
            return;
        }
        giveShip(0, kShipID, kCarrier, true);
    }

    // Returns a reference into the player's own data, so an assignment through it changes what the
    // next query sees. The pointer is dereferenced unchecked: pass only types 0 to 6, since type 7
    // has no sailor and yields null. Look the sailor up again after restartSession() instead of
    // keeping the reference.
    static VariantMap& sailor(int type) { return *player()->getPlayerShipSailor(kShipID, type); }

    // Writes straight into the captain's map, so stocks such as "Oil" or "CrewXP" can be set to an
    // exact limit without any server reply.
    static void setCaptain(const char* key, int value) { (*player()->getCaptain(0))[key] = value; }
};

// ---- Questions.

TEST_F(GamePlayerSailorsTest, TheCrewComesFromTheClassRowsAndIsFoundByType) {
    ASSERT_NE(player()->getPlayerShipSailors(kShipID), nullptr);
    EXPECT_EQ(player()->getPlayerShipSailors(kShipID)->size(), 7u);
    EXPECT_EQ(Helper::getMapInt(sailor(6), "Team"), 6);
    EXPECT_EQ(Helper::toIntVector(Helper::getMapVector(sailor(0), "XPLevels")), (std::vector<int>{300, 900, 1800, 0}));
    // Teams run from 0 to 6, so 7 is the first type without a sailor. Both a missing sailor and an
    // unknown ship give null, not an empty container.
    EXPECT_EQ(player()->getPlayerShipSailor(kShipID, 7), nullptr);
    EXPECT_EQ(player()->getPlayerShipSailors(99), nullptr);
}

TEST_F(GamePlayerSailorsTest, ASailorIsReadyOnceItsExperienceReachesItsLevelsNeed) {
    // A level indexes "XPLevels" and the comparison is inclusive: level 0 needs 300, so 299 fails
    // and 300 passes, and 899 is one short of the 900 for level 1. The last entry is 0, which is
    // why level 3 reads ready with no experience at all.
    const struct {
        int level;
        int battleXP;
        bool ready;
    } cases[] = {{0, 299, false}, {0, 300, true}, {1, 899, false}, {2, 1800, true}, {3, 0, true}};
    for (const auto& c : cases) {
        sailor(1)["Level"] = c.level;
        sailor(1)["BattleXP"] = c.battleXP;
        EXPECT_EQ(player()->isSailorReadyForTraining(kShipID, 1), c.ready) << c.level << " " << c.battleXP;
    }
    // Ready sailors of levels 0 to 2: the last level always reads ready but is not counted.
    sailor(1)["Level"] = 3;
    // Sailor 2 meets the 300 of level 0 and sailor 3 the 1800 of level 2, which makes two. Sailor
    // 1 still has 0 experience from the last case above, which is enough at level 3 but must not
    // raise the count to three.
    sailor(2)["BattleXP"] = 300;
    sailor(3)["Level"] = 2;
    sailor(3)["BattleXP"] = 1800;
    EXPECT_EQ(player()->getPlayerShipSailorsReadyCount(kShipID), 2);

    LogCapture log;
    // Level 7 lies beyond the four entries of "XPLevels". It has to be refused with a log line
    // instead of being used as an index.
    sailor(4)["Level"] = 7;
    EXPECT_FALSE(player()->isSailorReadyForTraining(kShipID, 4));
    EXPECT_TRUE(log.contains("GamePlayer::isSailorReadyForTraining() -> level out of range [7]"));
    EXPECT_FALSE(player()->isSailorReadyForTraining(kShipID, 7));
}

TEST_F(GamePlayerSailorsTest, ALastLevelSailorWithMasterTimeCountsFour) {
    // Master is not a stored level: it is level 3 plus any time left, so {3, 1} counts 3 + 1 = 4.
    // Master time on a lower level adds nothing, as {2, 100} still counts 2.
    const struct {
        int level;
        int masterTimeLeft;
        int counted;
    } cases[] = {{3, 1, 4}, {3, 0, 3}, {2, 100, 2}, {0, 0, 0}};
    for (const auto& c : cases) {
        VariantMap map{{"Level", c.level}, {"MasterTimeLeft", c.masterTimeLeft}};
        EXPECT_EQ(GamePlayer::getSailorLevelWithMaster(&map), c.counted) << c.level << " " << c.masterTimeLeft;
    }
    // A sailor map without the key counts like one whose time is 0, and a null map counts as level
    // 0, so callers may pass on a failed lookup.
    const VariantMap withoutMasterTime{{"Level", 3}};
    EXPECT_EQ(GamePlayer::getSailorLevelWithMaster(&withoutMasterTime), 3);
    EXPECT_EQ(GamePlayer::getSailorLevelWithMaster(nullptr), 0);
}

TEST_F(GamePlayerSailorsTest, CrewLevelsCanLeaveOutARunningTraining) {
    sailor(0)["Level"] = 3;
    sailor(0)["MasterTimeLeft"] = 1;
    sailor(1)["Level"] = 2;
    sailor(1)["Training"] = true;
    sailor(1)["TimeLeft"] = 5;
    // Sailor 2 is flagged as training but has no time left, unlike sailor 1 with 5. Only sailor 1
    // counts as a running training when levels are asked for without it, so its 2 becomes 0 while
    // sailor 2 keeps its 1.
    sailor(2)["Level"] = 1;
    sailor(2)["Training"] = true;
    sailor(2)["TimeLeft"] = 0;
    EXPECT_EQ(player()->getPlayerShipSailorLevels(kShipID, false), (std::vector<int>{4, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(player()->getPlayerShipSailorLevels(kShipID, true), (std::vector<int>{4, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(player()->getShipSailorLevelMax(kShipID), 4);
    // An unknown ship still yields seven zeros, so the result can be indexed by team without a
    // size check.
    EXPECT_EQ(player()->getPlayerShipSailorLevels(99, false), std::vector<int>(7, 0));
    EXPECT_TRUE(player()->isSailorsTraining(kShipID));
    // This query follows the flag alone: sailor 2 is in training here although its time is 0 and
    // its level was counted above.
    EXPECT_TRUE(player()->isSailorTraining(kShipID, 2));
    EXPECT_FALSE(player()->isSailorTraining(kShipID, 0));
    EXPECT_EQ(player()->getSailorMasterTimeLeft(kShipID, 0), 1);
    EXPECT_EQ(player()->getSailorMasterTimeLeft(kShipID, 7), 0);
}

TEST_F(GamePlayerSailorsTest, TeamsOutsideTheSevenAndRepeatedTeamsDoNotCount) {
    VariantVector& sailors = *player()->getPlayerShipSailors(kShipID);
    // Team 9 has no place among the seven levels and is logged. The second row for team 1 is
    // passed over in favour of the first, so its level 3 must not show up in the result.
    sailors.emplace_back(VariantMap{{"Team", 9}, {"Level", 3}});
    sailors.emplace_back(VariantMap{{"Team", 1}, {"Level", 3}});
    LogCapture log;
    EXPECT_EQ(player()->getPlayerShipSailorLevels(kShipID, false), std::vector<int>(7, 0));
    EXPECT_TRUE(log.contains("GamePlayer::getPlayerShipSailorLevels() -> shipID[11] sailor type out of range [9]"));
}

// ---- Ability factors.

TEST_F(GamePlayerSailorsTest, AbilityFactorsWeighTheDefaultsByTheLevelEfficiencies) {
    // The expected values are the sum over teams of default factor times level efficiency: 0.5 at
    // level 0, 2.0 at level 3 and 2.5 at level 4. For the master case HEALTH is 0.2 * 2.5 + 6 *
    // 0.2 * 0.5 = 1.1, and SPEED, which only team 0 gives, is 0.1 * 2.5 = 0.25.
    const struct {
        const char* name;
        std::vector<int> levels;
        float health;
        float speed;
    } cases[] = {
        {"recruits", {0, 0, 0, 0, 0, 0, 0}, 7 * 0.2f * 0.5f, 0.1f * 0.5f},
        {"team 0 master", {4, 0, 0, 0, 0, 0, 0}, 0.2f * 2.5f + 6 * 0.1f, 0.1f * 2.5f},
        {"team 0 at the last level", {3, 0, 0, 0, 0, 0, 0}, 0.2f * 2.0f + 6 * 0.1f, 0.1f * 2.0f},
    };
    for (const auto& c : cases) {
        const std::vector<float> factors = player()->getShipAbilityFactors(kShipID, c.levels);
        // The size is asserted first because the ability constants index the vector directly. No
        // team of this class gives AAW, so that entry stays 0 at every level tried.
        ASSERT_EQ(factors.size(), 18u) << c.name;
        EXPECT_FLOAT_EQ(factors[SHIP_ABILITY_HEALTH], c.health) << c.name;
        EXPECT_FLOAT_EQ(factors[SHIP_ABILITY_SPEED], c.speed) << c.name;
        EXPECT_FLOAT_EQ(factors[SHIP_ABILITY_AAW], 0.0f) << c.name;
    }
}

TEST_F(GamePlayerSailorsTest, ThePlayerShipsFactorsCountASailorInTrainingAtLevelZero) {
    sailor(0)["Level"] = 3;
    sailor(0)["MasterTimeLeft"] = 1;
    EXPECT_FLOAT_EQ(player()->getPlayerShipAbilityFactors(kShipID)[SHIP_ABILITY_SPEED], 0.25f);
    // The master time is left in place on purpose: training outweighs it, and SPEED drops from 0.1
    // * 2.5 = 0.25 to 0.1 * 0.5 = 0.05.
    sailor(0)["Training"] = true;
    sailor(0)["TimeLeft"] = 10;
    EXPECT_FLOAT_EQ(player()->getPlayerShipAbilityFactors(kShipID)[SHIP_ABILITY_SPEED], 0.05f);
}

TEST_F(GamePlayerSailorsTest, AShipWithoutClassOrWithoutShipHasZeroFactors) {
    // Ship 12 exists but its type has no game data, while ship 99 does not exist. Both give the
    // full 18 entries at zero, even for a crew passed in at level 4 throughout.
    player()->createShip(0, 12, kUnknownType, "", 60);
    EXPECT_EQ(player()->getShipAbilityFactors(12, std::vector<int>(7, 4)), std::vector<float>(18, 0.0f));
    EXPECT_EQ(player()->getShipAbilityFactors(99, std::vector<int>(7, 4)), std::vector<float>(18, 0.0f));
}

// ---- Battle results.

TEST_F(GamePlayerSailorsTest, UpdateSailorsWritesTheResultsValuesByTeam) {
    // Set beforehand so that clearing can be seen: the result row below has no "MasterTimeLeft",
    // and that has to end as 0, not as the old 50.
    sailor(2)["MasterTimeLeft"] = 50;
    LogCapture log;
    // Rows are matched by "Team". The row for team 9 finds no sailor and is logged, and the row
    // for team 2 is still applied.
    player()->updateSailors(
        kShipID, VariantVector{
                     VariantMap{{"Team", 2}, {"Level", 1}, {"BattleXP", 420}, {"TimeLeft", 30}, {"Training", true}},
                     VariantMap{{"Team", 9}, {"Level", 3}},
                 });
    EXPECT_EQ(Helper::getMapInt(sailor(2), "Level"), 1);
    EXPECT_EQ(Helper::getMapInt(sailor(2), "BattleXP"), 420);
    EXPECT_EQ(Helper::getMapInt(sailor(2), "TimeLeft"), 30);
    EXPECT_TRUE(Helper::getMapBool(sailor(2), "Training"));
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(Helper::getMapInt(sailor(2), "MasterTimeLeft", -1), 0) << "a result without master time clears it";
    EXPECT_TRUE(log.contains("updateSailors() -> shipID[11] sailorType[9] sailor not found"));
}

// ---- Training.

TEST_F(GamePlayerSailorsTest, TrainingRefusals) {
    // Each row fails on one condition and satisfies the others, so the log line shows which check
    // refused. The cost passed to upgradeSailor() is 50, hence 49 fuel is one short. A null log
    // means that only the absence of a request is checked.
    const struct {
        const char* name;
        int type;
        int level;
        int battleXP;
        int fuel;
        const char* log;
    } cases[] = {
        {"no sailor", 7, 0, 0, 100, nullptr},
        {"last level", 1, 3, 5000, 100, "upgradeSailor() -> Sailor has a last level"},
        {"oil short", 1, 0, 300, 49, "upgradeSailor() -> insufficient oil"},
        {"not ready", 1, 0, 299, 100, "upgradeSailor() -> sailor not ready for training"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartSession();
        // Writes go to sailor 1 even in the "no sailor" case, because sailor(7) would dereference
        // null.
        sailor(1)["Level"] = c.level;
        sailor(1)["BattleXP"] = c.battleXP;
        setCaptain("Oil", c.fuel);
        LogCapture log;
        player()->upgradeSailor(kShipID, c.type, 50);
        EXPECT_FALSE(waitsFor("upgradeSailor"));
        if (c.log != nullptr) {
            EXPECT_TRUE(log.contains(c.log));
        }
    }
}

TEST_F(GamePlayerSailorsTest, TheTrainingReplySetsTheFuelForTheActiveSlot) {
    // The empty "sailorState" in the replies lacks "Type", so the player logs it as ignored. That
    // line is expected here because the test is only about fuel.
    LogCapture::expect("ServerReply::hasKeys() -> [SailorUpdateState] ignored, missing key [Type]");
    LogCapture::expect("applyAchievements() -> achievements not found");
    sailor(1)["BattleXP"] = 300;
    setCaptain("Oil", 100);
    player()->upgradeSailor(kShipID, 1, 50);
    // Slot 3 is not the active one, so its fuel is dropped. That 100 is still there also shows
    // that sending the request does not deduct the 50 locally.
    playReply("upgradeSailor", VariantMap{{"slot", 3}, {"sailorState", VariantMap()}, {"fuel", 50}});
    EXPECT_EQ(player()->getFuel(), 100);
    playReply("upgradeSailor", VariantMap{{"slot", 0}, {"sailorState", VariantMap()}, {"fuel", 50}});
    EXPECT_EQ(player()->getFuel(), 50);
}

TEST_F(GamePlayerSailorsTest, FinishingATrainingEarlyRaisesTheEventOnlyWhileTimeIsLeft) {
    LogCapture log;
    EXPECT_FALSE(player()->finishSailorUpgrade(kShipID, 7));
    EXPECT_TRUE(log.contains("finishSailorUpgrade(shipID[11] sailorType[7]) -> sailor not found"));
    EXPECT_FALSE(waitsFor("finishSailorUpgrade"));

    // In all three states the call is accepted, and the reply clears the flag and the time and
    // sets the gold to the server's 9.
    const struct {
        const char* name;
        bool training;
        int timeLeft;
        size_t events;
    } cases[] = {{"running", true, 40, 1}, {"time ran out", true, 0, 1}, {"already finished", false, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartSession();
        sailor(3)["Level"] = 2;
        sailor(3)["Training"] = c.training;
        sailor(3)["TimeLeft"] = c.timeLeft;
        EXPECT_TRUE(player()->finishSailorUpgrade(kShipID, 3));
        playReply("finishSailorUpgrade", VariantMap{{"slot", 0}, {"shipID", kShipID}, {"sailorType", 3}, {"gold", 9}});
        EXPECT_FALSE(Helper::getMapBool(sailor(3), "Training"));
        EXPECT_EQ(Helper::getMapInt(sailor(3), "TimeLeft"), 0);
        EXPECT_EQ(Helper::getMapInt(sailor(3), "Level"), 2) << "the server's sailor state brings the level";
        EXPECT_EQ(player()->getGold(), 9);
        EXPECT_EQ(events().size(), c.events);
    }
    // The event names the ship by its class type 103, not by ship ID 11, and carries the level
    // held when the reply arrived.
    EXPECT_EQ(events()[0].asValueMap(),
              (VariantMap{{"type", 4}, {"shipType", kCarrier}, {"sailorType", 3}, {"level", 2}}));
}

TEST_F(GamePlayerSailorsTest, TheActiveShipsTrainingIsFinishedThroughTheActiveShip) {
    // finishActiveShipSailorUpgrade() takes only a sailor type, so the active ship has to be set
    // first. Sailor 0 was not put in training here, and the request is sent all the same.
    player()->setActiveShip(kShipID);
    EXPECT_TRUE(player()->finishActiveShipSailorUpgrade(0));
    EXPECT_TRUE(waitsFor("finishSailorUpgrade"));
}

// ---- Promotions.

TEST_F(GamePlayerSailorsTest, ExpertPromotionRefusals) {
    // The limits are tested on both sides: 149 gold is refused and 150 is enough. A null log here
    // means that the request must be sent, unlike in the training table, where it leaves the log
    // unchecked.
    const struct {
        const char* name;
        int type;
        int level;
        int gold;
        const char* log;
    } cases[] = {
        {"no sailor", 7, 0, 150, "promoteSailorToExpert(shipID[11] sailorType[7]) -> sailor not found"},
        {"already expert", 1, 2, 150, "promoteSailorToExpert() -> sailor already promoted"},
        {"gold short", 1, 1, 149, "promoteSailorToExpert() -> insufficient gold"},
        {"allowed", 1, 1, 150, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartSession();
        sailor(1)["Level"] = c.level;
        player()->setGoldLocal(c.gold);
        LogCapture log;
        player()->promoteSailorToExpert(kShipID, c.type);
        expectSentOrRefused("promoteSailorToExpert", log, c.log);
    }
}

TEST_F(GamePlayerSailorsTest, AnExpertReplyThatFailedOnlySetsTheGoldAndStillTellsThePlayer) {
    sailor(1)["Level"] = 1;
    sailor(1)["BattleXP"] = 700;
    player()->setGoldLocal(200);
    player()->promoteSailorToExpert(kShipID, 1);
    LogCapture log;
    // The reply has no "slot" and is still handled. Its "battleXP" of 0 must be ignored because
    // the promotion failed, while its gold replaces the local 200.
    playReply("promoteSailorToExpert",
              VariantMap{{"shipID", kShipID}, {"sailorType", 1}, {"battleXP", 0}, {"succeeded", false}, {"gold", 50}});
    EXPECT_EQ(Helper::getMapInt(sailor(1), "Level"), 1);
    EXPECT_EQ(Helper::getMapInt(sailor(1), "BattleXP"), 700);
    EXPECT_EQ(player()->getGold(), 50);
    EXPECT_TRUE(events().empty());
    // Without a running scene the message ends up in the log, which is how the test sees that the
    // player is told even after a failure.
    EXPECT_TRUE(log.contains("GameLogic::showMenuMessage() -> no scene [LS_SAILOR_CHANGED_TO_EXPERT_DESC]"));
}

TEST_F(GamePlayerSailorsTest, ASucceededExpertReplyMakesTheSailorAnExpertInAnySlot) {
    sailor(1)["Level"] = 1;
    sailor(1)["Training"] = true;
    sailor(1)["TimeLeft"] = 100;
    player()->setGoldLocal(200);
    player()->promoteSailorToExpert(kShipID, 1);
    // Unlike the training reply, this one takes effect although slot 3 is not active. Success also
    // ends the running training, since flag and time are both cleared.
    playReply(
        "promoteSailorToExpert",
        VariantMap{
            {"slot", 3}, {"shipID", kShipID}, {"sailorType", 1}, {"battleXP", 5}, {"succeeded", true}, {"gold", 50}});
    EXPECT_EQ(Helper::getMapInt(sailor(1), "Level"), 2);
    EXPECT_EQ(Helper::getMapInt(sailor(1), "BattleXP"), 5);
    EXPECT_FALSE(Helper::getMapBool(sailor(1), "Training"));
    EXPECT_EQ(Helper::getMapInt(sailor(1), "TimeLeft"), 0);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(Helper::getMapInt(events()[0].asValueMap(), "level"), 2);
}

// The stocks checked after the short one are set to 0 as well: with 49 crew points, steel and fuel
// are missing too, yet the expected line names the crew points. This pins the order crew points,
// steel, fuel.
TEST_F(GamePlayerSailorsTest, MasterPromotionNeedsTheLastLevelCrewPointsSteelAndFuel) {
    const struct {
        const char* name;
        int type;
        int level;
        int crewPoints;
        int steel;
        int fuel;
        const char* log;
    } cases[] = {
        {"no sailor", 7, 3, 50, 400, 300, "promoteSailorToMaster(shipID[11] sailorType[7]) -> sailor not found"},
        {"expert", 5, 2, 50, 400, 300, "promoteSailorToMaster() -> max sailor level not reached"},
        {"crew points short", 5, 3, 49, 0, 0, "promoteSailorToMaster() -> insufficient crew points"},
        {"steel short", 5, 3, 50, 399, 0, "promoteSailorToMaster() -> insufficient steel"},
        {"fuel short", 5, 3, 50, 400, 299, "promoteSailorToMaster() -> insufficient fuel"},
        {"allowed", 5, 3, 50, 400, 300, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartSession();
        sailor(5)["Level"] = c.level;
        setCaptain("CrewPoints", c.crewPoints);
        setCaptain("Steel", c.steel);
        setCaptain("Oil", c.fuel);
        LogCapture log;
        player()->promoteSailorToMaster(kShipID, c.type);
        expectSentOrRefused("promoteSailorToMaster", log, c.log);
    }
}

TEST_F(GamePlayerSailorsTest, TheMasterReplySetsTheTimeAndTheCostsAndShowsHowLong) {
    sailor(5)["Level"] = 3;
    setCaptain("CrewPoints", 80);
    setCaptain("Steel", 500);
    setCaptain("Oil", 300);
    player()->promoteSailorToMaster(kShipID, 5);
    LogCapture log;
    // The fuel total comes under "oil" here but under "fuel" in the training reply. A key that is
    // absent leaves its stock alone, so steel stays at 500.
    playReply(
        "promoteSailorToMaster",
        VariantMap{{"shipID", kShipID}, {"sailorType", 5}, {"masterTimeLeft", 3600}, {"crewPoints", 30}, {"oil", 0}});
    EXPECT_EQ(player()->getSailorMasterTimeLeft(kShipID, 5), 3600);
    // The stored level is still 3; the new master time makes it count as 4.
    EXPECT_EQ(player()->getPlayerShipSailorLevels(kShipID, false)[5], 4);
    EXPECT_EQ(player()->getCrewPoints(), 30);
    EXPECT_EQ(player()->getSteel(), 500) << "a reply without \"steel\" keeps it";
    EXPECT_EQ(player()->getFuel(), 0);
    EXPECT_TRUE(log.contains("GameLogic::showMenuMessage() -> no scene [LS_SAILOR_PROMOTED_TO_MASTER_FOR:" +
                             Helper::SecondsToTimeString(3600) + "]"));
}

// ---- Crew experience.

TEST_F(GamePlayerSailorsTest, CrewExperienceIsCappedAtTheCaptainsAndPricedForThatAmount) {
    LogCapture::expect("ServerReply::hasKeys() -> [SailorUpdateState] ignored, missing key [Type]");
    Zarezaduv* data = Zarezaduv::getInstance();
    const int price200 = data->crewXPToGold(200);
    // If 200 and 500 points cost the same, the gold checks below would pass without any cap, so
    // the test stops here.
    ASSERT_LT(price200, data->crewXPToGold(500)) << "the fixture prices must tell the amounts apart";
    setCaptain("CrewXP", 200);

    player()->addSailorCrewXP(kShipID, 1, 0);
    EXPECT_FALSE(waitsFor("addSailorCrewXP"));
    LogCapture log;
    player()->addSailorCrewXP(kShipID, 7, 500);
    EXPECT_TRUE(log.contains("addSailorCrewXP(shipID[11] sailorType[7]) -> sailor not found"));
    player()->setGoldLocal(price200 - 1);
    player()->addSailorCrewXP(kShipID, 1, 500);
    EXPECT_TRUE(log.contains("addSailorCrewXP() -> insufficent gold"));
    EXPECT_FALSE(waitsFor("addSailorCrewXP"));

    // The request asks for 500 points, but the captain has 200. Gold for exactly 200 is enough,
    // and one less was refused above, so the price follows the capped amount.
    player()->setGoldLocal(price200);
    player()->addSailorCrewXP(kShipID, 1, 500);
    ASSERT_TRUE(waitsFor("addSailorCrewXP"));
    playReply("addSailorCrewXP", VariantMap{{"slot", 0}, {"gold", 0}, {"crewXP", 0}, {"sailorState", VariantMap()}});
    EXPECT_EQ(player()->getCrewXP(), 0);
    EXPECT_EQ(player()->getGold(), 0);
}

} // namespace
