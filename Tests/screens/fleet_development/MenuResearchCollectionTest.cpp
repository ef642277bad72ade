/*
 * Checks the collections screen from its database rows to its reward reply. The fixture first sets
 * up collection rows, a single destroyer card and one reward already recorded, so that each panel
 * of the opened screen stands for a different state. The tests then read the panels' node trees
 * for the lit cards and for the choice between the reward button and the gold amount. The reply
 * path is driven by hand: a tap queues a request, the test fires its stored callback, and the
 * panel and the account's gold must both follow.
 */
#include "screens/fleet_development/MenuResearchCollection.h"

#include "ResearchFixture.h"
#include "engine/UIScrollView.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuShipCard.h"
#include "server/GameServer.h"
#include "ui/ButtonReward.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MenuResearchCollectionTest : public ResearchFixture {
protected:
    void SetUp() override {
        ResearchFixture::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this body has to stop by
        // itself before it touches a database or an account that may not be ready.
        if (IsSkipped()) {
            return;
        }
        // Nation 1: 1 {1, 80} pays 50 (begun), 2 {12, 15} (nothing held), 5 {40} pays 20
        // (rewarded), 6 {1} pays 30 (complete); a row without an ID has no game data of
        // its own.
        patchDatabase("INSERT INTO COLLECTION (ID, Nation, Gold, TRVQ0) VALUES (5, 1, 20, 40);"
                      "INSERT INTO COLLECTION (ID, Nation, Gold, TRVQ0) VALUES (6, 1, 30, 1);"
                      "INSERT INTO COLLECTION (ID, Nation, Gold, TRVQ0) VALUES (NULL, 1, 70, 1);");
        // This one card decides the panels: it is half of collection 1 {1, 80}, the whole of
        // collection 6 {1} and no part of collection 2 {12, 15}.
        setCards({card(1, kDestroyer, kNow)});
        // Collection 5 asks for type 40, which is not held. Its lit cards can therefore come only
        // from this reward record and not from the cards.
        captain(0)["RewardCollections"] = VariantVector{VariantMap{{"CollectionID", 5}}};
    }

    MenuResearchCollection* open() { return hold(MenuResearchCollection::create()); }

    // The panel must have a child named "layout", because the second lookup goes straight through
    // it.
    static engine::Node* item(engine::Node* panel, const std::string& name) {
        return panel->getChildByName("layout")->getChildByName(name);
    }

    // Tells which of the two is shown and checks on the way that the pair is consistent, so each
    // caller also tests that button and amount never appear together or vanish together.
    static bool buttonShown(engine::Node* panel) {
        engine::Node* button = item(panel, "btnReward");
        engine::Node* amount = item(panel, "priceGold");
        EXPECT_EQ(button->isVisible(), !amount->isVisible()) << "exactly one of the two";
        // Visibility and scale have to agree: the shown node stands at scale 1 and the hidden one
        // at 0, so neither is left half way between the two states.
        EXPECT_FLOAT_EQ(button->getScale(), button->isVisible() ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(amount->getScale(), amount->isVisible() ? 1.0f : 0.0f);
        return button->isVisible();
    }

    static std::vector<MenuShipCard*> cardsOf(engine::Node* panel) {
        std::vector<MenuShipCard*> cards;
        collectCards(panel, cards);
        return cards;
    }

    // Walks the tree depth first and keeps the order of the children. It stops at a card, so
    // nothing inside a card is searched.
    static void collectCards(engine::Node* node, std::vector<MenuShipCard*>& cards) {
        if (auto* card = dynamic_cast<MenuShipCard*>(node)) {
            cards.push_back(card);
            return;
        }
        for (engine::Node* child : node->getChildren()) {
            collectCards(child, cards);
        }
    }
};

TEST_F(MenuResearchCollectionTest, PanelsShowTheirCardsAndTheButtonOrTheAmount) {
    MenuResearchCollection* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MenuResearchCollection::_instance, screen);
    EXPECT_EQ(screen->getType(), 6);
    engine::Node* box = screen->getScrollView()->getInnerContainer()->getChildByName("layout");
    ASSERT_NE(box, nullptr);
    // Panels for 1, 2, 5 and 6 make four. The row with the NULL ID is of nation 1 as well and asks
    // for the held type 1, so only its lack of an ID keeps it out.
    EXPECT_EQ(box->getChildren().size(), 4u) << "the row without game data has no panel";

    // Rewarded: every card lit, even for a ship not held, and the amount.
    engine::Node* rewarded = screen->getPanel(5);
    ASSERT_NE(rewarded, nullptr);
    EXPECT_FALSE(buttonShown(rewarded));
    for (MenuShipCard* card : cardsOf(rewarded)) {
        EXPECT_TRUE(card->isSelected());
        EXPECT_EQ(card->getOpacity(), 255);
        // An assertion that ends the test, because the next line reads the badge through this
        // pointer.
        ASSERT_NE(card->getBadge(), nullptr);
        EXPECT_FALSE(card->getBadge()->isVisible()) << "no count on a collection's cards";
    }
    // Begun, not complete: the amount it will pay, the held card lit, the other dimmed.
    engine::Node* begun = screen->getPanel(1);
    ASSERT_NE(begun, nullptr);
    EXPECT_FALSE(buttonShown(begun));
    const std::vector<MenuShipCard*> begunCards = cardsOf(begun);
    ASSERT_EQ(begunCards.size(), 2u);
    for (MenuShipCard* card : begunCards) {
        // Of {1, 80} only type 1 is held, so one card must be lit at opacity 255 and the other
        // unlit at 80.
        const bool owned = card->getShipType() == kDestroyer;
        EXPECT_EQ(card->isSelected(), owned) << card->getShipType();
        EXPECT_EQ(card->getOpacity(), owned ? 255 : 80) << card->getShipType();
    }
    // Complete and not rewarded: the button.
    engine::Node* complete = screen->getPanel(6);
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(buttonShown(complete));
    // The tag carries the collection's ID, which ties the button to its panel.
    EXPECT_EQ(item(complete, "btnReward")->getTag(), 6);
    // Nothing held: the amount, every card dimmed.
    engine::Node* none = screen->getPanel(2);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(buttonShown(none));
    for (MenuShipCard* card : cardsOf(none)) {
        EXPECT_FALSE(card->isSelected());
        EXPECT_EQ(card->getOpacity(), 80);
    }
}

TEST_F(MenuResearchCollectionTest, TheRewardReplyTurnsTheButtonIntoTheAmount) {
    MenuResearchCollection* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Node* complete = screen->getPanel(6);
    ASSERT_NE(complete, nullptr);
    auto* button = dynamic_cast<ButtonReward*>(item(complete, "btnReward"));
    ASSERT_NE(button, nullptr);
    screen->btnRewardTapped(button);
    // The button is locked from the tap on, while the request is still unanswered.
    EXPECT_FALSE(button->isEnabled());
    // The queued request holds the callback that the test calls in place of a server.
    const auto responses = GameServer::getInstance()->getResponses("rewardCollection");
    ASSERT_EQ(responses.size(), 1u);
    LogCapture log;
    // The reply lists 6 beside 5 among the rewarded collections and names 6 as the one just paid.
    // Its gold, 130, is what the account must hold afterwards.
    responses[0].callback(VariantMap{
        {"slot", 0},
        {"rewardCollections", VariantVector{VariantMap{{"CollectionID", 5}}, VariantMap{{"CollectionID", 6}}}},
        {"gold", 130},
        {"collectionID", 6}});
    EXPECT_TRUE(log.contains("MenuResearchCollection::handleRewardCollection() -> id[6]"));
    EXPECT_FALSE(buttonShown(complete));
    EXPECT_EQ(player()->getGold(), 130);
}

TEST_F(MenuResearchCollectionTest, AReplyForACollectionWithoutAPanelChangesNothing) {
    MenuResearchCollection* screen = open();
    ASSERT_NE(screen, nullptr);
    LogCapture log;
    // The handler is called directly with an ID that has no panel: it still logs the ID, and
    // collection 6 must keep its button.
    screen->handleRewardCollection(77);
    EXPECT_TRUE(log.contains("MenuResearchCollection::handleRewardCollection() -> id[77]"));
    EXPECT_TRUE(buttonShown(screen->getPanel(6)));
}

} // namespace
