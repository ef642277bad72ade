// The five button rules of the crew screen, the bounded reads of a sailor's lists and
// the training cost.
#include "screens/fleet_development/CrewButtonRules.h"

#include <gtest/gtest.h>

namespace {

using Slot = CrewButtonRules::Slot;
using Buttons = CrewButtonRules::Buttons;

// Each slot lists level, experience, experience needed, ready and training, in that order. The
// rows show which input wins: training leaves only finish at levels 1 and 3, and ready leaves only
// train. The last row has 300 of 300 experience but the ready flag still false, so neither crew XP
// nor train appears.
TEST(CrewButtonRulesTest, EachTeamStateShowsItsButtons) {
    const struct {
        const char* what;
        Slot slot;
        int crewXP;
        Buttons buttons; // crew XP, train, finish, expert, master
    } cases[] = {
        {"a new team short of experience", {0, 100, 300, false, false}, 50, {true, false, false, true, false}},
        {"the same without account crew XP", {0, 100, 300, false, false}, 0, {false, false, false, true, false}},
        {"a ready team", {1, 900, 900, true, false}, 50, {false, true, false, false, false}},
        {"a team in training", {1, 0, 900, false, true}, 50, {false, false, true, false, false}},
        {"a level-2 team not ready", {2, 100, 1800, false, false}, 50, {true, false, false, false, false}},
        {"a level-3 team", {3, 0, 0, false, false}, 50, {false, false, false, false, true}},
        {"a level-3 team training", {3, 0, 0, false, true}, 50, {false, false, true, false, false}},
        {"a master", {4, 0, 0, false, false}, 50, {false, false, false, false, false}},
        {"experience reached but not yet seen as ready",
         {0, 300, 300, false, false},
         50,
         {false, false, false, true, false}},
    };
    for (const auto& c : cases) {
        // The checks are EXPECTs with the row's text attached, so one wrong row doesn't hide the
        // others and the failing state is named in the output.
        const Buttons buttons = CrewButtonRules::decide(c.slot, c.crewXP);
        EXPECT_EQ(buttons.crewXP, c.buttons.crewXP) << c.what;
        EXPECT_EQ(buttons.train, c.buttons.train) << c.what;
        EXPECT_EQ(buttons.finish, c.buttons.finish) << c.what;
        EXPECT_EQ(buttons.expert, c.buttons.expert) << c.what;
        EXPECT_EQ(buttons.master, c.buttons.master) << c.what;
    }
}

TEST(CrewButtonRulesTest, ListsShorterThanTheLevelReadZeroAndSayIncomplete) {
    // Level is the index into both lists: at level 1 the needed experience is XPLevels[1] = 900,
    // the present training time TimeLevels[1] = 600 and the next one TimeLevels[2] = 1200.
    const VariantMap full{{"Level", 1},
                          {"XPLevels", VariantVector{Variant(300), Variant(900), Variant(1800), Variant(0)}},
                          {"TimeLevels", VariantVector{Variant(0), Variant(600), Variant(1200), Variant(2400)}}};
    CrewButtonRules::SailorValues values = CrewButtonRules::readSailor(full);
    EXPECT_TRUE(values.complete);
    EXPECT_EQ(values.xpNeeded, 900);
    EXPECT_EQ(values.trainingTime, 600);
    EXPECT_EQ(values.nextTrainingTime, 1200);

    // Level 3 is the last index of the four-entry lists. The next time would be index 4, past the
    // end; that read gives 0 and must not mark the record as incomplete.
    VariantMap last = full;
    last["Level"] = 3;
    values = CrewButtonRules::readSailor(last);
    EXPECT_TRUE(values.complete);
    EXPECT_EQ(values.nextTrainingTime, 0) << "the last level trains no further";

    // Level 2 needs index 2, but the lists hold one and two entries. Both reads must fall back to
    // 0 and clear the complete flag instead of running past the end.
    const VariantMap shortLists{{"Level", 2},
                                {"XPLevels", VariantVector{Variant(300)}},
                                {"TimeLevels", VariantVector{Variant(0), Variant(600)}}};
    values = CrewButtonRules::readSailor(shortLists);
    EXPECT_FALSE(values.complete);
    EXPECT_EQ(values.xpNeeded, 0);
    EXPECT_EQ(values.trainingTime, 0);
    EXPECT_EQ(values.nextTrainingTime, 0);

    // XPLevels has an entry here, so comparing the level with the upper bound alone would let -1
    // through as an index.
    const VariantMap negative{{"Level", -1}, {"XPLevels", VariantVector{Variant(300)}}};
    values = CrewButtonRules::readSailor(negative);
    EXPECT_FALSE(values.complete);
    EXPECT_EQ(values.xpNeeded, 0);
    EXPECT_FALSE(CrewButtonRules::readSailor(VariantMap{}).complete) << "a record without lists";
}

// Level n reads column TrainCost(n+1) and takes the percentage of it. Level 1 at 50 % is 3 * 0.5 =
// 1.5, which becomes 2, while 49 % gives 1.47 and so 1. Level 3 at 25 % is 2.5, which becomes 3.
// TrainCost3 and TrainCost5 are absent from the row, so levels 2 and 4 cost 0.
TEST(CrewButtonRulesTest, TheTrainCostRoundsHalvesUpFromTheLevelsColumn) {
    const VariantMap row{{"TrainCost1", 100}, {"TrainCost2", 3}, {"TrainCost4", 10}};
    const struct {
        int level;
        int percent;
        int cost;
    } cases[] = {{0, 75, 75}, {0, 100, 100}, {1, 50, 2}, {1, 49, 1}, {3, 25, 3}, {2, 100, 0}, {4, 100, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CrewButtonRules::trainCost(row, c.level, c.percent), c.cost)
            << "level " << c.level << ", " << c.percent << " %";
    }
}

} // namespace
