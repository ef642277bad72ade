/*
 * Checks the bookkeeping of who is assigned to a battle and with which ship, on a bare
 * FleetMemberAssignment with no popup around it. Each test sets the maximum first, then hands over
 * the members together with the assignment entries, and then reads back the assigned ids, the
 * ships or the counts per class.
 */
#include "fleets/FleetMemberAssignment.h"

#include "LogCapture.h"
#include "SelectMembersFixture.h"

#include <gtest/gtest.h>

#include <vector>

class FleetMemberAssignmentTest : public SelectMembersFixture {
protected:
    // Names the class outright, so the class counts below follow from the argument and not from a
    // ship looked up by type.
    static VariantMap shipOf(int id, int shipClass) {
        return VariantMap{{"ID", id}, {"Type", 1}, {"Class", shipClass}};
    }
};

// Bad elements are skipped one by one and logged with their index in the input, here 1 among the
// members and 2 among the entries; the good ones around them still count.
TEST_F(FleetMemberAssignmentTest, AnAssignmentEntryGivesAListedMemberItsShipFromTheGameData) {
    FleetMemberAssignment assignment;
    assignment.setMaximum(3);
    LogCapture log;
    assignment.setMembers(VariantVector{member(502), Variant("not a member"), member(503)},
                          VariantVector{entry(502, 6, 41), entry(999, 8, 1), Variant(5)});
    EXPECT_TRUE(log.contains("FleetMemberAssignment::setMembers() -> member is not a map, skipped [1]"));
    EXPECT_TRUE(log.contains("FleetMemberAssignment::setMembers() -> assignment entry is not a map, skipped [2]"));
    EXPECT_EQ(assignment.getMembers().size(), 2u);
    // 999 is not a listed member, yet its entry keeps it assigned.
    EXPECT_EQ(std::vector<int>(assignment.getAssigned().begin(), assignment.getAssigned().end()),
              (std::vector<int>{502, 999}));
    const VariantMap& ship = FleetMemberAssignment::getMemberShip(*assignment.findMember(502));
    EXPECT_EQ(Helper::getMapInt(ship, "ID"), 6);
    EXPECT_EQ(Helper::getMapInt(ship, "Type"), 41);
    EXPECT_EQ(Helper::getMapString(ship, "Name"), "Custom");
    EXPECT_EQ(Helper::getMapString(ship, "FrameName"), "ship_bb_41");
    EXPECT_EQ(Helper::getMapInt(ship, "Nation"), 1);
    EXPECT_EQ(Helper::getMapInt(ship, "Class"), SHIP_CLASS_BB_VARIANT);
    EXPECT_EQ(Helper::getMapInt(ship, "Grade"), 5);
    EXPECT_TRUE(FleetMemberAssignment::getMemberShip(*assignment.findMember(503)).empty());
    // The variant counts as a battleship.
    EXPECT_EQ(assignment.getClassCount(SHIP_CLASS_BB), 1);
}

// The result of select() is whether the member is assigned afterwards, not whether the call
// succeeded, so a successful deselection returns false.
TEST_F(FleetMemberAssignmentTest, SelectingKeepsWithinTheMaximumAndNamesTheShipToSend) {
    FleetMemberAssignment assignment;
    assignment.setMaximum(1);
    assignment.setMembers(VariantVector{member(502), member(503)}, VariantVector{entry(502, 6, 1)});
    // Starts at -1 so that the 0 below proves that a refused selection writes the ship id too.
    int shipID = -1;
    EXPECT_FALSE(assignment.select(503, true, shipID));
    EXPECT_EQ(shipID, 0);
    // 502 already holds the only place, so selecting it again is not refused by the maximum.
    EXPECT_TRUE(assignment.select(502, true, shipID));
    EXPECT_EQ(shipID, 6);
    EXPECT_FALSE(assignment.select(502, false, shipID));
    EXPECT_EQ(shipID, 0);
    // Fits now because 502 gave up its place; 503 has no ship, hence the id 0.
    EXPECT_TRUE(assignment.select(503, true, shipID));
    EXPECT_EQ(shipID, 0);
    EXPECT_EQ(assignment.getAssigned().size(), 1u);
}

TEST_F(FleetMemberAssignmentTest, TheRemainingLimitsCoverOnlyLimitedClassesAndNeverGoBelowZero) {
    FleetMemberAssignment assignment;
    assignment.setMaximum(5);
    assignment.setLimits({{SHIP_CLASS_BB, 1}, {SHIP_CLASS_SS, 2}});
    assignment.setMembers(VariantVector{member(502), member(503), member(504)}, {});
    int shipID = 0;
    for (int id : {502, 503, 504}) {
        assignment.select(id, true, shipID);
    }
    assignment.setMemberShip(502, shipOf(1, SHIP_CLASS_BB));
    assignment.setMemberShip(503, shipOf(2, SHIP_CLASS_BB_VARIANT));
    assignment.setMemberShip(504, shipOf(3, SHIP_CLASS_DD));
    EXPECT_EQ(assignment.getClassCount(SHIP_CLASS_BB), 2);
    EXPECT_EQ(assignment.getClassCount(SHIP_CLASS_DD), 1);
    const FleetMemberAssignment::ClassCounts remaining = assignment.getRemainingLimits();
    // BB has a limit of 1 with 2 in use and stops at 0 instead of -1; SS keeps its 2, and DD is
    // absent because it has no limit.
    EXPECT_EQ(remaining, (FleetMemberAssignment::ClassCounts{{SHIP_CLASS_BB, 0}, {SHIP_CLASS_SS, 2}}));
    // An unassigned member's ship does not count.
    assignment.select(502, false, shipID);
    // What is left is 503 with the variant.
    EXPECT_EQ(assignment.getClassCount(SHIP_CLASS_BB), 1);
    EXPECT_FALSE(assignment.setMemberShip(777, shipOf(4, SHIP_CLASS_DD)));
}
