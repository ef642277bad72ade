/*
 * Opens the defence screen of a city in a prepared world and checks what its two stages, tabs and
 * top bar show, then what taps and server answers change. The fixture puts the layout and one ship
 * picture into the test package; open() enters a world whose city has the given DefenderShips,
 * creates the screen from it and pushes it as the top layer. Taps go straight into the screen's
 * handlers or a button's callback, and reply() plays the server's part. The tests read the result
 * back from button tags, labels and captured log lines, so the world must be entered before a
 * screen is created.
 */
#include "fleets/MenuCWDefence.h"

#include "LogCapture.h"
#include "PngWriter.h"
#include "SelectMembersFixture.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"
#include "fleets/MenuFleetSelectShip.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

// The defence screen of city 11 (country 1, the capital of fleet 7, managed by the
// player) on the fixture layout "menu_psd/menu_cw_defence.xml": each slot template
// is 200 x 100 and starts 20 points inside its slot area.
class MenuCWDefenceTest : public SelectMembersFixture {
protected:
    void SetUp() override {
        SelectMembersFixture::SetUp();
        // A skip in the base class ends only the base SetUp(), not this one, so it has to be asked
        // for here before files are copied.
        if (IsSkipped()) {
            return;
        }
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_cw_defence.xml",
                                   package.file("menu_psd/menu_cw_defence.xml"));
        // The layout comes without its plist, so loading the screen logs this line; it is
        // announced here because every test of the class that builds the screen meets it.
        LogCapture::expect(std::regex(R"(.* -> file not found \[menu_psd/menu_cw_defence\.plist\])"));
        // The battleship's picture is in the package; the others' are not.
        std::filesystem::create_directories(package.file("ships/bb_40"));
        ASSERT_TRUE(writeFile(package.file("ships/bb_40/ImageSmall.png"),
                              writeRgbaPng(2, 1, {255, 255, 255, 255, 255, 255, 255, 255})));
    }

    void TearDown() override {
        // The ids are static and outlive the screen, so a later test would otherwise start with
        // the city of this one.
        MenuCWDefence::_lastCountryID = 0;
        MenuCWDefence::_lastCityID = 0;
        SelectMembersFixture::TearDown();
    }

    // A defender entry of member 502, ready to sail unless changed.
    static Variant defender(int shipID, int stage, int slot, int serial = 40, int shipClass = SHIP_CLASS_BB) {
        // Stage 0 with slot 0 stands for a defender that belongs to the city but is not placed.
        // Stages count from 1 to 2 and slots from 1, so slot 1 is btnSlots[0].
        return Variant(VariantMap{{"PlayerID", kMemberID},
                                  {"ShipID", shipID},
                                  {"Type", serial},
                                  {"Name", "Custom " + std::to_string(shipID)},
                                  {"Class", shipClass},
                                  {"Stage", stage},
                                  {"Slot", slot},
                                  {"Built", true},
                                  {"Condition", 100},
                                  {"Fuel", 100}});
    }

    // The player (fleet 7) in the world, city 11 guarded by `defenders`, and its screen on top.
    static MenuCWDefence* open(const VariantVector& defenders, EClanRole role = CLAN_ROLE_MEMBER) {
        // The defenders are written into the state by the callback, before the screen exists,
        // because its slots and counts are filled from the city when it is created.
        enterWorld(role, [&](VariantMap& state) { cityIn(state, 0, 11)["DefenderShips"] = defenders; });
        MenuCWDefence* screen = MenuCWDefence::create(1, 11);
        // A failed create() is handed on as null, so callers assert on the result before they use
        // it.
        if (screen) {
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            frames(1);
        }
        return screen;
    }

    static engine::Node* top(MenuCWDefence* screen) {
        // Total count and city name lie under this node; searching from here keeps equally named
        // labels of the stages out of the result.
        return screen->getPsdScene()->getChildByNameRecursive("#fullTop");
    }

    // The part is a path below the stage's tab, such as "COUNT"; the text is read from the VALUE
    // label under it.
    static std::string tabText(MenuCWDefence* screen, int stage, const std::string& part) {
        return labelText(Helper::getChildByPath(screen->getStage(stage)->tglStage, part), "VALUE");
    }

    static std::string classCount(MenuCWDefence* screen, int stage, const std::string& abbr) {
        return labelText(Helper::getChildByPath(screen->getStage(stage)->tglStage, "CLASSES/" + abbr), "COUNT");
    }

    // The ship ids on the stage's slot buttons, 0 for an empty one.
    static std::vector<int> slotTags(MenuCWDefence* screen, int stage) {
        // The tag is the link between a button and its ship, so the whole layout of a stage can be
        // compared as one vector: ship 21 in slot 4 gives {0, 0, 0, 21, 0, 0, 0, 0, 0, 0}.
        std::vector<int> tags;
        for (ButtonSimple* button : screen->getStage(stage)->btnSlots) {
            tags.push_back(button->getTag());
        }
        return tags;
    }

    // The picker is looked for among the direct children of the topmost node, so null means that
    // no tap has opened one.
    static MenuFleetSelectShip* picker() {
        for (engine::Node* child : GameLogic::getInstance()->getTopmost()->getChildren()) {
            if (auto* found = dynamic_cast<MenuFleetSelectShip*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    static void placePush(const VariantMap& entry) {
        // The player is the sender although the ship belongs to member 502: the manager places
        // other members' ships.
        reply("placeCityDefenderShip", VariantMap{{"senderID", kPlayerID}, {"cityID", 11}, {"defenderShip", entry}});
    }
};

TEST_F(MenuCWDefenceTest, EachStageHasTenSlotsInRowsOfFourFourAndTwo) {
    MenuCWDefence* screen = open({});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MenuCWDefence::_instance, screen);
    EXPECT_EQ(MenuCWDefence::_lastCountryID, 1);
    EXPECT_EQ(MenuCWDefence::_lastCityID, 11);
    for (int stage = 1; stage <= 2; ++stage) {
        SCOPED_TRACE(stage);
        MenuCWDefence::DefenceStage* entry = screen->getStage(stage);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->btnSlots.size(), 10u);
        EXPECT_EQ(entry->scrollStage->getTag(), stage);
        EXPECT_EQ(entry->tglStage->getTag(), stage);
        // Positions are compared relative to the first button, so the grid step is checked apart
        // from the margin of the template.
        const engine::Vec2 first = entry->btnSlots[0]->getPosition();
        std::map<float, int> rows;
        for (size_t index = 0; index < entry->btnSlots.size(); ++index) {
            ButtonSimple* button = entry->btnSlots[index];
            EXPECT_EQ(button->getParent(), entry->scrollStage->getInnerContainer());
            EXPECT_EQ(button->getLocalZOrder(), MenuCWDefence::kSlotZ);
            EXPECT_EQ(screen->getBtnSlot(stage, button), static_cast<int>(index) + 1);
            // 3 - stage is the other stage (1 gives 2, 2 gives 1). A button is looked up within
            // one stage only, and 0 means that it is not found there.
            EXPECT_EQ(screen->getBtnSlot(3 - stage, button), 0);
            // The step is the template size plus a gap of 10, so 210 across and 110 down. Index 5,
            // for example, is column 1 of row 1: 210 to the right of the first button and 110
            // below it.
            const engine::Vec2 expected(first.x + static_cast<float>(index % 4) * 210.0f,
                                        first.y - static_cast<float>(index / 4) * 110.0f);
            EXPECT_EQ(button->getPosition(), expected) << index;
            ++rows[button->getPositionY()];
        }
        std::vector<int> perRow;
        // Y grows upward, so the map is read from its greatest key to list the rows from top to
        // bottom.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            perRow.push_back(it->second);
        }
        EXPECT_EQ(perRow, (std::vector<int>{4, 4, 2}));
        // Three gaps, four slots and the template's margin on both sides.
        const float margin = entry->btnSlots[0]->getBoundingBox().getMinX();
        const engine::Size inner = entry->scrollStage->getInnerContainerSize();
        // With the template's margin of 20 this is 30 + 800 + 40 = 870.
        EXPECT_FLOAT_EQ(inner.width, 3 * 10 + 4 * 200 + 2 * margin);
        EXPECT_FLOAT_EQ(inner.height, entry->scrollStage->getContentSize().height);
        engine::Node* water = Helper::findNodeByName(entry->scrollStage, "#water");
        ASSERT_NE(water, nullptr);
        // The water is wider than the scrolled area by one full view and centred on it, so it
        // reaches half a view beyond either end.
        EXPECT_EQ(water->getContentSize(),
                  engine::Size(inner.width + entry->scrollStage->getContentSize().width, inner.height));
        EXPECT_EQ(water->getPosition(), engine::Vec2(inner.width / 2, inner.height / 2));
    }
    // The stages are numbered 1 and 2; a number on either side gives null rather than a
    // neighbouring stage.
    EXPECT_EQ(screen->getStage(0), nullptr);
    EXPECT_EQ(screen->getStage(3), nullptr);
    // The template itself is gone: only the ten copies are buttons of the first area.
    EXPECT_EQ(childrenOf<ButtonSimple>(screen->getStage(1)->scrollStage->getInnerContainer()).size(), 10u);
}

TEST_F(MenuCWDefenceTest, TheTabsCountEachStagePerClassAndTheTopBarAddsBothStages) {
    // Ship 25 is not placed and counts nowhere. Ship 23 has slot 12, beyond the ten buttons, yet
    // it counts for stage 1, so the total is 3 + 1 = 4 while only three buttons carry a ship.
    MenuCWDefence* screen =
        open({defender(21, 1, 1), defender(22, 1, 7, 80, SHIP_CLASS_CL), defender(23, 1, 12, 1, SHIP_CLASS_DD_VARIANT),
              defender(24, 2, 3), defender(25, 0, 0)});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(tabText(screen, 1, "COUNT"), "3/10");
    EXPECT_EQ(tabText(screen, 2, "COUNT"), "1/10");
    EXPECT_EQ(labelText(Helper::getChildByPath(top(screen), "TOTALCOUNT"), "VALUE"), "4");
    EXPECT_EQ(screen->getStage(1)->shipCount, 3);
    // Slot 7 is the seventh button; slot 12 is outside the grid and shown nowhere.
    EXPECT_EQ(slotTags(screen, 1), (std::vector<int>{21, 0, 0, 0, 0, 0, 22, 0, 0, 0}));
    EXPECT_EQ(slotTags(screen, 2), (std::vector<int>{0, 0, 24, 0, 0, 0, 0, 0, 0, 0}));
    const struct {
        const char* abbr;
        const char* count;
    } counts[] = {{"DD", "1"}, {"CL", "1"}, {"CA", "0"}, {"BB", "1"}, {"CV", "0"}, {"SS", "0"}, {"FLAG", "x"}};
    // The destroyer variant adds to DD, its basic class, and classes without a ship read 0. The
    // FLAG row has to read "x", not a number.
    for (const auto& c : counts) {
        EXPECT_EQ(classCount(screen, 1, c.abbr), c.count) << c.abbr;
    }
    EXPECT_EQ(classCount(screen, 2, "BB"), "1");
    EXPECT_EQ(classCount(screen, 2, "DD"), "0");
}

TEST_F(MenuCWDefenceTest, AFilledSlotShowsItsShipAndAPoorStateItsTextAndABlackPicture) {
    Variant unbuilt = defender(22, 1, 2);
    // This flag is the sole difference from a ready ship, so the status text can come from nothing
    // else.
    unbuilt.asValueMap()["Built"] = false;
    MenuCWDefence* screen = open({defender(21, 1, 1), unbuilt});
    ASSERT_NE(screen, nullptr);
    const std::vector<ButtonSimple*>& slots = screen->getStage(1)->btnSlots;

    ButtonSimple* ready = slots[0];
    EXPECT_FALSE(shown(ready, "menu_ha_slot_free"));
    EXPECT_TRUE(shown(ready, "INFO"));
    // Three names are shown side by side: the short class name, the type name made of class and
    // serial (bb and 40), and the name given by the owner.
    EXPECT_EQ(labelText(ready, "SHIPCLASS"), Zarezaduv::getShipClassNameShort(SHIP_CLASS_BB));
    EXPECT_EQ(labelText(ready, "SHIPNAME"), "ship_bb_40");
    EXPECT_EQ(labelText(ready, "CUSTOMNAME"), "Custom 21");
    auto* grade = Helper::getChildByPath<engine::Label>(ready, "INFO/GRADE/GRADE");
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->getString(), Zarezaduv::getInstance()->getShipGradeName(40));
    EXPECT_FALSE(shown(ready, "SHIPNOTVALIDSTATUS"));
    // The picture is a child that exists only while there is something to show, so it is found by
    // its name and not by a visibility flag.
    auto* picture = dynamic_cast<engine::Sprite*>(ready->getChildByName(MenuCWDefence::kImageName));
    ASSERT_NE(picture, nullptr);
    // White leaves the colours of the picture as they are; tinting multiplies, so the black of the
    // poor slot turns the same picture into a silhouette.
    EXPECT_EQ(picture->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(picture->getPosition(),
              engine::Vec2(ready->getContentSize().width / 2, ready->getContentSize().height / 2));

    ButtonSimple* poor = slots[1];
    EXPECT_TRUE(shown(poor, "SHIPNOTVALIDSTATUS"));
    // The expected text comes from the same rule the game uses, so the check concerns which state
    // is shown and not its wording.
    EXPECT_EQ(labelText(poor, "SHIPNOTVALIDSTATUS"),
              GameLogic::getShipValidText(ShipValidationState{ShipValidationState::NotBuilt}));
    auto* black = dynamic_cast<engine::Sprite*>(poor->getChildByName(MenuCWDefence::kImageName));
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getColor(), engine::Color3B(0, 0, 0));

    ButtonSimple* empty = slots[2];
    EXPECT_TRUE(shown(empty, "menu_ha_slot_free"));
    EXPECT_FALSE(shown(empty, "INFO"));
    EXPECT_EQ(empty->getChildByName(MenuCWDefence::kImageName), nullptr);

    // Emptied again: the picture goes and the tag is 0.
    screen->setSlotShip(ready, nullptr);
    // A null ship has to undo all that filling the slot did, since the same button is used again
    // for the next ship.
    EXPECT_EQ(ready->getTag(), 0);
    EXPECT_EQ(ready->getChildByName(MenuCWDefence::kImageName), nullptr);
    EXPECT_TRUE(shown(ready, "menu_ha_slot_free"));
}

TEST_F(MenuCWDefenceTest, AShipWithoutPictureShowsNone) {
    MenuCWDefence* screen = open({defender(21, 1, 1, 80, SHIP_CLASS_CL)});
    ASSERT_NE(screen, nullptr);
    ButtonSimple* slot = screen->getStage(1)->btnSlots[0];
    // The missing picture affects the image alone: the tag still names the ship, so the slot
    // counts as filled and taps can find it.
    EXPECT_EQ(slot->getTag(), 21);
    EXPECT_EQ(slot->getChildByName(MenuCWDefence::kImageName), nullptr);
}

TEST_F(MenuCWDefenceTest, TheTopBarNamesTheCityAndMarksTheCapital) {
    const struct {
        int city;
        bool capital;
    } cases[] = {{11, true}, {12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        // The world is entered anew for each city, so the second case does not build on what the
        // first one left.
        enterWorld(CLAN_ROLE_MEMBER);
        MenuCWDefence* screen = MenuCWDefence::create(1, c.city);
        ASSERT_NE(screen, nullptr);
        engine::Node* city = Helper::getChildByPath(top(screen), "city");
        EXPECT_EQ(labelText(city, "BIG CITY NAME"), "LS_CW_CITY_" + std::to_string(c.city));
        // The two marks exclude each other: exactly one of CAPITAL and NORMAL is shown.
        EXPECT_EQ(shown(city, "CAPITAL"), c.capital);
        EXPECT_EQ(shown(city, "NORMAL"), !c.capital);
    }
}

TEST_F(MenuCWDefenceTest, ATabTapMakesItsStageCurrent) {
    MenuCWDefence* screen = open({});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCurrStage(), 1);
    EXPECT_TRUE(screen->getStage(1)->scrollStage->isVisible());
    EXPECT_FALSE(screen->getStage(2)->scrollStage->isVisible());
    EXPECT_TRUE(screen->getStage(1)->tglStage->getToggleState());
    LogCapture log;
    ButtonToggle* second = screen->getStage(2)->tglStage;
    // A real tap flips the toggle first and then calls the callback. Both steps are done by hand
    // in that order, so the handler sees the state it would see in the game.
    second->setToggleState(!second->getToggleState());
    second->getClickCallback()(second);
    EXPECT_TRUE(log.contains("tglStageTapped() -> stage:2"));
    EXPECT_EQ(screen->getCurrStage(), 2);
    EXPECT_FALSE(screen->getStage(1)->scrollStage->isVisible());
    EXPECT_TRUE(screen->getStage(2)->scrollStage->isVisible());
    // The tabs work like radio buttons: choosing one has to switch the other off, and the visible
    // slot area follows the same choice.
    EXPECT_FALSE(screen->getStage(1)->tglStage->getToggleState());
    EXPECT_TRUE(second->getToggleState());
}

TEST_F(MenuCWDefenceTest, TheServersAnswerRefreshesTheStageItNamesAndATakenOutShipEveryStage) {
    MenuCWDefence* screen = open({defender(21, 1, 1), defender(25, 0, 0)});
    ASSERT_NE(screen, nullptr);
    // Member 502's first entry (ship 21) goes to stage 2, slot 4.
    VariantMap moved = defender(21, 2, 4).asValueMap();
    placePush(moved);
    // Slot 4 is index 3 of the vector.
    EXPECT_EQ(slotTags(screen, 2), (std::vector<int>{0, 0, 0, 21, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(tabText(screen, 2, "COUNT"), "1/10");
    // Only the named stage was refreshed: stage 1 still shows what it showed.
    EXPECT_EQ(slotTags(screen, 1)[0], 21);
    // The top bar adds up what the stages last counted. Stage 1 still holds its old count of 1 and
    // stage 2 now has 1, so ship 21 is in the sum twice until stage 1 is refreshed.
    EXPECT_EQ(labelText(Helper::getChildByPath(top(screen), "TOTALCOUNT"), "VALUE"), "2");

    // Stage 0 takes the ship out. Such an answer does not name the stage it left, so both stages
    // have to be refreshed, which also brings the total back to 0.
    moved["Stage"] = 0;
    moved["Slot"] = 0;
    placePush(moved);
    EXPECT_EQ(slotTags(screen, 1), std::vector<int>(10, 0));
    EXPECT_EQ(slotTags(screen, 2), std::vector<int>(10, 0));
    EXPECT_EQ(labelText(Helper::getChildByPath(top(screen), "TOTALCOUNT"), "VALUE"), "0");

    // Another city's answer leaves the screen alone.
    reply("placeCityDefenderShip",
          VariantMap{{"senderID", kPlayerID},
                     {"cityID", 21},
                     {"defenderShip", VariantMap{{"PlayerID", kMemberID}, {"ShipID", 7}, {"Stage", 1}, {"Slot", 1}}}});
    // City 21 is not the city of this screen; its entry for stage 1, slot 1 would otherwise show
    // up as ship 7 in the first button.
    EXPECT_EQ(slotTags(screen, 1), std::vector<int>(10, 0));
}

TEST_F(MenuCWDefenceTest, TappingAFilledSlotThatTheServerDoesNotAnswerChangesNothing) {
    MenuCWDefence* screen = open({defender(21, 1, 1)});
    ASSERT_NE(screen, nullptr);
    ButtonSimple* slot = screen->getStage(1)->btnSlots[0];
    // The tap leaves the slot untouched: a ship goes from its button when the answer arrives, not
    // when the tap is made.
    screen->btnSlotTapped(slot);
    EXPECT_EQ(picker(), nullptr) << "a filled slot opens no picker";
    EXPECT_EQ(slot->getTag(), 21);
    EXPECT_EQ(tabText(screen, 1, "COUNT"), "1/10");
}

TEST_F(MenuCWDefenceTest, AnEmptySlotOffersTheDefendersNotPlacedAndTheManagersChoiceIsChecked) {
    MenuCWDefence* screen = open({defender(21, 1, 1), defender(25, 0, 0), defender(26, 0, 0, 80, SHIP_CLASS_CL)});
    ASSERT_NE(screen, nullptr);
    // Index 4 is slot 5, an empty one.
    screen->btnSlotTapped(screen->getStage(1)->btnSlots[4]);
    MenuFleetSelectShip* popup = picker();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), MenuCWDefence::kPickerZ);
    // Three ships defend the city, but 21 already stands in slot 1, which leaves 25 and 26 to
    // choose from.
    ASSERT_EQ(popup->getShips().size(), 2u);
    // Each candidate is told apart by its ship id.
    EXPECT_EQ(Helper::getMapInt(popup->getShips()[0].asValueMap(), "ID"), 25);
    EXPECT_EQ(Helper::getMapInt(popup->getShips()[1].asValueMap(), "ID"), 26);
    // The cruisers of nation 1 show ship 26 alone; its button names it, not the first
    // candidate of the list.
    popup->setNationAndShipClass(1, SHIP_CLASS_CL);
    engine::Node* inner = popup->getScrollView()->getInnerContainer();
    ASSERT_EQ(inner->getChildrenCount(), 1u);
    std::vector<ButtonSimple*> buttons = childrenOf<ButtonSimple>(inner->getChildren().front());
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->getTag(), 26);
    // City 11 is at peace and managed by the player: the command passes its checks.
    LogCapture log;
    popup->btnShipTapped(buttons[0]);
    EXPECT_TRUE(popup->isClosing());
    // Refusals are logged with this prefix, so -1 (no such line) shows that none of the command's
    // checks failed.
    EXPECT_EQ(log.indexOfPrefix("placeCityDefenderShip() ->"), -1);
}

TEST_F(MenuCWDefenceTest, AChoiceForACityAtWarIsRefusedAndTheScreenStays) {
    // The player is made manager of city 12 so that the command gets past the question of who may
    // place ships and meets the war check.
    enterWorld(CLAN_ROLE_MEMBER, [](VariantMap& state) {
        cityIn(state, 0, 12)["ManagerID"] = kPlayerID;
        cityIn(state, 0, 12)["DefenderShips"] = VariantVector{defender(25, 0, 0)};
    });
    MenuCWDefence* screen = MenuCWDefence::create(1, 12);
    ASSERT_NE(screen, nullptr);
    GameLogic::getInstance()->pushSceneLayer(screen, false, false);
    frames(1);
    screen->btnSlotTapped(screen->getStage(1)->btnSlots[0]);
    MenuFleetSelectShip* popup = picker();
    ASSERT_NE(popup, nullptr);
    std::vector<ButtonSimple*> buttons =
        childrenOf<ButtonSimple>(popup->getScrollView()->getInnerContainer()->getChildren().front());
    ASSERT_EQ(buttons.size(), 1u);
    LogCapture log;
    popup->btnShipTapped(buttons[0]);
    EXPECT_TRUE(log.contains("placeCityDefenderShip() -> city in war"));
    // The refused choice must not be drawn either: the slot tapped before stays empty like the
    // rest.
    EXPECT_EQ(slotTags(screen, 1), std::vector<int>(10, 0));
}
