/*
 * Opens the overlay that lists the account's ships of one class and drives it by calling its
 * button callbacks and handlers directly. The fixture gives the account battleships and a
 * destroyer and makes the destroyer active, so that choosing a battleship is a visible change.
 * Each picker is added to the scene and also retained by the test, because a choice or a close
 * starts a shrinking animation that ends with the overlay leaving the scene. The tests look at the
 * picker before, during and after that animation by running frames themselves.
 */
#include "screens/fleet_development/MenuSelectPlayerShipByClass.h"

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "PackageLines.h"
#include "engine/UIWidget.h"
#include "foundation/EShipClass.h"
#include "ui/MenuLayoutBox.h"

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
        // A skip inside the base SetUp ends just that function, so the flag has to be checked here
        // before the account is touched.
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoShipPickerResources();
        giveBuiltShip(0, 11, kBattleship);
        giveBuiltShip(0, 12, kDestroyer);
        giveBuiltShip(0, 13, kBattleship);
        // This battleship is not built yet. The pickers below count two battleships at the start,
        // so it must not be offered.
        giveShip(0, 14, kBattleship, false);
        // The active ship is the destroyer, which no battleship picker can choose; an unchanged 12
        // therefore proves that nothing was chosen.
        player()->setActiveShip(12);
    }

    // Held by the test as well, so a closed overlay can still be looked at.
    MenuSelectPlayerShipByClass* open(int shipClass) {
        MenuSelectPlayerShipByClass* picker = MenuSelectPlayerShipByClass::create(shipClass);
        if (picker) {
            // The extra reference is paired with the release in TearDown. Without it the picker
            // could be destroyed when the scene lets go of it, and the checks after the animation
            // would read freed memory.
            picker->retain();
            held.push_back(picker);
            scene->addChild(picker);
        }
        return picker;
    }

    void TearDown() override {
        // The references are given back before the base fixture is torn down, so no picker
        // outlives what the fixture set up.
        for (MenuSelectPlayerShipByClass* picker : held) {
            picker->release();
        }
        held.clear();
        PriceFixture::TearDown();
    }

    // The number of ship buttons in each row.
    static std::vector<size_t> rowSizes(MenuSelectPlayerShipByClass* picker) {
        std::vector<size_t> sizes;
        for (engine::Node* row : picker->getShipList()->getChildren()) {
            sizes.push_back(row->getChildren().size());
        }
        return sizes;
    }

    static engine::ui::Widget* shipButton(MenuSelectPlayerShipByClass* picker, int shipID) {
        // Ship buttons sit one level down, inside the rows, and carry their ship ID as tag. Null
        // means that the ship is not offered.
        for (engine::Node* row : picker->getShipList()->getChildren()) {
            for (engine::Node* button : row->getChildren()) {
                if (button->getTag() == shipID) {
                    return dynamic_cast<engine::ui::Widget*>(button);
                }
            }
        }
        return nullptr;
    }

    // Past the closing animation.
    static void finishAnimations() { frames(20, 0.05f); }

    std::vector<MenuSelectPlayerShipByClass*> held;
};

TEST_F(MenuSelectPlayerShipByClassTest, ShipsFillTwoRows) {
    // With two rows an odd ship goes to the first one: 5 ships split into 3 and 2.
    EXPECT_EQ(MenuSelectPlayerShipByClass::firstRowCount(4), 2u);
    EXPECT_EQ(MenuSelectPlayerShipByClass::firstRowCount(5), 3u);
    const struct {
        int more;
        std::vector<size_t> rows;
    } cases[] = {{0, {2}}, {2, {2, 2}}, {1, {3, 2}}};
    // The ships add up over the cases because the account is not reset: 2 battleships fill one
    // row, two more make 4 in rows of 2 and 2, and one more makes 5 in rows of 3 and 2.
    int nextID = 20;
    for (const auto& c : cases) {
        for (int i = 0; i < c.more; ++i) {
            giveBuiltShip(0, nextID++, kBattleship);
        }
        MenuSelectPlayerShipByClass* picker = open(SHIP_CLASS_BB);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(rowSizes(picker), c.rows) << picker->getShipIDs().size() << " ships";
    }
}

TEST_F(MenuSelectPlayerShipByClassTest, OneShipIsARowOfOneAndNoneLeavesTitleAndClose) {
    MenuSelectPlayerShipByClass* one = open(SHIP_CLASS_DD);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(rowSizes(one), std::vector<size_t>{1});
    EXPECT_NE(shipButton(one, 12), nullptr);

    MenuSelectPlayerShipByClass* none = open(SHIP_CLASS_CV);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->getShipIDs().empty());
    EXPECT_TRUE(none->getShipList()->getChildren().empty());
    EXPECT_TRUE(showsText(none->getPanel(), "LS_MENU_SELECT_SHIP"));
    EXPECT_EQ(labelTexts(none->getPanel()), std::vector<std::string>{"LS_MENU_SELECT_SHIP"});
    // With no ships the list adds nothing to the panel, so its size is exactly the extra width and
    // height kept around the list.
    EXPECT_EQ(none->getPanel()->getContentSize(), engine::Size(MenuSelectPlayerShipByClass::kPanelExtraWidth,
                                                               MenuSelectPlayerShipByClass::kPanelExtraHeight));
    EXPECT_EQ(none->getContentSize(), director()->getWinSize());
}

TEST_F(MenuSelectPlayerShipByClassTest, TheOverlayGrowsInFromAFifth) {
    MenuSelectPlayerShipByClass* picker = open(SHIP_CLASS_BB);
    ASSERT_NE(picker, nullptr);
    // Read before any frame has run, so this is the start value of the animation.
    EXPECT_FLOAT_EQ(picker->getContainer()->getScale(), MenuSelectPlayerShipByClass::kOpenStartScale);
    finishAnimations();
    EXPECT_FLOAT_EQ(picker->getContainer()->getScale(), 1.0f);
    EXPECT_EQ(picker->getParent(), scene) << "open until closed";
}

TEST_F(MenuSelectPlayerShipByClassTest, AChoiceMakesTheShipActiveAndCallsBackOnceEvenTappedTwice) {
    MenuSelectPlayerShipByClass* picker = open(SHIP_CLASS_BB);
    ASSERT_NE(picker, nullptr);
    int calls = 0;
    // The order is checked inside the callback, because after the tap one could no longer tell
    // whether the ship or the callback came first.
    picker->callback = [&calls]() {
        ++calls;
        EXPECT_EQ(player()->getActiveShipID(), 13) << "the ship is active before the opener hears of it";
    };
    engine::ui::Widget* chosen = shipButton(picker, 13);
    engine::ui::Widget* other = shipButton(picker, 11);
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(other, nullptr);
    LogCapture log;
    chosen->getClickCallback()(chosen);
    EXPECT_TRUE(log.contains("btnShipTouched shipID:13"));
    EXPECT_TRUE(picker->isClosing());
    // Taps and the back key while the panel shrinks away.
    other->getClickCallback()(other);
    chosen->getClickCallback()(chosen);
    // While closing, the back key still reports that it was handled, but it neither closes again
    // nor calls back.
    EXPECT_TRUE(picker->backButtonPressed());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(player()->getActiveShipID(), 13);
    // The tap on the other ship is dropped before it reaches the log line, so the first choice
    // stands.
    EXPECT_EQ(log.count("btnShipTouched shipID:11"), 0u);
    EXPECT_EQ(picker->getParent(), scene) << "still shrinking";
    finishAnimations();
    EXPECT_EQ(picker->getParent(), nullptr) << "gone after the animation";
    EXPECT_FLOAT_EQ(picker->getContainer()->getScale(), MenuSelectPlayerShipByClass::kCloseEndScale);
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
        // A ship tapped after the close has begun must be ignored as well: ship 12 stays active
        // and the callback stays silent, whichever way the overlay was closed.
        picker->btnShipTouched(11);
        finishAnimations();
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(player()->getActiveShipID(), 12);
        EXPECT_EQ(picker->getParent(), nullptr);
    }
}

} // namespace
