// The located-harbours list on the wire: a logged-in account opens the list, picks a
// located harbour and taps the report's attack or update, the list's locate, or the
// delete and then its confirmation; the server receives the one command each sends.
// The server's answers come back through the bridge to the open list.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"

#include "engine/Director.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/UIWidget.h"
#include "foundation/GameLogic.h"
#include "screens/harbour/MenuHarbourCard.h"
#include "screens/harbour/MenuHarbourInfo.h"
#include "screens/harbour/MenuHarbourList.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuSimple.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

namespace {

// Opens the list on one located harbour and follows its buttons to the wire and the server's
// answers back to the cards. openWithSelection() builds the list and selects the card, which
// brings up the report whose buttons the tests tap. Sending and answering are kept apart: sent()
// reads and empties the commands, while an answer laid ready with answer() shows in the list only
// after a frame. The tests use that gap to tell what the list changes by itself from what it
// changes on an answer.
constexpr int kLocated = 31;

class MenuHarbourListRoundTripTest : public AccountRoundTripFixture {
protected:
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        PackageLines::expectNoHarbourListResources();
        LogCapture::expect(std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[.*\])"));
        LogCapture::expect(std::regex(R"(SpriteFrameCache::.* -> .* not found \[.*\])"));
    }

    // The account of the fixture with range points to pay with (kept in hundredths).
    static VariantMap rangedAccount() {
        // 5000 stands for 50 points. The answers in the last test bring the balance down to 4900
        // and then 4800.
        VariantMap account = freshAccount();
        nation(account, kNation)["RangePoints"] = 5000;
        return account;
    }

    // The price buttons, the report's delete button and the dialog's panels, so that
    // every button the actions go through is built.
    void addButtonFrames() {
        // One picture serves all the frames, since the tests need the buttons to exist and not to
        // look right. Its assertion leaves just this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        const std::string picture = package.file("picture.png");
        // copy_file() without options fails when the target exists, so this runs once per package.
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png", picture);
        engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(picture);
        ASSERT_NE(texture, nullptr);
        for (const char* name :
             {"menu_button_blue.png", "menu_button_green.png", "menu_button_grey.png", "menu_button_white.png",
              "menu_button_blick.png", "menu_mark_range.png", "m_research_delete.png", "m_research_delete.sel.png"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 40, 30)), name);
        }
    }

    // A lock as the server lists it: open for attack, its report two minutes old.
    static VariantMap lock(int harbourCharID, int protectionTimeLeft = 0) {
        // With the default of 0 seconds of protection left the harbour can be attacked; the last
        // test passes 900 to get a protected one. The slot has to be the nation that
        // rangedAccount() gives its points to.
        return VariantMap{{"HarbourCharID", harbourCharID},
                          {"Slot", kNation},
                          {"Player", VariantMap{{"Name", "Owner " + std::to_string(harbourCharID)}, {"Level", 12}}},
                          {"Steel", 1500},
                          {"Fuel", 800},
                          {"StartTime", 1000},
                          {"EndTime", 5000},
                          {"ElapsedTime", 120},
                          {"ProtectionTimeLeft", protectionTimeLeft}};
    }

    // The list with one located harbour on top of the scene, its card selected.
    MenuHarbourList* openWithSelection() {
        MenuHarbourList* list = MenuHarbourList::create(VariantVector{Variant(lock(kLocated))});
        if (!list) {
            return nullptr;
        }
        GameLogic::getInstance()->getTopmost()->addChild(list);
        // Selecting the card is what creates the report; getHarbourInfo() has nothing to return
        // without it.
        list->btnHarbourTapped(list->getCard(kLocated));
        return list;
    }

    // A finger's tap on a price button: a disabled one takes none.
    static void tap(ButtonPrice* button) {
        ASSERT_NE(button, nullptr);
        // btnTouched() is called directly, so the enabled state is asserted here to keep a test
        // from pressing a button that a player could not.
        ASSERT_TRUE(button->isEnabled());
        button->btnTouched();
    }

    // The overload for buttons that work through a click callback. An empty callback is caught
    // first, because calling an empty std::function throws.
    static void tap(engine::ui::Widget* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->getClickCallback());
        button->getClickCallback()(button);
    }

    static MenuSimple* deleteDialog(MenuHarbourList* list) {
        return dynamic_cast<MenuSimple*>(list->getChildByName(MenuHarbourList::kDeleteConfirmName));
    }
};

TEST_F(MenuHarbourListRoundTripTest, EachActionSendsItsOneCommandForTheSelectedLock) {
    ASSERT_NO_FATAL_FAILURE(logIn(rangedAccount()));
    ASSERT_NO_FATAL_FAILURE(addButtonFrames());
    // A row holds the name for the failure trace, the taps and the exact command, so a new action
    // needs just one more row.
    const struct {
        const char* action;
        std::function<void(MenuHarbourList*)> perform;
        const char* wire;
    } cases[] = {
        {"attack", [](MenuHarbourList* list) { tap(list->getHarbourInfo()->getAttackButton()); },
         R"(cmd_profile room=none {cmd: UTF_STRING "startHarbourOnlineBattle", harbourCharID: INT 31, )"
         R"(revengeBattleID: INT 0})"},
        {"update", [](MenuHarbourList* list) { tap(list->getHarbourInfo()->getUpdateButton()); },
         R"(cmd_profile room=none {cmd: UTF_STRING "updateHarbourLock", harbourCharID: INT 31})"},
        {"locate", [](MenuHarbourList* list) { tap(list->getAddButton()); },
         R"(cmd_profile room=none {cmd: UTF_STRING "lockHarbour"})"},
        {"delete",
         [this](MenuHarbourList* list) {
             tap(list->getHarbourInfo()->getDeleteButton());
             // This reading also empties the record, so the comparison after perform() sees the
             // confirmed delete alone.
             EXPECT_EQ(sent(), Lines{}) << "nothing goes out before the confirmation";
             MenuSimple* dialog = deleteDialog(list);
             // In a lambda this leaves the lambda only. The loop goes on, and its own comparison
             // then fails as well, since no command was sent.
             ASSERT_NE(dialog, nullptr);
             // The dialog's bottom node is its confirming button.
             tap(dynamic_cast<engine::ui::Widget*>(dialog->getBottom()));
         },
         R"(cmd_profile room=none {cmd: UTF_STRING "deleteHarbourLock", harbourCharID: INT 31})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // A fresh list for each action, because the delete takes the card and the report away.
        MenuHarbourList* list = openWithSelection();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->getHarbourInfo(), nullptr);
        c.perform(list);
        EXPECT_EQ(sent(), (Lines{c.wire}));
        // Takes the list off the scene before the next round puts its own there.
        list->removeFromParent();
    }
}

TEST_F(MenuHarbourListRoundTripTest, TheDeletedCardGoesWithoutWaitingAndOnlyOnce) {
    ASSERT_NO_FATAL_FAILURE(logIn(rangedAccount()));
    ASSERT_NO_FATAL_FAILURE(addButtonFrames());
    MenuHarbourList* list = openWithSelection();
    ASSERT_NE(list, nullptr);
    list->btnDeleteTapped();
    // Called without tapping the dialog's button, so the test covers what the confirmation does
    // and not how it is reached.
    list->btnDoDeleteTapped();
    EXPECT_EQ(sent(), (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "deleteHarbourLock", harbourCharID: INT 31})"}));
    // No frame has passed since the command, so no answer can have removed the card.
    EXPECT_EQ(list->getCard(kLocated), nullptr) << "the card goes before the server answers";
    EXPECT_EQ(list->getHarbourInfo(), nullptr);
    // As a second tap on the confirmation would do. The handler finds no report and returns
    // without sending.
    list->btnDoDeleteTapped();
    EXPECT_EQ(sent(), Lines{}) << "with no report left there is nothing to delete";
}

TEST_F(MenuHarbourListRoundTripTest, TheServersAnswersReachTheOpenList) {
    ASSERT_NO_FATAL_FAILURE(logIn(rangedAccount()));
    ASSERT_NO_FATAL_FAILURE(addButtonFrames());
    MenuHarbourList* list = openWithSelection();
    ASSERT_NE(list, nullptr);

    // The answer brings a harbour that is not in the list yet, number 32, so it has to become a
    // second card.
    answer("lockHarbour", VariantMap{{"slot", kNation}, {"rangePoints", 4900}, {"harbourLock", lock(32)}});
    tap(list->getAddButton());
    sent();
    // The button is off while the request is open, which keeps a second tap from paying for
    // another search.
    EXPECT_FALSE(list->getAddButton()->isEnabled());
    EXPECT_EQ(list->getCard(32), nullptr);
    frame();
    EXPECT_NE(list->getCard(32), nullptr) << "the located harbour is listed";
    EXPECT_TRUE(list->getAddButton()->isEnabled()) << "the answer turns the button on at once";
    // Harbours 31 and 32: the new card joins the old one and does not replace it.
    EXPECT_EQ(list->getCardBox()->getChildrenCount(), 2u);

    // The same harbour comes back with 900 seconds of protection, so its card has to be renewed
    // and not added again.
    answer("updateHarbourLock",
           VariantMap{{"slot", kNation}, {"rangePoints", 4800}, {"harbourLock", lock(kLocated, 900)}});
    tap(list->getHarbourInfo()->getUpdateButton());
    sent();
    frame();
    // The selection has to follow the harbour to its current card, or the report's buttons would
    // act on a card no longer listed.
    EXPECT_EQ(list->getSelectedCard(), list->getCard(kLocated));
    EXPECT_EQ(list->getCard(kLocated)->data.protectionTimeLeft, 900);
    ASSERT_NE(list->getHarbourInfo(), nullptr);
    // The report was built with 0 seconds left, when an attack was possible; with 900 it has to be
    // built again for the button to go off.
    EXPECT_FALSE(list->getHarbourInfo()->getAttackButton()->isEnabled()) << "the rebuilt report of a protected harbour";
    // Both requests count as answered, so neither command is held back as still waiting.
    EXPECT_FALSE(waitsFor("lockHarbour"));
    EXPECT_FALSE(waitsFor("updateHarbourLock"));
}

} // namespace
