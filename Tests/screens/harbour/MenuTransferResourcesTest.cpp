/*
 * Tests the screen that moves steel, fuel and debris from another nation's captain to the active
 * one for a gold fee. Tests first set captains and stock through the fixture, then call open(),
 * move the sliders and read back the maximum, the amounts, the fee and the state of the transfer
 * button. The fee is paid in two steps: btnTransferTapped() opens a price dialog, and only that
 * dialog's own button sends the request. The expected limits are worked out from the player's
 * depot capacities, so they follow the game data.
 */
#include "screens/harbour/MenuTransferResources.h"

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "engine/UISlider.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuPriceTextGold.h"
#include "ui/NumberPrice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::Slider;

// Keeps one current screen, with a reference of its own besides the one the scene holds. Slots
// count from 0 and nation IDs from 1, so slot 0 is nation 1 and slot 2 is nation 3.
class MenuTransferResourcesTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip inside the base SetUp() only leaves that function, so it has to be asked for
        // again here before the database and the captains are touched.
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoTransferScreenResources();
        // Seven nations, each with its own flag.
        std::string sql;
        // Adds rows for nations 3 to 7 only, as one string of INSERT statements. Each row names
        // its flag frame, which has to be among the frames registered below for IDs 1 to 7.
        for (int id = 3; id <= 7; ++id) {
            const std::string n = std::to_string(id);
            sql += "INSERT INTO NATION (ID, Name, ButtonFlag) VALUES (" + n + ", 'LS_NATION_" + n + "', 'flag_button_" +
                   n + ".png');";
        }
        patchDatabase(sql);
        std::vector<std::string> names = {"menu_slider_64.png", "menu_slider_64_bar.png", "menu_slider_64_dot.png",
                                          "menu_button_box_white_50h.png"};
        for (int id = 1; id <= 7; ++id) {
            names.push_back("flag_button_" + std::to_string(id) + ".png");
        }
        addFrames(names);
        // The active nation is the fifth; the first and the third hold captains too.
        giveCaptains({kActiveSlot, 0, 2});
    }

    // Gives back the reference taken in open() while the base fixture is still up. The pointer is
    // null after a skipped SetUp(), after a failed create() and when a test has released the
    // screen itself.
    void TearDown() override {
        if (screen) {
            screen->release();
            screen = nullptr;
        }
        PriceFixture::TearDown();
    }

    // Can be called repeatedly in one test: the fixture's reference to the earlier screen is
    // dropped and the pointer moves to the new one. Returns null when create() fails, so callers
    // assert on the result before using the screen.
    MenuTransferResources* open() {
        if (screen) {
            screen->release();
        }
        screen = MenuTransferResources::create();
        if (screen) {
            // The extra reference keeps the pointer usable even if the screen leaves the scene
            // during a test. Each retain() here is matched by one release(), in the next open(),
            // in TearDown() or in the test itself.
            screen->retain();
            scene->addChild(screen);
        }
        return screen;
    }

    // The tag of a flag is its nation ID, so the result compares directly with a list of IDs, in
    // the order the flags are held.
    static std::vector<int> flagTags(const MenuTransferResources* transfer) {
        std::vector<int> tags;
        for (const ButtonToggle* toggle : transfer->getNationToggles()) {
            tags.push_back(toggle->getTag());
        }
        return tags;
    }

    // Sets the slider as a drag would and tells the screen, as the slider does.
    void slide(ResourceType type, int percent) {
        Slider* slider = screen->getResource(type).slider;
        slider->setPercent(percent);
        screen->sldResourceEvent(slider, Slider::EventType::ON_PERCENTAGE_CHANGED);
    }

    // Writes straight into the captain's data without telling an open screen, which is why the
    // tests call it before open(). Fuel is stored under the key "Oil", although the server reply
    // calls it srcFuel and dstFuel.
    static void setStock(int slot, int steel, int fuel, int debris) {
        captain(slot)["Steel"] = steel;
        captain(slot)["Oil"] = fuel;
        captain(slot)["Debris"] = debris;
    }

    static int steelDepot() { return player()->getSteelDepotCapacity(kActiveSlot); }
    static int fuelDepot() { return player()->getFuelDepotCapacity(kActiveSlot); }
    static int debrisDepot() { return player()->getDebrisCapacity(kActiveSlot); }

    // Builds the expected fee from the same price lookup for each resource and adds the three
    // results, so no gold price is fixed in the tests.
    static int fee(int steel, int fuel, int debris) {
        Zarezaduv* data = Zarezaduv::getInstance();
        return data->getResouceTransferGold(RESOURCE_STEEL, steel) + data->getResouceTransferGold(RESOURCE_FUEL, fuel) +
               data->getResouceTransferGold(RESOURCE_DEBRIS, debris);
    }

    // Null when no dialog is open, which the tests use as the sign that a transfer was refused.
    engine::Node* confirm() const { return screen->getChildByName(MenuTransferResources::kConfirmName); }

    static constexpr int kActiveSlot = 4;
    MenuTransferResources* screen = nullptr;
};

// The active captain is the first slot of each case. Its nation is left out and the rest come in
// ascending ID order, whatever order the slots were given in: slots 4, 0, 2 with 4 active leave 0
// and 2, so the flags are 1 and 3.
TEST_F(MenuTransferResourcesTest, TheFlagsAreTheOtherNationsWithCaptainsAndTheFirstIsSelected) {
    const struct {
        std::vector<int> slots;
        std::vector<int> flags;
    } cases[] = {
        {{kActiveSlot, 0, 2}, {1, 3}},
        {{0, kActiveSlot, 6}, {5, 7}},
        {{6, 5, 4, 3, 2, 1, 0}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("active slot " + std::to_string(*c.slots.begin()));
        // A fresh map replaces all captains, so none from SetUp() or from the case before can add
        // a flag.
        VariantMap caps;
        for (int slot : c.slots) {
            caps[std::to_string(slot)] = GamePlayer::createCaptainImp(slot);
        }
        player()->getProfile()["Caps"] = caps;
        player()->setActiveCaptain(c.slots.front());
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(flagTags(screen), c.flags);
        EXPECT_EQ(screen->getCurrNationID(), c.flags.front());
        // Exactly the current toggle is on; all the others have to be off.
        for (const ButtonToggle* toggle : screen->getNationToggles()) {
            EXPECT_EQ(toggle->getToggleState(), toggle == screen->getCurrNationToggle()) << toggle->getTag();
        }
    }
}

// With the active captain alone there is no source. The nation ID is then 0, which belongs to no
// nation, and 100 percent of a maximum of 0 is still 0.
TEST_F(MenuTransferResourcesTest, WithoutAnotherNationNothingCanBeMoved) {
    giveCaptains({kActiveSlot});
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(screen->getNationToggles().empty());
    EXPECT_EQ(screen->getCurrNationID(), 0);
    for (ResourceType type : MenuTransferResources::kResources) {
        slide(type, 100);
        EXPECT_EQ(screen->getResource(type).maximum, 0) << type;
        EXPECT_EQ(screen->getAmount(type), 0) << type;
    }
    EXPECT_FALSE(screen->getTransferButton()->isEnabled());
    // Enough gold rules out a lack of money as the reason for the missing dialog. The handler is
    // called directly, so it has to refuse by itself and not rely on the disabled button.
    player()->setGoldLocal(1000);
    screen->btnTransferTapped(screen->getTransferButton());
    EXPECT_EQ(confirm(), nullptr);
}

// The room is capacity minus stock, here 400, and is smaller than the 1000 in the source, so the
// slider spans 0 to 400. At 33 percent that gives 400 * 33 / 100 = 132. The source label still
// shows the full 1000.
TEST_F(MenuTransferResourcesTest, TheSliderSpansTheSourceStockCutToTheRoomLeft) {
    setStock(0, 1000, 0, 0);
    setStock(kActiveSlot, steelDepot() - 400, 0, 0);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->getResource(RESOURCE_STEEL).source->getPrice(), 1000);
    EXPECT_EQ(screen->getResource(RESOURCE_STEEL).maximum, 400);
    const struct {
        int percent;
        int amount;
    } cases[] = {{100, 400}, {50, 200}, {0, 0}, {1, 4}, {33, 132}};
    for (const auto& c : cases) {
        slide(RESOURCE_STEEL, c.percent);
        EXPECT_EQ(screen->getAmount(RESOURCE_STEEL), c.amount) << c.percent << " %";
        EXPECT_EQ(screen->getResource(RESOURCE_STEEL).amount->getPrice(), c.amount) << c.percent << " %";
    }
}

// Steel is bounded by the stock of 300 going into an empty depot, fuel by the 500 of room although
// 7000 are there. One resource's limit must not affect another's.
TEST_F(MenuTransferResourcesTest, TheSmallerOfStockAndRoomBoundsEachResource) {
    setStock(0, 300, 7000, 20);
    setStock(kActiveSlot, 0, fuelDepot() - 500, 0);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->getResource(RESOURCE_STEEL).maximum, 300);
    EXPECT_EQ(screen->getResource(RESOURCE_FUEL).maximum, 500);
    EXPECT_EQ(screen->getResource(RESOURCE_DEBRIS).maximum, std::min(20, debrisDepot()));
    EXPECT_EQ(screen->getResource(RESOURCE_FUEL).source->getPrice(), 7000);
}

// A full depot, and one the server filled above its capacity, have no room: the
// slider moves nothing and the fee stays 0.
TEST_F(MenuTransferResourcesTest, AFullOrOverfilledDepotGivesAMaximumOfZeroNeverANegativeOne) {
    // Capacity minus stock gives 0, -1 and -800 for these cases; the maximum has to stop at 0.
    // Sliding to 100 percent would otherwise turn a negative maximum into a negative amount.
    for (int over : {0, 1, 800}) {
        SCOPED_TRACE("above capacity by " + std::to_string(over));
        setStock(0, 1000, 1000, 10);
        setStock(kActiveSlot, steelDepot() + over, fuelDepot() + over, debrisDepot() + over);
        ASSERT_NE(open(), nullptr);
        for (ResourceType type : MenuTransferResources::kResources) {
            slide(type, 100);
            EXPECT_EQ(screen->getResource(type).maximum, 0) << type;
            EXPECT_EQ(screen->getAmount(type), 0) << type;
        }
        EXPECT_EQ(screen->getTransferButton()->getPrice(), 0);
        EXPECT_FALSE(screen->getTransferButton()->isEnabled());
    }
}

// The amounts are 10 percent of 3000, 50 percent of 2000 and all of the debris that fits. The
// fixed 300 and 1000 hold only while the active depots have room for the whole stock of steel and
// fuel.
TEST_F(MenuTransferResourcesTest, TheFeeIsTheTransferGoldOfEachAmountAndEnablesTheButton) {
    setStock(0, 3000, 2000, 40);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->getTransferButton()->getPrice(), 0);
    EXPECT_FALSE(screen->getTransferButton()->isEnabled()) << "all sliders at 0";

    slide(RESOURCE_STEEL, 10);
    slide(RESOURCE_FUEL, 50);
    slide(RESOURCE_DEBRIS, 100);
    const int steel = screen->getAmount(RESOURCE_STEEL);
    const int fuel = screen->getAmount(RESOURCE_FUEL);
    const int debris = screen->getAmount(RESOURCE_DEBRIS);
    EXPECT_EQ(steel, 300);
    EXPECT_EQ(fuel, 1000);
    EXPECT_EQ(debris, std::min(40, debrisDepot()));
    // With a fee of 0 the price check below would also pass for a button that was never updated.
    ASSERT_GT(fee(steel, fuel, debris), 0);
    EXPECT_EQ(screen->getTransferButton()->getPrice(), fee(steel, fuel, debris));
    EXPECT_TRUE(screen->getTransferButton()->isEnabled());

    for (ResourceType type : MenuTransferResources::kResources) {
        slide(type, 0);
    }
    EXPECT_EQ(screen->getTransferButton()->getPrice(), 0);
    EXPECT_FALSE(screen->getTransferButton()->isEnabled());
}

// The percent is kept when the source changes and the amount is worked out anew: 100 percent was
// 100 steel from nation 1 and becomes 900 from nation 3.
TEST_F(MenuTransferResourcesTest, AnotherFlagBecomesTheSourceAndTheSelectedFlagStaysOn) {
    setStock(0, 100, 0, 0);
    setStock(2, 900, 0, 0);
    ASSERT_NE(open(), nullptr);
    slide(RESOURCE_STEEL, 100);
    EXPECT_EQ(screen->getAmount(RESOURCE_STEEL), 100);
    ButtonToggle* first = screen->getNationToggles().at(0);
    ButtonToggle* third = screen->getNationToggles().at(1);

    third->getClickCallback()(third);
    EXPECT_EQ(screen->getCurrNationID(), 3);
    EXPECT_TRUE(third->getToggleState());
    EXPECT_FALSE(first->getToggleState());
    EXPECT_EQ(screen->getResource(RESOURCE_STEEL).source->getPrice(), 900);
    EXPECT_EQ(screen->getAmount(RESOURCE_STEEL), 900) << "the slider stays where it was";

    // A second tap on the selected flag must not switch it off, or no source would be left
    // selected.
    third->getClickCallback()(third);
    EXPECT_EQ(screen->getCurrNationID(), 3);
    EXPECT_TRUE(third->getToggleState());
}

// The gold is tried one below the fee and then exactly at it, so the limit itself counts as
// enough.
TEST_F(MenuTransferResourcesTest, TheTransferIsConfirmedInOnePriceDialogOnlyWhenTheGoldCoversTheFee) {
    setStock(0, 3000, 0, 0);
    ASSERT_NE(open(), nullptr);
    slide(RESOURCE_STEEL, 100);
    const int price = screen->getTransferButton()->getPrice();
    ASSERT_GT(price, 1);

    player()->setGoldLocal(price - 1);
    screen->btnTransferTapped(screen->getTransferButton());
    EXPECT_EQ(confirm(), nullptr);

    player()->setGoldLocal(price);
    screen->btnTransferTapped(screen->getTransferButton());
    // The second tap comes while the dialog is already open and must not add another. The children
    // are counted by name below, since a lookup by name would give just one of them.
    screen->btnTransferTapped(screen->getTransferButton());
    size_t dialogs = 0;
    for (engine::Node* child : screen->getChildren()) {
        dialogs += child->getName() == MenuTransferResources::kConfirmName ? 1 : 0;
    }
    EXPECT_EQ(dialogs, 1u);
    auto* dialog = dynamic_cast<MenuPriceTextGold*>(confirm());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), MenuTransferResources::kConfirmZ);
    EXPECT_EQ(dialog->getPriceButton()->getPrice(), price);
    EXPECT_EQ(dialog->getPriceButton()->getText(), "LS_TRANSFER");
    // Opening the dialog sends nothing yet.
    EXPECT_FALSE(waitsFor("transferResources"));
}

TEST_F(MenuTransferResourcesTest, AConfirmedTransferIsSentAndItsReplyPutsTheSlidersBackAtZero) {
    setStock(0, 3000, 0, 0);
    setStock(kActiveSlot, 0, 0, 0);
    ASSERT_NE(open(), nullptr);
    slide(RESOURCE_STEEL, 50);
    // This has to cover the fee for 1500 steel, or no dialog opens and the assertion below ends
    // the test.
    player()->setGoldLocal(1000);
    screen->btnTransferTapped(screen->getTransferButton());
    auto* dialog = dynamic_cast<MenuPriceTextGold*>(confirm());
    ASSERT_NE(dialog, nullptr);
    dialog->getPriceButton()->btnTouched();
    ASSERT_TRUE(waitsFor("transferResources"));

    // The reply carries the new totals of both captains, not the amount moved: 3000 - 1500 leaves
    // 1500 in slot 0, and 0 + 1500 arrives in slot 4. The screen has to take its new source stock
    // and maximum from these.
    deliverReply("transferResources", VariantMap{{"gold", 990},
                                                 {"srcSlot", 0},
                                                 {"dstSlot", kActiveSlot},
                                                 {"srcSteel", 1500},
                                                 {"dstSteel", 1500},
                                                 {"srcFuel", 0},
                                                 {"dstFuel", 0},
                                                 {"srcDebris", 0},
                                                 {"dstDebris", 0}});
    EXPECT_EQ(screen->getResource(RESOURCE_STEEL).slider->getPercent(), 0);
    EXPECT_EQ(screen->getAmount(RESOURCE_STEEL), 0);
    EXPECT_EQ(screen->getResource(RESOURCE_STEEL).source->getPrice(), 1500);
    EXPECT_EQ(screen->getResource(RESOURCE_STEEL).maximum, std::min(1500, steelDepot() - 1500));
    EXPECT_FALSE(screen->getTransferButton()->isEnabled());
}

// Goes through the view's touch input, unlike slide(), so it also covers the link from the slider
// to the screen. A touch a quarter of the way along the 256 wide bar is 25 percent, hence 250 of
// 1000 steel.
TEST_F(MenuTransferResourcesTest, DraggingASliderUpdatesTheAmount) {
    setStock(0, 1000, 0, 0);
    ASSERT_NE(open(), nullptr);
    Slider* slider = screen->getResource(RESOURCE_STEEL).slider;
    EXPECT_EQ(slider->getContentSize().width, 256.0f);
    EXPECT_GT(slider->getContentSize().height, 0.0f) << "the bar's own height";
    EXPECT_EQ(slider->getMaxPercent(), MenuTransferResources::kMaxPercent);
    const engine::Vec2 at = slider->convertToWorldSpace(engine::Vec2(256.0f * 0.25f, 15.0f));
    int id = 3;
    float x = at.x;
    // Touches count y downwards from the top of the 720 high view, world space upwards from the
    // bottom.
    float y = 720.0f - at.y;
    director()->getOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
    director()->getOpenGLView()->handleTouchesEnd(1, &id, &x, &y);
    EXPECT_EQ(slider->getPercent(), 25);
    EXPECT_EQ(screen->getAmount(RESOURCE_STEEL), 250);
    EXPECT_EQ(screen->getResource(RESOURCE_STEEL).amount->getPrice(), 250);
}

// Both references have to go, the scene's and the fixture's, before the screen can be destroyed
// and clear the static pointer.
TEST_F(MenuTransferResourcesTest, TheLiveInstanceIsClearedWithItsScreen) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(MenuTransferResources::_instance, screen);
    screen->removeFromParent();
    screen->release();
    // Keeps TearDown() from releasing the screen a second time.
    screen = nullptr;
    frames(1, 0.0f);
    EXPECT_EQ(MenuTransferResources::_instance, nullptr);
}

} // namespace
