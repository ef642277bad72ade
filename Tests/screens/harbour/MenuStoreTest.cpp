/*
 * Covers the store screen from opening to purchase: which page a category leads to, how the
 * server's product list becomes buttons, how purchase records become history rows, and what a tap
 * sets off. Account state such as age, premium days and owned ships is set first, then open()
 * builds the store, and replyProducts() plays the server's answer that fills the lists. Billing
 * entries made with sell() supply prices and decide whether a tap starts a payment or ends in a
 * message. Tests then look up nodes by name in the layout or read the log.
 */
#include "screens/harbour/MenuStore.h"

#include "StoreFixture.h"
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/GameLogic.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuShipInfo.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The lookups search below the current store, so open() must have run before they are used, and
// pointers they return belong to that store.
class MenuStoreTest : public StoreFixture {
protected:
    MenuLayoutBox* row(const char* name) { return Helper::findNodeByName<MenuLayoutBox>(store, name); }

    // The first button of a page's row.
    ButtonSimple* firstOf(const char* rowName) {
        // Gives null for a missing row, an empty row or a first child of another type, so one null
        // check in the test covers all three.
        MenuLayoutBox* box = row(rowName);
        return box && box->getChildrenCount() > 0 ? dynamic_cast<ButtonSimple*>(box->getChildren()[0]) : nullptr;
    }

    // Searches inside the one page, so a button of the same name on another page is not picked up
    // by mistake.
    ButtonSimple* button(MenuStore::PageType type, const std::string& name) {
        return Helper::findNodeByName<ButtonSimple>(page(type), name);
    }

    // A purchase record of the account; records are kept by their own "ID".
    static VariantMap record(int productID, const std::string& type, int amount, int time) {
        // The counter runs on across tests in the same process. Ids stay distinct, so one record
        // cannot overwrite another, but a test must not expect a certain id.
        static int lastID = 0;
        return VariantMap{{"ID", Variant(++lastID)},
                          {"ProductID", Variant(productID)},
                          {"Type", Variant(type)},
                          {"Amount", Variant(amount)},
                          {"Time", Variant(time)}};
    }
};

TEST_F(MenuStoreTest, YoungAccountsWithoutPremiumSeeTheBeginnerPage) {
    const struct {
        int age;
        int premiumDays;
        MenuStore::PageType page;
        const char* days;
    } cases[] = {
        {6 * kDay + 23 * 3600, 0, MenuStore::PAGE_PREMIUM_BEGINNER, "1"},
        {0, 0, MenuStore::PAGE_PREMIUM_BEGINNER, "7"},
        {7 * kDay, 0, MenuStore::PAGE_PREMIUM, nullptr},
        {kDay, 3, MenuStore::PAGE_PREMIUM, nullptr}, // premium bought in the first week
    };
    // The days left are 7 minus the full days of age: 6 days and 23 hours count as 6 and show "1",
    // a new account shows "7". At exactly 7 days the beginner page is gone, and any premium
    // removes it sooner.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        setAge(c.age);
        player()->setPremiumDaysLocal(c.premiumDays);
        ASSERT_NE(open(MenuStore::CATEGORY_PREMIUM), nullptr);
        ASSERT_NE(store->getCurrPage(), nullptr);
        EXPECT_EQ(store->getCurrPage()->type, c.page);
        const MenuStore::PageType other =
            c.page == MenuStore::PAGE_PREMIUM ? MenuStore::PAGE_PREMIUM_BEGINNER : MenuStore::PAGE_PREMIUM;
        EXPECT_EQ(store->getPage(other), nullptr) << "one premium page only";
        EXPECT_TRUE(page(c.page)->isVisible());
        // Dropping the page from the store's list is not enough; its node in the layout has to be
        // hidden too.
        EXPECT_FALSE(shown(store, other == MenuStore::PAGE_PREMIUM ? "PAGE_PREMIUM" : "PAGE_PREMIUM_BEGINNER"));
        if (c.days) {
            EXPECT_EQ(text(page(c.page), "DAYS"), c.days);
        }
    }
}

TEST_F(MenuStoreTest, TheCategoryChoosesThePageItOpensOn) {
    const struct {
        int category;
        MenuStore::PageType page;
        const char* node;
    } cases[] = {
        {MenuStore::CATEGORY_GOLD, MenuStore::PAGE_GOLD, "PAGE_GOLD"},
        {MenuStore::CATEGORY_SHIP, MenuStore::PAGE_SHIPS, "PAGE_SHIP"},
        {MenuStore::CATEGORY_PREMIUM, MenuStore::PAGE_PREMIUM, "PAGE_PREMIUM"},
        {MenuStore::CATEGORY_SPEC, MenuStore::PAGE_PREMIUM, "PAGE_PREMIUM"},
        {42, MenuStore::PAGE_PREMIUM, "PAGE_PREMIUM"},
    };
    // Gold and ships have pages of their own. The spec category and the unknown number 42 both
    // fall back to the premium page, so a bad category still opens something.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        ASSERT_NE(open(c.category), nullptr);
        ASSERT_NE(store->getCurrPage(), nullptr);
        EXPECT_EQ(store->getCurrPage()->type, c.page);
        // Checks the four page nodes together, as a page left visible would lie over or under the
        // chosen one.
        for (const char* name : {"PAGE_PREMIUM", "PAGE_GOLD", "PAGE_SHIP", "PAGE_HISTORY"}) {
            EXPECT_EQ(shown(store, name), std::string(name) == c.node) << name;
        }
        ASSERT_NE(store->getCurrPage()->toggle, nullptr);
        EXPECT_TRUE(store->getCurrPage()->toggle->getToggleState());
        EXPECT_FALSE(store->getPage(MenuStore::PAGE_HISTORY)->toggle->getToggleState());
    }
    // For a young account the same fallback has to land on the beginner page, because the premium
    // page does not exist then.
    setAge(kDay);
    open(MenuStore::CATEGORY_BOOST);
    EXPECT_EQ(store->getCurrPage()->type, MenuStore::PAGE_PREMIUM_BEGINNER) << "no premium page to open";
}

TEST_F(MenuStoreTest, AToggleTapShowsItsPageAndHidesTheOther) {
    open(MenuStore::CATEGORY_GOLD);
    ButtonToggle* history = store->getPage(MenuStore::PAGE_HISTORY)->toggle;
    // The callback gets the toggle itself as sender, as a real tap would pass it.
    history->getClickCallback()(history);
    EXPECT_EQ(store->getCurrPage()->type, MenuStore::PAGE_HISTORY);
    EXPECT_TRUE(shown(store, "PAGE_HISTORY"));
    EXPECT_FALSE(shown(store, "PAGE_GOLD"));
    // The toggle of the page left behind must go off as well, or two tabs would look selected.
    EXPECT_FALSE(store->getPage(MenuStore::PAGE_GOLD)->toggle->getToggleState());
}

TEST_F(MenuStoreTest, CategoriesAreTheSevenServerStringsComparedExactly) {
    // The numbers are written out instead of the enum names, so reordering the enum fails here.
    // Matching is case-sensitive: "gold" gives 3, "Gold" gives the unknown category, as does an
    // empty string.
    const std::pair<const char*, int> cases[] = {
        {"spec", 0},
        {"pack", 1},
        {"boost", 2},
        {"gold", 3},
        {"res", 4},
        {"premium", 5},
        {"ship", 6},
        {"Gold", MenuStore::CATEGORY_UNKNOWN},
        {"", MenuStore::CATEGORY_UNKNOWN},
        {"gems", MenuStore::CATEGORY_UNKNOWN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuStore::categoryFromString(c.first), c.second) << c.first;
    }
}

TEST_F(MenuStoreTest, GoldPacksShowTheirAmountAFifthAsBonusAndTheBillingPrice) {
    sell("gold_1999", "9,99 EUR");
    open(MenuStore::CATEGORY_GOLD);
    // The row is filled by the reply and not by open(), so a test that needs buttons must call
    // replyProducts() first.
    EXPECT_EQ(row("#layoutH_gold")->getChildrenCount(), 0u) << "nothing before the server's list";
    // The bonus is a fifth of the amount with the fraction cut off: 1999 / 5 = 399.8 shows as
    // "399", and 5 / 5 shows as "1".
    replyProducts({product("gold", "", "gold_1999", 1999), product("gold", "", "gold_5", 5)});
    ASSERT_EQ(row("#layoutH_gold")->getChildrenCount(), 2u);
    ButtonSimple* pack = firstOf("#layoutH_gold");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(text(pack, "VALUE"), "1999");
    EXPECT_EQ(text(pack, "BONUS"), "399");
    EXPECT_EQ(text(pack, "PRICE"), "9,99 EUR");
    EXPECT_TRUE(shown(pack, "FREE"));
    EXPECT_FALSE(shown(pack, "PREMIUM"));
    EXPECT_EQ(text(row("#layoutH_gold")->getChildren()[1], "BONUS"), "1");
    EXPECT_EQ(row("#layoutH_gold")->getPositionX(), store->getLeftMargin());
    // The row starts one left margin in, and the scroll width adds that margin on both sides: a
    // row of 1000 with a margin of 50 needs 1100, unless the view itself is wider.
    const auto* scroll = Helper::findNodeByName<engine::ui::ScrollView>(store, "#scrollH_gold");
    ASSERT_NE(scroll, nullptr);
    // The inner container is never narrower than the view.
    EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().width,
                    std::max(scroll->getContentSize().width,
                             row("#layoutH_gold")->getContentSize().width + 2.0f * store->getLeftMargin()));
}

TEST_F(MenuStoreTest, PremiumAccountsSeeThePremiumMarkOnGoldPacks) {
    // Set before the reply, since the pack buttons take their FREE or PREMIUM mark when they are
    // made.
    player()->setPremiumDaysLocal(10);
    open(MenuStore::CATEGORY_GOLD);
    replyProducts({product("gold", "", "gold_100", 100)});
    EXPECT_FALSE(shown(firstOf("#layoutH_gold"), "FREE"));
    EXPECT_TRUE(shown(firstOf("#layoutH_gold"), "PREMIUM"));
}

TEST_F(MenuStoreTest, DisabledProductsAndUnknownCategoriesAreLeftOut) {
    open(MenuStore::CATEGORY_GOLD);
    VariantMap disabled = product("gold", "", "gold_off", 300);
    disabled["Disabled"] = true;
    // Capturing starts before the reply because the unknown category is reported while the list is
    // being sorted in.
    LogCapture log;
    replyProducts({disabled, product("gems", "", "gems_1", 50), product("gold", "", "gold_100", 100)});
    EXPECT_TRUE(log.contains("MenuStore::handleRequestProducts() -> unknown category [gems]"));
    ASSERT_EQ(store->getProducts(MenuStore::CATEGORY_GOLD).size(), 1u);
    EXPECT_EQ(Helper::getMapString(store->getProducts(MenuStore::CATEGORY_GOLD)[0], "InAppID"), "gold_100");
    EXPECT_TRUE(Helper::getMapBool(store->getProducts(MenuStore::CATEGORY_GOLD)[0], "Active"));
    // Adding up all categories shows that neither rejected product slipped into some other list,
    // which the gold list alone would not reveal.
    size_t kept = 0;
    for (int category = 0; category < MenuStore::CATEGORY_COUNT; ++category) {
        kept += store->getProducts(category).size();
    }
    EXPECT_EQ(kept, 1u);
    EXPECT_EQ(row("#layoutH_gold")->getChildrenCount(), 1u);
}

TEST_F(MenuStoreTest, EachReplyReplacesTheListsAndCarriesTheBillingTexts) {
    sell("premium_30", "4,99 EUR");
    open(MenuStore::CATEGORY_PREMIUM);
    // The first reply offers two products and the second only one. If lists were appended to,
    // premium would hold three entries and the 7-day button would stay visible.
    replyProducts({product("premium", "premium30", "premium_30"), product("premium", "premium7", "premium_7")});
    replyProducts({product("premium", "premium30", "premium_30")});
    // This is a reference into the store's own list, so it is taken after the last reply; a later
    // reply would change what it shows.
    const std::vector<VariantMap>& premium = store->getProducts(MenuStore::CATEGORY_PREMIUM);
    ASSERT_EQ(premium.size(), 1u);
    EXPECT_EQ(Helper::getMapString(premium[0], "InAppPrice"), "4,99 EUR");
    EXPECT_EQ(Helper::getMapString(premium[0], "InAppTitle"), "title premium_30");
    EXPECT_EQ(Helper::getMapString(premium[0], "InAppDescription"), "about premium_30");
    // The button is found through the product's in-game id: "premium30" fills "#button30" and
    // "premium7" fills "#button7".
    EXPECT_EQ(text(button(MenuStore::PAGE_PREMIUM, "#button30"), "PRICE"), "4,99 EUR");
    EXPECT_TRUE(button(MenuStore::PAGE_PREMIUM, "#button30")->isVisible());
    EXPECT_FALSE(button(MenuStore::PAGE_PREMIUM, "#button7")->isVisible()) << "no longer offered";
}

TEST_F(MenuStoreTest, TheBoostOfferNeedsPremium) {
    const struct {
        int premiumDays;
        bool enabled;
    } cases[] = {{30, true}, {0, false}};
    // Without premium the boost button is still visible, only disabled, so the player can see the
    // offer. Having premium also swaps the purchase buttons for the EXIST block and puts wings on
    // the page's toggle.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.premiumDays);
        player()->setPremiumDaysLocal(c.premiumDays);
        // Boost days have to be 0 here, since a running boost replaces the offer with the
        // EXISTBOOST block.
        player()->setExtraBoostDaysLocal(0);
        open(MenuStore::CATEGORY_PREMIUM);
        replyProducts({product("premium", "extra_boost", "boost_30")});
        engine::Node* premium = page(MenuStore::PAGE_PREMIUM);
        EXPECT_TRUE(shown(premium, "BUTTONBOOST"));
        EXPECT_FALSE(shown(premium, "EXISTBOOST"));
        ButtonSimple* boost = button(MenuStore::PAGE_PREMIUM, "#button30boost");
        ASSERT_NE(boost, nullptr);
        EXPECT_TRUE(boost->isVisible());
        EXPECT_EQ(boost->isEnabled(), c.enabled);
        EXPECT_EQ(shown(premium, "BUTTONS"), c.premiumDays == 0);
        EXPECT_EQ(shown(premium, "EXIST"), c.premiumDays != 0);
        EXPECT_EQ(shown(store->getPage(MenuStore::PAGE_PREMIUM)->toggle, "wings"), c.premiumDays != 0);
    }
    // With both running, the page shows the remaining days of each. No product reply is needed for
    // that, as open() fills them in from the player.
    player()->setPremiumDaysLocal(12);
    player()->setExtraBoostDaysLocal(5);
    open(MenuStore::CATEGORY_PREMIUM);
    EXPECT_EQ(text(page(MenuStore::PAGE_PREMIUM), "DAYS"), "12");
    EXPECT_TRUE(shown(page(MenuStore::PAGE_PREMIUM), "EXISTBOOST"));
    EXPECT_EQ(text(page(MenuStore::PAGE_PREMIUM), "BOOSTDAYS"), "5");
    EXPECT_FALSE(shown(page(MenuStore::PAGE_PREMIUM), "BUTTONBOOST"));
}

TEST_F(MenuStoreTest, TheBeginnerPageOffersTheHalfPricePremium) {
    setAge(2 * kDay);
    sell("premium_7_sale", "0,99 EUR");
    open(MenuStore::CATEGORY_PREMIUM);
    // Both products last seven days, but only "premium7sale50" belongs on the beginner button. The
    // expected price proves the choice, since "p7" has no billing entry here.
    replyProducts({product("premium", "premium7sale50", "premium_7_sale"), product("premium", "premium7", "p7")});
    // Two full days of age leave 7 - 2 = 5.
    EXPECT_EQ(text(page(MenuStore::PAGE_PREMIUM_BEGINNER), "DAYS"), "5");
    ButtonSimple* offer = button(MenuStore::PAGE_PREMIUM_BEGINNER, "#buttonBeginner7");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isVisible());
    EXPECT_EQ(text(offer, "PRICE"), "0,99 EUR");
    EXPECT_TRUE(shown(page(MenuStore::PAGE_PREMIUM_BEGINNER), "BUTTONS"));
}

TEST_F(MenuStoreTest, APremiumPurchaseTurnsTheBeginnerPageIntoThePremiumPage) {
    setAge(kDay);
    open(MenuStore::CATEGORY_GOLD);
    // The player's days are updated before the store is told, because the new premium page
    // displays them.
    player()->setPremiumDaysLocal(7);
    // The store was opened on gold, yet a premium purchase moves it to the premium page; the type
    // in the record triggers this.
    store->productPurchased(VariantMap{{"Type", Variant("premium")}});
    EXPECT_EQ(store->getPage(MenuStore::PAGE_PREMIUM_BEGINNER), nullptr);
    ASSERT_NE(store->getPage(MenuStore::PAGE_PREMIUM), nullptr);
    EXPECT_EQ(store->getCurrPage()->type, MenuStore::PAGE_PREMIUM);
    EXPECT_TRUE(shown(store, "PAGE_PREMIUM"));
    EXPECT_FALSE(shown(store, "PAGE_PREMIUM_BEGINNER"));
    EXPECT_FALSE(shown(store, "PAGE_GOLD"));
    EXPECT_EQ(text(page(MenuStore::PAGE_PREMIUM), "DAYS"), "7");
    ButtonToggle* toggle = store->getPage(MenuStore::PAGE_PREMIUM)->toggle;
    // The toggle's tag has to match the new page type, otherwise it would still stand for the page
    // that was removed.
    EXPECT_EQ(toggle->getTag(), MenuStore::PAGE_PREMIUM);
}

TEST_F(MenuStoreTest, AGoldPurchaseOnlyAddsToTheHistory) {
    setAge(kDay);
    open(MenuStore::CATEGORY_GOLD);
    const VariantMap bought = record(1, "gold", 100, 1700000000);
    // The record is put into the account first and then announced, so that the history has
    // something to show when it is refreshed.
    player()->setProductLocal(bought);
    store->productPurchased(bought);
    // The account is still young and without premium, so a gold purchase must leave both the
    // beginner page and the current page alone.
    EXPECT_NE(store->getPage(MenuStore::PAGE_PREMIUM_BEGINNER), nullptr);
    EXPECT_EQ(store->getCurrPage()->type, MenuStore::PAGE_GOLD);
    EXPECT_EQ(row("#layoutV")->getChildrenCount(), 1u);
}

TEST_F(MenuStoreTest, AHistoryWithoutRecordsSaysItIsEmpty) {
    open(MenuStore::CATEGORY_PREMIUM);
    EXPECT_TRUE(shown(page(MenuStore::PAGE_HISTORY), "LS_EMPTY"));
    EXPECT_EQ(row("#layoutV")->getChildrenCount(), 0u);
}

TEST_F(MenuStoreTest, HistoryRecordsShowTheGoldAmountOrTheProductTitleAndTheLocalDate) {
    // Only product 1 has a title. A premium record for it shows "LS_PACK_1", while a gold record
    // for the same product shows its amount, "250".
    payment->productsData = {VariantMap{{"ID", Variant(1)}, {"Title", Variant("LS_PACK_1")}}};
    // A fixed offset of one hour makes the dates independent of the machine's zone. 1700000000 is
    // 22:13 UTC on 14 November and becomes 23:13; an hour later the local date has already moved
    // to the 15th.
    engine::Clock::setZoneOffsetSource([](int64_t) { return 3600; });
    player()->setProductLocal(record(1, "gold", 250, 1700000000));
    player()->setProductLocal(record(0, "gold", 999, 1700000000)); // no product: left out
    player()->setProductLocal(record(1, "premium", 0, 1700003600));
    player()->setProductLocal(record(77, "premium", 0, 1700003600)); // unknown id: no title
    open(MenuStore::CATEGORY_PREMIUM);
    MenuLayoutBox* column = row("#layoutV");
    ASSERT_EQ(column->getChildrenCount(), 3u);
    EXPECT_FALSE(shown(page(MenuStore::PAGE_HISTORY), "LS_EMPTY"));
    std::vector<std::string> names;
    std::vector<std::string> dates;
    for (engine::Node* item : column->getChildren()) {
        names.push_back(text(item, "ITEMNAME"));
        dates.push_back(text(item, "DATE"));
    }
    // Names and dates are sorted before comparing, so the test fixes the contents of the rows but
    // not their order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"", "250", "LS_PACK_1"}));
    std::sort(dates.begin(), dates.end());
    EXPECT_EQ(dates, (std::vector<std::string>{"14/11/2023 23:13", "15/11/2023 00:13", "15/11/2023 00:13"}));
    // The gold record carries the gold icon after its amount.
    for (engine::Node* item : column->getChildren()) {
        auto* name = Helper::findNodeByName<engine::Label>(item, "ITEMNAME");
        const bool gold = name->getString() == "250";
        EXPECT_EQ(name->getChildrenCount(), gold ? 1u : 0u) << name->getString();
        if (gold) {
            engine::Node* icon = name->getChildren()[0];
            // Anchored at the middle of its left edge, the icon begins exactly at the x checked
            // below: the label's width plus the gap.
            EXPECT_EQ(icon->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
            EXPECT_FLOAT_EQ(icon->getPositionX(), name->getContentSize().width + MenuStore::kGoldIconGap);
        }
    }
    const auto* scroll = Helper::findNodeByName<engine::ui::ScrollView>(store, "#scrollV_#fullHeight");
    ASSERT_NE(scroll, nullptr);
    EXPECT_GE(scroll->getInnerContainerSize().height, scroll->getContentSize().height);
    EXPECT_EQ(column->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    // With its top-left corner as anchor, the column hangs from the upper edge of the inner
    // container and grows downwards, so the list begins at the top even when it is shorter than
    // the view.
    EXPECT_FLOAT_EQ(column->getPositionY(), scroll->getInnerContainerSize().height);
}

TEST_F(MenuStoreTest, TheProductTimeIsTheLocalDayMonthYearHourAndMinute) {
    // Two hours behind UTC turns 22:13 into 20:13. Together with the positive offset in the
    // history test this covers both signs.
    engine::Clock::setZoneOffsetSource([](int64_t) { return -2 * 3600; });
    EXPECT_EQ(MenuStore::productTimeToString(1700000000), "14/11/2023 20:13");
}

TEST_F(MenuStoreTest, ShipButtonsShowTheShipAndWhetherItIsInService) {
    sell("ship_40", "19,99 EUR");
    open(MenuStore::CATEGORY_SHIP);
    VariantMap battleship = product("ship", "40", "ship_40");
    battleship["Icon"] = "bb.png";
    // One of the two ships is owned before the reply builds the buttons, so a single pass through
    // the row covers both the service mark and the price.
    giveBuiltShip(0, 501, kSubmarine);
    replyProducts({battleship, product("ship", "60", "ship_60")});
    MenuLayoutBox* ships = row("#layoutH_ship");
    ASSERT_EQ(ships->getChildrenCount(), 2u);
    for (engine::Node* item : ships->getChildren()) {
        // Each ship button carries its ship type as tag, which is how the loop tells the two apart
        // without relying on their order.
        const bool owned = item->getTag() == kSubmarine;
        SCOPED_TRACE(item->getTag());
        EXPECT_EQ(shown(item, "INSERVICE"), owned);
        EXPECT_EQ(shown(item, "PRICE"), !owned);
        EXPECT_EQ(shown(item, "FLAG_US"), item->getTag() == kBattleship);
        EXPECT_EQ(shown(item, "FLAG_UK"), item->getTag() == kSubmarine);
        EXPECT_FALSE(shown(item, "FLAG_JP"));
        if (item->getTag() == kBattleship) {
            EXPECT_EQ(text(item, "SHIPNAME"), "title_ship_40");
            EXPECT_EQ(text(item, "PRICE"), "19,99 EUR");
            EXPECT_EQ(text(item, "SHIPGRADE"), "Grade S");
            EXPECT_TRUE(shown(item, "Image400")) << "its picture";
        } else {
            EXPECT_FALSE(shown(item, "Image400")) << "no icon, no picture";
        }
    }
}

TEST_F(MenuStoreTest, AShipIconThatLeavesTheShipFolderShowsNothing) {
    open(MenuStore::CATEGORY_SHIP);
    // Four ways to leave the folder: climbing straight up, an absolute path, a detour that enters
    // "a" and climbs two levels to end one above the start, and a drive path with backslashes.
    const char* const icons[] = {"../x", "/etc/passwd", "a/../../b.png", "C:\\x.png"};
    for (const char* icon : icons) {
        SCOPED_TRACE(icon);
        VariantMap battleship = product("ship", "40", "ship_40");
        battleship["Icon"] = icon;
        LogCapture log;
        replyProducts({battleship});
        EXPECT_TRUE(
            log.contains(std::string("MenuStore::showShipPicture() -> icon outside the ship folder [") + icon + "]"));
        // Only the picture is refused; the ship keeps its button. The count stays 1 in each round
        // because every reply rebuilds the row.
        ASSERT_EQ(row("#layoutH_ship")->getChildrenCount(), 1u);
        EXPECT_FALSE(shown(row("#layoutH_ship")->getChildren()[0], "Image400"));
    }
}

TEST_F(MenuStoreTest, AShipButtonOpensItsInfoOnTheTopmostNode) {
    open(MenuStore::CATEGORY_SHIP);
    replyProducts({product("ship", "60", "ship_60")});
    ButtonSimple* ship = firstOf("#layoutH_ship");
    ASSERT_NE(ship, nullptr);
    LogCapture log;
    ship->getClickCallback()(ship);
    EXPECT_TRUE(log.contains("btnShipItemTapped()"));
    // The dialog is looked up on the topmost node and not inside the store.
    MenuShipInfo* info = topChild<MenuShipInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getLocalZOrder(), MenuStore::kDialogZ);
    // The tapped button has to hand its whole product on, as the dialog needs the InAppID to buy.
    EXPECT_EQ(Helper::getMapString(info->getProduct(), "InAppID"), "ship_60");
}

TEST_F(MenuStoreTest, AGoldPackTheBillingSellsIsBoughtElseTheStoreSaysItCannotSell) {
    sell("gold_100", "1,99 EUR");
    open(MenuStore::CATEGORY_GOLD);
    // The server lists both packs, but the billing knows only the first. The button for the other
    // is still made and fails only when tapped.
    replyProducts({product("gold", "", "gold_100", 100), product("gold", "", "gold_gone", 500)});
    MenuLayoutBox* packs = row("#layoutH_gold");
    ASSERT_EQ(packs->getChildrenCount(), 2u);
    auto* sold = dynamic_cast<ButtonSimple*>(packs->getChildren()[0]);
    auto* gone = dynamic_cast<ButtonSimple*>(packs->getChildren()[1]);
    ASSERT_NE(sold, nullptr);
    ASSERT_NE(gone, nullptr);
    LogCapture log;
    // The unsellable pack is tapped first, while no payment is running, so the flag checked below
    // can only have been set by this tap. The log line appears even though the purchase goes no
    // further.
    gone->getClickCallback()(gone);
    EXPECT_TRUE(log.contains("buyInAppProduct() -> gold_gone"));
    EXPECT_FALSE(payment->isProcessing());
    MenuMessage* message = topChild<MenuMessage>();
    ASSERT_NE(message, nullptr) << "the store cannot sell it";
    EXPECT_EQ(message->getLocalZOrder(), MenuStore::kDialogZ);
    sold->getClickCallback()(sold);
    EXPECT_TRUE(log.contains("btnGoldItemTapped()"));
    EXPECT_TRUE(log.contains("buyInAppProduct() -> gold_100"));
    EXPECT_TRUE(payment->isProcessing()) << "handed to the billing";
}

TEST_F(MenuStoreTest, APremiumOfferIsBoughtThroughItsInAppID) {
    sell("premium_30", "4,99 EUR");
    open(MenuStore::CATEGORY_PREMIUM);
    replyProducts({product("premium", "premium30", "premium_30")});
    ButtonSimple* offer = button(MenuStore::PAGE_PREMIUM, "#button30");
    LogCapture log;
    offer->getClickCallback()(offer);
    EXPECT_TRUE(log.contains("btnPremiumItemTapped()"));
    // The billing is asked for "premium_30", the InAppID, and not for "premium30", the id that
    // chose the button.
    EXPECT_TRUE(log.contains("buyInAppProduct() -> premium_30"));
    EXPECT_TRUE(payment->isProcessing());
}

TEST_F(MenuStoreTest, WithoutTheServerTheStoreSaysSoAndAsksForNothing) {
    // Must happen before open(), which is where the product list would be requested.
    GameServer::getInstance()->_loggedIn = false;
    ASSERT_NE(open(MenuStore::CATEGORY_GOLD), nullptr);
    EXPECT_EQ(waiting("requestProducts"), 0u);
    MenuMessage* message = nullptr;
    // Here the message is a direct child of the store, unlike the purchase message found with
    // topChild(). The loop keeps the first one it meets.
    for (engine::Node* child : store->getChildren()) {
        message = message ? message : dynamic_cast<MenuMessage*>(child);
    }
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getLocalZOrder(), MenuStore::kDialogZ);
    EXPECT_EQ(store->getCurrPage(), nullptr) << "no page shown behind the box";
}

TEST_F(MenuStoreTest, OpeningTheStoreAdvancesTheTutorialStepThatAsksForIt) {
    const std::pair<int, int> cases[] = {{MenuStore::kTutorialStoreStep, MenuStore::kTutorialStoreStep + 1},
                                         {MenuStore::kTutorialStoreStep + 1, MenuStore::kTutorialStoreStep + 1},
                                         {3, 3}};
    // Only the matching step moves on, by one. The case that starts one step later stays put, so
    // opening the store again does not skip a further step.
    for (const auto& c : cases) {
        player()->getProfile()["TutorialStep"] = c.first;
        open(MenuStore::CATEGORY_PREMIUM);
        EXPECT_EQ(player()->getTutorialStep(), c.second) << c.first;
    }
}

} // namespace
