/*
 * Checks the list of ship cards: how cards are grouped into entries, how long they count as new,
 * and what touching, selling and building do. Most tests set the account's cards first and open
 * the screen afterwards, then look entries up by list key and ship type. Key 19 is the list of new
 * cards and 0 to 5 are the other lists, so a fresh card has an entry in two lists at once.
 * Touching an entry opens the ship panel, which the sell and build steps depend on. Confirming a
 * sale queues a request, while the effect of a deletion is tested by calling its handler directly.
 */
#include "screens/fleet_development/MenuResearchList.h"

#include "ResearchFixture.h"
#include "community/MenuRadio.h"
#include "engine/Label.h"
#include "engine/UIScrollView.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuResearchShipInfo.h"
#include "screens/fleet_development/MenuShipCard.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutTabs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A day in seconds, the unit of the cards' times. It is also the age at which a card stops being
// new: kDay - 1 still counts, kDay does not.
constexpr int kDay = 86400;

class MenuResearchListTest : public ResearchFixture {
protected:
    MenuResearchList* open() { return hold(MenuResearchList::create()); }

    // An entry's tag is its ship type. The order of the buttons is kept, so comparing the result
    // with a vector checks the sorting as well as the content.
    static std::vector<int> typesOf(const std::vector<ButtonSimple*>& buttons) {
        std::vector<int> types;
        for (ButtonSimple* button : buttons) {
            types.push_back(button->getTag());
        }
        return types;
    }

    // Gives null when the button has no child of that name or when the child is not a card.
    static MenuShipCard* cardOf(ButtonSimple* button) {
        return dynamic_cast<MenuShipCard*>(button->getChildByName(MenuResearchList::kCardName));
    }

    // The empty sign must exist in a filled list too, where it is hidden rather than missing,
    // since its visibility is read without a check.
    static bool emptyShown(MenuResearchList* list, int key) {
        return list->getScrollList(key)->getInnerContainer()->getChildByName(MenuResearchList::kEmptyName)->isVisible();
    }

    // Counts the queued requests of a command, which shows whether a tap really sent something.
    static size_t waiting(const std::string& command) {
        return GameServer::getInstance()->getResponses(command).size();
    }
};

TEST_F(MenuResearchListTest, WithoutCardsEveryListIsEmpty) {
    MenuResearchList* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(MenuResearchList::_instance, list);
    EXPECT_EQ(list->getType(), 6);
    // The key is streamed into the failure messages, because the same checks run for seven lists.
    for (int key : {19, 0, 1, 2, 3, 4, 5}) {
        ASSERT_NE(list->getScrollList(key), nullptr) << key;
        EXPECT_TRUE(list->getCardButtons(key).empty()) << key;
        EXPECT_TRUE(emptyShown(list, key)) << key;
        EXPECT_TRUE(showsText(list->getScrollList(key), "LS_EMPTY")) << key;
    }
    // The new cards' tab is on top and selected.
    ASSERT_EQ(list->getTabs()->getTabCount(), 7u);
    EXPECT_EQ(list->getTabs()->getSelectedTabButton(), list->getTabs()->getTabButton(0));
    EXPECT_TRUE(list->getScrollList(19)->isVisible());
    EXPECT_FALSE(list->getScrollList(0)->isVisible());
    EXPECT_EQ(list->getShipInfo(), nullptr);
}

TEST_F(MenuResearchListTest, CardsOfATypeMakeOneEntryNewestFirst) {
    // The two destroyer cards must fold into one entry with count 2. The youngest card here is two
    // days old, so the list of new cards stays empty.
    setCards({card(1, kDestroyer, kNow - 3 * kDay), card(2, kDestroyer, kNow - 2 * kDay),
              card(3, kCruiser, kNow - 5 * kDay), card(4, kBattleship, kNow - 4 * kDay)});
    MenuResearchList* list = open();
    ASSERT_NE(list, nullptr);
    ButtonSimple* destroyers = list->getCardButton(0, kDestroyer);
    ASSERT_NE(destroyers, nullptr);
    EXPECT_EQ(cardOf(destroyers)->getCount(), 2);
    EXPECT_TRUE(cardOf(destroyers)->getBadge()->isVisible());
    // The list of tags has a single element, which proves that the second destroyer card did not
    // make an entry of its own.
    EXPECT_EQ(typesOf(list->getCardButtons(0)), (std::vector<int>{kDestroyer}));
    EXPECT_EQ(typesOf(list->getCardButtons(1)), (std::vector<int>{kCruiser}));
    EXPECT_EQ(typesOf(list->getCardButtons(3)), (std::vector<int>{kBattleship}));
    EXPECT_FALSE(emptyShown(list, 0));
    EXPECT_TRUE(emptyShown(list, 19)) << "no card of the last day";
    list->removeFromParent();

    // In one list with the battleship: an entry takes the time of the last card of its
    // type in the account's list, and a third card received later moves it to the top.
    patchDatabase("UPDATE SHIP SET Class = 0 WHERE Serial_TRVQ = 40;");
    // The destroyer's cards are 3 and 6 days old and the 6 day one comes last, so the entry counts
    // as 6 days old and falls behind the battleship's 4. Taking the newest card, 3 days, would
    // give the opposite order.
    setCards({card(1, kDestroyer, kNow - 3 * kDay), card(2, kDestroyer, kNow - 6 * kDay),
              card(4, kBattleship, kNow - 4 * kDay)});
    list = open();
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(typesOf(list->getCardButtons(0)), (std::vector<int>{kBattleship, kDestroyer}))
        << "the destroyer's last card is older than the battleship's";
    list->removeFromParent();
    // Now the last destroyer card is 1 day old against the battleship's 2, so the destroyer leads.
    // Its other card, at 3 days, only adds to the count.
    setCards({card(1, kDestroyer, kNow - 3 * kDay), card(4, kBattleship, kNow - 2 * kDay),
              card(5, kDestroyer, kNow - kDay)});
    list = open();
    EXPECT_EQ(typesOf(list->getCardButtons(0)), (std::vector<int>{kDestroyer, kBattleship}));
    EXPECT_EQ(cardOf(list->getCardButton(0, kDestroyer))->getCount(), 2);
}

TEST_F(MenuResearchListTest, ACardIsNewForADayOnTheDeviceClock) {
    const struct {
        int age;
        // The limit is exclusive: at 86399 seconds the card is new, at 86400 it no longer is.
        bool isNew;
    } cases[] = {{0, true}, {kDay - 1, true}, {kDay, false}, {kDay + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        setCards({card(1, kCruiser, kNow - c.age)});
        MenuResearchList* list = open();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getCardButton(19, kCruiser) != nullptr, c.isNew);
        // Age affects only the list of new cards; the entry in the card's own list stays in all
        // four cases.
        EXPECT_NE(list->getCardButton(1, kCruiser), nullptr);
        list->removeFromParent();
    }
    // The device clock moves on: a card seen new a second ago is no longer.
    useMovingClock();
    setCards({card(1, kCruiser, kNow)});
    // The two steps add up: after kDay - 1 the card is still new, and the single second further
    // down brings its age to exactly kDay.
    stepAfter(kDay - 1);
    MenuResearchList* list = open();
    EXPECT_NE(list->getCardButton(19, kCruiser), nullptr);
    list->removeFromParent();
    stepAfter(1);
    // The screen is opened again, so this checks the age taken at opening and not an update of a
    // list already on show.
    list = open();
    EXPECT_EQ(list->getCardButton(19, kCruiser), nullptr);
}

TEST_F(MenuResearchListTest, TouchingACardSelectsItAndShowsItsShip) {
    setCards({card(1, kDestroyer, kNow), card(2, kBattleship, kNow)});
    MenuResearchList* list = open();
    ASSERT_NE(list, nullptr);
    ButtonSimple* destroyer = list->getCardButton(19, kDestroyer);
    ButtonSimple* battleship = list->getCardButton(19, kBattleship);
    ASSERT_NE(destroyer, nullptr);
    ASSERT_NE(battleship, nullptr);
    LogCapture log;
    // The 1 in the logged line is the destroyer's ship type.
    list->touchShipCard(destroyer);
    EXPECT_TRUE(log.contains("MenuResearchList::touchShipCard 1"));
    EXPECT_EQ(list->getSelectedCard(), destroyer);
    EXPECT_TRUE(destroyer->isHighlighted());
    EXPECT_TRUE(cardOf(destroyer)->isSelected());
    ASSERT_NE(list->getShipInfo(), nullptr);
    EXPECT_EQ(list->getShipInfo()->getShipType(), kDestroyer);

    // Only one entry may be selected. The second touch has to clear both marks of the first, the
    // button's highlight and the card's selection, and turn the panel to the new type.
    list->touchShipCard(battleship);
    EXPECT_FALSE(destroyer->isHighlighted());
    EXPECT_FALSE(cardOf(destroyer)->isSelected());
    EXPECT_TRUE(cardOf(battleship)->isSelected());
    EXPECT_EQ(list->getShipInfo()->getShipType(), kBattleship);
}

TEST_F(MenuResearchListTest, SellingAsksWithTheGradesDebrisThenSends) {
    setCards({card(1, kBattleship, kNow)});
    MenuResearchList* list = open();
    ASSERT_NE(list, nullptr);
    // Nothing has been touched yet, so there is no ship to sell and the tap must do nothing.
    list->btnSellTapped();
    EXPECT_EQ(list->getChildByName("sellConfirmPopup"), nullptr) << "no panel, no dialog";
    list->touchShipCard(list->getCardButton(19, kBattleship));
    list->btnSellTapped();
    engine::Node* popup = list->getChildByName("sellConfirmPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(showsText(popup, "100")) << "grade S sells for 100 debris";
    // The confirmation is called directly instead of through the dialog's button. Only this step
    // sends the request.
    list->btnDoSellTapped();
    EXPECT_EQ(waiting("sellShipCard"), 1u);
}

TEST_F(MenuResearchListTest, SellingTheLastCardRemovesItFromBothListsAndClosesThePanel) {
    setCards({card(1, kBattleship, kNow), card(2, kDestroyer, kNow), card(3, kDestroyer, kNow)});
    MenuResearchList* list = open();
    ASSERT_NE(list, nullptr);
    list->touchShipCard(list->getCardButton(19, kBattleship));
    ASSERT_NE(list->getShipInfo(), nullptr);

    // The account's cards are reduced before the handler runs, and the handler gets only the type.
    // What is left of that type decides the result: no battleship means the entry goes, one
    // destroyer means it stays.
    setCards({card(2, kDestroyer, kNow), card(3, kDestroyer, kNow)});
    list->handleDeleteShipCard(kBattleship);
    EXPECT_EQ(list->getCardButton(3, kBattleship), nullptr);
    EXPECT_EQ(list->getCardButton(19, kBattleship), nullptr);
    EXPECT_TRUE(emptyShown(list, 3));
    // The two destroyers are as new as the battleship was, so list 19 is not empty although list 3
    // now is.
    EXPECT_FALSE(emptyShown(list, 19));
    // The sold entry was the selected one. Selection and panel must be dropped with it, or they
    // would refer to a card that no longer exists.
    EXPECT_EQ(list->getSelectedCard(), nullptr);
    EXPECT_EQ(list->getShipInfo(), nullptr);

    // One of two destroyer cards: the entry stays with count 1 and no badge.
    setCards({card(3, kDestroyer, kNow)});
    list->handleDeleteShipCard(kDestroyer);
    // The entry appears in the destroyer's own list and among the new cards, and both copies have
    // to show the lower count.
    for (int key : {0, 19}) {
        ButtonSimple* button = list->getCardButton(key, kDestroyer);
        ASSERT_NE(button, nullptr) << key;
        EXPECT_EQ(cardOf(button)->getCount(), 1) << key;
        EXPECT_FALSE(cardOf(button)->getBadge()->isVisible()) << key;
    }
}

TEST_F(MenuResearchListTest, BuildingAsksWithThePriceThenSends) {
    setCards({card(1, kDestroyer, kNow)});
    MenuResearchList* list = open();
    ASSERT_NE(list, nullptr);
    // Building needs the touch first, as selling does, because the dialog is for the ship in the
    // open panel.
    list->touchShipCard(list->getCardButton(19, kDestroyer));
    list->btnBuildTapped();
    ASSERT_NE(list->getChildByName("buildConfirmPopup"), nullptr);
    LogCapture log;
    list->btnDoBuildTapped();
    EXPECT_TRUE(log.contains("btnDoBuildTapped() -> TRVQ[1]"));
}

TEST_F(MenuResearchListTest, TheTutorialPointsAtTheFirstCardThenAtTheBuildButton) {
    // The step has to be set before the screen opens and onCurrent() runs, since it selects the
    // part of the tutorial that is tested here.
    player()->getProfile()["TutorialStep"] = 18;
    setCards({card(1, kDestroyer, kNow)});
    MenuResearchList* list = open();
    ASSERT_NE(list, nullptr);
    list->onCurrent();
    EXPECT_NE(list->getTutorialLayerDark(), nullptr);
    // One touch has to do all of this: move the step from 18 to 19, take the dark layer away, show
    // the arrow in the ship panel and bring up the next radio message.
    list->touchShipCard(list->getCardButton(19, kDestroyer));
    EXPECT_EQ(player()->getTutorialStep(), 19);
    ASSERT_NE(list->getShipInfo(), nullptr);
    EXPECT_TRUE(list->getShipInfo()->getTutorialArrow()->isVisible());
    EXPECT_EQ(list->getTutorialLayerDark(), nullptr);
    ASSERT_NE(list->getRadio(), nullptr);
    ASSERT_NE(list->getRadio()->getCurrentMessage(), nullptr);
    EXPECT_TRUE(showsText(list->getRadio()->getCurrentMessage(), "LS_TUT_RESEARCH_GIRL_SHIP_INFO_SELL_OR_BUILD"));
}

TEST_F(MenuResearchListTest, ATypeWithoutDataShowsItsNumber) {
    // A card whose type has no ship data still gets an entry, with the number as its text, so it
    // is not lost from the list.
    setCards({card(1, 999, kNow)});
    MenuResearchList* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(showsText(list->getScrollList(19), "NO DATA 999"));
}

} // namespace
