/*
 * Opens the ship choice for a fleet member and checks how the ships are sorted into views, how the
 * views are switched and how a choice is handed back. Each nation and basic class has its own
 * scroll view, and the buttons' tags carry the ship ids, which is what the helpers read. open()
 * passes a callback that stores the screen in the fixture, so a test can tell choosing a ship from
 * confirming it. The taps are made by calling the screen's handlers directly with its own buttons.
 */
#include "fleets/MenuSelectMemberShip.h"

#include "LogCapture.h"
#include "SelectMembersFixture.h"
#include "engine/Layer.h"
#include "engine/UIScrollView.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class MenuSelectMemberShipTest : public SelectMembersFixture {
protected:
    // The database has to be patched before open() builds the screen, whose views depend on which
    // nations are public.
    void SetUp() override {
        SelectMembersFixture::SetUp();
        // A skip inside the base SetUp() ends only that function, so without this check the setup
        // would go on in a test that is already skipped.
        if (IsSkipped()) {
            return;
        }
        // Nations 1 and 2 are public.
        patchDatabase("ALTER TABLE NATION ADD COLUMN Public INTEGER; UPDATE NATION SET Public = 1;");
        Zarezaduv::getInstance();
        // The pattern accepts missing frames by the form of their names, from either of the two
        // functions that report them.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[[a-z0-9_]+\.png\])"));
        // Missing files are accepted only from the pattern folder; one from elsewhere does not
        // match.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[pattern/[a-z_]+\.png\])"));
    }

    MenuSelectMemberShip* open() {
        // The member already has ship 6 under the name "Old", which differs from the names in the
        // ship list. That lets a test see where the starting name comes from.
        const VariantMap member{
            {"Name", "Member 502"}, {"ClanName", "Fleet 7"}, {"ShipID", 6}, {"ShipType", 1}, {"ShipName", "Old"}};
        // Each ship is given as id and type. Types 1, 40 and 41 belong to nation 1, as a destroyer
        // and two battleships, and type 60 is a submarine of nation 2.
        const VariantVector ships{ship(6, 1), ship(7, 40), ship(8, 41), ship(9, 60)};
        MenuSelectMemberShip* screen =
            MenuSelectMemberShip::create(member, ships, [this](MenuSelectMemberShip* chosen) { selected = chosen; });
        // A screen that could not be created is returned as null and not pushed, so the test can
        // report it.
        if (screen) {
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            frames(1);
        }
        return screen;
    }

    // The ship buttons under a node, in tree order.
    static std::vector<ButtonSimple*> buttonsUnder(engine::Node* node) {
        std::vector<ButtonSimple*> buttons;
        // The search goes depth first and stops at a button, so a button nested in another one is
        // not listed. The order found is the order in which the ships stand in the view.
        for (engine::Node* child : node->getChildren()) {
            if (auto* button = dynamic_cast<ButtonSimple*>(child)) {
                buttons.push_back(button);
            } else {
                for (ButtonSimple* found : buttonsUnder(child)) {
                    buttons.push_back(found);
                }
            }
        }
        return buttons;
    }

    // The view must exist: for a nation without views getScroll() gives null, which has to be
    // checked without this helper.
    static std::vector<int> shipIDs(engine::ui::ScrollView* view) {
        std::vector<int> ids;
        for (ButtonSimple* button : buttonsUnder(view)) {
            ids.push_back(button->getTag());
        }
        return ids;
    }

    // Stays null until the screen calls back, which makes it the sign that the choice was
    // confirmed.
    MenuSelectMemberShip* selected = nullptr;
};

TEST_F(MenuSelectMemberShipTest, ShipsAreGroupedByNationAndBasicClassAndTheFirstNationsDestroyersShow) {
    LogCapture log;
    MenuSelectMemberShip* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(log.contains("MenuSelectMemberShip runScene()"));
    EXPECT_EQ(shipIDs(screen->getScroll(1, SHIP_CLASS_DD)), (std::vector<int>{6}));
    EXPECT_EQ(shipIDs(screen->getScroll(1, SHIP_CLASS_BB)), (std::vector<int>{7, 8}));
    EXPECT_EQ(shipIDs(screen->getScroll(2, SHIP_CLASS_SS)), (std::vector<int>{9}));
    // A class without ships still has its view, with a text in place of buttons, so switching to
    // it does not leave a blank screen.
    EXPECT_EQ(textsUnder(screen->getScroll(2, SHIP_CLASS_DD)), (std::vector<std::string>{"LS_EMPTY"}));
    EXPECT_TRUE(screen->getScroll(1, SHIP_CLASS_DD)->isVisible());
    EXPECT_FALSE(screen->getScroll(1, SHIP_CLASS_BB)->isVisible());
    EXPECT_TRUE(screen->getNationButton(1)->getToggleState());
    EXPECT_TRUE(screen->getClassButton(SHIP_CLASS_DD)->getToggleState());
    // Nation 3 is not among the public ones, so it gets no view at all, not even an empty one.
    EXPECT_EQ(screen->getScroll(3, SHIP_CLASS_DD), nullptr);
}

TEST_F(MenuSelectMemberShipTest, AFlagOrClassTapShowsThatViewAlone) {
    MenuSelectMemberShip* screen = open();
    // The class is changed first and the nation second, so the test also shows that changing the
    // nation keeps the class.
    screen->btnClassTapped(screen->getClassButton(SHIP_CLASS_SS));
    screen->btnNationTapped(screen->getNationButton(2));
    EXPECT_EQ(screen->getNation(), 2);
    EXPECT_EQ(screen->getShipClass(), SHIP_CLASS_SS);
    EXPECT_TRUE(screen->getScroll(2, SHIP_CLASS_SS)->isVisible());
    EXPECT_FALSE(screen->getScroll(1, SHIP_CLASS_SS)->isVisible());
    // The view shown at the start, nation 1 with destroyers, differs from the final one in both
    // nation and class and must be hidden as well.
    EXPECT_FALSE(screen->getScroll(1, SHIP_CLASS_DD)->isVisible());
    EXPECT_FALSE(screen->getNationButton(1)->getToggleState());
    EXPECT_FALSE(screen->getClassButton(SHIP_CLASS_DD)->getToggleState());
    EXPECT_TRUE(screen->getNationButton(2)->getToggleState());
    EXPECT_TRUE(screen->getClassButton(SHIP_CLASS_SS)->getToggleState());
}

TEST_F(MenuSelectMemberShipTest, ATappedShipBecomesTheSelectedOneAndSelectHandsTheScreenOver) {
    MenuSelectMemberShip* screen = open();
    // Before a tap the choice is the member's present ship, with the name from the member's data
    // and not the one from the ship list.
    EXPECT_EQ(screen->getSelectedShipID(), 6);
    EXPECT_EQ(screen->getSelectedShipName(), "Old");
    ASSERT_NE(Helper::findNodeByName(screen->getPlayerBar(), "ship"), nullptr);
    EXPECT_EQ(Helper::findNodeByName(screen->getPlayerBar(), "ship")->getTag(), 6);
    // The battleships of nation 1 are 7 and 8, so index 1 is ship 8. at() throws if the list is
    // shorter than expected.
    screen->btnShipTapped(buttonsUnder(screen->getScroll(1, SHIP_CLASS_BB)).at(1));
    EXPECT_EQ(screen->getSelectedShipID(), 8);
    EXPECT_EQ(screen->getSelectedShipType(), 41);
    EXPECT_EQ(screen->getSelectedShipName(), "Own 8");
    EXPECT_EQ(Helper::findNodeByName(screen->getPlayerBar(), "ship")->getTag(), 8);
    // Tapping a ship changes the choice and the player bar but does not call back; that is left to
    // the select button.
    EXPECT_EQ(selected, nullptr);
    // The handler is given no button, so it must work without its sender.
    screen->btnSelectTapped(nullptr);
    EXPECT_EQ(selected, screen);
}
