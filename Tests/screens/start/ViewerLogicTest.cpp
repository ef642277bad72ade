// The viewer's test battles on the battle fixture's "strait" map (two spawn points per
// team, a tile layer without tiles), stepped headless at a fixed 0.1 s.
#include "screens/start/ViewerLogic.h"

#include "ViewerFixture.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/scene/GameControllerClientViewer.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "battle/world/TiledMapValidator.h"
#include "engine/MessageBox.h"
#include "foundation/Options.h"
#include "screens/start/MenuOptions.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These tests drive the one ViewerLogic instance and step the engine by hand, so nothing moves
// between two calls of frames() or shipUpdate().
class ViewerLogicTest : public ViewerFixture {
public:
    void SetUp() override {
        ViewerFixture::SetUp();
        // Shown message boxes are collected class-wide. The map check test counts exactly one, so
        // a box left by an earlier test would break it.
        engine::MessageBox::clearShown();
    }

    void TearDown() override {
        // The instance refers to the battle scene, the test ship and the controller, so it goes
        // first, while the fixture beneath it is still up.
        ViewerLogic::destroyInstance();
        engine::MessageBox::clearShown();
        ViewerFixture::TearDown();
    }

    static ViewerLogic* viewer() { return ViewerLogic::getInstance(); }

    // Starts a battle with six zero upgrades and steps it for 12 frames of 0.1 s, 1.2 s in all,
    // before handing out the scene. The result can be null, so callers assert it. A test that
    // needs the ships exactly where they were placed calls viewMapAndShip() itself and runs no
    // frames.
    BattleScene* battle(const std::string& map, int serial = 1001) {
        viewer()->viewMapAndShip(map, serial, std::vector<int>(6, 0));
        frames(12, 0.1f);
        return viewer()->getBattleScene();
    }

    // The computer ships in the order they were made.
    static std::vector<Ship*> bots(BattleScene* battleScene) {
        std::vector<Ship*> found;
        // Local IDs are probed upwards from 0 to 63, so rising ID stands for the order of making.
        // IDs without a ship and ships of team 0, such as the test ship, are passed over.
        for (int id = 0; id < 64; ++id) {
            Ship* ship = battleScene->shipCache->getShipByID(id);
            if (ship && ship->getTeam() == 1) {
                found.push_back(ship);
            }
        }
        return found;
    }
};

TEST_F(ViewerLogicTest, TheTestShipIsThePlayersOnTheFirstSpawnPointAndTenBotsFaceIt) {
    BattleScene* held = battle("strait");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(BattleScene::_instance, held);
    EXPECT_NE(dynamic_cast<GameControllerClientViewer*>(GameController::_instance), nullptr);
    EXPECT_EQ(GameController::_instance, viewer()->getController());
    Ship* ship = viewer()->getTestShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->getTRVQ(), 1001);
    EXPECT_EQ(ship->getTeam(), 0);
    EXPECT_EQ(ship->getPlayerName(), "TestPlayerName");
    EXPECT_TRUE(ship->isGodMode());
    // The battle knows the steered ship only by this ID; the explosion test sets it to -1 to take
    // the ship away from the player.
    EXPECT_EQ(held->playerShipID, ship->getLocalID());
    EXPECT_EQ(ship->getPosition(), held->levelMap->getTeamSpawnPoints(0).front().getPosition());
    ASSERT_NE(held->guiLayer, nullptr);
    EXPECT_TRUE(held->guiLayer->isVisible());
    EXPECT_EQ(viewer()->getButtonsRow(), nullptr) << "steering the ship removes the test buttons";
    ASSERT_NE(viewer()->getTiledMapValidator(), nullptr);
}

TEST_F(ViewerLogicTest, TwoTeamOneSpawnPointsTakeTheFirstBotsTheRestLineUpAlongTheAxis) {
    // No frames are run here: the positions compared below are those given at placing, before any
    // bot has sailed off.
    viewer()->viewMapAndShip("strait", 1001, std::vector<int>(6, 0));
    BattleScene* held = viewer()->getBattleScene();
    ASSERT_NE(held, nullptr);
    const std::vector<SpawnPoint>& points = held->levelMap->getTeamSpawnPoints(1);
    ASSERT_EQ(points.size(), 2u);
    const std::vector<Ship*> found = bots(held);
    ASSERT_EQ(found.size(), 10u);
    const std::vector<int> serials = {10189, 10206, 10004, 10206, 10004, 10206, 10004, 10206, 10004, 10189};
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i]->getTRVQ(), serials[i]) << i;
        EXPECT_EQ(found[i]->getName(), "ShipID " + std::to_string(found[i]->getLocalID())) << i;
        // The offset uses the bot's own index, not its place in the line: bots 0 and 1 sit on the
        // two spawn points, bot 2 is at x = 200 and bot 9 at x = 900, all with y = 0.
        const engine::Vec2 expected =
            i < 2 ? points[i].getPosition() : engine::Vec2(100.0f * static_cast<float>(i), 0.0f);
        EXPECT_EQ(found[i]->getPosition(), expected) << i;
    }
    EXPECT_FLOAT_EQ(found[0]->getAngle(), points[0].getRotation());
}

TEST_F(ViewerLogicTest, AnEmptyMapNameLoadsTheTestMap) {
    // The empty name is replaced by "online_test", which the fixture's data lack. The three lines
    // are announced before the battle starts, and the level map is still made and carries the
    // replacement name.
    LogCapture::expect("map not found for level: [online_test]");
    LogCapture::expect("loadSpawnPoint() -> layer[team0] not found");
    LogCapture::expect("loadSpawnPoint() -> layer[team1] not found");
    BattleScene* held = battle("");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(held->levelMap, nullptr);
    EXPECT_EQ(held->levelMap->getName(), "online_test");
}

TEST_F(ViewerLogicTest, TheMapCheckOfACleanMapSucceeds) {
    ASSERT_NE(battle("strait"), nullptr);
    // The handler is called with a null sender, so it has to work without the button that was
    // tapped.
    viewer()->btnCheckMapClick(nullptr);
    const std::vector<engine::MessageBox::Shown>& shown = engine::MessageBox::getShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "strait validation");
    EXPECT_EQ(shown[0].message, "Succeeded");
}

TEST_F(ViewerLogicTest, TheExplosionHidesTheShipForThreeSecondsWhileNobodySteersIt) {
    BattleScene* held = battle("strait");
    ASSERT_NE(held, nullptr);
    Ship* ship = viewer()->getTestShip();
    ASSERT_NE(ship, nullptr);
    viewer()->start();
    // Without start() the updates below would do nothing, and the first heading checks would pass
    // for the wrong reason.
    ASSERT_TRUE(viewer()->isRunning());
    // The viewer screen replaced the battle: the update runs over the held scene.
    held->setPlayerShipID(-1);
    viewer()->btnExplodeClick(nullptr);
    EXPECT_FLOAT_EQ(viewer()->getExplosionTime(), 3.0f);
    const float heading = ship->getAngle();
    // Two steps of 1 s bring the 3 s down to 1 s. The third step of 1.5 s overshoots by half a
    // second, and the time left ends at 0 rather than at -0.5.
    viewer()->shipUpdate(1.0f);
    viewer()->shipUpdate(1.0f);
    EXPECT_FLOAT_EQ(ship->getAngle(), heading) << "no turning while it is blown up";
    viewer()->shipUpdate(1.5f);
    EXPECT_FLOAT_EQ(viewer()->getExplosionTime(), 0.0f);
    viewer()->shipUpdate(0.5f);
    // The turn since the explosion is 15 degrees once the 0.5 s step is done. The desired angle is
    // set to the same value as the angle itself.
    EXPECT_FLOAT_EQ(ship->getAngle(), heading + 15.0f);
    EXPECT_FLOAT_EQ(ship->getDesiredAngle(), heading + 15.0f);
    viewer()->stop();
    viewer()->shipUpdate(1.0f);
    EXPECT_FLOAT_EQ(ship->getAngle(), heading + 15.0f) << "stopped, the update does nothing";
}

TEST_F(ViewerLogicTest, ASerialWithoutDataLeavesTheTestButtonsUp) {
    // The expression accepts any line that names the serial in brackets, so the wording of the
    // message is not fixed here.
    LogCapture::expect(std::regex(R"(.*\[4242\].*)"));
    viewer()->viewMapAndShip("strait", 4242, std::vector<int>(6, 0));
    EXPECT_EQ(viewer()->getTestShip(), nullptr);
    ASSERT_NE(viewer()->getButtonsRow(), nullptr);
    // With no ship to steer, the row of four buttons stays on the battle scene, unlike in the
    // first test, where it is gone.
    EXPECT_EQ(viewer()->getButtonsRow()->getChildrenCount(), 4u);
    EXPECT_EQ(viewer()->getButtonsRow()->getParent(), viewer()->getBattleScene());
}

TEST_F(ViewerLogicTest, SurrenderThroughTheOptionsReturnsToTheViewerWithTheChoiceKept) {
    // The choice is made in the viewer's class-wide fields before the battle. The viewer screen
    // that opens afterwards is a new one and can know the choice only from what was kept.
    MenuViewer::setMapName("strait");
    MenuViewer::setShipTRVQ(1101);
    ASSERT_NE(battle(MenuViewer::_mapName, MenuViewer::_shipTRVQ), nullptr);
    MenuOptions* options = MenuOptions::create();
    ASSERT_NE(options, nullptr);
    GameLogic::getInstance()->getTopmost()->addChild(options, 15);
    engine::Node* surrender = options->getPsdScene()->getChildByNameRecursive("#button_surrender");
    ASSERT_NE(surrender, nullptr);
    // The handler gets the button's node directly, so the test depends on the node's name in the
    // layout and not on where it is drawn.
    options->buttonPsdTapped(surrender);
    // The return needs frames to complete; only after them are the battle, ship and controller
    // gone and the viewer on top.
    frames(12, 0.1f);
    EXPECT_EQ(viewer()->getBattleScene(), nullptr);
    EXPECT_EQ(viewer()->getTestShip(), nullptr);
    EXPECT_EQ(viewer()->getController(), nullptr);
    EXPECT_EQ(GameController::_instance, nullptr);
    ASSERT_NE(MenuViewer::_instance, nullptr);
    EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer(), MenuViewer::_instance);
    // The choice is checked in both places it has to survive: on the labels of the new screen and
    // in the stored options.
    EXPECT_EQ(labelIn(MenuViewer::_instance, "#button_map", "MAPNAME"), "strait");
    EXPECT_EQ(labelIn(MenuViewer::_instance, "#button_ship", "TRVQ"), "1101");
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_VIEWER_MAP_NAME).asString(), "strait");
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_VIEWER_TRVQ).asInt(), 1101);
}

} // namespace
