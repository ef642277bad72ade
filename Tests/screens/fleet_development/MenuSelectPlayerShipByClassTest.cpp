#include "screens/fleet_development/MenuSelectPlayerShipByClass.h"

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "foundation/EShipClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fixture ships: a battleship and a destroyer.
constexpr int kBattleship = 40;
constexpr int kDestroyer = 1;

class MenuSelectPlayerShipByClassTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        giveBuiltShip(0, 11, kBattleship);
        giveBuiltShip(0, 12, kDestroyer);
        giveBuiltShip(0, 13, kBattleship);
        giveShip(0, 14, kBattleship, false);
        player()->setActiveShip(12);
    }

    // Held by the test as well, so a closed overlay can still be looked at.
    MenuSelectPlayerShipByClass* open(int shipClass) {
        MenuSelectPlayerShipByClass* picker = MenuSelectPlayerShipByClass::create(shipClass);
        if (picker) {
            picker->retain();
            held.push_back(picker);
            scene->addChild(picker);
        }
        return picker;
    }

    void TearDown() override {
        for (MenuSelectPlayerShipByClass* picker : held) {
            picker->release();
        }
        held.clear();
        PriceFixture::TearDown();
    }

    std::vector<MenuSelectPlayerShipByClass*> held;
};

TEST_F(MenuSelectPlayerShipByClassTest, OffersTheBuiltShipsOfTheClass) {
    MenuSelectPlayerShipByClass* picker = open(SHIP_CLASS_BB);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getShipIDs(), (std::vector<int>{11, 13}));
    EXPECT_EQ(picker->getContentSize(), director()->getWinSize());
    MenuSelectPlayerShipByClass* none = open(SHIP_CLASS_CV);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->getShipIDs().empty());
}

TEST_F(MenuSelectPlayerShipByClassTest, AChoiceMakesTheShipActiveClosesAndCallsBackOnce) {
    MenuSelectPlayerShipByClass* picker = open(SHIP_CLASS_BB);
    ASSERT_NE(picker, nullptr);
    int calls = 0;
    picker->callback = [&calls]() {
        ++calls;
        EXPECT_EQ(player()->getActiveShipID(), 13) << "the ship is active before the opener hears of it";
    };
    LogCapture log;
    picker->btnShipTouched(13);
    EXPECT_TRUE(log.contains("btnShipTouched shipID:13"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(player()->getActiveShipID(), 13);
    EXPECT_EQ(picker->getParent(), nullptr) << "closed";
}

TEST_F(MenuSelectPlayerShipByClassTest, ClosingWithoutAChoiceCallsNothing) {
    for (bool backKey : {false, true}) {
        MenuSelectPlayerShipByClass* picker = open(SHIP_CLASS_BB);
        ASSERT_NE(picker, nullptr);
        int calls = 0;
        picker->callback = [&calls]() { ++calls; };
        if (backKey) {
            EXPECT_TRUE(picker->backButtonPressed());
        } else {
            picker->btnCloseTapped();
        }
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(player()->getActiveShipID(), 12);
        EXPECT_EQ(picker->getParent(), nullptr);
    }
}

} // namespace
