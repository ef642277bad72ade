/*
 * Checks the ship card widget by itself and then inside the effect that presents a newly obtained
 * card. The plain tests create cards from a ship type and a count and read the labels, the badge
 * and the two frames after each change. The last test goes the long way: it asks the account for a
 * card, plays the server's answer into the waiting callback and looks for the resulting card among
 * the nodes of the effect. That path needs the effect's scene file in the package and the database
 * row changed before the request is made.
 */
#include "screens/fleet_development/MenuShipCard.h"

#include "ResearchFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIText.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "server/GameServer.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

class MenuShipCardTest : public ResearchFixture {};

TEST_F(MenuShipCardTest, ACardShowsItsShipAndABadgeOnlyAboveOneCard) {
    // The count handed to create goes through the same rule as setCount: a card made with 1 has a
    // badge, but a hidden one.
    MenuShipCard* card = hold(MenuShipCard::create(kBattleship, 1));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getContentSize(), engine::Size(40.0f, 30.0f)) << "the frame's size";
    EXPECT_EQ(card->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    ASSERT_NE(card->getNameLabel(), nullptr);
    EXPECT_EQ(card->getNameLabel()->getString(), "ship_bb_40");
    EXPECT_TRUE(showsText(card, "LS_CLASS_NAME_SHORT_BB"));
    ASSERT_NE(card->getBadge(), nullptr);
    EXPECT_FALSE(card->getBadge()->isVisible());

    const struct {
        int count;
        bool badge;
    } cases[] = {{2, true}, {1, false}, {0, false}, {5, true}};
    // The counts go up, down and up again, so the badge must be hidden as well as shown by
    // setCount. The number is written even while the badge is hidden.
    for (const auto& c : cases) {
        card->setCount(c.count);
        EXPECT_EQ(card->getCountLabel()->getString(), std::to_string(c.count));
        EXPECT_EQ(card->getBadge()->isVisible(), c.badge) << c.count;
    }
    MenuShipCard* two = hold(MenuShipCard::create(kBattleship, 2));
    EXPECT_TRUE(two->getBadge()->isVisible());
}

TEST_F(MenuShipCardTest, SelectingSwapsTheFramesAndTheNameColours) {
    MenuShipCard* card = hold(MenuShipCard::create(kDestroyer, 1));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isSelected());
    EXPECT_TRUE(card->getFrame()->isVisible());
    EXPECT_FALSE(card->getFrameSelected()->isVisible());
    // The two frames lie in the same card and trade visibility, so exactly one of them shows. The
    // name turns black on the selected frame and back to white on the normal one.
    card->setSelected(true);
    EXPECT_TRUE(card->isSelected());
    EXPECT_FALSE(card->getFrame()->isVisible());
    EXPECT_TRUE(card->getFrameSelected()->isVisible());
    EXPECT_EQ(card->getNameLabel()->getTextColor(), engine::Color4B(0, 0, 0, 255));
    card->setSelected(false);
    EXPECT_TRUE(card->getFrame()->isVisible());
    EXPECT_EQ(card->getNameLabel()->getTextColor(), engine::Color4B(255, 255, 255, 255));
}

TEST_F(MenuShipCardTest, ATypeWithoutDataSaysSo) {
    // Type 999 has no game data. The card is still created, with its frames and a note naming the
    // type, but without name label and badge.
    MenuShipCard* card = hold(MenuShipCard::create(999, 3));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(showsText(card, "NO DATA 999"));
    EXPECT_EQ(card->getNameLabel(), nullptr);
    EXPECT_EQ(card->getBadge(), nullptr);
    // Both setters must cope with the absent label and badge: the count has nowhere to go, while
    // the selection still swaps the frames.
    card->setCount(4);
    card->setSelected(true);
    EXPECT_TRUE(card->getFrameSelected()->isVisible());
}

TEST_F(MenuShipCardTest, TheNewCardEffectShowsTheSelectedCardWithTheShipsName) {
    // The package holds no sound file, so the effect's attempt to play it logs these messages;
    // they are announced as expected beforehand.
    LogCapture::expect(std::regex(R"((preloadSound|playEffect)\(\) -> file 'sounds/ui_research_tada\.ogg' not found)"));
    LogCapture::expect("engine::FileUtils -> file not found [sounds/ui_research_tada.ogg]");
    // The effect is loaded while the answer is handled, so its file has to be in place before the
    // callback runs.
    std::filesystem::create_directories(package.file("QVHarbour"));
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/research/NewShip_effect.csb",
                               package.file("QVHarbour/NewShip_effect.csb"));
    patchDatabase("UPDATE BUILDING SET Special = 5 WHERE Type = 8;");
    captain(0)["Debris"] = 100;
    player()->obtainShipCard(0, 0, 0);
    // The request leaves one waiting response. Calling its callback directly stands for the
    // server's answer and runs at once, so the effect can be looked up without running a frame.
    const auto responses = GameServer::getInstance()->getResponses("obtainShipCard");
    ASSERT_EQ(responses.size(), 1u);
    responses[0].callback(VariantMap{{"slot", 0},
                                     {"gold", 0},
                                     {"steel", 5000},
                                     {"fuel", 0},
                                     {"debris", 80},
                                     {"shipCards", VariantVector{card(1, kBattleship, kNow)}},
                                     {"shipType", kBattleship}});
    engine::Node* effect = nullptr;
    for (engine::Node* child : top()->getChildren()) {
        // The effect is recognised by its z-order of 200 among the children of the topmost node.
        if (child->getLocalZOrder() == 200) {
            effect = child;
        }
    }
    ASSERT_NE(effect, nullptr) << "the effect on the topmost node at 200";
    engine::Node* input = Helper::findNodeByName(effect, "Input_Data");
    ASSERT_NE(input, nullptr);
    // The effect's own node "Input_Data" receives the card as its single child. The card is
    // selected and counts 1, so by the badge rule it shows no number.
    ASSERT_EQ(input->getChildren().size(), 1u);
    auto* card = dynamic_cast<MenuShipCard*>(input->getChildren().front());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getShipType(), kBattleship);
    EXPECT_EQ(card->getCount(), 1);
    EXPECT_TRUE(card->isSelected());
    EXPECT_TRUE(card->getFrameSelected()->isVisible());
    auto* name = Helper::findNodeByName<engine::ui::Text>(effect, "LS_SHIPNAME");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "ship_bb_40");
    EXPECT_FALSE(name->getChildren().empty()) << "the grade beside the name";
    auto* title = Helper::findNodeByName<engine::ui::Text>(effect, "LS_NEW_SHIP_OPEN");
    ASSERT_NE(title, nullptr);
    // The node keeps the name from the effect file, but its text is replaced, here with the
    // wording for a card instead of a ship.
    EXPECT_EQ(title->getString(), "LS_NEW_SHIP_CARD");
}

} // namespace
