// The counters on their icons: debris and range points with their warnings, and the
// free ship-card slots.
#include "ui/MenuTopInfoButtonCounter.h"

#include "AccountWidgetFixture.h"
#include "ui/MenuTopInfoDebris.h"
#include "ui/MenuTopInfoRangePoint.h"
#include "ui/MenuTopInfoShipcard.h"

#include <gtest/gtest.h>

namespace {

// Puts values into the first captain's account data, shows a counter and checks its text, red
// colour, blinking and burst. Later changes go into the same data without telling the counter, and
// the frames that follow give it the time to notice them. The checks of a freshly shown counter
// and of a changed one are kept apart because the debris warning differs between the two.
class MenuTopInfoButtonCounterTest : public AccountWidgetFixture {
protected:
    // Looks the blink up by its tag, so other actions running on the label are not mistaken for
    // it.
    static bool blinking(MenuTopInfoButtonCounter* counter) {
        return counter->getLabel()->getActionByTag(MenuTopInfoButtonCounter::kBlinkActionTag) != nullptr;
    }
    static bool red(MenuTopInfoButtonCounter* counter) {
        return counter->getLabel()->getTextColor() == engine::Color4B(255, 0, 0, 255);
    }
};

TEST_F(MenuTopInfoButtonCounterTest, DebrisWarnsAtZeroWhenShownAndBelowTwentyAfterAChange) {
    captain(0)["Debris"] = 5;
    MenuTopInfoDebris* debris = show(MenuTopInfoDebris::create());
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->getLabel()->getString(), "5");
    EXPECT_FALSE(red(debris));
    EXPECT_FALSE(blinking(debris));
    EXPECT_FLOAT_EQ(debris->getContentSize().width, 40 + 20);

    // 6 is a rise and still brings the warning, while the 5 shown at the start did not: after a
    // change the limit is twenty, at the first showing it is zero. The burst and the warning can
    // therefore appear together.
    captain(0)["Debris"] = 6;
    frames(11, 0.1f);
    EXPECT_EQ(debris->getLabel()->getString(), "6");
    EXPECT_TRUE(red(debris));
    EXPECT_TRUE(blinking(debris));
    EXPECT_EQ(burstsOn(debris->getLabel()), 1);

    captain(0)["Debris"] = 25;
    frames(10, 0.1f);
    EXPECT_FALSE(red(debris));
    EXPECT_FALSE(blinking(debris));
    // A blink can be stopped halfway through a fade, so the label has to be back at full opacity.
    EXPECT_EQ(debris->getLabel()->getOpacity(), 255);

    captain(0)["Debris"] = 0;
    MenuTopInfoDebris* empty = show(MenuTopInfoDebris::create());
    EXPECT_TRUE(red(empty));
    EXPECT_TRUE(blinking(empty));
}

TEST_F(MenuTopInfoButtonCounterTest, RangePointsCountTheProductionInHundreds) {
    captain(0)["RangePoints"] = 12000;
    // This has to be a reference: the later write through it must reach the account data the
    // counter reads, which a copy would not do.
    VariantVector& buildings = captain(0)["Buildings"].asValueVector();
    // 12000 + 345 = 12345, which is 123 full hundreds; the remaining 45 are dropped.
    buildings[1].asValueMap()["RealProduced"] = 345;
    MenuTopInfoRangePoint* range = show(MenuTopInfoRangePoint::create());
    EXPECT_EQ(range->getLabel()->getString(), "123");
    EXPECT_FALSE(blinking(range));

    captain(0)["RangePoints"] = 0;
    // 0 + 99 stays below one hundred, so the counter shows 0 and blinks although some production
    // is there.
    buildings[1].asValueMap()["RealProduced"] = 99;
    frames(11, 0.1f);
    EXPECT_EQ(range->getLabel()->getString(), "0");
    EXPECT_TRUE(blinking(range));
}

TEST_F(MenuTopInfoButtonCounterTest, AFullCardStoreWarnsAndASoldCardFreesASlotWithoutABurst) {
    // Gives the card store ten slots before the counter is created. Ten cards then leave 10 - 10 =
    // 0 free, and the label shows the free slots, not the cards held.
    patchDatabase("UPDATE BUILDING SET Special = 10 WHERE Type = 8;");
    VariantVector cards;
    for (int id = 1; id <= 10; ++id) {
        VariantMap card;
        card["ID"] = id;
        cards.push_back(Variant(card));
    }
    captain(0)["ShipCards"] = cards;
    MenuTopInfoShipcard* store = show(MenuTopInfoShipcard::create());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getLabel()->getString(), "0 / 10");
    EXPECT_TRUE(red(store));
    EXPECT_TRUE(blinking(store));

    // The free slots go from 0 to 1, a rise that would burst on the debris counter but must not do
    // so here.
    captain(0)["ShipCards"].asValueVector().pop_back();
    frames(11, 0.1f);
    EXPECT_EQ(store->getLabel()->getString(), "1 / 10");
    EXPECT_FALSE(red(store));
    EXPECT_FALSE(blinking(store));
    EXPECT_EQ(burstsOn(store->getLabel()), 0);

    captain(0).erase("ShipCards");
    frames(10, 0.1f);
    EXPECT_EQ(store->getLabel()->getString(), "10 / 10") << "no card list holds no card";
}

} // namespace
