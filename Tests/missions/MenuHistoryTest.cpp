// The historical missions screen (HistoryScreenFixture): which pages exist and which
// one opens, the page indicators and swipes, each page's name, stars, next stage and
// description, the start button's gate and the way into the briefing.
#include "missions/MenuHistory.h"

#include "HistoryScreenFixture.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "engine/UIPageView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The helpers read a page through its child nodes, because name, stars, band, picture and
// description are told apart only by their type and the order in which they were added.
class MenuHistoryTest : public HistoryScreenFixture {
protected:
    // The default of -1 leaves the choice to the screen: the first mission not completed, or the
    // last one when all are complete.
    static MenuHistory* open(int index = -1) { return show(MenuHistory::create(index)); }

    static engine::ui::Widget* page(MenuHistory* screen, int index) { return screen->getPageView()->getPage(index); }

    // The page's children of a kind, in order.
    template <class Kind> static std::vector<Kind*> childrenOf(engine::Node* node) {
        // Looks at direct children only. The next-stage label lies inside the band, so it does not
        // count among the page's own labels, and bandText() has to search the band separately.
        std::vector<Kind*> found;
        for (engine::Node* child : node->getChildren()) {
            if (auto* kind = dynamic_cast<Kind*>(child)) {
                found.push_back(kind);
            }
        }
        return found;
    }

    // The stars of a page: true for a lit one.
    static std::vector<bool> stars(engine::Node* page) {
        // A star counts as lit when its sprite uses the very frame the cache holds for the lit
        // picture. Each sprite directly on the page gives an entry, so a page with an image would
        // end in an extra false.
        engine::SpriteFrame* lit = engine::SpriteFrameCache::getInstance()->findSpriteFrame(MenuHistory::kStarOn);
        std::vector<bool> result;
        for (engine::Sprite* sprite : childrenOf<engine::Sprite>(page)) {
            result.push_back(sprite->getSpriteFrame() == lit);
        }
        return result;
    }

    // The text of the page's next-stage band.
    static std::string bandText(engine::Node* page) {
        // The first label found in a band ends the search. The fallback text keeps a page without
        // a band apart from one whose label is empty.
        for (engine::LayerColor* band : childrenOf<engine::LayerColor>(page)) {
            for (engine::Label* label : childrenOf<engine::Label>(band)) {
                return label->getString();
            }
        }
        return "<no band>";
    }
};

TEST_F(MenuHistoryTest, AFreshAccountHasOnlyTheFirstMissionsPageAndNoIndicators) {
    // Nothing is won, so missions 1 and 2 get no page although they are in the list. With a single
    // page there is nothing to choose between, hence no indicators.
    setMissions({Variant(mission(0, 3, 0)), Variant(mission(1, 2, 0)), Variant(mission(2, 1, 0))});
    MenuHistory* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getIndex(), 0);
    ASSERT_EQ(screen->getPageView()->getPages().size(), 1u);
    EXPECT_TRUE(screen->getPageIndicators().empty());
    EXPECT_EQ(bandText(page(screen, 0)), "LS_H0_STAGE_0");
    EXPECT_EQ(stars(page(screen, 0)), std::vector<bool>({false, false, false}));
    ASSERT_NE(screen->getStartButton(), nullptr);
    EXPECT_TRUE(screen->getStartButton()->isEnabled());
}

TEST_F(MenuHistoryTest, EveryMissionCompleteOpensTheLastPageReadingStageCompleted) {
    // Every mission has as many wins as stages, so no mission is left to open first and the screen
    // falls back to the last page, index 2.
    setMissions({Variant(mission(0, 3, 3)), Variant(mission(1, 2, 2)), Variant(mission(2, 1, 1))});
    MenuHistory* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getIndex(), 2);
    ASSERT_EQ(screen->getPageView()->getPages().size(), 3u);
    EXPECT_EQ(screen->getPageView()->getCurrentPageIndex(), 2);
    ASSERT_EQ(screen->getPageIndicators().size(), 3u);
    EXPECT_TRUE(screen->getPageIndicators()[2]->isHighlighted());
    EXPECT_FALSE(screen->getPageIndicators()[0]->isHighlighted());
    // With no next stage to name, the band shows the completed text.
    EXPECT_EQ(bandText(page(screen, 2)), "LS_TUT_STAGE_COMPLETED");
    EXPECT_EQ(stars(page(screen, 0)), std::vector<bool>({true, true, true}));
}

TEST_F(MenuHistoryTest, TheFirstMissionNotCompletedOpensAmongAllPages) {
    // Mission 0 is complete, mission 1 has one of three stages won and mission 2 none. All three
    // pages exist, though mission 1 is unfinished.
    setMissions({Variant(mission(0, 3, 3)), Variant(mission(1, 3, 1)), Variant(mission(2, 1, 0))});
    const struct {
        // -1 opens mission 1, the first one unfinished. 2 is taken as asked, even though mission 1
        // comes first. 9 lies past the end and becomes 2, with a log line.
        int asked;
        int shown;
    } cases[] = {{-1, 1}, {2, 2}, {9, 2}};
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE("asked " + std::to_string(c.asked));
        MenuHistory* screen = open(c.asked);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getIndex(), c.shown);
        EXPECT_EQ(screen->getPageView()->getPages().size(), 3u);
        EXPECT_EQ(screen->getPageView()->getCurrentPageIndex(), c.shown);
        EXPECT_TRUE(screen->getPageIndicators()[static_cast<size_t>(c.shown)]->isHighlighted());
    }
    EXPECT_TRUE(log.contains("MenuHistory::runScene() -> mission index out of range, last page shown [9]"));
    // Opened without an index, the screen is back on mission 1. One win makes index 1 the next
    // stage, and one star of three is lit.
    MenuHistory* screen = open();
    EXPECT_EQ(bandText(page(screen, 1)), "LS_H1_STAGE_1") << "the next stage's name";
    EXPECT_EQ(stars(page(screen, 1)), std::vector<bool>({true, false, false}));
}

TEST_F(MenuHistoryTest, IndicatorsAndSwipesChooseTheMission) {
    setMissions({Variant(mission(0, 3, 3)), Variant(mission(1, 3, 1)), Variant(mission(2, 1, 0))});
    MenuHistory* screen = open();
    ASSERT_NE(screen, nullptr);
    // A reference to the screen's own list, so the highlights read below are always the current
    // ones.
    const auto& indicators = screen->getPageIndicators();
    LogCapture log;
    // The handler is called directly with the indicator. It has to move the page view, the mission
    // index and the highlight together.
    screen->btnPageTapped(indicators[0]);
    EXPECT_EQ(screen->getIndex(), 0);
    EXPECT_EQ(screen->getPageView()->getCurrentPageIndex(), 0);
    EXPECT_TRUE(indicators[0]->isHighlighted());
    EXPECT_FALSE(indicators[1]->isHighlighted());
    EXPECT_TRUE(log.contains("btnPageTapped"));
    EXPECT_TRUE(log.contains("_nMission 0"));

    // Moving the page view stands for the swipe, and the event after it makes the screen read the
    // new page and select mission 2.
    screen->getPageView()->setCurrentPageIndex(2);
    screen->pageViewEvent(screen->getPageView(), 0);
    EXPECT_EQ(screen->getIndex(), 2);
    EXPECT_TRUE(indicators[2]->isHighlighted());
    EXPECT_FALSE(indicators[0]->isHighlighted());
    EXPECT_TRUE(log.contains("pageViewEvent"));
    EXPECT_TRUE(log.contains("_nMission 2"));

    // With three indicators the valid indexes are 0 to 2, so 3 is the first one past the end.
    screen->setPageIndicatorSelected(3);
    screen->setPageIndicatorSelected(-1);
    EXPECT_EQ(screen->getIndex(), 2) << "an index without an indicator is ignored";
    EXPECT_TRUE(indicators[2]->isHighlighted());
}

TEST_F(MenuHistoryTest, ThePageLaysOutNameStarsBandPictureAndDescription) {
    VariantMap first = mission(0, 2, 1);
    first["Image"] = Variant(engine::FileUtils::getInstance()->getWritablePath() + "picture.png");
    setMissions({Variant(first), Variant(mission(1, 1, 0))});
    // Mission 1 is the page opened, but the checks below read page 0: a page is laid out whether
    // or not it is the one shown.
    MenuHistory* screen = open(1);
    ASSERT_NE(screen, nullptr);
    // Indicators from (460, 40), each 40 wide and 10 apart.
    ASSERT_EQ(screen->getPageIndicators().size(), 2u);
    EXPECT_EQ(screen->getPageIndicators()[0]->getPosition(), engine::Vec2(460, 40));
    EXPECT_EQ(screen->getPageIndicators()[1]->getPosition(), engine::Vec2(510, 40));

    engine::Node* content = page(screen, 0);
    const std::vector<engine::Label*> labels = childrenOf<engine::Label>(content);
    // The name is added first and the description last. The next-stage label belongs to the band
    // and is not among these.
    ASSERT_EQ(labels.size(), 2u);
    engine::Label* name = labels[0];
    EXPECT_EQ(name->getString(), "LS_HISTORY_0");
    EXPECT_EQ(name->getSystemFontName(), "Roboto-Bold");
    EXPECT_EQ(name->getTextColor(), engine::Color4B(252, 227, 149, 255));
    EXPECT_EQ(name->getShadowOffset(), engine::Size(0, -2));
    EXPECT_EQ(name->getAnchorPoint(), engine::Vec2(0, 0.5f));
    const float scale = 720.0f / 768.0f;
    // The scale is 0.9375, so the 160 become 150 and the name's centre line lies at y 570.
    EXPECT_EQ(name->getPosition(), engine::Vec2(30, 720 - 160 * scale));

    const std::vector<engine::Sprite*> sprites = childrenOf<engine::Sprite>(content);
    ASSERT_EQ(sprites.size(), 3u) << "two stars and the picture";
    // The stars follow the name: a margin of 30, the measured width of the text, then a gap of 40.
    // The second star stands 50 further on. A longer name therefore pushes the stars to the right.
    const float starX = 30 + name->getContentSize().width + 40;
    EXPECT_EQ(sprites[0]->getPosition(), engine::Vec2(starX, name->getPosition().y));
    EXPECT_EQ(sprites[1]->getPosition(), engine::Vec2(starX + 50, name->getPosition().y));

    engine::LayerColor* band = childrenOf<engine::LayerColor>(content).at(0);
    // 50 below the name puts the band at y 520.
    EXPECT_EQ(band->getPosition(), name->getPosition() - engine::Vec2(0, 50));
    EXPECT_EQ(band->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(band->getColor(), engine::Color3B(17, 16, 15));
    EXPECT_EQ(band->getOpacity(), 56);
    engine::Label* next = childrenOf<engine::Label>(band).at(0);
    // The band is exactly as large as its text, so it grows and shrinks with the stage's name.
    EXPECT_EQ(band->getContentSize(), next->getContentSize());
    EXPECT_EQ(next->getString(), "LS_H0_STAGE_1");
    EXPECT_EQ(next->getTextColor(), engine::Color4B(192, 185, 166, 255));

    // The two stars come first in the child order, so the picture is the third sprite.
    engine::Sprite* picture = sprites[2];
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0, 1));
    // The anchor is the top left corner, so y is the picture's upper edge: 520 - 30 = 490. The
    // description then starts from 490 less the picture's height and a gap of 10.
    EXPECT_EQ(picture->getPosition(), engine::Vec2(22, band->getPosition().y - 30));
    engine::Label* description = labels[1];
    EXPECT_EQ(description->getString(), "LS_HISTORY_0_DESC");
    EXPECT_FLOAT_EQ(description->getWidth(), 1180.0f);
    EXPECT_EQ(description->getPosition(),
              engine::Vec2(30, picture->getPosition().y - picture->getContentSize().height - 10));
}

TEST_F(MenuHistoryTest, NoMissionsGiveAnEmptyPageAndNothingToSailInto) {
    // With an empty list there is no mission to select, which the index shows as -1.
    setMissions({});
    LogCapture log;
    MenuHistory* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getIndex(), -1);
    EXPECT_TRUE(screen->getPageView()->getPages().empty());
    EXPECT_TRUE(screen->getPageIndicators().empty());
    ASSERT_NE(screen->getStartButton(), nullptr);
    EXPECT_FALSE(screen->getStartButton()->isEnabled());
    // The handler is called although the button is disabled, so it must check for itself that
    // there is a stage. The screen staying on top shows that nothing was opened.
    screen->btnSailTapped(screen->getStartButton());
    EXPECT_TRUE(log.contains("MenuHistory::btnSailTapped() -> no stage to sail into [-1]"));
    EXPECT_EQ(GameLogic::getInstance()->getTopmost(), screen);
}

TEST_F(MenuHistoryTest, AMissionWithoutStagesCannotBeSailedInto) {
    // Mission 1 has no stages between two missions that have some. Its band reads completed
    // because there is no next stage, and it has no star to show.
    setMissions({Variant(mission(0, 2, 2)), Variant(mission(1, 0, 0)), Variant(mission(2, 1, 0))});
    MenuHistory* screen = open(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->getStartButton()->isEnabled());
    EXPECT_EQ(bandText(page(screen, 1)), "LS_TUT_STAGE_COMPLETED");
    EXPECT_TRUE(stars(page(screen, 1)).empty());
    // The gate is set again on each change of page: mission 2 has a stage to play and turns the
    // button on, and going back to mission 1 turns it off.
    screen->btnPageTapped(screen->getPageIndicators()[2]);
    EXPECT_TRUE(screen->getStartButton()->isEnabled());
    screen->btnPageTapped(screen->getPageIndicators()[1]);
    EXPECT_FALSE(screen->getStartButton()->isEnabled());
}

TEST_F(MenuHistoryTest, SettingSailMakesTheShownMissionActiveAndOpensItsBriefing) {
    // Mission 0 is complete, so mission 1 opens by itself. Its one win makes stage 1 the one to be
    // briefed.
    setMissions({Variant(mission(0, 3, 3)), Variant(mission(1, 3, 1))});
    MenuHistory* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->btnSailTapped(screen->getStartButton());
    // The index is already set when the handler returns. The briefing takes its mission from it,
    // so it has to be right before that screen opens.
    EXPECT_EQ(GameLogic::getInstance()->getActiveHistoryMissionIndex(), 1);
    // Four seconds of frames let the change of screens run before the topmost node is read.
    frames(40, 0.1f);
    auto* briefing = dynamic_cast<MenuHistoryBriefing*>(GameLogic::getInstance()->getTopmost());
    ASSERT_NE(briefing, nullptr);
    EXPECT_EQ(briefing->getStageIndex(), 1);
}

TEST_F(MenuHistoryTest, NoNationIsActiveWhileTheScreenShows) {
    setMissions({Variant(mission(0, 1, 0))});
    // Nation 0 must be active first, or the -1 below would not prove that the screen cleared it.
    ASSERT_EQ(player()->getSlot(), 0);
    MenuHistory* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(player()->getSlot(), -1);
}

} // namespace
