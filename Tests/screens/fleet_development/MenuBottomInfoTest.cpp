/*
 * Checks the ship information panel by reading back the labels it builds for a ship type and an
 * optional second type to compare with. A test patches the database or account first, opens the
 * panel in the scene, then looks rows up by their name key and compares the texts and the colour
 * of the difference. The expected damage per second follows from the guns set up in SetUp: turrets
 * * barrels * damage / reload seconds. Data changed after the panel is open shows up only once the
 * panel is told to refresh.
 */
#include "screens/fleet_development/MenuBottomInfo.h"

#include "../../ui/PriceFixture.h"
#include "NodeTexts.h"
#include "engine/Label.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture ships: a destroyer whose two guns fire 3 barrels of 100 every 5 s, a
// battleship whose one gun does the same every 4 s, a submarine without a gun, a
// carrier and a transport (a class outside the families).
constexpr int kDestroyer = 1;
constexpr int kBattleship = 40;
constexpr int kSubmarine = 60;
constexpr int kCarrier = 103;
constexpr int kTransport = 120;

// The colours stand for better and worse, not for the sign of the difference: a reload time that
// falls is shown in green.
const engine::Color4B kGreen(0, 200, 0, 255);
const engine::Color4B kRed(200, 0, 0, 255);

class MenuBottomInfoTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // by itself before it touches the database.
        if (IsSkipped()) {
            return;
        }
        // Reload times are stored in hundredths of a second, so 500 shows as 5.00. The destroyer
        // then deals 2 * 3 * 100 / 5 = 120 damage per second and the battleship 1 * 3 * 100 / 4 =
        // 75, the numbers the rows below expect.
        patchDatabase("UPDATE GUN SET HEDamage = 100, TurretType = 3, ReloadTime = 500 WHERE Serial_TRVQ = 4012;"
                      "INSERT INTO GUN (Serial_TRVQ, Name, ShellType, HEDamage, TurretType, ReloadTime)"
                      " VALUES (4013, 'LS_GUN_4013', 0, 100, 3, 400);"
                      "UPDATE SHIP SET CodeWeapon1 = 4013 WHERE Serial_TRVQ = 40;");
        addFrames({MenuBottomInfo::kBackgroundFrame});
    }

    // A null panel is handed back without being added, so that the caller's ASSERT reports it.
    MenuBottomInfo* open(int shipType, int compareShipType) {
        MenuBottomInfo* panel = MenuBottomInfo::create(shipType, compareShipType);
        if (panel) {
            scene->addChild(panel);
        }
        return panel;
    }

    // Flattens the columns in child order, so the first entry is the first row of the first
    // column. A panel without columns gives an empty list.
    static std::vector<engine::Node*> rows(MenuBottomInfo* panel) {
        std::vector<engine::Node*> found;
        for (engine::Node* column : panel->getColumns()->getChildren()) {
            for (engine::Node* row : column->getChildren()) {
                found.push_back(row);
            }
        }
        return found;
    }

    // The texts of the row named `nameKey`, name first; empty when there is none.
    static std::vector<std::string> row(MenuBottomInfo* panel, const std::string& nameKey) {
        for (engine::Node* line : rows(panel)) {
            const std::vector<std::string> texts = labelTexts(line);
            if (!texts.empty() && texts[0] == nameKey) {
                return texts;
            }
        }
        return {};
    }

    // The colour of the difference in the row's bracket.
    static engine::Color4B differenceColour(MenuBottomInfo* panel, const std::string& nameKey) {
        // A row with a bracket has exactly five labels: name, value, opening bracket, difference,
        // closing bracket. Index 3 is therefore the difference; a row without a bracket has fewer
        // labels, is passed over and ends in the failure below.
        for (engine::Node* line : rows(panel)) {
            std::vector<engine::Label*> labels;
            collectLabels(line, labels);
            if (labels.size() == 5 && labels[0]->getString() == nameKey) {
                return labels[3]->getTextColor();
            }
        }
        ADD_FAILURE() << "no bracket in " << nameKey;
        return engine::Color4B();
    }

    // Walks depth first and adds a node before its children, so the indices used by
    // differenceColour follow the order in which the labels were added to the row.
    static void collectLabels(engine::Node* node, std::vector<engine::Label*>& labels) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            labels.push_back(label);
        }
        for (engine::Node* child : node->getChildren()) {
            collectLabels(child, labels);
        }
    }

    using Texts = std::vector<std::string>;
};

TEST_F(MenuBottomInfoTest, ShipTypeZeroIsAnEmptyNodeAndAShownShipStaysShown) {
    MenuBottomInfo* empty = open(0, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getChildren().empty());
    EXPECT_EQ(empty->getContentSize(), engine::Size());
    EXPECT_EQ(empty->getBackground(), nullptr);
    EXPECT_TRUE(empty->isCascadeOpacityEnabled());

    MenuBottomInfo* panel = open(kBattleship, 0);
    ASSERT_NE(panel, nullptr);
    engine::Node* shown = panel->getBackground();
    ASSERT_NE(shown, nullptr);
    // Type 0 gives an empty node only when nothing is shown yet. On a filled panel the call is
    // ignored as a whole: the background, the class and the battleship's 75 damage per second
    // stay.
    panel->setShipTRVQ(0, kDestroyer);
    EXPECT_EQ(panel->getBackground(), shown);
    EXPECT_EQ(panel->getShipClass(), SHIP_CLASS_BB);
    EXPECT_EQ(row(panel, "LS_GUN_DPS"), (Texts{"LS_GUN_DPS", "75"}));
}

TEST_F(MenuBottomInfoTest, TheSamePairTwiceDoesNotRebuildAnotherPairDoes) {
    MenuBottomInfo* panel = open(kBattleship, kDestroyer);
    ASSERT_NE(panel, nullptr);
    engine::Node* first = panel->getBackground();
    first->retain(); // keeps its address from being reused by a rebuilt one
    panel->setShipTRVQ(kBattleship, kDestroyer);
    EXPECT_EQ(panel->getBackground(), first);
    EXPECT_EQ(first->getParent(), panel);

    // Only the comparison type changes here, which is enough for a rebuild, since the brackets
    // depend on both types.
    panel->setShipTRVQ(kBattleship, kSubmarine);
    EXPECT_NE(panel->getBackground(), first);
    EXPECT_EQ(first->getParent(), nullptr) << "the old rows went with their background";
    EXPECT_EQ(panel->getCompareShipType(), kSubmarine);
    // Balances the retain above and must come after the last use of the old background, which may
    // be destroyed by it.
    first->release();
}

TEST_F(MenuBottomInfoTest, EachFamilyFillsItsColumnsUnderOneBackground) {
    struct Case {
        int shipType;
        std::vector<size_t> columns;
    };
    // The numbers are rows per column. The carrier and the submarine have layouts of their own,
    // and the transport, outside the families, gets no columns at all.
    const Case cases[] = {
        {kBattleship, {7, 7, 7}}, {kDestroyer, {7, 7, 7}}, {kCarrier, {5, 4, 4}},
        {kSubmarine, {6, 7}},     {kTransport, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ship " + std::to_string(c.shipType));
        MenuBottomInfo* panel = open(c.shipType, 0);
        ASSERT_NE(panel, nullptr);
        std::vector<size_t> columns;
        for (engine::Node* column : panel->getColumns()->getChildren()) {
            columns.push_back(column->getChildren().size());
            auto* box = dynamic_cast<MenuLayoutBox*>(column);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isReverseSortMode());
        }
        EXPECT_EQ(columns, c.columns);
        const engine::Size box = panel->getColumns()->getContentSize();
        const engine::Size background = panel->getBackground()->getContentSize();
        // The background is the columns' box plus 40 in width and 20 in height, and the panel
        // takes the same size. With no columns the box is empty, so the transport's background is
        // just 40 by 20.
        EXPECT_FLOAT_EQ(background.width, box.width + 40.0f);
        EXPECT_FLOAT_EQ(background.height, box.height + 20.0f);
        EXPECT_EQ(panel->getContentSize(), background);
        if (c.columns.empty()) {
            EXPECT_EQ(background, engine::Size(40.0f, 20.0f));
        } else {
            // The first row is on top of the first column.
            engine::Node* column = panel->getColumns()->getChildren().front();
            engine::Node* first = rows(panel)[0];
            EXPECT_EQ(labelTexts(first)[0], "LS_SHIP_XPBONUS");
            for (engine::Node* line : column->getChildren()) {
                // The small tolerance absorbs float rounding when the first row is compared with
                // itself or with a row at the same height.
                EXPECT_GE(first->getPositionY(), line->getPositionY() - 0.001f);
            }
        }
    }
}

TEST_F(MenuBottomInfoTest, AShipThePlayerDoesNotOwnShowsNoBrackets) {
    MenuBottomInfo* panel = open(kDestroyer, 0);
    ASSERT_NE(panel, nullptr);
    // With no comparison type and no such ship in the account there is nothing to measure a
    // difference against, so no row may contain an opening bracket.
    for (engine::Node* line : rows(panel)) {
        for (const std::string& text : labelTexts(line)) {
            EXPECT_NE(text, "(");
        }
    }
    EXPECT_EQ(row(panel, "LS_HULL"), (Texts{"LS_HULL", "1000"}));
    EXPECT_EQ(row(panel, "LS_GUN_RELOAD_TIME"), (Texts{"LS_GUN_RELOAD_TIME", "5.00"}));
}

TEST_F(MenuBottomInfoTest, TheOwnShipsStrengthAndCrewShowAsAGainOverTheBareType) {
    // The own ship is compared with its bare type even though the comparison type is 0. The hull
    // is (1000 + 1) * 1.10 = 1101.1, shown as 1101, and the bracket holds the gain over 1000.
    giveBuiltShip(0, 11, kDestroyer)["Strength"] = 10;
    MenuBottomInfo* panel = open(kDestroyer, 0);
    ASSERT_NE(panel, nullptr);
    // The new crew adds 1 to the hull's 1000, the strength 10 % of that.
    EXPECT_EQ(row(panel, "LS_HULL"), (Texts{"LS_HULL", "1101", "(", "+101", ")"}));
    EXPECT_EQ(differenceColour(panel, "LS_HULL"), kGreen);
    // The refresh after the account changed reads the new strength.
    player()->getPlayerShip(11)->at("Strength") = 20;
    // The pair of types is unchanged, so setShipTRVQ would do nothing here; updateInfo reads the
    // account again. Strength 20 gives 1001 * 1.20 = 1201.2, shown as 1201.
    panel->updateInfo();
    EXPECT_EQ(row(panel, "LS_HULL"), (Texts{"LS_HULL", "1201", "(", "+201", ")"}));
}

TEST_F(MenuBottomInfoTest, ValueZeroWithADifferenceShowsADashAndTheBracket) {
    // The battleship has no anti-air defence, the destroyer 5.
    MenuBottomInfo* panel = open(kBattleship, kDestroyer);
    ASSERT_NE(panel, nullptr);
    // The difference is the shown ship minus the compared one, 0 - 5 = -5. A zero value becomes a
    // dash so that the bracket still has something to follow.
    EXPECT_EQ(row(panel, "LS_AAW"), (Texts{"LS_AAW", "-", "(", "-5", ")"}));
    EXPECT_EQ(differenceColour(panel, "LS_AAW"), kRed);
    // Both 0: the name alone.
    EXPECT_EQ(row(panel, "LS_SCOUTS"), (Texts{"LS_SCOUTS"}));
}

TEST_F(MenuBottomInfoTest, AShorterReloadIsGreenALongerOneRed) {
    // The battleship reloads faster but has half the turrets.
    MenuBottomInfo* faster = open(kBattleship, kDestroyer);
    ASSERT_NE(faster, nullptr);
    // 4.00 - 5.00 = -1.00 is a gain for a reload time and so green, while 75 - 120 = -45 damage
    // per second is a loss and red. Opening the same two ships the other way round below must flip
    // both signs and both colours.
    EXPECT_EQ(row(faster, "LS_GUN_RELOAD_TIME"), (Texts{"LS_GUN_RELOAD_TIME", "4.00", "(", "-1.00", ")"}));
    EXPECT_EQ(differenceColour(faster, "LS_GUN_RELOAD_TIME"), kGreen);
    EXPECT_EQ(row(faster, "LS_GUN_DPS"), (Texts{"LS_GUN_DPS", "75", "(", "-45", ")"}));
    EXPECT_EQ(differenceColour(faster, "LS_GUN_DPS"), kRed);

    MenuBottomInfo* slower = open(kDestroyer, kBattleship);
    ASSERT_NE(slower, nullptr);
    EXPECT_EQ(row(slower, "LS_GUN_RELOAD_TIME"), (Texts{"LS_GUN_RELOAD_TIME", "5.00", "(", "+1.00", ")"}));
    EXPECT_EQ(differenceColour(slower, "LS_GUN_RELOAD_TIME"), kRed);
    EXPECT_EQ(row(slower, "LS_GUN_DPS"), (Texts{"LS_GUN_DPS", "120", "(", "+45", ")"}));
    EXPECT_EQ(differenceColour(slower, "LS_GUN_DPS"), kGreen);
}

TEST_F(MenuBottomInfoTest, AComparisonWithoutAGunGivesNoGunBrackets) {
    MenuBottomInfo* panel = open(kBattleship, kSubmarine);
    ASSERT_NE(panel, nullptr);
    // The submarine has no gun, so the gun rows show the plain values; a comparison with 0 would
    // have given a misleading +75 here.
    EXPECT_EQ(row(panel, "LS_GUN_DPS"), (Texts{"LS_GUN_DPS", "75"}));
    EXPECT_EQ(row(panel, "LS_GUN_RELOAD_TIME"), (Texts{"LS_GUN_RELOAD_TIME", "4.00"}));
    EXPECT_EQ(row(panel, "LS_SHELL_DAMAGE"), (Texts{"LS_SHELL_DAMAGE", "100"}));
}

TEST_F(MenuBottomInfoTest, AGunWithoutAReloadTimeHasNoDamagePerSecond) {
    // Gun 4012 is the destroyer's. Its damage per second divides by the reload time, so a zero has
    // to be caught and give 0.
    patchDatabase("UPDATE GUN SET ReloadTime = 0 WHERE Serial_TRVQ = 4012;");
    MenuBottomInfo* panel = open(kDestroyer, kBattleship);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTable().getValue("DPS"), 0);
    // Unlike the submarine, the destroyer does have a gun, so the brackets stay and count its
    // missing values as 0: 0 - 75 = -75 and 0 - 4.00 = -4.00.
    EXPECT_EQ(row(panel, "LS_GUN_DPS"), (Texts{"LS_GUN_DPS", "-", "(", "-75", ")"}));
    EXPECT_EQ(row(panel, "LS_GUN_RELOAD_TIME"), (Texts{"LS_GUN_RELOAD_TIME", "-", "(", "-4.00", ")"}));
}

} // namespace
