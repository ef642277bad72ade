/*
 * Checks the details panel of one campaign mission: its text column, counted targets, rewards,
 * slide in and out, start button and tutorial arrow. SetUp adds the ships to the database, then
 * open() builds the panel from them and hangs it in the fixture's scene, where frames() drives its
 * animation and updates. Widgets are mostly reached by child position, so the order of the column
 * is part of what is tested: chapter, stage and story, the two target sections, and the stamp at
 * the end.
 */
#include "missions/MenuCampaignMissionDetails.h"

#include "CampaignScreenFixture.h"
#include "EffectsPlaying.h"
#include "engine/EventKeyboard.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/UIScrollView.h"
#include "foundation/GameLogic.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonStart.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sixteen of these frames last 16 / 30 = 0.53 s, just past the half second that the panel slides.
constexpr float kFrame = 1.0f / 30.0f;

// Mission 1 of chapter 2: primary enemies of two destroyers and a heavy cruiser, a light
// cruiser of the player's side to protect, a secondary submarine, and ships that are
// no target or of no side.
constexpr const char* kShips = R"(
INSERT INTO CAMPAIGN_SHIP (Nation, Chapter, Mission, Serial_TRVQ, Team, ShipName, ShipHealth, Class, Critical) VALUES
    (1, 2, 1, 1001, 1, 'A', 100, 'DD', 1), (1, 2, 1, 1001, 1, 'B', 100, 'DD', 1),
    (1, 2, 1, 1003, 1, 'C', 100, 'CA', 1), (1, 2, 1, 1002, 0, 'D', 100, 'CL', 1),
    (1, 2, 1, 1004, 1, 'E', 100, 'SS', 2), (1, 2, 1, 1001, 1, 'F', 100, 'DD', 0),
    (1, 2, 1, 1001, 2, 'G', 100, 'DD', 1);
)";

// A label's text with its colour, so that one comparison covers both what is counted and which
// side it belongs to. Alpha is left out.
struct Text {
    std::string text;
    engine::Color3B colour;
    bool operator==(const Text& other) const {
        return text == other.text && colour.r == other.colour.r && colour.g == other.colour.g &&
               colour.b == other.colour.b;
    }
};

// GoogleTest prints values through this operator when a comparison fails. The channels are cast to
// int because a byte would be written as a character.
std::ostream& operator<<(std::ostream& out, const Text& t) {
    return out << t.text << " (" << int(t.colour.r) << "," << int(t.colour.g) << "," << int(t.colour.b) << ")";
}

// The labels of a box, in order, with their colours.
std::vector<Text> texts(engine::Node* box) {
    std::vector<Text> found;
    for (engine::Node* child : box->getChildren()) {
        // Children that are no labels are skipped, so an index in the result can differ from the
        // child's index in the box.
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            const engine::Color4B c = label->getTextColor();
            found.push_back({label->getString(), engine::Color3B(c.r, c.g, c.b)});
        }
    }
    return found;
}

std::string text(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    // A wrong or missing child turns into a text mismatch in the report instead of a crash.
    return label ? label->getString() : "<no label>";
}

class MenuCampaignMissionDetailsTest : public CampaignScreenFixture {
protected:
    void SetUp() override {
        CampaignScreenFixture::SetUp();
        // A skip in the base class only returns from its own SetUp, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped()) {
            return;
        }
        patchDatabase(kShips);
    }

    MenuCampaignMissionDetails* open() {
        MenuCampaignMissionDetails* details = MenuCampaignMissionDetails::create(kNation, 2, 1);
        if (details) {
            // The panel joins the scene so that frames() reaches it. The scene then holds the
            // reference that the panel gives up when it removes itself.
            scene->addChild(details);
        }
        return details;
    }

    // The target section of the primary (1) or secondary (2) targets.
    static engine::Node* section(MenuCampaignMissionDetails* details, int level) {
        // Chapter, stage and story take places 0 to 2, so level 1 is child 3 and level 2 is child
        // 4.
        return details->getTextBox()->getChildren().at(static_cast<size_t>(2 + level));
    }
};

TEST_F(MenuCampaignMissionDetailsTest, TellsTheChapterTheStageTheStoryAndBothTargetsAboveTheStamp) {
    MenuCampaignMissionDetails* details = open();
    ASSERT_NE(details, nullptr);
    const auto& column = details->getTextBox()->getChildren();
    ASSERT_EQ(column.size(), 6u);
    EXPECT_EQ(text(column[0]), "The Strait");
    EXPECT_EQ(text(column[1]), "Stage -1-");
    EXPECT_EQ(text(column[2]), "LS_MISSION_TEXT_1");
    EXPECT_FLOAT_EQ(static_cast<engine::Label*>(column[2])->getDimensions().width, 640.0f);
    for (int level : {1, 2}) {
        engine::Node* box = section(details, level);
        EXPECT_EQ(box->getContentSize(), engine::Size(640.0f, 140.0f));
        // A section holds its header, its target counts and its rewards as children 0, 1 and 2;
        // the next two tests index the last two.
        engine::Node* header = box->getChildren().at(0);
        EXPECT_EQ(text(header->getChildren().at(0)),
                  level == 1 ? "LS_MISSION_PRIMARY_TARGET" : "LS_MISSION_SECONDARY_TARGET");
    }
    // The y axis points up, so the first entry needs the greater y to stand above the last.
    EXPECT_GT(column[0]->getPositionY(), column[5]->getPositionY()) << "read from the top";
    // The column hangs from the top of the inner container, which fits it.
    engine::ui::ScrollView* scroll = details->getScrollView();
    // The view is 40 wider than the 640 wide column, the same amount by which the container has to
    // exceed the column's height.
    EXPECT_FLOAT_EQ(scroll->getContentSize().width, 680.0f);
    EXPECT_GE(scroll->getInnerContainerSize().height, details->getTextBox()->getContentSize().height + 40.0f);
}

TEST_F(MenuCampaignMissionDetailsTest, TargetsAreCountedBySideAndClassThePlayersSideFirstInGreen) {
    MenuCampaignMissionDetails* details = open();
    ASSERT_NE(details, nullptr);
    const engine::Color3B green(64, 137, 64);
    const engine::Color3B red(141, 64, 64);
    // A and B make DD X 2, C makes CA X 1, and D of side 0 the green CL X 1. F has Critical 0 and
    // G is of side 2, so neither counts; with both of them DD would read 4.
    EXPECT_EQ(texts(section(details, 1)->getChildren().at(1)),
              (std::vector<Text>{{"CL X 1", green}, {"CA X 1", red}, {"DD X 2", red}}));
    EXPECT_EQ(texts(section(details, 2)->getChildren().at(1)), (std::vector<Text>{{"SS X 1", red}}));
    // An empty ship list still has to give a box, since texts() reads its children without a null
    // check.
    EXPECT_TRUE(texts(MenuCampaignMissionDetails::getMissionTargets(1, {})).empty());
}

TEST_F(MenuCampaignMissionDetailsTest, ThePrimaryTargetsPayExperienceTheSecondaryHalfTheSteelAndAllTheGold) {
    MenuCampaignMissionDetails* details = open();
    ASSERT_NE(details, nullptr);
    engine::Node* primary = section(details, 1)->getChildren().at(2);
    ASSERT_EQ(primary->getChildrenCount(), 1u);
    // The last label of a reward box is its amount.
    EXPECT_EQ(texts(primary->getChildren().at(0)).back().text, "100");
    engine::Node* secondary = section(details, 2)->getChildren().at(2);
    ASSERT_EQ(secondary->getChildrenCount(), 2u);
    std::vector<std::string> shown;
    for (engine::Node* box : secondary->getChildren()) {
        for (const Text& t : texts(box)) {
            shown.push_back(t.text);
        }
    }
    // Two labels per box, percentage before amount: the steel box gives "50%" and "40", the gold
    // box "100%" and "6".
    EXPECT_EQ(shown, (std::vector<std::string>{"50%", "40", "100%", "6"}));
    EXPECT_LT(secondary->getChildren().at(0)->getPositionX(), secondary->getChildren().at(1)->getPositionX());
}

TEST_F(MenuCampaignMissionDetailsTest, ThePanelSlidesUpAndTheDarkLayerDeepensInHalfASecond) {
    MenuCampaignMissionDetails* details = open();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->getDarkLayer()->getOpacity(), 0);
    // The resting place is the middle of the 1280 x 720 screen, and the start lies one full screen
    // height lower: 360 - 720 = -360.
    EXPECT_EQ(details->getContentNode()->getPosition(), engine::Vec2(640.0f, -360.0f));
    EXPECT_TRUE(details->getStartButton()->isCascadeOpacityEnabled()) << "the whole tree fades";
    frames(16, kFrame);
    EXPECT_EQ(details->getDarkLayer()->getOpacity(), 200);
    EXPECT_EQ(details->getContentNode()->getPosition(), engine::Vec2(640.0f, 360.0f));
}

TEST_F(MenuCampaignMissionDetailsTest, AnOutsideTapTheCloseButtonAndTheBackKeyCloseItAlike) {
    enum Way { Outside, CloseButton, BackKey };
    for (Way way : {Outside, CloseButton, BackKey}) {
        SCOPED_TRACE("way " + std::to_string(way));
        // Drops the sounds of the previous pass, as the count below expects exactly one close
        // sound for each way.
        AudioManager::destroyInstance();
        MenuCampaignMissionDetails* details = open();
        ASSERT_NE(details, nullptr);
        // The closing panel leaves its parent and loses the scene's reference. This extra one
        // keeps the pointer valid for the checks until release().
        details->retain();
        frames(16, kFrame);
        if (way == Outside) {
            tap(details->getOutsideButton());
        } else if (way == CloseButton) {
            tap(details->getCloseButton());
        } else {
            GameLogic::getInstance()->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        }
        // Checked before another frame runs: closing switches both buttons off at once, so a
        // further tap during the slide can neither start the mission nor close the panel twice.
        EXPECT_TRUE(details->isClosing());
        EXPECT_FALSE(details->getStartButton()->isEnabled());
        EXPECT_FALSE(details->getCloseButton()->isEnabled());
        EXPECT_EQ(effectsPlaying(MenuCampaignMissionDetails::kCloseSound), 1);
        frames(16, kFrame);
        EXPECT_EQ(details->getDarkLayer()->getOpacity(), 0);
        EXPECT_EQ(details->getContentNode()->getPosition(), engine::Vec2(640.0f, -360.0f));
        EXPECT_EQ(details->getParent(), nullptr) << "it removes itself";
        details->release();
    }
}

TEST_F(MenuCampaignMissionDetailsTest, TheStartButtonIsOffWhileAnOnlineBattleIsJoined) {
    MenuCampaignMissionDetails* details = open();
    ASSERT_NE(details, nullptr);
    // The button follows the timer in the frame update and not at the moment the timer is set,
    // hence one frame before each check.
    frames(1, kFrame);
    EXPECT_TRUE(details->getStartButton()->isEnabled());
    GameLogic::getInstance()->_battleJoinTimer = 5.0f;
    frames(1, kFrame);
    EXPECT_FALSE(details->getStartButton()->isEnabled());
    // GameLogic is shared, so the timer goes back to zero, the value for no join.
    GameLogic::getInstance()->_battleJoinTimer = 0.0f;
}

TEST_F(MenuCampaignMissionDetailsTest, TheTutorialPointsAtTheStartButtonUntilItsLastStep) {
    for (int step : {10, 16, 17}) {
        SCOPED_TRACE("step " + std::to_string(step));
        player()->getProfile()["TutorialStep"] = step;
        MenuCampaignMissionDetails* details = open();
        ASSERT_NE(details, nullptr);
        ButtonStart* start = details->getStartButton();
        engine::Node* arrow = start->getChildByName(MenuCampaignMissionDetails::kTutorialArrowName);
        // Step 16 is the last that shows the arrow; 17 builds the panel without it.
        if (step > 16) {
            EXPECT_EQ(arrow, nullptr);
            continue;
        }
        ASSERT_NE(arrow, nullptr);
        // The middle of the button's left edge, in the button's own coordinates.
        EXPECT_EQ(arrow->getPosition(), engine::Vec2(0.0f, start->getContentSize().height * 0.5f));
        EXPECT_EQ(arrow->getRotation(), 0.0f);
    }
}

} // namespace
