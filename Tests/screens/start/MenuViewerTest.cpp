// The viewer screen on its fixture layout: the class-wide choice and its options, the
// ship's labels and equipment rows, and the map list and ship chooser it opens.
#include "screens/start/MenuViewer.h"

#include "ViewerFixture.h"
#include "engine/UIScrollView.h"
#include "foundation/Options.h"
#include "screens/start/MenuViewerMaps.h"
#include "screens/start/MenuViewerSelectShip.h"
#include "ui/ButtonEquipUpgrade.h"
#include "ui/ButtonTextWhite.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The chosen map, ship and upgrade levels are static and outlast a viewer, so a test that depends
// on one of them sets it first, directly or through the stored options.
class MenuViewerTest : public ViewerFixture {
public:
    // In these tests 3 stands for a built level, 1 for the next one on offer and 0 for one further
    // off, so level 2 of 3 reads {3, 3, 1}.
    static std::vector<int> statesOf(const MenuViewer::EquipLine& line) {
        std::vector<int> states;
        for (ButtonEquipUpgrade* button : line.upgradeButtons) {
            states.push_back(button->getState());
        }
        return states;
    }

    // Looks up a button of the layout by name and calls the viewer's handler directly, without a
    // touch. A failed assertion leaves only this helper, so the calling test goes on.
    static void tapLayout(MenuViewer* viewer, const std::string& name) {
        engine::Node* button = viewer->getPsdScene()->getChildByNameRecursive(name);
        ASSERT_NE(button, nullptr) << name;
        viewer->buttonPsdTapped(button);
    }
};

TEST_F(MenuViewerTest, AStoredSerialBelowOneKeepsTheClassWideSerial) {
    const struct {
        int stored;
        int expected;
    } cases[] = {{-3, 1}, {0, 1}, {1101, 1101}};
    for (const auto& row : cases) {
        // The static keeps its value from row to row and from earlier tests. It has to start at 1,
        // since a stored -3 or 0 leaves it untouched.
        MenuViewer::_shipTRVQ = 1;
        Options::GetInstance()->SetOption(Options::STORE_VIEWER_TRVQ, row.stored);
        MenuViewer* viewer = MenuViewer::create();
        ASSERT_NE(viewer, nullptr) << row.stored;
        EXPECT_EQ(MenuViewer::_shipTRVQ, row.expected) << row.stored;
        EXPECT_EQ(labelIn(viewer, "#button_ship", "TRVQ"), std::to_string(row.expected)) << row.stored;
        // This viewer was put into no scene, so draining the pool lets it go before the next row
        // creates another.
        engine::AutoreleasePool::getInstance()->clear();
    }
}

TEST_F(MenuViewerTest, TheButtonsShowTheStoredMapAndTheShipsData) {
    // Both options have to be stored before the viewer is opened, because it takes its map and
    // ship from them as it is created.
    Options::GetInstance()->SetOption(Options::STORE_VIEWER_MAP_NAME, "strait");
    Options::GetInstance()->SetOption(Options::STORE_VIEWER_TRVQ, 1101);
    MenuViewer* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(MenuViewer::_instance, viewer);
    EXPECT_EQ(labelIn(viewer, "#button_map", "MAPNAME"), "strait");
    EXPECT_EQ(labelIn(viewer, "#button_ship", "TRVQ"), "1101");
    EXPECT_EQ(labelIn(viewer, "#button_ship", "SHIPCLASS"), "DD");
    EXPECT_EQ(labelIn(viewer, "#button_ship", "SHIPNAME"), "ship_dd_1101");
    EXPECT_EQ(labelIn(viewer, "#button_ship", "SHIPGRADE"), Zarezaduv::getInstance()->getShipGradeName(1101));
}

TEST_F(MenuViewerTest, UpgradeTwoBuildsTheFirstTwoOffersTheThirdAndUnmountGoesBackToNone) {
    MenuViewer* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    MenuViewer::setShipTRVQ(1101);
    // Held by reference, so the checks after each tap read the line as the viewer has updated it.
    const MenuViewer::EquipLine& hull = viewer->getEquipLine(0);
    ASSERT_EQ(hull.upgradeButtons.size(), 3u);
    ASSERT_NE(hull.levelLabel, nullptr);
    EXPECT_EQ(statesOf(hull), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(hull.levelLabel->getString(), "[0]");
    // The button at index 1 stands for level 2. Tapping it straight from level 0 must build level
    // 1 as well, which is why two buttons turn to 3.
    viewer->btnUpgradeTapped(hull.upgradeButtons[1]);
    EXPECT_EQ(MenuViewer::_upgrades[0], 2);
    EXPECT_EQ(statesOf(hull), (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(hull.levelLabel->getString(), "[7102]");
    viewer->btnUnmountTapped(hull.unmountButton);
    EXPECT_EQ(MenuViewer::_upgrades[0], 0);
    EXPECT_EQ(statesOf(hull), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(hull.levelLabel->getString(), "[0]");
    for (int line = 1; line < MenuViewer::kLineCount; ++line) {
        EXPECT_TRUE(viewer->getEquipLine(line).upgradeButtons.empty()) << "no other line has items: " << line;
    }
}

TEST_F(MenuViewerTest, AnotherShipResetsTheLevelsAndIsKeptInTheOptions) {
    MenuViewer* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    MenuViewer::setShipTRVQ(1101);
    // Index 2 raises the hull to level 3, so that the change of ship has something to reset.
    viewer->btnUpgradeTapped(viewer->getEquipLine(0).upgradeButtons[2]);
    ASSERT_EQ(MenuViewer::_upgrades[0], 3);
    MenuViewer::setShipTRVQ(1001);
    EXPECT_EQ(MenuViewer::_upgrades, std::vector<int>(6, 0));
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_VIEWER_TRVQ).asInt(), 1001);
    EXPECT_EQ(labelIn(viewer, "#button_ship", "TRVQ"), "1001");
    // The rows are rebuilt for the new ship: 1001 has a single hull upgrade where 1101 had three.
    EXPECT_EQ(viewer->getEquipLine(0).upgradeButtons.size(), 1u);
    MenuViewer::setMapName("strait");
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_VIEWER_MAP_NAME).asString(), "strait");
    EXPECT_EQ(labelIn(viewer, "#button_map", "MAPNAME"), "strait");
}

TEST_F(MenuViewerTest, TheMapButtonOpensOneMapListAndTheShipButtonPushesTheChooser) {
    MenuViewer* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    tapLayout(viewer, "#button_map");
    // The second tap comes while the list is open and must not leave a second one behind.
    tapLayout(viewer, "#button_map");
    engine::AutoreleasePool::getInstance()->clear();
    int lists = 0;
    for (engine::Node* child : viewer->getChildren()) {
        // A child counts only if it has both the list's name and its type.
        lists += child->getName() == MenuViewer::kMapsListName && dynamic_cast<MenuViewerMaps*>(child) ? 1 : 0;
    }
    EXPECT_EQ(lists, 1);

    // Set directly so that the chooser opens on this ship's nation, which the last check expects
    // to be 6.
    MenuViewer::_shipTRVQ = 1101;
    tapLayout(viewer, "#button_ship");
    frames(3, 0.5f);
    GameLogic* logic = GameLogic::getInstance();
    ASSERT_NE(MenuViewerSelectShip::_instance, nullptr);
    EXPECT_EQ(logic->getTopSceneLayer(), MenuViewerSelectShip::_instance);
    EXPECT_EQ(MenuViewerSelectShip::_instance->getNation(), 6);
}

TEST_F(MenuViewerTest, ChoosingAShipPopsTheChooserAndShowsTheShip) {
    MenuViewer* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    tapLayout(viewer, "#button_ship");
    frames(3, 0.5f);
    MenuViewerSelectShip* chooser = MenuViewerSelectShip::_instance;
    ASSERT_NE(chooser, nullptr);
    const VariantMap* ship = chooser->findShipByTRVQ(1101);
    ASSERT_NE(ship, nullptr);
    // The chooser opened on the viewer's current ship, so it is moved to the nation and class of
    // 1101 to have that ship's button built.
    chooser->setNationAndShipClass(6, 0);
    ButtonSimple* button = nullptr;
    // A std::function, because the lambda has to call itself by name. It searches the whole tree
    // without stopping early, and captures by reference so that the button found reaches the test.
    std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (child->getTag() == 1101 && dynamic_cast<ButtonSimple*>(child)) {
                button = dynamic_cast<ButtonSimple*>(child);
            }
            find(child);
        }
    };
    find(chooser->getScrollView());
    ASSERT_NE(button, nullptr);
    button->getClickCallback()(button);
    frames(3, 0.5f);
    // The very same viewer must be on top again, which shows that the chooser was laid over it and
    // did not replace it.
    EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer(), viewer);
    EXPECT_EQ(MenuViewer::_shipTRVQ, 1101);
    EXPECT_EQ(labelIn(viewer, "#button_ship", "TRVQ"), "1101");
}

} // namespace
