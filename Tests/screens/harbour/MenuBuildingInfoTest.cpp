/*
 * Checks the building popup for all building types: which class is created, which level counts as
 * working, what the columns and the bottom bar show, and what the buttons send. The tests share
 * the captain's data: they set building levels, open the popup, and read its node tree through the
 * fixture's helpers. The popup is built from the data as it stands on opening, so changes come
 * before open(), except where a test wants the data to move on behind an open popup.
 */
#include "screens/harbour/MenuBuildingInfo.h"

#include "BuildingInfoFixture.h"
#include "NodeTexts.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/MenuPriceTextGold.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuBuildingInfoTest : public BuildingInfoFixture {
protected:
    // The bottom bar holds a price button, a text or nothing. This helper gives null and
    // bottomText() an empty string when the bar holds something else.
    ButtonPriceWhite* priceButton() const { return dynamic_cast<ButtonPriceWhite*>(dialog->getBottom()); }

    std::string bottomText() const {
        auto* label = dynamic_cast<engine::Label*>(dialog->getBottom());
        return label ? label->getString() : "";
    }

    MenuPriceTextGold* confirmation() const {
        // Searches only the popup's direct children; null means that no confirmation is open.
        for (engine::Node* child : dialog->getChildren()) {
            if (auto* found = dynamic_cast<MenuPriceTextGold*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(MenuBuildingInfoTest, EachTypeGetsThePopupOfItsKind) {
    struct Case {
        EBuildingType type;
        const char* kind;
    };
    // Only the command centre and the defence command have a popup class of their own; the other
    // six types share the base class.
    for (const Case& c :
         {Case{BUILDING_COMMAND_CENTER, "MenuBuildingInfoCommandCenter"}, Case{BUILDING_RANGE, "MenuBuildingInfo"},
          Case{BUILDING_DEFENCE_COMMAND, "MenuBuildingInfoDefence"}, Case{BUILDING_OIL_PRODUCTION, "MenuBuildingInfo"},
          Case{BUILDING_OIL_DEPOT, "MenuBuildingInfo"}, Case{BUILDING_STEEL_PRODUCTION, "MenuBuildingInfo"},
          Case{BUILDING_STEEL_DEPOT, "MenuBuildingInfo"}, Case{BUILDING_RESEARCH_CENTER, "MenuBuildingInfo"}}) {
        SCOPED_TRACE(c.kind + std::string(" ") + std::to_string(c.type));
        LogCapture log;
        ASSERT_NE(open(c.type), nullptr);
        // The description carries the class name, which tells a plain MenuBuildingInfo from its
        // two subclasses where a dynamic_cast to the base would accept all three.
        EXPECT_EQ(dialog->getDescription(), c.kind);
        EXPECT_EQ(dialog->getType(), c.type);
        EXPECT_TRUE(log.contains("MenuBuildingInfo init (type:" + std::to_string(c.type) + ")"));
        EXPECT_EQ(text(dialog->getHeader()), "LS_BUILDING_NAME_" + std::to_string(c.type));
        EXPECT_NE(dialog->getBlick(), nullptr);
    }
}

TEST_F(MenuBuildingInfoTest, ABuildingTheNationLacksOpensNothing) {
    {
        LogCapture log;
        // First way to find no building: the type has no entry in the nation's list. Below, the
        // list itself is empty and even a known type fails.
        EXPECT_EQ(MenuBuildingInfo::create(static_cast<EBuildingType>(9)), nullptr);
        EXPECT_TRUE(log.contains("MenuBuildingInfo() -> building null (slot:0)"));
    }
    captain(0)["Buildings"] = VariantVector();
    LogCapture log;
    EXPECT_EQ(MenuBuildingInfo::create(BUILDING_STEEL_DEPOT), nullptr);
    EXPECT_TRUE(log.contains("MenuBuildingInfo() -> building null (slot:0)"));
    // Nothing of the popup that was given up runs on: its slide-in never started.
    frames(20, 0.05f);
}

TEST_F(MenuBuildingInfoTest, ARunningUpgradeShowsTheLevelStillWorking) {
    // An unbuilt level 3 means an upgrade from 2 to 3 with an hour to go. Until it ends level 2 is
    // in force, and the title and the description follow that level.
    setBuilding(BUILDING_STEEL_DEPOT, 3, false, 3600);
    ASSERT_NE(open(BUILDING_STEEL_DEPOT), nullptr);
    EXPECT_EQ(dialog->getBuiltLevel(), 2);
    EXPECT_EQ(dialog->getLevelCount(), 3);
    EXPECT_FALSE(dialog->isBuilt());
    EXPECT_EQ(shown(currentLevel()).front().first, "LS_LEVEL 2");
    // The description under the delimiter, both as wide as the row above them.
    engine::Node* row = body()->getChildren().at(0);
    auto* description = dynamic_cast<engine::Label*>(body()->getChildren().at(2));
    ASSERT_NE(description, nullptr);
    // The key ends in the building type and the level in force, so 7_2 and not 7_3.
    EXPECT_EQ(description->getString(), "LS_BUILDING_DESC_7_2");
    EXPECT_FLOAT_EQ(description->getWidth(), row->getContentSize().width);
    EXPECT_FLOAT_EQ(body()->getChildren().at(1)->getContentSize().width, row->getContentSize().width);
}

TEST_F(MenuBuildingInfoTest, TheBottomBarFollowsTheFirstRuleThatHolds) {
    struct Case {
        const char* name;
        EBuildingType type;
        int level;
        bool built;
        int commandCentre;
        bool rangeUpgrading;
        const char* text;  // a red text, or
        const char* price; // a price button's caption
        int resource;
        int amount;
    };
    // Taken from the same conversion that prices gold elsewhere, so the expected amount follows a
    // change of the rate.
    const int finishGold = Zarezaduv::getInstance()->timeToGold(3600);
    // Several rules can hold at once, and some cases pin down which wins. Finishing comes before
    // both refusals: the depot upgrading past a level 1 centre, with the range upgrading too,
    // still offers "LS_FINISH_NOW". The last level comes before the centre's limit: a level 3
    // depot under a level 3 centre shows an empty bar, not the request to upgrade the centre.
    const Case cases[] = {
        {"depot at the centre's level", BUILDING_STEEL_DEPOT, 2, true, 2, false, "LS_UPGRADE_COMMAND_CENTER", "", 0, 0},
        {"depot above the centre", BUILDING_STEEL_DEPOT, 2, true, 1, false, "LS_UPGRADE_COMMAND_CENTER", "", 0, 0},
        {"depot below the centre", BUILDING_STEEL_DEPOT, 1, true, 2, false, "", "LS_UPGRADE", RESOURCE_STEEL, 100},
        {"centre level with the others", BUILDING_COMMAND_CENTER, 1, true, 1, false, "", "LS_UPGRADE", RESOURCE_STEEL,
         100},
        {"centre above the others", BUILDING_COMMAND_CENTER, 2, true, 2, false, "", "LS_UPGRADE", RESOURCE_STEEL, 200},
        {"depot while the range upgrades", BUILDING_STEEL_DEPOT, 1, true, 2, true, "LS_ANOTHER_BUILDING_UPGRADING", "",
         0, 0},
        {"centre while the range upgrades", BUILDING_COMMAND_CENTER, 2, true, 2, true, "LS_ANOTHER_BUILDING_UPGRADING",
         "", 0, 0},
        {"the upgrading depot", BUILDING_STEEL_DEPOT, 3, false, 2, false, "", "LS_FINISH_NOW", RESOURCE_GOLD,
         finishGold},
        {"the upgrading depot at the centre's level", BUILDING_STEEL_DEPOT, 3, false, 1, true, "", "LS_FINISH_NOW",
         RESOURCE_GOLD, finishGold},
        {"depot at its last level", BUILDING_STEEL_DEPOT, 3, true, 3, false, "", "", 0, 0},
        {"centre at its last level", BUILDING_COMMAND_CENTER, 3, true, 3, false, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The centre and the range are set anew for each case, so nothing carries over from them.
        // The depot keeps the state of the last case that set it, which matters when cases are
        // reordered: a centre case placed right after an upgrading depot would start with that
        // upgrade still running.
        setBuilding(BUILDING_COMMAND_CENTER, c.commandCentre, true);
        setBuilding(BUILDING_RANGE, c.rangeUpgrading ? 2 : 1, !c.rangeUpgrading);
        // Set last, so that the case's own level and state win when its type is the centre.
        setBuilding(c.type, c.level, c.built, c.built ? 0 : 3600);
        ASSERT_NE(open(c.type), nullptr);
        EXPECT_EQ(bottomText(), c.text);
        ButtonPriceWhite* button = priceButton();
        // The price button must exist exactly when the case names a caption; an assertion, as the
        // block below reads the button.
        ASSERT_EQ(button != nullptr, std::string(c.price) != "");
        if (button) {
            EXPECT_EQ(button->getText(), c.price);
            EXPECT_EQ(button->getResourceType(), c.resource);
            EXPECT_EQ(button->getPrice(), c.amount);
        }
        // An empty bar is a null bottom, not a label without text, and is expected only when the
        // case gives neither text nor caption.
        EXPECT_EQ(dialog->getBottom() == nullptr, std::string(c.text) == "" && std::string(c.price) == "");
    }
}

TEST_F(MenuBuildingInfoTest, OnlyABuiltBuildingShowsItsUpgradeTimeOverThePicture) {
    // Raises the centre above the level 1 depot, so the depot may be upgraded.
    setBuilding(BUILDING_COMMAND_CENTER, 2, true);
    ASSERT_NE(open(BUILDING_STEEL_DEPOT), nullptr);
    // The time box comes first and the picture second; once an upgrade runs, only the picture is
    // left.
    ASSERT_EQ(iconColumn()->getChildrenCount(), 2u);
    engine::Node* timeBox = iconColumn()->getChildren().at(0);
    EXPECT_TRUE(showsText(timeBox, "LS_UPGRADE_TIME"));
    // The five minutes belong to level 1, the level that is built.
    EXPECT_TRUE(showsText(timeBox, Helper::SecondsToTimeString(5 * 60)));
    EXPECT_NE(dynamic_cast<engine::Sprite*>(iconColumn()->getChildren().at(1)), nullptr);

    // The time of the level that is built: level 2's two hours.
    setBuilding(BUILDING_STEEL_DEPOT, 2, true);
    setBuilding(BUILDING_COMMAND_CENTER, 3, true);
    ASSERT_NE(open(BUILDING_STEEL_DEPOT), nullptr);
    EXPECT_TRUE(showsText(iconColumn(), Helper::SecondsToTimeString(2 * 3600)));

    // Unbuilt with 60 seconds to go: the time box disappears and the text must not turn up
    // elsewhere in the popup either.
    setBuilding(BUILDING_STEEL_DEPOT, 3, false, 60);
    ASSERT_NE(open(BUILDING_STEEL_DEPOT), nullptr);
    ASSERT_EQ(iconColumn()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(iconColumn()->getChildren().at(0)), nullptr);
    EXPECT_FALSE(showsText(dialog, "LS_UPGRADE_TIME"));
}

TEST_F(MenuBuildingInfoTest, EachTypeListsItsOwnFiguresAndWhatTheNextLevelAdds) {
    struct Case {
        EBuildingType type;
        Shown current;
        Shown next;
    };
    // Shared by the types whose first level is also their last: both productions and the oil
    // depot.
    const Shown lastLevel{
        {"LS_NEXT_LEVEL", ""}, {"LS_BUILDING_LEVEL_MAX", ""}, {"LS_BUILDING_LEVEL_MAX_CANT_UPGRADE_MORE", ""}};
    // 250 hundredths collected and 150 made since.
    captain(0)["RangePoints"] = 250;
    // With the 250 above this makes 400 hundredths, shown as 4 range points. The oil and steel
    // figures below are whole units, so 1234 is shown as "1 234".
    building(BUILDING_RANGE)["RealProduced"] = 150;
    building(BUILDING_OIL_PRODUCTION)["RealProduced"] = 1234;
    building(BUILDING_STEEL_PRODUCTION)["RealProduced"] = 50;
    // The current column holds totals and the next one only the difference: a depot that goes from
    // 5 000 to 10 000 shows "+5 000", and a research centre from 10 to 25 shows "+15". What has
    // been produced so far has no line in the next column.
    const Case cases[] = {
        // A store that stays the same adds "0"; a protection always carries its sign.
        {BUILDING_RANGE,
         {{"LS_LEVEL 1", ""},
          {"LS_PRODUCED_RANGE_POINTS", "4"},
          {"LS_RANGE_POINTS_CAPACITY", "50"},
          {"LS_RANGE_POINTS_PER_HOUR", "10"},
          {"LS_STEEL_PROTECTION", "10 %"},
          {"LS_OIL_PROTECTION", "5 %"}},
         {{"LS_NEXT_LEVEL", ""},
          {"LS_RANGE_POINTS_CAPACITY", "0"},
          {"LS_RANGE_POINTS_PER_HOUR", "+10"},
          {"LS_STEEL_PROTECTION", "+0 %"}}},
        {BUILDING_OIL_PRODUCTION,
         {{"LS_LEVEL 1", ""}, {"LS_OIL_PRODUCED", "1 234"}, {"LS_OIL_PER_HOUR", "100"}, {"LS_OIL_STORE_CAPACITY", "0"}},
         lastLevel},
        {BUILDING_OIL_DEPOT, {{"LS_LEVEL 1", ""}, {"LS_OIL_STORE_CAPACITY", "5 000"}}, lastLevel},
        {BUILDING_STEEL_PRODUCTION,
         {{"LS_LEVEL 1", ""},
          {"LS_STEEL_PRODUCED", "50"},
          {"LS_STEEL_PER_HOUR", "100"},
          {"LS_STEEL_STORE_CAPACITY", "0"}},
         lastLevel},
        {BUILDING_STEEL_DEPOT,
         {{"LS_LEVEL 1", ""}, {"LS_STEEL_STORE_CAPACITY", "5 000"}},
         {{"LS_NEXT_LEVEL", ""}, {"LS_STEEL_STORE_CAPACITY", "+5 000"}}},
        {BUILDING_RESEARCH_CENTER,
         {{"LS_LEVEL 1", ""}, {"LS_SHIPCARD_CAPACITY", "10"}},
         {{"LS_NEXT_LEVEL", ""}, {"LS_SHIPCARD_CAPACITY", "+15"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        ASSERT_NE(open(c.type), nullptr);
        // The column holds the current level, a delimiter and the next level, in that order.
        ASSERT_EQ(shown(infoColumn()).size(), 3u);
        EXPECT_EQ(shown(infoColumn())[1].first, "-");
        EXPECT_EQ(shown(currentLevel()), c.current);
        EXPECT_EQ(shown(nextLevel()), c.next);
    }
}

TEST_F(MenuBuildingInfoTest, TheLastLevelSaysNoMoreUpgradesCanCome) {
    setBuilding(BUILDING_STEEL_DEPOT, 3, true);
    // The centre goes to level 3 too, so the depot does not stand above it.
    setBuilding(BUILDING_COMMAND_CENTER, 3, true);
    ASSERT_NE(open(BUILDING_STEEL_DEPOT), nullptr);
    const Shown expected{
        {"LS_NEXT_LEVEL", ""}, {"LS_BUILDING_LEVEL_MAX", ""}, {"LS_BUILDING_LEVEL_MAX_CANT_UPGRADE_MORE", ""}};
    EXPECT_EQ(shown(nextLevel()), expected);
    EXPECT_EQ(shown(currentLevel()), (Shown{{"LS_LEVEL 3", ""}, {"LS_STEEL_STORE_CAPACITY", "20 000"}}));
}

TEST_F(MenuBuildingInfoTest, TheLineMakersFormatTheirFigures) {
    // All four makers share one signature, so a plain function pointer lets one loop check both
    // the format and the layout.
    struct Case {
        engine::Node* (*maker)(const std::string&, int);
        int value;
        const char* shown;
        engine::Color4B colour;
    };
    // Blue marks figures in force and green marks differences, whatever their sign: -300 is green
    // as well.
    const engine::Color4B blue(10, 10, 150, 255);
    const engine::Color4B green(10, 150, 10, 255);
    // Thousands are split by spaces. The two difference makers part at zero: the plain one drops
    // the sign and gives "0", the percent one keeps it and gives "+0 %".
    const Case cases[] = {
        {&MenuBuildingInfo::createLine, 1234567, "1 234 567", blue},
        {&MenuBuildingInfo::createLinePercent, 15, "15 %", blue},
        {&MenuBuildingInfo::createLineDelta, 1, "+1", green},
        {&MenuBuildingInfo::createLineDelta, 2500, "+2 500", green},
        {&MenuBuildingInfo::createLineDelta, 0, "0", green},
        {&MenuBuildingInfo::createLineDelta, -300, "-300", green},
        {&MenuBuildingInfo::createLinePercentDelta, 0, "+0 %", green},
        {&MenuBuildingInfo::createLinePercentDelta, 5, "+5 %", green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        engine::Node* line = c.maker("LS_KEY", c.value);
        EXPECT_EQ(line->getContentSize().width, MenuBuildingInfo::kLineWidth);
        EXPECT_EQ(line->getContentSize().height, MenuBuildingInfo::kLineHeight);
        // The key is the first child and the figure the second; the checks below depend on that
        // order.
        ASSERT_EQ(line->getChildrenCount(), 2u);
        auto* key = dynamic_cast<engine::Label*>(line->getChildren().at(0));
        auto* value = dynamic_cast<engine::Label*>(line->getChildren().at(1));
        ASSERT_NE(key, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(key->getString(), "LS_KEY");
        EXPECT_EQ(key->getSystemFontName(), "Roboto-Regular");
        EXPECT_EQ(value->getString(), c.shown);
        EXPECT_EQ(value->getSystemFontName(), "Roboto-Bold");
        EXPECT_EQ(value->getTextColor(), c.colour);
        // The key sits at the left edge, the figure at the right.
        EXPECT_FLOAT_EQ(key->getBoundingBox().getMinX(), 0.0f);
        EXPECT_FLOAT_EQ(value->getBoundingBox().getMaxX(), MenuBuildingInfo::kLineWidth);
    }
}

TEST_F(MenuBuildingInfoTest, TheUpgradeIsSentForSteelAndClosesThePopup) {
    // At the default level 1 the centre would be level with the depot, and the bar would hold the
    // red text instead of a price button.
    setBuilding(BUILDING_COMMAND_CENTER, 2, true);
    ASSERT_NE(open(BUILDING_STEEL_DEPOT), nullptr);
    ASSERT_NE(priceButton(), nullptr);
    LogCapture log;
    priceButton()->btnTouched();
    EXPECT_TRUE(log.contains("btnUpgradeTouched"));
    // The request is still waiting while the popup is already closing, so the popup does not stay
    // open for an answer.
    EXPECT_TRUE(waitsFor("upgradeBuilding"));
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(MenuBuildingInfoTest, AnUpgradeThatCannotStartSendsNothingAndClosesAllTheSame) {
    setBuilding(BUILDING_COMMAND_CENTER, 2, true);
    // Another upgrade began after the popup opened.
    ASSERT_NE(open(BUILDING_STEEL_DEPOT), nullptr);
    // The price button was made while the upgrade was allowed and stays in place. The check
    // therefore has to be repeated on the touch: nothing is sent, yet the popup closes.
    setBuilding(BUILDING_RANGE, 2, false);
    priceButton()->btnTouched();
    EXPECT_FALSE(waitsFor("upgradeBuilding"));
    EXPECT_TRUE(dialog->isClosing());

    // The steel was spent meanwhile: the account refuses.
    setBuilding(BUILDING_RANGE, 1, true);
    ASSERT_NE(open(BUILDING_STEEL_DEPOT), nullptr);
    // Emptied only after opening, so the popup was built while the steel was still there.
    setResources(0, 0, 0);
    LogCapture log;
    // Calls the handler itself instead of going through btnTouched(), so that the refusal tested
    // here is the account's own, logged with the amounts 0 and 100.
    dialog->btnUpgradeTouched(priceButton());
    EXPECT_TRUE(log.contains("upgradeBuilding() -> insufficient resources (steel[0 < 100]"));
    EXPECT_FALSE(waitsFor("upgradeBuilding"));
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(MenuBuildingInfoTest, FinishingNowAsksForTheGoldThenSendsAndCloses) {
    setBuilding(BUILDING_COMMAND_CENTER, 2, true);
    // A running upgrade turns the steel button into one for gold.
    setBuilding(BUILDING_STEEL_DEPOT, 3, false, 3600);
    ASSERT_NE(open(BUILDING_STEEL_DEPOT), nullptr);
    ASSERT_NE(priceButton(), nullptr);
    // The first touch only brings up the confirmation: the popup stays open and nothing is sent
    // until the second button is pressed.
    priceButton()->btnTouched();
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_FALSE(waitsFor("finishBuildingUpgrade"));
    MenuPriceTextGold* confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getLocalZOrder(), MenuBuildingInfo::kDialogZ);
    ASSERT_NE(confirm->getPriceButton(), nullptr);
    // The confirmation must ask for the very amount that the popup's own button shows.
    EXPECT_EQ(confirm->getPriceButton()->getPrice(), priceButton()->getPrice());
    EXPECT_EQ(confirm->getPriceButton()->getResourceType(), RESOURCE_GOLD);

    LogCapture log;
    // This second touch sends the request and closes the building popup beneath as well.
    confirm->getPriceButton()->btnTouched();
    EXPECT_TRUE(log.contains("btnUpgradeFinishNowTouched"));
    EXPECT_TRUE(waitsFor("finishBuildingUpgrade"));
    EXPECT_TRUE(dialog->isClosing());
}

} // namespace
