/*
 * Checks the mission map of a chapter: which missions their parents lock, the stars pictures, the
 * briefing and debriefing, the story line at the bottom, the tutorial check and the details opened
 * by a tap. Progress is given as rows of chapter, mission and stars and is set before open(),
 * since locks and opening dialogs are decided while the map is built. The tutorial check instead
 * runs in the frame update and waits for an open dialog, so its test closes the dialog and
 * advances a frame. That test uses chapter 1, the others chapter 2, whose missions form two
 * branches below the first.
 */
#include "missions/MenuCampaignMission.h"

#include "CampaignScreenFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "missions/MenuCampaignChapterBriefing.h"
#include "missions/MenuCampaignChapterDebriefing.h"
#include "missions/MenuCampaignMissionDetails.h"
#include "ui/ButtonBack.h"
#include "ui/MenuLayerDark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class MenuCampaignMissionTest : public CampaignScreenFixture {
protected:
    MenuCampaignMission* open(int chapter) { return hold(MenuCampaignMission::create(kNation, chapter)); }

    // The buttons in mission order (the picture holds them in that order).
    static engine::ui::Button* button(MenuCampaignMission* map, int mission) {
        return map->getMissionButtons().at(static_cast<size_t>(mission - 1));
    }

    // A null node or one that is no sprite gives false, so a missing stars picture fails a check
    // instead of crashing it.
    static bool showsFrame(engine::Node* node, const std::string& frame) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite &&
               sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }

    // Closes the dialog of that name and lets it slide out.
    static void closeDialog(MenuCampaignMission* map, const char* name) {
        // Casts to the common base class, so the helper does not depend on the kind of dialog
        // behind the name.
        auto* dialog = dynamic_cast<MenuSimple*>(map->getChildByName(name));
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(dialog, nullptr) << name;
        dialog->close();
        // Thirty frames are one second.
        frames(30, kFrame);
    }
};

TEST_F(MenuCampaignMissionTest, AParentChainHoldingAnUnwonMissionLocksTheButtonAndHidesItsNumber) {
    // Parents: 2 and 4 follow 1, 3 follows 2, 5 follows 4.
    struct Case {
        const char* name;
        std::vector<std::vector<int>> progress;
        std::vector<bool> open;
    };
    // In the second case mission 3 has three stars, but its chain 3, 2, 1 ends in an unwon
    // mission, so it stays locked. In the third, winning 1 opens 2 and 4, while 3 and 5 wait for
    // those two. In the last, 3 and 5 are open without stars of their own, because a lock depends
    // on the ancestors alone.
    const Case cases[] = {
        {"nothing won: only the mission without parent", {}, {true, false, false, false, false}},
        {"stars of a mission whose grandparent is unwon", {{2, 3, 3}}, {true, false, false, false, false}},
        {"the first won opens its children", {{2, 1, 2}}, {true, true, false, true, false}},
        {"every parent won", {{2, 1, 1}, {2, 2, 1}, {2, 4, 3}}, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setProgress(c.progress);
        MenuCampaignMission* map = open(2);
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->getMissionButtons().size(), 5u);
        for (int mission = 1; mission <= kMissions; ++mission) {
            SCOPED_TRACE("mission " + std::to_string(mission));
            engine::ui::Button* b = button(map, mission);
            EXPECT_EQ(b->getTag(), mission);
            const bool open = c.open[static_cast<size_t>(mission - 1)];
            EXPECT_EQ(b->isEnabled(), open);
            // The number is a child of open buttons only, so its presence has to match the enabled
            // state.
            EXPECT_EQ(b->getChildByName(MenuCampaignMap::kNumberName) != nullptr, open);
        }
    }
    // The locked mission 3 of the second case still shows its own stars.
    setProgress({{2, 3, 3}});
    MenuCampaignMission* map = open(2);
    EXPECT_TRUE(
        showsFrame(button(map, 3)->getChildByName(MenuCampaignMission::kStarsName), "menu_campaign_stars_3.png"));
    // Below the button: x is the middle of its width of 40, and y lies 25 under its lower edge.
    EXPECT_EQ(button(map, 3)->getChildByName(MenuCampaignMission::kStarsName)->getPosition(),
              engine::Vec2(20.0f, -25.0f));
    auto* number = static_cast<engine::Label*>(button(map, 1)->getChildByName(MenuCampaignMap::kNumberName));
    EXPECT_EQ(number->getString(), "1");
    EXPECT_EQ(number->getPosition(), engine::Vec2(20.0f, 15.0f));
}

TEST_F(MenuCampaignMissionTest, ParentsAreReadFromTheChaptersRows) {
    MenuCampaignMission* map = open(2);
    ASSERT_NE(map, nullptr);
    // Pairs of mission and parent, where 0 means no parent. Mission 6 has no row in the chapter
    // and 0 is no mission; both give 0 as well, the value that ends a walk up the chain.
    const int parents[][2] = {{1, 0}, {2, 1}, {3, 2}, {4, 1}, {5, 4}, {6, 0}, {0, 0}};
    for (const auto& p : parents) {
        EXPECT_EQ(map->getParentMission(p[0]), p[1]) << "mission " << p[0];
    }
}

// Missions 2, 3 and 4 have stars, so no unwon parent can explain the locks of 2 to 5; the loop
// alone does. A walk that stopped only at an unwon mission or at parent 0 would circle through 2,
// 3, 2 without end.
TEST_F(MenuCampaignMissionTest, AParentCycleLocksTheMissionAndIsLoggedWithoutHanging) {
    // 2 and 3 name each other; 4 names itself, and 5 follows it. All but 5 have stars.
    patchDatabase("UPDATE CAMPAIGN_MISSION SET Parent = 3 WHERE Chapter = 2 AND Mission = 2;"
                  "UPDATE CAMPAIGN_MISSION SET Parent = 4 WHERE Chapter = 2 AND Mission = 4;");
    // Created before open(), because the lines it counts are logged while the map is built.
    LogCapture log;
    setProgress({{2, 1, 3}, {2, 2, 3}, {2, 3, 3}, {2, 4, 3}});
    MenuCampaignMission* map = open(2);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(button(map, 1)->isEnabled());
    for (int mission : {2, 3, 4, 5}) {
        EXPECT_FALSE(button(map, mission)->isEnabled()) << "mission " << mission;
    }
    for (int mission : {2, 3, 4, 5}) {
        // One line for each locked mission, under the number where the walk began: 5 is reported
        // too, although the loop it runs into is at 4.
        EXPECT_EQ(
            log.count("MenuCampaignMission::isLockedByParents() -> parent chain broken by a loop [chapter 2 mission " +
                      std::to_string(mission) + "]"),
            1u);
    }
}

TEST_F(MenuCampaignMissionTest, StarsPicturesForZeroToThreeAndTheEmptyOneForAnyOtherCount) {
    // Only 1 to 3 have pictures of their own; 4 and -1 fall back to the picture for zero instead
    // of asking for a frame by a name such as menu_campaign_stars_4.png.
    const std::pair<int, const char*> cases[] = {{0, "menu_campaign_stars_0.png"}, {1, "menu_campaign_stars_1.png"},
                                                 {2, "menu_campaign_stars_2.png"}, {3, "menu_campaign_stars_3.png"},
                                                 {4, "menu_campaign_stars_0.png"}, {-1, "menu_campaign_stars_0.png"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(showsFrame(MenuCampaignMission::createMissionButtonStars(c.first), c.second)) << c.first;
    }
    // The same fallback seen through the map: five stars in the progress reach the button as the
    // empty picture and are not cut down to three.
    setProgress({{2, 1, 5}});
    MenuCampaignMission* map = open(2);
    EXPECT_TRUE(
        showsFrame(button(map, 1)->getChildByName(MenuCampaignMission::kStarsName), "menu_campaign_stars_0.png"));
}

TEST_F(MenuCampaignMissionTest, TheBriefingShowsUntilAMissionIsWonTheDebriefingOnceAllAre) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> progress;
        bool briefing;
        bool debriefing;
        std::string story;
    };
    // The briefing needs a chapter without a single win and the debriefing one with all five
    // missions won; anything between opens neither. The bottom line keeps the first story until
    // the last mission is won.
    const Case cases[] = {
        {"new chapter", {}, true, false, "Hold the strait."},
        {"a mission won", {{2, 1, 2}}, false, false, "Hold the strait."},
        {"all won", {{2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}, {2, 5, 1}}, false, true, "The strait is ours."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setProgress(c.progress);
        MenuCampaignMission* map = open(2);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->isShowBriefing(), c.briefing);
        EXPECT_EQ(map->isShowDebriefing(), c.debriefing);
        EXPECT_EQ(dynamic_cast<MenuCampaignChapterBriefing*>(map->getChildByName(MenuCampaignMission::kBriefingName)) !=
                      nullptr,
                  c.briefing);
        EXPECT_EQ(dynamic_cast<MenuCampaignChapterDebriefing*>(
                      map->getChildByName(MenuCampaignMission::kDebriefingName)) != nullptr,
                  c.debriefing);
        // Looks through all children of the line, so the label may stand at any place in it.
        bool found = false;
        for (engine::Node* child : map->getBriefingLine()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            found = found || (label && label->getString() == c.story);
        }
        EXPECT_TRUE(found) << "the bottom line tells the story";
    }
    // Counted once after three maps, so the first two cases must not have sent the request either.
    EXPECT_EQ(waiting("campaignChapterCompleted"), 1u) << "the finished chapter's debriefing claims its reward";
}

TEST_F(MenuCampaignMissionTest, TheBottomLineOpensTheBriefingOrOnceFinishedTheDebriefing) {
    // With one mission won no dialog opens by itself, so the briefing found after the tap comes
    // from the tap.
    setProgress({{2, 1, 2}});
    MenuCampaignMission* map = open(2);
    ASSERT_NE(map, nullptr);
    engine::Node* line = map->getBriefingLine();
    // Anchored at the middle of its lower edge; it spans the 1280 wide screen and is 80 high.
    EXPECT_EQ(line->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(line->getContentSize(), engine::Size(1280.0f, 80.0f));
    EXPECT_EQ(map->getChildByName(MenuCampaignMission::kBriefingName), nullptr);
    tap(map->getBriefingLineButton());
    ASSERT_NE(map->getChildByName(MenuCampaignMission::kBriefingName), nullptr);
    EXPECT_EQ(map->getChildByName(MenuCampaignMission::kBriefingName)->getLocalZOrder(), MenuCampaignMission::kDialogZ);
    // The progress changes under the open map, and the next tap already leads to the debriefing:
    // the choice is made at the tap, not when the map is built.
    finishChapters(2);
    tap(map->getBriefingLineButton());
    EXPECT_NE(map->getChildByName(MenuCampaignMission::kDebriefingName), nullptr);
}

TEST_F(MenuCampaignMissionTest, TheTutorialCheckWaitsUntilTheChaptersDialogIsClosed) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> progress;
        int step;
        int expected; // the mission button pointed at, 0 for the back button
    };
    // The target depends on step and progress together: step 7 points at mission 1, step 9 at
    // mission 2 once mission 1 is won, and step 3 at the back button.
    const Case cases[] = {
        {"nothing of chapter 1 won", {}, 7, 1},
        {"a mission of chapter 1 won", {{1, 1, 3}}, 9, 2},
        {"another step", {}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setProgress(c.progress);
        player()->getProfile()["TutorialStep"] = c.step;
        MenuCampaignMission* map = open(1);
        ASSERT_NE(map, nullptr);
        // Without progress the map opens with its briefing; the case with a win has no dialog to
        // wait for.
        const char* dialog = c.progress.empty() ? MenuCampaignMission::kBriefingName : nullptr;
        // Several frames pass on purpose: a check that ignored the dialog would have run by now.
        frames(3, kFrame);
        if (dialog) {
            EXPECT_FALSE(map->isTutorialCheckDone());
            EXPECT_EQ(map->getTutorialLayerDark(), nullptr);
            closeDialog(map, dialog);
        }
        // The check belongs to the frame update, so closing the dialog is not enough without
        // another frame.
        frames(1, kFrame);
        EXPECT_TRUE(map->isTutorialCheckDone());
        ASSERT_NE(map->getTutorialLayerDark(), nullptr);
        engine::Node* widget = c.expected == 0 ? static_cast<engine::Node*>(map->getButtonBack())
                                               : static_cast<engine::Node*>(button(map, c.expected));
        EXPECT_EQ(map->getTutorialLayerDark()->getExcludeWidgets().front(), widget);
        // Becoming current again checks once more.
        map->onCurrent();
        // onCurrent() only clears the flag here; the check follows in the next frame.
        EXPECT_FALSE(map->isTutorialCheckDone());
        frames(1, kFrame);
        EXPECT_TRUE(map->isTutorialCheckDone());
    }
}

TEST_F(MenuCampaignMissionTest, AMissionTapOpensItsDetailsAboveTheMap) {
    // Winning mission 1 opens mission 2, the button tapped below.
    setProgress({{2, 1, 2}});
    MenuCampaignMission* map = open(2);
    ASSERT_NE(map, nullptr);
    LogCapture log;
    tap(button(map, 2));
    EXPECT_EQ(log.count("touchMissionButton mission:2"), 1u);
    MenuCampaignMissionDetails* details = nullptr;
    for (engine::Node* child : map->getChildren()) {
        // The panel is found by its type, and the first match is kept.
        details = details ? details : dynamic_cast<MenuCampaignMissionDetails*>(child);
    }
    ASSERT_NE(details, nullptr);
    // The same layer as the briefing, which keeps the panel above the map's buttons.
    EXPECT_EQ(details->getLocalZOrder(), MenuCampaignMission::kDialogZ);
    EXPECT_EQ(details->getNation(), kNation);
    EXPECT_EQ(details->getChapter(), 2);
    EXPECT_EQ(details->getMission(), 2);
}

TEST_F(MenuCampaignMissionTest, MissionButtonsShowAndHideTogether) {
    MenuCampaignMission* map = open(2);
    ASSERT_NE(map, nullptr);
    // Hiding comes first, so the second half cannot pass merely because the buttons were visible
    // from the start.
    map->showMissionButtons(false);
    for (engine::ui::Button* b : map->getMissionButtons()) {
        EXPECT_FALSE(b->isVisible());
    }
    map->showMissionButtons(true);
    for (engine::ui::Button* b : map->getMissionButtons()) {
        EXPECT_TRUE(b->isVisible());
    }
}

} // namespace
