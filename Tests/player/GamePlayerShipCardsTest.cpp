// Ship cards and reward collections of the active captain.
#include "player/GamePlayer.h"

#include "LogCapture.h"
#include "PackageLines.h"
#include "PlayerFixture.h"
#include "foundation/Helper.h"
#include "screens/fleet_development/MenuResearch.h"
#include "screens/fleet_development/MenuResearchCollection.h"
#include "screens/fleet_development/MenuResearchList.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// Card times are plain int values, so the fixed test time is narrowed once here. Ages computed
// from it are exact to the second.
constexpr int kNow = static_cast<int>(kPlayerTestNow);
constexpr int kCarrier = 103;
constexpr int kBattleship = 40;

class GamePlayerShipCardsTest : public PlayerFixture {
protected:
    // The collection rows are laid out so that ships 40 and 103 complete some collections, half
    // complete 33 and leave 31 and 34 untouched. Changing a row shifts the expected order and the
    // refusals further down.
    void SetUp() override {
        PlayerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The research centre holds two cards and 100 debris. Nation 3 (slot 2) has five collections, in
        // row order: 31 {1, 2}, 32 {40}, 33 {40, 3}, 34 {3}, 35 {103}; nation 2 has 21 {40}.
        patchDatabase("UPDATE BUILDING SET Special = 2, Store = 100 WHERE Type = 8;"
                      "INSERT INTO COLLECTION (ID, Nation, Gold, TRVQ0, TRVQ1) VALUES (31, 3, 10, 1, 2);"
                      "INSERT INTO COLLECTION (ID, Nation, Gold, TRVQ0) VALUES (32, 3, 20, 40);"
                      "INSERT INTO COLLECTION (ID, Nation, Gold, TRVQ0, TRVQ1) VALUES (33, 3, 30, 40, 3);"
                      "INSERT INTO COLLECTION (ID, Nation, Gold, TRVQ0) VALUES (34, 3, 40, 3);"
                      "INSERT INTO COLLECTION (ID, Nation, Gold, TRVQ0) VALUES (35, 3, 50, 103);"
                      "INSERT INTO COLLECTION (ID, Nation, Gold, TRVQ0) VALUES (21, 2, 60, 40);");
        giveCaptains({2, 1});
        // This fixture does not go through a login, so the flag is set by hand for the commands
        // that are sent to the server.
        GameServer::getInstance()->_loggedIn = true;
    }

    void TearDown() override {
        // The server object is shared by the whole process, so a flag left set would leak into
        // tests that expect to be logged out.
        GameServer::getInstance()->_loggedIn = false;
        PlayerFixture::TearDown();
    }

    // Slot 2 is the active captain in these tests, and replies must carry the same slot to be
    // accepted.
    static VariantMap& captain() { return *player()->getCaptain(2); }

    // A screen the account reaches while the test holds it.
    template <class Screen> struct Open {
        // Takes its own reference so that the screen outlives the creating call and is still there
        // when the reply arrives. Null is accepted, because create() may fail; tests assert on the
        // screen member before using the arrow operator, which does not check.
        explicit Open(Screen* opened) : screen(opened) {
            if (screen) {
                screen->retain();
            }
        }
        // Releasing in the destructor also covers a failed ASSERT, which returns from the middle
        // of a test.
        ~Open() {
            if (screen) {
                screen->release();
            }
        }
        // A copy would release the screen a second time for a single retain.
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
        Screen* operator->() const { return screen; }
        Screen* screen;
    };

    // The research screen, its new-card badge set apart so that a refresh shows.
    static MenuResearch* openResearch() {
        // The lines about missing resources are logged while the screen is built, so they have to
        // be expected before create().
        PackageLines::expectNoResearchResources();
        MenuResearch* research = MenuResearch::create();
        if (research) {
            // No test here holds 99 cards, so any refresh replaces this number with a different
            // one. Without it, an unchanged label could pass for an updated one.
            research->getListButton()->setLabelNumber(99);
        }
        return research;
    }

    static VariantMap card(int id, int type, int time) {
        return VariantMap{{"ID", Variant(id)}, {"Type", Variant(type)}, {"Time", Variant(time)}};
    }

    static void setCards(const VariantVector& cards) { captain()["ShipCards"] = cards; }

    // Gold belongs to the account profile, while the other three stocks belong to the captain.
    // Fuel is kept under the key "Oil".
    static void setStock(int gold, int steel, int fuel, int debris) {
        player()->getProfile()["Gold"] = gold;
        captain()["Steel"] = steel;
        captain()["Oil"] = fuel;
        captain()["Debris"] = debris;
    }

    // Counts the requests of one command that still wait for an answer; 0 after a call means that
    // the player refused it.
    static size_t waiting(const std::string& command) {
        return GameServer::getInstance()->getResponses(command).size();
    }

    // Plays the server by calling the stored callback directly, so the player's state has changed
    // by the time this returns. Exactly one request must be waiting. The ASSERT leaves only this
    // helper on failure, and the test goes on with its own checks.
    static void reply(const std::string& command, const VariantMap& params) {
        const auto responses = GameServer::getInstance()->getResponses(command);
        ASSERT_EQ(responses.size(), 1u) << command;
        responses[0].callback(params);
    }

    // The lines of a log that begin with `prefix`.
    static std::vector<std::string> linesOf(const LogCapture& log, const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& line : log.lines()) {
            if (line.compare(0, prefix.size(), prefix) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }

    // Reduces the entries to their IDs in the order given, so that sorting can be checked apart
    // from the other fields.
    static std::vector<int> collectionIDs(const VariantVector& entries) {
        std::vector<int> ids;
        for (const Variant& entry : entries) {
            ids.push_back(Helper::getMapInt(entry.asValueMap(), "ID"));
        }
        return ids;
    }
};

// ---- Counts.

TEST_F(GamePlayerShipCardsTest, CardsAreCountedByTypeAndNewForADay) {
    EXPECT_EQ(player()->getShipCardCount(), 0);
    EXPECT_EQ(player()->getShipCard(kCarrier), nullptr);
    // The two carriers lie on either side of the day limit and the battleship is brand new. That
    // gives three cards in all and two new ones, of which one is a carrier.
    setCards({card(1, kCarrier, kNow - 86401), card(2, kCarrier, kNow - 86400), card(3, kBattleship, kNow)});
    EXPECT_EQ(player()->getShipCardCount(), 3);
    EXPECT_EQ(player()->getShipCardCount(kCarrier), 2);
    EXPECT_EQ(player()->getShipCardCount(7), 0);
    // 86400 s ago is still new, 86401 s ago no longer.
    EXPECT_EQ(player()->getNewShipCardCount(), 2);
    EXPECT_EQ(player()->getNewShipCardCount(kCarrier), 1);
    EXPECT_EQ(player()->getNewShipCardCount(kBattleship), 1);
    ASSERT_NE(player()->getShipCard(kCarrier), nullptr);
    EXPECT_EQ(Helper::getMapInt(*player()->getShipCard(kCarrier), "ID"), 1) << "the first of its type";
    EXPECT_TRUE(player()->hasShipCard(kBattleship));

    // With no active captain the queries must fall back to 0 or null instead of reaching for a
    // captain's cards.
    player()->setActiveCaptain(-1);
    EXPECT_EQ(player()->getShipCardCount(), 0);
    EXPECT_EQ(player()->getNewShipCardCount(), 0);
    EXPECT_EQ(player()->getShipCard(kCarrier), nullptr);
}

TEST_F(GamePlayerShipCardsTest, ATypeHeldAsShipAndAsCardCountsOnce) {
    // Type 40 is held both as ship 11 and as a card. If the two were counted separately,
    // collection 33 would reach two of two and read as completed.
    player()->createShip(2, 11, kBattleship, "", 60);
    setCards({card(1, kBattleship, kNow), card(2, kCarrier, kNow)});
    EXPECT_EQ(player()->getShipAndShipCardTypes(), (std::set<int>{kBattleship, kCarrier}));
    // Collection 33 {40, 3}: one of two, though 40 is held twice.
    const VariantVector entries = player()->getCollections();
    for (const Variant& entry : entries) {
        const VariantMap& map = entry.asValueMap();
        // The entry is found by ID because the list is sorted by state, not by row.
        if (Helper::getMapInt(map, "ID") == 33) {
            EXPECT_FALSE(Helper::getMapBool(map, "Completed"));
            EXPECT_FALSE(Helper::getMapBool(map, "Empty"));
        }
    }
}

// ---- Research.

TEST_F(GamePlayerShipCardsTest, ResearchNamesEveryShortageAndSendsNothing) {
    // 10 % of each: 30000 steel, 3000 fuel, 50 gold, and always 20 debris.
    const struct {
        // Stocks equal to the cost are enough, so only the named shortages may appear: in the
        // second case 49 gold and 2999 fuel are each one short, while 30000 steel and 20 debris
        // pass.
        const char* what;
        int gold, steel, fuel, debris;
        std::vector<std::string> lines;
    } cases[] = {
        {"debris 19", 50, 30000, 3000, 19, {"obtainShipCard() -> insufficient debris"}},
        {"gold and fuel",
         49,
         30000,
         2999,
         20,
         {"obtainShipCard() -> insufficient gold", "obtainShipCard() -> insufficient fuel"}},
        {"everything",
         0,
         0,
         0,
         0,
         {"obtainShipCard() -> insufficient gold", "obtainShipCard() -> insufficient steel",
          "obtainShipCard() -> insufficient fuel", "obtainShipCard() -> insufficient debris"}},
    };
    for (const auto& c : cases) {
        setStock(c.gold, c.steel, c.fuel, c.debris);
        LogCapture log;
        player()->obtainShipCard(10, 10, 10);
        // The whole list is compared, which shows that checking goes on after the first shortage
        // and reports gold, steel, fuel and debris in that order.
        EXPECT_EQ(linesOf(log, "obtainShipCard()"), c.lines) << c.what;
        EXPECT_EQ(waiting("obtainShipCard"), 0u) << c.what;
    }
}

TEST_F(GamePlayerShipCardsTest, ResearchStopsAtTheCardCapacity) {
    // The stock covers the cost exactly, so the capacity is the only thing left that can refuse.
    setStock(50, 30000, 3000, 20);
    // The capacity comes from the Special = 2 patched into the research centre. Two cards fill it,
    // and even two of the same type take two places.
    ASSERT_EQ(player()->getShipCardCapacity(), 2);
    setCards({card(1, kCarrier, kNow), card(2, kCarrier, kNow)});
    LogCapture log;
    player()->obtainShipCard(10, 10, 10);
    EXPECT_EQ(linesOf(log, "obtainShipCard()"),
              (std::vector<std::string>{"obtainShipCard() -> shipcard capacity full"}));
    EXPECT_EQ(waiting("obtainShipCard"), 0u);

    // One card of two leaves room, and the same call with the same stock now sends its request.
    setCards({card(1, kCarrier, kNow)});
    player()->obtainShipCard(10, 10, 10);
    EXPECT_EQ(waiting("obtainShipCard"), 1u);
}

TEST_F(GamePlayerShipCardsTest, TheResearchReplySetsResourcesAndCardsAndTellsTheScreen) {
    LogCapture::expect("engine::FileUtils -> file not found [QVHarbour/NewShip_effect.csb]");
    LogCapture::expect("createAndRunEffectCSB() -> effect [QVHarbour/NewShip_effect.csb] not found");
    // After the new card the research tutorial points back to the harbour over its veil.
    LogCapture::expect(std::regex(
        R"((MenuLayerDark::init\(\) -> cannot read shader|engine::FileUtils -> file not found) \[Shaders/menuLayerDark\.[fv]sh\])"));
    // The local stock only has to pass the checks before sending. The totals afterwards are the
    // server's, not this stock minus the cost.
    setStock(50, 30000, 3000, 20);
    Open<MenuResearch> research(openResearch());
    ASSERT_NE(research.screen, nullptr);
    player()->obtainShipCard(10, 10, 10);
    const VariantVector cards{card(9, kCarrier, kNow)};
    LogCapture log;
    // The four totals all differ, so a value written to the wrong stock would show.
    reply("obtainShipCard", VariantMap{{"slot", 2},
                                       {"gold", 7},
                                       {"steel", 8},
                                       {"fuel", 9},
                                       {"debris", 1},
                                       {"shipCards", cards},
                                       {"shipType", kCarrier}});
    EXPECT_EQ(player()->getGold(), 7);
    EXPECT_EQ(player()->getSteel(), 8);
    EXPECT_EQ(player()->getFuel(), 9);
    EXPECT_EQ(player()->getDebris(), 1);
    EXPECT_EQ(Helper::getMapVector(captain(), "ShipCards"), cards);
    EXPECT_TRUE(log.contains("handleObtainShipCard() -> shipType:103 name:Carrier 103"));
    // The label was set to 99 on opening; reading 1 proves that the reply reached the open screen,
    // which counted the single new card in the list.
    EXPECT_EQ(research->getListButton()->getLabelNumber(), 1) << "the screen counts the new card";
}

TEST_F(GamePlayerShipCardsTest, RepliesForAnotherNationChangeNothing) {
    setStock(50, 30000, 3000, 20);
    setCards({card(1, kCarrier, kNow)});
    player()->obtainShipCard(10, 10, 10);
    // Slot 1 belongs to the captain that is not active. The whole reply is dropped, including the
    // gold, although gold is kept for the account and not for a captain.
    reply("obtainShipCard", VariantMap{{"slot", 1},
                                       {"gold", 7},
                                       {"steel", 8},
                                       {"fuel", 9},
                                       {"debris", 1},
                                       {"shipCards", VariantVector()},
                                       {"shipType", kCarrier}});
    player()->sellShipCard(kCarrier);
    reply("sellShipCard", VariantMap{{"slot", 1}, {"debris", 1}, {"shipCards", VariantVector()}, {"shipType", 103}});
    // The sale was requested as well, so the untouched count also shows that a card is not removed
    // locally before an accepted reply comes in.
    EXPECT_EQ(player()->getGold(), 50);
    EXPECT_EQ(player()->getDebris(), 20);
    EXPECT_EQ(player()->getShipCardCount(), 1);
}

// ---- Sale.

TEST_F(GamePlayerShipCardsTest, SellingNeedsACardAndTheReplyUpdatesTheScreens) {
    LogCapture log;
    // No cards have been set yet, so the sale is refused before anything is sent.
    player()->sellShipCard(kCarrier);
    EXPECT_TRUE(log.contains("sellShipCard() -> no ship card with shipType[103]"));
    EXPECT_EQ(waiting("sellShipCard"), 0u);

    setCards({card(1, kCarrier, kNow), card(2, kBattleship, kNow)});
    Open<MenuResearch> research(openResearch());
    // The list is built from the cards held at this moment, so the cards are set first; the
    // assertion on the carrier's button makes sure that its later absence means something.
    Open<MenuResearchList> list(MenuResearchList::create());
    ASSERT_NE(research.screen, nullptr);
    ASSERT_NE(list.screen, nullptr);
    ASSERT_NE(list->getCardButton(MenuResearchList::kNewList, kCarrier), nullptr);
    // Set again right before the sale, so that the number read at the end can only come from what
    // follows.
    research->getListButton()->setLabelNumber(99);
    player()->sellShipCard(kCarrier);
    const VariantVector left{card(2, kBattleship, kNow)};
    reply("sellShipCard", VariantMap{{"slot", 2}, {"debris", 15}, {"shipCards", left}, {"shipType", kCarrier}});
    EXPECT_EQ(player()->getDebris(), 15);
    EXPECT_EQ(Helper::getMapVector(captain(), "ShipCards"), left);
    // Selling the only carrier takes its button away, while the battleship's stays. The reply
    // therefore updates the list without emptying it.
    EXPECT_EQ(list->getCardButton(MenuResearchList::kNewList, kCarrier), nullptr);
    EXPECT_NE(list->getCardButton(MenuResearchList::kNewList, kBattleship), nullptr);
    EXPECT_EQ(research->getListButton()->getLabelNumber(), 1) << "the research screen counts the card left";
}

// ---- Collections.

TEST_F(GamePlayerShipCardsTest, CollectionsListRewardedThenCompletedThenBegunThenEmpty) {
    player()->createShip(2, 11, kBattleship, "", 60);
    setCards({card(1, kCarrier, kNow)});
    captain()["RewardCollections"] = VariantVector{VariantMap{{"CollectionID", 34}}};
    const VariantVector entries = player()->getCollections();
    // Types 40 (ship) and 103 (card) are held. 34 is rewarded and comes first; 32 {40} and 35
    // {103} are complete; 33 {40, 3} is begun; 31 {1, 2} has nothing. Within a group the row order
    // stays, so 32 precedes 35.
    EXPECT_EQ(collectionIDs(entries), (std::vector<int>{34, 32, 35, 33, 31}));
    // The flags are independent of each other: 34 is rewarded and yet empty and not completed,
    // because type 3 is no longer held. Being rewarded decides its place before the other two are
    // looked at.
    const struct {
        size_t index;
        bool rewarded, completed, empty;
        int gold;
    } expected[] = {{0, true, false, true, 40},
                    {1, false, true, false, 20},
                    {2, false, true, false, 50},
                    {3, false, false, false, 30},
                    {4, false, false, true, 10}};
    for (const auto& e : expected) {
        const VariantMap& entry = entries[e.index].asValueMap();
        EXPECT_EQ(Helper::getMapBool(entry, "Rewarded"), e.rewarded) << e.index;
        EXPECT_EQ(Helper::getMapBool(entry, "Completed"), e.completed) << e.index;
        EXPECT_EQ(Helper::getMapBool(entry, "Empty"), e.empty) << e.index;
        EXPECT_EQ(Helper::getMapInt(entry, "Gold"), e.gold) << e.index;
    }
    ASSERT_NE(player()->getRewardCollection(34), nullptr);
    EXPECT_TRUE(player()->hasRewardCollection(34));
    EXPECT_FALSE(player()->hasRewardCollection(32));

    player()->setActiveCaptain(-1);
    // Without an active captain there is no nation to list collections for, so the list is empty
    // and the rewards are null.
    EXPECT_TRUE(player()->getCollections().empty());
    EXPECT_EQ(player()->getRewardCollections(), nullptr);
}

TEST_F(GamePlayerShipCardsTest, OnlyACompletedCollectionOfTheNationNotYetRewardedIsClaimed) {
    LogCapture::expect("rewardCollection() -> collection data not found (collectionID[99])");
    LogCapture::expect("rewardCollection() -> collection data not found (collectionID[21])");
    player()->createShip(2, 11, kBattleship, "", 60);
    captain()["RewardCollections"] = VariantVector{VariantMap{{"CollectionID", 32}}};
    // Each refusal has its own cause: 99 does not exist, 21 belongs to nation 2 although its only
    // type 40 is held, 32 is complete but already rewarded, and 33 still lacks type 3.
    const struct {
        int id;
        const char* line;
    } refusals[] = {
        {99, "rewardCollection() -> collection data not found (collectionID[99])"},
        {21, "rewardCollection() -> collection data not found (collectionID[21])"},
        {32, "rewardCollection() -> collection already rewarded (collectionID[32])"},
        {33, "rewardCollection() -> collection not completed"},
    };
    for (const auto& r : refusals) {
        LogCapture log;
        player()->rewardCollection(r.id);
        EXPECT_EQ(linesOf(log, "rewardCollection()"), (std::vector<std::string>{r.line})) << r.id;
        EXPECT_EQ(waiting("rewardCollection"), 0u) << r.id;
    }

    // Removing the reward makes 32 claimable again, since ship 11 still supplies its only type.
    // This has to happen before the screen is built, which then shows the reward button.
    captain()["RewardCollections"] = VariantVector();
    PackageLines::expectNoResearchResources();
    Open<MenuResearchCollection> screen(MenuResearchCollection::create());
    ASSERT_NE(screen.screen, nullptr);
    ASSERT_NE(screen->getPanel(32), nullptr);
    EXPECT_TRUE(screen->getPanel(32)->getChildByName("layout")->getChildByName("btnReward")->isVisible());
    LogCapture log;
    player()->rewardCollection(32);
    const VariantVector rewarded{VariantMap{{"CollectionID", 32}}};
    reply("rewardCollection",
          VariantMap{{"slot", 2}, {"rewardCollections", rewarded}, {"gold", 120}, {"collectionID", 32}});
    // The reply's list replaces the captain's, and its gold is the new total, not an amount to
    // add.
    EXPECT_EQ(*player()->getRewardCollections(), rewarded);
    EXPECT_EQ(player()->getGold(), 120);
    EXPECT_TRUE(log.contains("MenuResearchCollection::handleRewardCollection() -> id[32]"));
    engine::Node* content = screen->getPanel(32)->getChildByName("layout");
    // The claimed panel swaps its button for the gold price, so the same reward can no longer be
    // asked for from this screen.
    EXPECT_FALSE(content->getChildByName("btnReward")->isVisible());
    EXPECT_TRUE(content->getChildByName("priceGold")->isVisible());
}

} // namespace
