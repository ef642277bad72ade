// The flight deck's slot list: its size from the game data or the server, and the
// clamped slot look-up the planes use for their deck column.
#include "battle/world/ComponentAircraftControl.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ComponentAircraftControlTest, TheSlotCountIsClampedAndSlotIndicesStayInRange) {
    std::unique_ptr<ComponentAircraftControl> deck(ComponentAircraftControl::create(nullptr));
    ASSERT_NE(deck, nullptr);
    EXPECT_FLOAT_EQ(deck->getDeckSpacing(), 20.0f);
    EXPECT_EQ(deck->getSlot(3).type, AircraftSlot::kNoType) << "a deck without slots answers an empty slot";

    const struct {
        int requested;
        int kept;
    } cases[] = {{2, 2}, {6, 6}, {9, 6}, {-1, 0}, {0, 0}};
    for (const auto& c : cases) {
        deck->setAircraftSlots(c.requested);
        EXPECT_EQ(deck->getAircraftSlots(), c.kept) << c.requested;
    }
    deck->setAircraftSlots(2);
    EXPECT_EQ(&deck->getSlot(5), &deck->getSlot(1));
    EXPECT_EQ(&deck->getSlot(-4), &deck->getSlot(0));
    deck->aircraftReturned(7, 3);
    EXPECT_TRUE(deck->getSlot(1).aircraftIDs.empty());
}

} // namespace
