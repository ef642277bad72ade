/*
 * Drives the harbour list through its buttons, its public handlers and played server replies, and
 * checks that the cards, the selection, the report and the empty note stay in step. open() creates
 * a list from lock maps and puts it in the scene; taps then send requests, and playReplyToAll()
 * answers them when the test chooses. Some tests call btnHarbourTapped() or
 * handleUpdateHarbourLock() directly to skip the touch or the request. A card has to be selected
 * before there is a report to delete or refresh.
 */
#include "screens/harbour/MenuHarbourList.h"

#include "HarbourListFixture.h"
#include "LogCapture.h"
#include "engine/UIScrollView.h"
#include "screens/harbour/MenuHarbourCard.h"
#include "screens/harbour/MenuHarbourInfo.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuSimple.h"

#include <gtest/gtest.h>

namespace {

class MenuHarbourListTest : public HarbourListFixture {
protected:
    MenuHarbourList* open(const VariantVector& locks) {
        MenuHarbourList* list = MenuHarbourList::create(locks);
        if (list) {
            scene->addChild(list);
        }
        return list;
    }

    // A note that is absent and one that is merely hidden both count as not shown.
    static bool emptyShown(MenuHarbourList* list) {
        engine::Node* empty =
            list->getHarbourScroll()->getInnerContainer()->getChildByName(MenuHarbourList::kEmptyLabelName);
        return empty && empty->isVisible();
    }

    static size_t cardCount(MenuHarbourList* list) { return list->getCardBox()->getChildrenCount(); }
};

TEST_F(MenuHarbourListTest, TheEmptyNoteShowsExactlyWhileNoCardIsListed) {
    MenuHarbourList* list = open({});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(MenuHarbourList::_instance, list);
    EXPECT_TRUE(emptyShown(list));
    EXPECT_TRUE(shows(list->getInfoHolder(), "Nothing here")) << "no report before a card is chosen";
    EXPECT_EQ(list->getSelectedCard(), nullptr);

    tap(list->getAddButton());
    ASSERT_EQ(waiting("lockHarbour"), 2u) << "the account's handler and the list's";
    playReplyToAll("lockHarbour", VariantMap{{"slot", 0}, {"rangePoints", 4900}, {"harbourLock", lock(31)}});
    EXPECT_EQ(cardCount(list), 1u);
    EXPECT_FALSE(emptyShown(list));

    list->btnHarbourTapped(list->getCard(31));
    // Called directly, this is the step behind the confirmation, so no dialog is involved here.
    list->btnDoDeleteTapped();
    EXPECT_EQ(cardCount(list), 0u) << "the card goes without waiting for the server";
    EXPECT_TRUE(emptyShown(list));
    EXPECT_EQ(list->getHarbourInfo(), nullptr);
    EXPECT_EQ(list->getSelectedCard(), nullptr);
}

TEST_F(MenuHarbourListTest, LocatingTwiceWithinTheCooldownSendsOneRequestUnlessTheReplyCameFirst) {
    MenuHarbourList* list = open({});
    ASSERT_NE(list, nullptr);
    tap(list->getAddButton());
    // 10 frames of 0.1 s put the second tap at 1 s, inside the 2 s cooldown, so it sends nothing.
    frames(10, 0.1f);
    tap(list->getAddButton());
    EXPECT_EQ(waiting("lockHarbour"), 2u) << "one request: the button is off for 2 s";
    // 11 more frames bring the total to 2.1 s, just past the cooldown.
    frames(11, 0.1f);
    EXPECT_TRUE(list->getAddButton()->isEnabled()) << "on again after 2 s";

    // Starts the count of waiting handlers afresh, so that requests from the part above are not
    // mixed in.
    restartSession();
    tap(list->getAddButton());
    // The reply arrives at 1.5 s, before the cooldown would have ended by itself.
    frames(15, 0.1f);
    playReplyToAll("lockHarbour", VariantMap{{"slot", 0}, {"rangePoints", 4900}, {"harbourLock", VariantMap()}});
    EXPECT_TRUE(list->getAddButton()->isEnabled()) << "the reply turns it on at once";
    EXPECT_EQ(cardCount(list), 0u) << "an empty lock adds nothing";
    EXPECT_TRUE(emptyShown(list));
    restartSession();
    tap(list->getAddButton());
    EXPECT_EQ(waiting("lockHarbour"), 2u) << "a second request once the reply came";
    // This is 2.2 s after the first tap but only 0.7 s after the second. A first cooldown left
    // running would have turned the button on at 2 s, in the middle of the second one.
    frames(7, 0.1f);
    EXPECT_FALSE(list->getAddButton()->isEnabled()) << "the first tap's cooldown was stopped";
}

TEST_F(MenuHarbourListTest, FewCardsStandCentredAndManyStartAtTheTop) {
    MenuHarbourList* few = open({Variant(lock(1)), Variant(lock(2))});
    ASSERT_NE(few, nullptr);
    engine::ui::ScrollView* scroll = few->getHarbourScroll();
    const engine::Size view = scroll->getContentSize();
    // When the cards fit, the inner container is exactly the size of the view, which leaves
    // nothing to scroll and lets the box be centred.
    EXPECT_EQ(scroll->getInnerContainerSize(), view);
    const engine::Rect box = few->getCardBox()->getBoundingBox();
    EXPECT_NEAR(box.getMidX(), view.width / 2.0f, 0.5f);
    EXPECT_NEAR(box.getMidY(), view.height / 2.0f, 0.5f);
    EXPECT_GT(few->getCard(1)->getPosition().y, few->getCard(2)->getPosition().y) << "the first card on top";
    few->removeFromParent();

    VariantVector locks;
    for (int id = 1; id <= 8; ++id) {
        locks.emplace_back(lock(id));
    }
    MenuHarbourList* many = open(locks);
    ASSERT_NE(many, nullptr);
    const engine::Size inner = many->getHarbourScroll()->getInnerContainerSize();
    const engine::Rect full = many->getCardBox()->getBoundingBox();
    EXPECT_GT(inner.height, many->getHarbourScroll()->getContentSize().height);
    // y grows upwards, so a box whose upper edge meets the container's height starts at the top.
    EXPECT_NEAR(full.getMaxY(), inner.height, 0.5f);
    EXPECT_NEAR(inner.height, full.size.height, 0.5f);
}

TEST_F(MenuHarbourListTest, SelectingShowsOneReportForTheSelectedCard) {
    MenuHarbourList* list = open({Variant(lock(1)), Variant(lock(2))});
    ASSERT_NE(list, nullptr);
    MenuHarbourCard* first = list->getCard(1);
    MenuHarbourCard* second = list->getCard(2);
    list->btnHarbourTapped(first);
    EXPECT_TRUE(first->getToggleState());
    ASSERT_NE(list->getHarbourInfo(), nullptr);
    EXPECT_TRUE(shows(list->getHarbourInfo(), "Owner 1"));

    list->btnHarbourTapped(second);
    EXPECT_FALSE(first->getToggleState());
    EXPECT_TRUE(second->getToggleState());
    EXPECT_EQ(list->getSelectedCard(), second);
    // The note stays in the holder beside the report, so a count of 2 proves that the first card's
    // report was removed.
    EXPECT_EQ(list->getInfoHolder()->getChildrenCount(), 2u) << "the empty note and one report";
    EXPECT_TRUE(shows(list->getHarbourInfo(), "Owner 2"));

    list->deleteHarbourCard(1);
    EXPECT_EQ(list->getSelectedCard(), second) << "deleting another card keeps the report";
    EXPECT_NE(list->getHarbourInfo(), nullptr);
    // An id that is not listed is ignored: the count of 1 comes from removing card 1 above.
    list->deleteHarbourCard(99);
    EXPECT_EQ(cardCount(list), 1u);
}

TEST_F(MenuHarbourListTest, DeletingAsksFirstAndOnlyWithAReport) {
    MenuHarbourList* list = open({Variant(lock(1))});
    ASSERT_NE(list, nullptr);
    LogCapture log;
    list->btnDeleteTapped();
    EXPECT_TRUE(log.contains("MenuHarbourList::btnDeleteTapped()"));
    EXPECT_EQ(list->getChildByName(MenuHarbourList::kDeleteConfirmName), nullptr) << "no report, nothing to delete";

    list->btnHarbourTapped(list->getCard(1));
    // The first request comes from the report's own button and the second from the list's method.
    // Both use the same dialog name, which is what the count below relies on.
    list->getHarbourInfo()->getDeleteButton()->getClickCallback()(list->getHarbourInfo()->getDeleteButton());
    list->btnDeleteTapped();
    int dialogs = 0;
    for (engine::Node* child : list->getChildren()) {
        if (child->getName() == MenuHarbourList::kDeleteConfirmName) {
            ++dialogs;
            EXPECT_EQ(child->getLocalZOrder(), 15);
            EXPECT_NE(dynamic_cast<MenuSimple*>(child), nullptr);
        }
    }
    EXPECT_EQ(dialogs, 1) << "a second tap replaces the dialog";
    EXPECT_EQ(waiting("deleteHarbourLock"), 0u) << "nothing is sent before the confirmation";
    EXPECT_EQ(cardCount(list), 1u);
}

TEST_F(MenuHarbourListTest, ALockUpdateRefreshesTheSelectedCardAndRebuildsItsReport) {
    MenuHarbourList* list = open({Variant(lock(1, {{"ProtectionTimeLeft", 0}}))});
    ASSERT_NE(list, nullptr);
    MenuHarbourCard* card = list->getCard(1);
    // Card 1 is listed but not selected, and a lock update is applied only to the selected card,
    // even when the ids match.
    list->handleUpdateHarbourLock(VariantMap{{"harbourLock", lock(1, {{"ProtectionTimeLeft", 900}})}});
    EXPECT_EQ(card->data.protectionTimeLeft, 0) << "no card selected: nothing changes";
    EXPECT_EQ(list->getHarbourInfo(), nullptr);

    list->btnHarbourTapped(card);
    MenuHarbourInfo* before = list->getHarbourInfo();
    // An empty lock does not touch the card's data, yet the report is still rebuilt; the two
    // effects are independent.
    list->handleUpdateHarbourLock(VariantMap{{"harbourLock", VariantMap()}});
    EXPECT_EQ(card->data.protectionTimeLeft, 0) << "an empty lock keeps the card's data";
    EXPECT_NE(list->getHarbourInfo(), nullptr);
    EXPECT_NE(list->getHarbourInfo(), before) << "the report is built again";
    EXPECT_EQ(list->getInfoHolder()->getChildrenCount(), 2u);

    list->handleUpdateHarbourLock(VariantMap{{"harbourLock", lock(1, {{"ProtectionTimeLeft", 900}})}});
    EXPECT_EQ(card->data.protectionTimeLeft, 900);
    EXPECT_TRUE(shows(list->getHarbourInfo(), "Protected for"));
}

TEST_F(MenuHarbourListTest, ALockWithoutItsIdIsSkipped) {
    VariantMap nameless = lock(5);
    nameless.erase("HarbourCharID");
    LogCapture log;
    // One lock without an id, one good lock and one value that is no map: each bad entry is logged
    // with its own message and does not stop the good one from being listed.
    MenuHarbourList* list = open({Variant(nameless), Variant(lock(6)), Variant(7)});
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(log.contains("HarbourData::updateFrom() -> lock without HarbourCharID skipped"));
    EXPECT_TRUE(log.contains("MenuHarbourList::createHarbourScrollList() -> lock that is not a map skipped"));
    EXPECT_EQ(cardCount(list), 1u);
    EXPECT_NE(list->getCard(6), nullptr);

    tap(list->getAddButton());
    // The same bad lock arriving as a reply adds no card, but the reply still ends the cooldown
    // and turns the button on.
    playReplyToAll("lockHarbour", VariantMap{{"slot", 0}, {"rangePoints", 4900}, {"harbourLock", nameless}});
    EXPECT_EQ(cardCount(list), 1u);
    EXPECT_TRUE(list->getAddButton()->isEnabled());
}

} // namespace
