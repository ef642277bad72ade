// The sailor info dialog: the ability rows now and as a master, the master time and
// bonus, and the training note.
#include "screens/fleet_development/MenuSailorInfo.h"

#include "CrewFixture.h"
#include "engine/Label.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class MenuSailorInfoTest : public CrewFixture {
protected:
    // Every descendant with the name, depth first.
    static std::vector<engine::Node*> named(engine::Node* root, const std::string& name) {
        // The root itself is not tested, just its descendants. A node is added before its own
        // children are walked, so the results follow the order of the tree, and entry i of
        // "lblValue" can be paired with entry i of "lblMAX".
        std::vector<engine::Node*> found;
        // The walker is a std::function because a lambda has no name of its own to call itself by;
        // it captures itself by reference.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            for (engine::Node* child : node->getChildren()) {
                if (child->getName() == name) {
                    found.push_back(child);
                }
                walk(child);
            }
        };
        walk(root);
        return found;
    }

    static std::string text(engine::Node* node) {
        // A null node or one that is not a label yields an empty string, so a missing label shows
        // up as a failed text comparison and not as a crash.
        auto* label = dynamic_cast<engine::Label*>(node);
        return label ? label->getString() : "";
    }
};

// Team 0 of the carrier holds 20 % HEALTH and 10 % SPEED.
TEST_F(MenuSailorInfoTest, ATeamBelowMasterShowsItsShareNowAndAsMasterAndItsNextTraining) {
    // The third argument is the team's level and 4 means master. At level 1 the shares of 20 and
    // 10 stand beside master values of 50 and 25, two and a half times as much.
    MenuSailorInfo* info = MenuSailorInfo::createWith(4, 0, 1, 1200, 0);
    ASSERT_NE(info, nullptr);
    const auto values = named(info, "lblValue");
    const auto maxima = named(info, "lblMAX");
    ASSERT_EQ(values.size(), 2u) << "one row per ability with a share";
    ASSERT_EQ(maxima.size(), 2u);
    EXPECT_EQ(text(values[0]), "20");
    EXPECT_EQ(text(maxima[0]), "50");
    EXPECT_EQ(text(values[1]), "10");
    EXPECT_EQ(text(maxima[1]), "25");
    EXPECT_EQ(named(info, "trainingNotes").size(), 1u);
    EXPECT_TRUE(named(info, "masterTime").empty());
    EXPECT_EQ(text(named(info, "efficiency").at(0)), "100%");
}

TEST_F(MenuSailorInfoTest, AMasterShowsOnlyMasterValuesItsTimeAndBonusAndNoTrainingNote) {
    // The last argument is the master time left in seconds, 7200 here, and it reappears in the
    // time row. A master has nothing further to reach, so the current values are left out and the
    // master values turn green.
    MenuSailorInfo* info = MenuSailorInfo::createWith(4, 0, 4, 0, 7200);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(named(info, "lblValue").empty());
    const auto maxima = named(info, "lblMAX");
    ASSERT_EQ(maxima.size(), 2u);
    EXPECT_EQ(dynamic_cast<engine::Label*>(maxima[0])->getTextColor(), engine::Color4B(0, 255, 0, 255));
    ASSERT_EQ(named(info, "masterTime").size(), 1u);
    EXPECT_EQ(text(named(info, "masterTime")[0]->getChildByName("text")),
              "LS_SAILOR_MASTER_TIME_LEFT " + Helper::SecondsToTimeString(7200));
    EXPECT_EQ(named(info, "bonusMark").size(), 1u);
    EXPECT_TRUE(named(info, "trainingNotes").empty());
    EXPECT_EQ(named(info, "star").size(), 4u);
}

TEST_F(MenuSailorInfoTest, ALevelThreeTeamHasNoTrainingNote) {
    // Level 3 is still below master, so both value columns stay, yet the training note is gone:
    // the step from here is the promotion, not more training. The stars match the level.
    MenuSailorInfo* info = MenuSailorInfo::createWith(4, 0, 3, 0, 0);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(named(info, "trainingNotes").empty());
    EXPECT_TRUE(named(info, "masterTime").empty());
    EXPECT_EQ(named(info, "lblValue").size(), 2u);
    EXPECT_EQ(named(info, "star").size(), 3u);
}

} // namespace
