/*
 * Checks the chapter map of a campaign nation through its public widgets: which chapter buttons
 * are open, what number, stars and effect they carry, how picture and top bar are laid out, and
 * where taps and the tutorial lead. A test first sets progress, tutorial step or database rows and
 * then calls open(), because the map takes them in while it is built. Log lines that a missing
 * resource causes are announced to LogCapture before the step that logs them. The last test fixes
 * the boundary: a map that becomes current again repeats its tutorial check but keeps its old
 * buttons.
 */
#include "missions/MenuCampaignChapter.h"

#include "../foundation/GameLogicTestAccess.h"
#include "CampaignScreenFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIText.h"
#include "foundation/GameLogic.h"
#include "missions/MenuCampaignMission.h"
#include "screens/harbour/MenuHarbour.h"
#include "ui/ButtonBack.h"
#include "ui/MenuLayerDark.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuCampaignChapterTest : public CampaignScreenFixture {
protected:
    // Builds a new map from the progress and profile of the moment, so a loop that changes either
    // has to call it again.
    MenuCampaignChapter* open() { return hold(MenuCampaignChapter::create(kNation)); }

    static std::string starsText(engine::Node* button) {
        engine::Node* box = button->getChildByName(MenuCampaignChapter::kStarsName);
        auto* label = box ? dynamic_cast<engine::Label*>(box->getChildren().back()) : nullptr;
        return label ? label->getString() : "<none>";
    }

    // The star sprite of the stars box is the gold or the grey frame.
    static bool hasStarFrame(engine::Node* button, const char* frame) {
        engine::Node* box = button->getChildByName(MenuCampaignChapter::kStarsName);
        auto* star = box ? dynamic_cast<engine::Sprite*>(box->getChildren().front()) : nullptr;
        // Compares the sprite's current frame with the cache's entry of that name; a missing box
        // or a first child that is no sprite gives false.
        return star && star->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
};

TEST_F(MenuCampaignChapterTest, ANewAccountOpensOnlyChapterOneWithTheLoopingNextChapterEffect) {
    MenuCampaignChapter* map = open();
    ASSERT_NE(map, nullptr);
    const auto& buttons = map->getChapterButtons();
    // Asserted, not expected, since the code below reads buttons[0] and would fail on an empty
    // list.
    ASSERT_EQ(buttons.size(), 8u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE("chapter " + std::to_string(i + 1));
        engine::ui::Button* button = buttons[i];
        // Tags count from 1 and the list from 0, so buttons[2] carries tag 3. Other tests rely on
        // this when they index with chapter - 1.
        EXPECT_EQ(button->getTag(), static_cast<int>(i + 1)) << "picture order";
        // The name sits on the button's parent, so a lookup by kButtonName finds the holder and
        // not the button itself.
        EXPECT_EQ(button->getParent()->getName(), MenuCampaignChapter::kButtonName);
        const bool first = i == 0;
        EXPECT_EQ(button->isEnabled(), first);
        EXPECT_EQ(button->getChildByName(MenuCampaignMap::kNumberName) != nullptr, first);
        EXPECT_EQ(button->getChildByName(MenuCampaignChapter::kNextChapterEffectName) != nullptr, first);
        // With nothing won even the open chapter has no stars box, rather than one that reads
        // 0/15.
        EXPECT_EQ(button->getChildByName(MenuCampaignChapter::kStarsName), nullptr);
    }
    auto* number = static_cast<engine::Label*>(buttons[0]->getChildByName(MenuCampaignMap::kNumberName));
    EXPECT_EQ(number->getString(), "1");
    // The middle of a 40 x 30 button is (20, 15); adding 20 to both gives (40, 35).
    EXPECT_EQ(number->getPosition(), engine::Vec2(40.0f, 35.0f)) << "20 right of and above the middle";
    // The effect keeps looping.
    engine::Node* effect = buttons[0]->getChildByName(MenuCampaignChapter::kNextChapterEffectName);
    // Ninety frames of 1/30 s make three seconds, so an effect that played once and ended within
    // that time would have no running action left.
    frames(90, 1.0f / 30.0f);
    EXPECT_EQ(effect->getParent(), buttons[0]);
    EXPECT_GT(effect->getNumberOfRunningActions(), 0u);
}

TEST_F(MenuCampaignChapterTest, AllChaptersDoneOpensEveryChapterWithoutTheEffect) {
    finishChapters(8);
    MenuCampaignChapter* map = open();
    ASSERT_NE(map, nullptr);
    for (engine::ui::Button* button : map->getChapterButtons()) {
        SCOPED_TRACE("chapter " + std::to_string(button->getTag()));
        EXPECT_TRUE(button->isEnabled());
        EXPECT_NE(button->getChildByName(MenuCampaignMap::kNumberName), nullptr);
        // The effect marks the chapter to be played next, and after the eighth there is none.
        EXPECT_EQ(button->getChildByName(MenuCampaignChapter::kNextChapterEffectName), nullptr);
        EXPECT_EQ(starsText(button), "15/15");
    }
}

TEST_F(MenuCampaignChapterTest, StarsShowTheSumOverThreeTimesTheMissionsGoldWhenOpenGreyWhenLocked) {
    struct Case {
        const char* name;
        int chapter;
        std::string text;
        bool open;
    };
    // The maximum is three stars for each of five missions, 3 * 5 = 15. Chapter 2 has 3 + 1 = 4 of
    // them, chapter 4 has 2 and chapter 3 none.
    const Case cases[] = {
        {"chapter 2 after chapter 1", 2, "4/15", true},
        {"chapter 4 while chapter 2 is played", 4, "2/15", false},
        {"nothing won shows no stars", 3, "<none>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the progress of the previous case first, so all cases start from the same
        // account.
        setProgress({});
        finishChapters(1);
        player()->setCampaignMissionProgress(2, 1, 3);
        player()->setCampaignMissionProgress(2, 2, 1);
        // Chapter 4 is still locked because chapter 2 is unfinished, which gives a locked chapter
        // with stars: they are shown all the same, but in grey.
        player()->setCampaignMissionProgress(4, 1, 2);
        MenuCampaignChapter* map = open();
        ASSERT_NE(map, nullptr);
        engine::ui::Button* button = map->getChapterButtons().at(static_cast<size_t>(c.chapter - 1));
        EXPECT_EQ(button->isEnabled(), c.open);
        EXPECT_EQ(starsText(button), c.text);
        // Without stars there is no box, and the position check below would read through a null
        // pointer.
        if (c.text != "<none>") {
            EXPECT_TRUE(hasStarFrame(button, c.open ? "menu_star_gold.png" : "menu_star_grey.png"));
            EXPECT_EQ(button->getChildByName(MenuCampaignChapter::kStarsName)->getPosition(),
                      engine::Vec2(20.0f, -15.0f));
        }
    }
}

TEST_F(MenuCampaignChapterTest, TheMapIsCentredScaledToTheScreenHeightAndItsTextsLocalised) {
    MenuCampaignChapter* map = open();
    ASSERT_NE(map, nullptr);
    engine::Node* picture = map->getMap();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(picture->getPositionNormalized(), engine::Vec2(0.5f, 0.5f));
    // The 720 high screen keeps 120 free, so a picture 1200 high would be shown at (720 - 120) /
    // 1200 = 0.5.
    EXPECT_FLOAT_EQ(picture->getScale(), (720.0f - 120.0f) / kMapHeight);
    auto* title = dynamic_cast<engine::ui::Text*>(picture->getChildByName("Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Campaign");
    EXPECT_EQ(title->getFontName(), "Roboto-Bold");
}

TEST_F(MenuCampaignChapterTest, AMissingPictureLeavesNoChaptersButTheTopBar) {
    // The changed name has to be in place before open(); it becomes the path Campaign_CSB/lost.csb
    // that the expected log lines quote.
    patchDatabase("UPDATE CAMPAIGN_CHAPTER SET GlobalCSB = 'lost';");
    LogCapture::expect(
        "MenuCampaignChapter::createBackgroundMap() -> error loading [Campaign_CSB/lost.csb]. File not exist.");
    LogCapture::expect("MenuCampaignChapter::createBackgroundMap() -> fullPath[]");
    LogCapture::expect("engine::FileUtils -> file not found [Campaign_CSB/lost.csb]");
    MenuCampaignChapter* map = open();
    ASSERT_NE(map, nullptr);
    // A missing picture does not make create() fail: the screen exists with a null map and no
    // buttons, so getMap() needs a null check while the way back stays usable.
    EXPECT_EQ(map->getMap(), nullptr);
    EXPECT_TRUE(map->getChapterButtons().empty());
    ASSERT_NE(map->getButtonBack(), nullptr);
    ASSERT_NE(map->getHarbourButton(), nullptr);
    EXPECT_FLOAT_EQ(map->getHarbourButton()->getPositionX(), map->getButtonBack()->getPositionX() + 120.0f);
    engine::Node* band = map->getTopBand();
    EXPECT_EQ(band->getContentSize(), engine::Size(1280.0f, 60.0f));
    EXPECT_EQ(band->getOpacity(), 120);
    EXPECT_EQ(band->getPositionNormalized(), engine::Vec2(0.5f, 1.0f));
}

TEST_F(MenuCampaignChapterTest, AChapterTapPushesItsMissionMap) {
    // The slide of the pushed screen casts a shadow the package lacks.
    LogCapture::expect("TextureCache::addImage() -> file not found [menu/ui_shadow_gradient_64.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [menu/ui_shadow_gradient_64.png]");
    LogCapture::expect("engine::FileUtils -> file not found [menu/ui_shadow_gradient_64.png]");
    // Finishing chapters 1 and 2 opens chapter 3, the button at index 2.
    finishChapters(2);
    MenuCampaignChapter* map = open();
    ASSERT_NE(map, nullptr);
    // Puts the map on the layer stack first; the tap then pushes the mission map above it, which
    // is read back as the top layer.
    GameLogic::getInstance()->pushSceneLayer(map, false, false);
    tap(map->getChapterButtons().at(2));
    auto* missions = dynamic_cast<MenuCampaignMission*>(GameLogic::getInstance()->getTopSceneLayer());
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->getNation(), kNation);
    EXPECT_EQ(missions->getChapter(), 3);
}

TEST_F(MenuCampaignChapterTest, TheHarbourButtonFadesToTheHarbourInWhite) {
    PackageLines::expectNoHarbourResources();
    LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
    MenuCampaignChapter* map = open();
    ASSERT_NE(map, nullptr);
    tap(map->getHarbourButton());
    GameLogic* logic = GameLogic::getInstance();
    // The tap only starts the fade, so the harbour is looked up as the next layer and not as the
    // top one.
    EXPECT_NE(dynamic_cast<MenuHarbour*>(GameLogicTestAccess::sceneLayerNext(logic)), nullptr);
    EXPECT_TRUE(GameLogicTestAccess::inTransition(logic));
}

TEST_F(MenuCampaignChapterTest, TheTutorialPointsAtTheFirstChapterOrTheBackButtonUntilItsLastStep) {
    enum Widget { FirstChapter, Back, None };
    const std::pair<int, Widget> cases[] = {{7, FirstChapter}, {9, FirstChapter}, {3, Back}, {16, Back}, {17, None}};
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.first));
        // The tutorial check has already run when open() returns, so the step is set before it.
        player()->getProfile()["TutorialStep"] = c.first;
        MenuCampaignChapter* map = open();
        ASSERT_NE(map, nullptr);
        MenuLayerDark* veil = map->getTutorialLayerDark();
        if (c.second == None) {
            EXPECT_EQ(veil, nullptr);
            continue;
        }
        ASSERT_NE(veil, nullptr);
        // Both branches are cast to the base class because the conditional operator needs one
        // common type.
        engine::Node* widget = c.second == FirstChapter ? static_cast<engine::Node*>(map->getChapterButtons().front())
                                                        : static_cast<engine::Node*>(map->getButtonBack());
        EXPECT_EQ(veil->getExcludeWidgets().front(), widget);
    }
}

TEST_F(MenuCampaignChapterTest, BecomingCurrentAgainRunsOnlyTheTutorialCheck) {
    MenuCampaignChapter* map = open();
    ASSERT_NE(map, nullptr);
    // No veil at the start proves that the one found later comes from onCurrent().
    EXPECT_EQ(map->getTutorialLayerDark(), nullptr);
    finishChapters(8);
    player()->getProfile()["TutorialStep"] = 7;
    map->onCurrent();
    ASSERT_NE(map->getTutorialLayerDark(), nullptr);
    EXPECT_EQ(map->getTutorialLayerDark()->getExcludeWidgets().front(), map->getChapterButtons().front());
    // With eight chapters finished a new map would open chapter 2, yet this one keeps it locked.
    // New progress shows only on a map created afterwards.
    EXPECT_FALSE(map->getChapterButtons().at(1)->isEnabled()) << "the map is not rebuilt";
}

} // namespace
