// The options popup over a harbour assault, as the game room receives its commands:
// the real session through the JVM, logged in and in a game room of the scripted game
// server, the assault screen with its embedded battle under the online controller.
#include "HarbourAssaultRoomFixture.h"
#include "ShipStates.h"
#include "battle/scene/GameController.h"
#include "engine/Director.h"
#include "foundation/GameLogic.h"
#include "screens/harbour/MenuHarbourBattle.h"
#include "screens/start/MenuOptions.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class MenuOptionsTest : public HarbourAssaultRoomFixture {
protected:
    void installResources() override {
        HarbourAssaultRoomFixture::installResources();
        std::filesystem::create_directories(writable.file("menu_psd"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_options.xml",
                                   writable.file("menu_psd/menu_options.xml"));
    }

    // One attacker against one defender.
    static VariantMap stageState() {
        return VariantMap{
            {"stage", 1},
            {"stageTimer", 60},
            {"mapName", "sea"},
            {"shipStates", VariantVector{Variant(onlineShipState(101, 10, 0)), Variant(onlineShipState(101, 20, 1))}},
            {"attackerShips",
             VariantVector{Variant(VariantMap{{"shipType", 101}, {"shipID", 10}, {"attacker", true}})}},
            {"defenderShips", VariantVector{Variant(VariantMap{{"shipType", 101}, {"shipID", 20}})}}};
    }
};

TEST_F(MenuOptionsTest, SurrenderInAHarbourAssaultGoesThroughTheAssaultScreen) {
    frame(0.0f);
    engine::Director::getInstance()->mainLoop(0.0f);
    MenuHarbourBattle* screen = MenuHarbourBattle::create(VariantMap{{"stageState", stageState()}});
    ASSERT_NE(screen, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(screen);
    ASSERT_NE(GameController::_instance, nullptr) << "the online controller, which would send an exit";

    MenuOptions* popup = MenuOptions::create();
    ASSERT_NE(popup, nullptr);
    GameLogic::getInstance()->getTopmost()->addChild(popup, 15, "MenuMain");
    engine::Node* surrender = popup->getPsdScene()->getChildByNameRecursive("#button_surrender");
    ASSERT_NE(surrender, nullptr);
    ScriptedGameServer::clearRecordedRequests();
    popup->buttonPsdTapped(surrender);
    EXPECT_EQ(sent(), (Lines{"surrender {}"}));
    EXPECT_TRUE(popup->isClosing());
}

} // namespace
