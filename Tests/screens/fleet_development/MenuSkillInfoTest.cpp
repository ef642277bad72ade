/*
 * Checks the skill popup by giving the player a ship with chosen equipment, opening the popup and
 * reading its skill buttons, equipment button states and drawn connectors. A skill level counts as
 * met when the equipment it asks for is mounted; the first type with a level met is selected, or
 * the first button when there is none. Selecting a type marks the missing equipment as Refused and
 * redraws the connectors. The last test covers the target class text, which needs no popup.
 */
#include "screens/fleet_development/MenuSkillInfo.h"

#include "EquipmentPopupFixture.h"
#include "battle/world/Ship.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "foundation/EShipClass.h"
#include "ui/ButtonEquipUpgrade.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A heavy cruiser of nation 1 with an FCS and a gun line of three levels and an engine
// line of one. Its class has two skill types: type 0 in two levels (FCS 1; FCS 2 and
// Gun 1) and type 5, whose one level asks the gun line for a fifth level it lacks.
constexpr int kCruiser = 180;

class MenuSkillInfoTest : public EquipmentPopupFixture {
protected:
    // A skip raised in the base SetUp() returns from that function alone, so without the
    // IsSkipped() check the patches below would still run on a fixture that was not set up.
    void SetUp() override {
        EquipmentPopupFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The skill buttons' face, which the selection tints.
        addFrames({MenuSkillInfo::kSkillButtonFrame});
        // The two columns are added first because the inserts name them. Level 2 of type 0 is
        // stored before level 1, so the popup cannot pass these tests by relying on row order.
        patchDatabase(R"(
ALTER TABLE SKILL ADD COLUMN Name TEXT;
ALTER TABLE SKILL ADD COLUMN Damage TEXT;
INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Shop, DP_Default, FCS, Engine)
    VALUES (180, 'ship_ca_180', 2, 2, 1, 1, 3000, 2011, 3011);
INSERT INTO EQUIPMENT (Serial_TRVQ, A_TYPE, A1_TRVQ, A2_TRVQ, A3_TRVQ, B_TYPE, B1_TRVQ, B2_TRVQ, B3_TRVQ, C_TYPE,
    C1_TRVQ) VALUES (180, 'FCS', 2011, 2012, 2013, 'Gun', 4030, 4031, 4032, 'Engine', 3012);
INSERT INTO SKILL (Class, Type, Level, TargetDD, TargetCL, FCS, Name, Damage, Icon, BackIcon)
    VALUES (2, 0, 2, 1, 1, 2, 'LS_SKILL_SIGHT', '20', 'skill_0.png', 'skill_back.png');
UPDATE SKILL SET Gun = 1 WHERE Class = 2 AND Type = 0 AND Level = 2;
INSERT INTO SKILL (Class, Type, Level, TargetDD, FCS, Name, Damage, Icon, BackIcon)
    VALUES (2, 0, 1, 1, 1, 'LS_SKILL_SIGHT', '10', 'skill_0.png', 'skill_back.png');
INSERT INTO SKILL (Class, Type, Level, TargetBB, Gun, Name, Icon, BackIcon)
    VALUES (2, 5, 1, 1, 5, 'LS_SKILL_SALVO', 'skill_5.png', 'skill_back.png');
)");
    }

    // Each pair is one equipment line, as levels bought and levels mounted: {3, 2} means three
    // bought and the first two mounted. The ship is given before create() because the popup picks
    // its selection and button states while it is built. A failed creation is returned as null for
    // the test to assert on.
    MenuSkillInfo* open(int type, std::initializer_list<std::pair<int, int>> boughtAndMounted) {
        giveEquippedShip(type, boughtAndMounted);
        MenuSkillInfo* info = MenuSkillInfo::create();
        if (info != nullptr) {
            top()->addChild(info, 15);
        }
        return info;
    }

    // The button's tag holds its skill type, so buttons are found by type and not by position;
    // null means the popup has no such type.
    static engine::ui::Button* skillButton(MenuSkillInfo* info, int type) {
        for (engine::ui::Button* button : info->getSkillButtons()) {
            if (button->getTag() == type) {
                return button;
            }
        }
        return nullptr;
    }

    // Black stands for a missing button or face. It equals neither the selected green nor the
    // plain white, so a missing face fails the comparison.
    static engine::Color3B tint(engine::ui::Button* button) {
        engine::Node* face = button != nullptr ? button->getRendererNormal() : nullptr;
        return face != nullptr ? face->getColor() : engine::Color3B(0, 0, 0);
    }

    static std::string label(engine::Node* button, const char* name) {
        auto* found = dynamic_cast<engine::Label*>(button->getChildByName(name));
        return found != nullptr ? found->getString() : "<none>";
    }

    // Lists the states in button order, from the line's first level upwards.
    static std::vector<int> states(MenuSkillInfo* info, int line) {
        std::vector<int> found;
        for (ButtonEquipUpgrade* button : info->getLineButtons(line)) {
            found.push_back(button->getState());
        }
        return found;
    }
};

TEST_F(MenuSkillInfoTest, AShipClassWithoutSkillsHasAnEmptyColumnAndNoSelection) {
    // The database patch adds skills for class 2 alone, and the destroyer ends up with no skill
    // buttons at all.
    MenuSkillInfo* info = open(kDestroyer, {});
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->getSkillButtons().empty());
    EXPECT_EQ(info->getSkillType(), MenuSkillInfo::kNoSkillType);
}

TEST_F(MenuSkillInfoTest, AnUnmetFirstLevelLeavesTheButtonsTextsEmpty) {
    // One FCS level is bought but none is mounted, so type 0's first level, which asks for FCS 1,
    // stays unmet: owning the equipment is not enough.
    MenuSkillInfo* info = open(kCruiser, {{1, 0}, {0, 0}});
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->getSkillButtons().size(), 2u);
    engine::ui::Button* sight = skillButton(info, 0);
    ASSERT_NE(sight, nullptr);
    EXPECT_EQ(label(sight, "level"), "");
    EXPECT_EQ(label(sight, "damage"), "");
    // Nothing met: the first button is selected and its first level's FCS is asked for.
    EXPECT_EQ(info->getSkillType(), 0);
    // The bought first level shows Refused because it is the missing requirement; the levels above
    // it are not asked for and stay Locked.
    EXPECT_EQ(states(info, 0),
              (std::vector<int>{ButtonEquipUpgrade::Refused, ButtonEquipUpgrade::Locked, ButtonEquipUpgrade::Locked}));
    // The first level asks nothing of the gun line, so that line is left unmarked. The parentheses
    // build three copies of Locked; braces would make a list of two values.
    EXPECT_EQ(states(info, 1), (std::vector<int>(3, ButtonEquipUpgrade::Locked)));
    EXPECT_EQ(tint(sight), engine::Color3B(155, 255, 155));
    EXPECT_EQ(tint(skillButton(info, 5)), engine::Color3B(255, 255, 255));
}

TEST_F(MenuSkillInfoTest, WithEveryLevelMetTheLastLevelsNeedsAreDrawnAndNothingIsMarked) {
    // FCS 2 and Gun 1 are mounted, which is exactly what type 0's second level needs. Type 5 still
    // lacks its guns, so type 0 is selected.
    MenuSkillInfo* info = open(kCruiser, {{3, 2}, {1, 1}});
    ASSERT_NE(info, nullptr);
    engine::ui::Button* sight = skillButton(info, 0);
    ASSERT_NE(sight, nullptr);
    EXPECT_EQ(info->getSkillType(), 0) << "the first type with a level met";
    EXPECT_EQ(label(sight, "level"), "2");
    EXPECT_EQ(label(sight, "damage"), "20");
    // Two levels mounted and the third bought but not mounted, with no Refused among them as no
    // requirement is missing.
    EXPECT_EQ(states(info, 0), (std::vector<int>{ButtonEquipUpgrade::Installed, ButtonEquipUpgrade::Installed,
                                                 ButtonEquipUpgrade::Built}));
    EXPECT_EQ(states(info, 1), (std::vector<int>{ButtonEquipUpgrade::Installed, ButtonEquipUpgrade::Locked,
                                                 ButtonEquipUpgrade::Locked}));
    // One segment per line asked for, the joint to the button and the upright.
    EXPECT_EQ(info->getDrawNode()->getShapes().size(), 4u);
}

TEST_F(MenuSkillInfoTest, ALevelBeyondTheLineMarksAtMostItsThreeButtons) {
    MenuSkillInfo* info = open(kCruiser, {{0, 0}, {1, 1}});
    ASSERT_NE(info, nullptr);
    // Has to exist before setSkillType(), whose marking step writes the message checked below.
    LogCapture log;
    info->setSkillType(5);
    EXPECT_EQ(info->getSkillType(), 5);
    EXPECT_TRUE(
        log.contains("MenuSkillInfo::markRequirements() -> required level beyond the line [line 1 level 5 buttons 3]"));
    // Level 5 is asked of a line with three buttons, so marking stops at the third. The mounted
    // first level keeps Installed, and the second and third become Refused.
    EXPECT_EQ(states(info, 1), (std::vector<int>{ButtonEquipUpgrade::Installed, ButtonEquipUpgrade::Refused,
                                                 ButtonEquipUpgrade::Refused}));
    EXPECT_EQ(label(skillButton(info, 5), "damage"), "");

    // An unknown type clears the selection and the connectors drawn for the previous one.
    info->setSkillType(9);
    EXPECT_EQ(info->getSkillType(), MenuSkillInfo::kNoSkillType) << "no button of that type";
    EXPECT_TRUE(info->getDrawNode()->getShapes().empty());
}

TEST_F(MenuSkillInfoTest, TargetClassesBreakAfterEveryThird) {
    const std::string text = MenuSkillInfo::targetClassesText({0, 1, 2, 0, 3, 4, 5, 6});
    std::vector<size_t> perLine;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        size_t entries = 0;
        std::istringstream parts(line);
        for (std::string part; std::getline(parts, part, ',');) {
            // Blank parts are not counted, so a comma left at a line break does not add an entry.
            entries += part.find_first_not_of(' ') != std::string::npos ? 1 : 0;
        }
        perLine.push_back(entries);
    }
    EXPECT_EQ(perLine, (std::vector<size_t>{3, 3, 1})) << text;
    // A single class gives the bare abbreviation, without a comma or line break.
    EXPECT_EQ(MenuSkillInfo::targetClassesText({3}), Ship::classToAbbr(SHIP_CLASS_BB));
}

} // namespace
