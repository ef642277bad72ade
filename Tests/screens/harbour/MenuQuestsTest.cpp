/*
 * Opens the daily quests window in the fixture's scene and checks its layout, the cards it builds
 * from the account's quests and the ways it closes. Where a test needs certain quests it gives
 * them before open(), since the checks read the cards right after creation. Growing and shrinking
 * run on engine time, so the tests step it with frames() between checks. MenuQuests::_instance is
 * static and outlives a window, so TearDown checks that it was cleared.
 */
#include "screens/harbour/MenuQuests.h"

#include "LogCapture.h"
#include "PackageLines.h"
#include "QuestsFixture.h"
#include "engine/Label.h"
#include "engine/UIButton.h"
#include "engine/UIScale9Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "screens/harbour/QuestItem.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuSceneLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A screen of the stack that can show the tutorial's veil.
class VeiledScreen : public MenuSceneLayer {
public:
    // Follows the engine's two-step creation: init() runs after the constructor, and autorelease()
    // hands the first reference to the pool. A screen that must last longer has to be retained by
    // whoever takes it, here through pushSceneLayer. The private constructor keeps callers on this
    // path.
    static VeiledScreen* create() {
        auto* screen = new VeiledScreen();
        screen->init();
        screen->autorelease();
        return screen;
    }

private:
    VeiledScreen() : MenuSceneLayer(3) {}
};

class MenuQuestsTest : public QuestsFixture {
protected:
    // The base goes first because the check is about what remains once the scene is torn down. A
    // pointer left set here would carry over into the next test.
    void TearDown() override {
        QuestsFixture::TearDown();
        EXPECT_EQ(MenuQuests::_instance, nullptr) << "the window is gone with its scene";
    }

    // Returns null when create() fails, so callers assert before using the window. The name
    // "quests" is what the closing tests look up in the scene to see whether the window is gone.
    MenuQuests* open() {
        MenuQuests* window = MenuQuests::create();
        if (window) {
            scene->addChild(window, 15, "quests");
        }
        return window;
    }

    static engine::ui::Scale9Sprite* panelOf(MenuQuests* window) {
        for (engine::Node* child : window->getCentre()->getChildren()) {
            if (auto* panel = dynamic_cast<engine::ui::Scale9Sprite*>(child)) {
                return panel;
            }
        }
        return nullptr;
    }

    // Gives the first direct child of the wanted type and does not search deeper. It finds the
    // title and the close button, so a second Label or ButtonSimple placed earlier under the
    // centre would be picked instead.
    template <typename T> static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // The transparent button that covers the window.
    static engine::ui::Button* outsideOf(MenuQuests* window) {
        for (engine::Node* child : window->getChildren()) {
            auto* button = dynamic_cast<engine::ui::Button*>(child);
            // A ButtonSimple can pass the cast to Button too, so it is ruled out here. What
            // remains is the plain button over the whole window.
            if (button && dynamic_cast<ButtonSimple*>(child) == nullptr) {
                return button;
            }
        }
        return nullptr;
    }
};

TEST_F(MenuQuestsTest, OpensOverAVeilWithTheBluePanelTitleListAndCloseButton) {
    // Capturing starts before open(), because the message checked at the end is written during
    // creation.
    LogCapture log;
    MenuQuests* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(MenuQuests::_instance, window);
    EXPECT_EQ(window->getColor(), engine::Color3B(25, 25, 25));
    EXPECT_EQ(window->getOpacity(), 128);
    EXPECT_EQ(window->getContentSize(), engine::Size(1280, 720));
    engine::ui::Button* outside = outsideOf(window);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->getContentSize(), engine::Size(1280, 720));
    // With the anchor at (0, 0) and the full window size, the button covers the window from its
    // lower left corner.
    EXPECT_EQ(outside->getAnchorPoint(), engine::Vec2());

    EXPECT_EQ(window->getCentre()->getPosition(), engine::Vec2(640, 360));
    engine::ui::Scale9Sprite* panel = panelOf(window);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(670, 540));
    EXPECT_EQ(panel->getSpriteFrameName(), "menu_panel_back_blue.png");
    engine::ui::ScrollView* list = window->getScrollView();
    EXPECT_EQ(list->getContentSize(), engine::Size(648, 450));
    // Relative to the centre the list spans -324 to 324 across and -251 to 199 upwards (-251 +
    // 450), which leaves the title at 238 above it.
    EXPECT_EQ(list->getBoundingBox().origin, engine::Vec2(-324, -251));
    EXPECT_EQ(list->getDirection(), engine::ui::ScrollView::Direction::VERTICAL);
    EXPECT_TRUE(list->isBounceEnabled());

    engine::Label* title = childOf<engine::Label>(window->getCentre());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "LS_DAILY_QUESTS");
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), 32.0f);
    EXPECT_EQ(title->getPosition(), engine::Vec2(0, 238));
    ButtonSimple* close = childOf<ButtonSimple>(window->getCentre());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getPosition(), engine::Vec2(300, 235));
    EXPECT_GE(log.indexOfPrefix("MenuQuests create ("), 0);
}

TEST_F(MenuQuestsTest, WithoutAQuestToRewardOnlyTheEmptyTextIsShown) {
    // An account with no quests and one whose only quest is already rewarded must look the same,
    // so both run through the same checks.
    for (bool rewardedQuest : {false, true}) {
        SCOPED_TRACE(rewardedQuest ? "every quest rewarded" : "no quests");
        giveQuests(rewardedQuest ? std::vector<VariantMap>{quest(kDestroyerQuest, 10, true)}
                                 : std::vector<VariantMap>{});
        MenuQuests* window = open();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->getItems().empty());
        engine::Label* empty = window->getEmptyLabel();
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(labelTexts(window->getScrollView()), std::vector<std::string>{"LS_QUESTS_EMPTY"});
        EXPECT_EQ(empty->getTextColor(), engine::Color4B(240, 80, 80, 255));
        EXPECT_FLOAT_EQ(empty->getSystemFontSize(), 24.0f);
        EXPECT_EQ(empty->getShadowOffset(), engine::Size(2, -2));
        EXPECT_EQ(empty->getPosition(), engine::Vec2(324, 225));
        // The window is taken out by hand, so the second round does not open its own beside this
        // one.
        window->removeFromParent();
    }
}

TEST_F(MenuQuestsTest, TheUnrewardedQuestsAreCardsInAccountOrderFirstOnTop) {
    // The destroyer quest is given twice, once rewarded and once not. Only the rewarded entry may
    // drop out, which shows that the choice goes by the entry's flag and not by the quest's ID.
    giveQuests({quest(kLightQuest, 3, false), quest(kDestroyerQuest, 10, true), quest(kEveryClassQuest, 5, false),
                quest(kDestroyerQuest, 2, false)});
    MenuQuests* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getEmptyLabel(), nullptr);
    const std::vector<QuestItem*>& items = window->getItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->getQuestID(), kLightQuest);
    EXPECT_EQ(items[1]->getQuestID(), kEveryClassQuest);
    EXPECT_EQ(items[2]->getQuestID(), kDestroyerQuest);
    const float h = QuestItem::kHeight;
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        // A card is 140 high, so the three centres lie at 350, 210 and 70. They are counted from
        // the cards' own total of 420, not from the list's 450, which leaves the spare 30 above
        // the first card.
        EXPECT_EQ(items[i]->getPosition(), engine::Vec2(324, h * 3 - (static_cast<float>(i) + 0.5f) * h));
        EXPECT_EQ(items[i]->getParent(), window->getScrollView()->getInnerContainer());
    }
    // Three cards are shorter than the list, which keeps its own height.
    EXPECT_EQ(window->getScrollView()->getInnerContainer()->getContentSize(), engine::Size(648, 450));
}

TEST_F(MenuQuestsTest, ALongListOpensOnItsFirstCard) {
    giveQuests({quest(kLightQuest, 3, false), quest(kEveryClassQuest, 1, false), quest(kDestroyerQuest, 2, false),
                quest(kNoTargetQuest, 0, false)});
    MenuQuests* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getItems().size(), 4u);
    engine::ui::ScrollView* list = window->getScrollView();
    EXPECT_EQ(list->getInnerContainer()->getContentSize(), engine::Size(648, 560));
    EXPECT_EQ(window->getItems()[0]->getPosition(), engine::Vec2(324, 490));
    // The container is 110 taller than the list, so it must sit at -110 for its top edge to meet
    // the list's. At 0 the window would open on the last card.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 450.0f - 560.0f);
}

TEST_F(MenuQuestsTest, AQuestWithoutGameDataOrNotAMapIsLeftOut) {
    LogCapture::expect("MenuQuests::createItems() -> skipped a quest that is not a map");
    LogCapture log;
    giveQuests({quest(kUnknownQuest, 3, false), quest(kDestroyerQuest, 2, false)});
    // A plain number is added behind the real quests, so the window meets an entry that it cannot
    // read as a map.
    captain(0)["Quests"].asValueVector().push_back(Variant(7));
    MenuQuests* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getItems().size(), 1u);
    EXPECT_EQ(window->getItems()[0]->getQuestID(), kDestroyerQuest);
    EXPECT_TRUE(log.contains("QuestItem::init() -> quest data not found [99]"));
    // The one card left stands at 70, half its height, so the skipped entries leave no gap.
    EXPECT_EQ(window->getItems()[0]->getPosition(), engine::Vec2(324, 70));

    giveQuests({quest(kUnknownQuest, 3, false)});
    MenuQuests* unknownOnly = open();
    ASSERT_NE(unknownOnly, nullptr);
    EXPECT_NE(unknownOnly->getEmptyLabel(), nullptr);
}

TEST_F(MenuQuestsTest, GrowsInAndShrinksAwayOnTheBackKey) {
    MenuQuests* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->getCentre()->getScale(), 0.2f);
    // Thirty frames make half a second, enough to reach full scale. The two frames of zero length
    // let the engine run again without moving time on.
    frames(30, 1.0f / 60.0f);
    frames(2, 0.0f);
    EXPECT_FLOAT_EQ(window->getCentre()->getScale(), 1.0f);

    EXPECT_EQ(BackButtonHandler::getNewest(), window);
    EXPECT_TRUE(window->backButtonPressed());
    EXPECT_TRUE(window->isClosing());
    // After 28 frames, about 0.47 seconds, the window must still be there. Five more bring it to
    // 0.55 seconds, by which time it must have left the scene and cleared _instance.
    frames(28, 1.0f / 60.0f);
    EXPECT_EQ(window->getParent(), scene) << "still shrinking";
    EXPECT_LT(window->getCentre()->getScale(), 0.5f);
    frames(5, 1.0f / 60.0f);
    EXPECT_EQ(scene->getChildByName("quests"), nullptr);
    EXPECT_EQ(MenuQuests::_instance, nullptr);
}

TEST_F(MenuQuestsTest, ClosingLiftsTheTutorialVeilOfTheTopScreen) {
    // The veil's shader and the arrow are not in this package.
    PackageLines::expectNoHarbourResources();
    VeiledScreen* screen = VeiledScreen::create();
    // The screen has to be on the stack before the window closes, as the veil is lifted from the
    // top one.
    GameLogic::getInstance()->pushSceneLayer(screen, false, false);
    engine::ui::Widget* target = engine::ui::Widget::create();
    target->setContentSize(engine::Size(60, 40));
    screen->addChild(target);
    screen->tutorialShouldGoTo("LS_HINT", target);
    ASSERT_NE(screen->getTutorialLayerDark(), nullptr);

    MenuQuests* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(screen->getTutorialLayerDark(), nullptr) << "opening leaves the veil";
    window->close();
    // No frame has run since close(), so the veil goes when closing starts and not when the window
    // has shrunk away.
    EXPECT_EQ(screen->getTutorialLayerDark(), nullptr);
}

TEST_F(MenuQuestsTest, ATapOutsideThePanelOrOnTheCloseButtonClosesOnce) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "outside" : "close button");
        MenuQuests* window = open();
        ASSERT_NE(window, nullptr);
        tap(way == 0 ? outsideOf(window)
                     : static_cast<engine::ui::Widget*>(childOf<ButtonSimple>(window->getCentre())));
        EXPECT_TRUE(window->isClosing());
        // A second close() on a window that is already closing must change nothing, and the window
        // still has to leave within the 40 frames.
        window->close();
        frames(40, 1.0f / 60.0f);
        EXPECT_EQ(scene->getChildByName("quests"), nullptr);
    }
}

} // namespace
