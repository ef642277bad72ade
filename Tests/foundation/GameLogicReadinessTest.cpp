// The readiness checks of the application controller and its service popups, on the
// fixture game database: ship 131 takes 250 steel for a full repair and 30 fuel for a
// full tank.
#include "foundation/GameLogic.h"

#include "../player/PlayerFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "foundation/Helper.h"
#include "foundation/ResourceType.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "server/GameServer.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPriceLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text of a dialog's content: its label lies on the content's panel.
std::string contentText(MenuSimple* dialog) {
    // Only the first child of the content is looked at. Missing content, a panel without children
    // and a first child that is not a label all give "(no text)", so a comparison fails with a
    // readable value instead of a crash.
    engine::Node* content = dialog->getContent();
    if (content && !content->getChildren().empty()) {
        if (auto* label = dynamic_cast<engine::Label*>(content->getChildren().front())) {
            return label->getString();
        }
    }
    return "(no text)";
}

// The ship's ID in the account, while kType is its row in the game database. The replies built by
// shipState() carry the same ID, so they reach the ship made by addShip().
constexpr int kShip = 11;
constexpr int kType = 131;

class GameLogicReadinessTest : public PlayerFixture {
protected:
    void SetUp() override {
        // Clears what an earlier test may have left before the player fixture builds its own
        // state.
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        PlayerFixture::SetUp();
        // A skip in the base SetUp() returns only from that function, so it has to be asked for
        // here, or the rest would run without the fixture's data.
        if (IsSkipped()) {
            return;
        }
        engine::FileUtils::getInstance()->setPopupNotify(false);
        PackageLines::expectNoPriceFrames();
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        // The view is set before this, so the controller and the scene are built on a window of
        // known size. tapAt() counts on its height of 720.
        logic = GameLogic::getInstance();
        scene = engine::Scene::create();
        logic->replaceScene(scene);
        // One frame lets the director take over the new scene before a test looks for popups on
        // it.
        frame();
        // The ships of the tests belong to slot 0, which also pays: 10000 steel and 10000 oil
        // cover each price asked here, so a button is never refused for lack of stock.
        giveCaptains({0});
        (*player()->getCaptain(0))["Steel"] = 10000;
        (*player()->getCaptain(0))["Oil"] = 10000;
        // The price buttons check what the player has before they pay.
        player()->setGoldLocal(10000);
        // The flag is set directly, as no server answers in these tests; replies are played in by
        // reply().
        GameServer::getInstance()->_loggedIn = true;
    }

    // GoogleTest also calls this after a skipped SetUp(), when `logic` and `scene` are still null,
    // so it goes through the singletons only.
    void TearDown() override {
        GameServer::getInstance()->_loggedIn = false;
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        engine::FileUtils::getInstance()->setPopupNotify(true);
        PlayerFixture::TearDown();
    }

    // With the default of 0 the director runs a loop without time passing, which is enough to
    // switch scenes but not to move an animation on.
    static void frame(float dt = 0.0f) { engine::Director::getInstance()->mainLoop(dt); }

    // The ship is marked as built with no time left, so the checks get past construction to
    // condition and fuel. The result refers to the entry in the player's own list: a test that
    // changes a field through it changes what the controller reads next.
    static VariantMap& addShip(int shipID, int condition, int fuel) {
        player()->createShip(0, shipID, kType, "", 60);
        VariantMap& ship = player()->getShips(0)->back().asValueMap();
        ship["Built"] = true;
        ship["TimeLeft"] = 0;
        ship["Condition"] = condition;
        ship["Fuel"] = fuel;
        return ship;
    }

    // Asked anew on each call, because a pushed layer changes which node is on top.
    engine::Node* top() const { return logic->getTopmost(); }

    // getChildByName() cannot tell one popup from two of the same name, so the tests for
    // duplicates count the children.
    int childrenNamed(const std::string& name) const {
        int count = 0;
        for (engine::Node* child : top()->getChildren()) {
            count += child->getName() == name ? 1 : 0;
        }
        return count;
    }

    // Gives null for a missing popup and also for one of another type. The type matters because a
    // price popup, a finish box and a plain message share the same names.
    template <typename T> T* popup(const std::string& name) const {
        return dynamic_cast<T*>(top()->getChildByName(name));
    }

    // Lets the closing slide of a popup end, so it leaves its parent.
    static void settle() {
        // Ten frames of 0.1 s, about one second in all.
        for (int i = 0; i < 10; ++i) {
            frame(0.1f);
        }
    }

    static void tapAt(const engine::Vec2& at) {
        // The number is free, but the begin and the end must carry the same one to count as one
        // touch.
        int id = 3;
        float x = at.x;
        // World coordinates count up from the bottom, touches down from the top of the 720 high
        // view: a node at y 100 is touched at 620.
        float y = 720 - at.y;
        engine::Director::getInstance()->getOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
        engine::Director::getInstance()->getOpenGLView()->handleTouchesEnd(1, &id, &x, &y);
    }

    // Plays a reply into every handler waiting for it, in registration order.
    static void reply(const std::string& command, const VariantMap& params) {
        // The list is copied before the handlers run, since a handler may register or remove
        // others while it is walked through.
        const auto responses = GameServer::getInstance()->getResponses(command);
        // Ends only this helper; the calling test goes on and fails at its next check.
        ASSERT_FALSE(responses.empty()) << command;
        for (const auto& response : responses) {
            response.callback(params);
        }
    }

    // The state of a ship that the server sends with a reply: built, with no repair running and no
    // service lock, so only the given condition and fuel decide the check that follows.
    static VariantMap shipState(int condition, int fuel) {
        return VariantMap{
            {"ID", kShip},     {"TimeLeft", 0},           {"Built", true}, {"Fuel", fuel}, {"Condition", condition},
            {"RepairTime", 0}, {"TimeToServiceUnlock", 0}};
    }

    GameLogic* logic = nullptr;
    engine::Scene* scene = nullptr;
};

TEST_F(GameLogicReadinessTest, AShipIsValidatedInTheOrderBuiltRepairConditionFuel) {
    // Taken once, so that the start times of all the cases count from the same second.
    const int now = GameServer::getInstance()->getServerTime();
    const struct {
        const char* what;
        VariantMap ship;
        int code;
        const char* text;
    } cases[] = {
        {"nothing known", VariantMap(), 1, "LS_UNDER_CONSTRUCTION"},
        {"not built, repairing, worn",
         {{"Built", false}, {"RepairStartTime", now}, {"RepairTime", 60}},
         1,
         "LS_UNDER_CONSTRUCTION"},
        {"repair ends in 1 s",
         {{"Built", true}, {"RepairStartTime", now - 59}, {"RepairTime", 60}, {"Condition", 5}},
         2,
         "LS_SHIP_RESTORING"},
        {"repair ended now",
         {{"Built", true}, {"RepairStartTime", now - 60}, {"RepairTime", 60}, {"Condition", 19}, {"Fuel", 0}},
         3,
         "LS_LOW_CONDITION"},
        {"condition 20, fuel 4", {{"Built", true}, {"Condition", 20}, {"Fuel", 4}}, 4, "LS_LOW_FUEL"},
        {"condition 20, fuel 5", {{"Built", true}, {"Condition", 20}, {"Fuel", 5}}, 0, ""},
    };
    // The check stops at the first thing wrong. The second case is not built, is under repair and
    // has no condition, yet gets code 1. A repair of 60 s begun 59 s ago ends at now + 1 and still
    // blocks; begun 60 s ago it is over, and condition 19 is reported before fuel 0. The limits
    // are 20 for condition and 5 for fuel.
    for (const auto& c : cases) {
        const ShipValidationState state = GameLogic::checkShipValid(c.ship);
        EXPECT_EQ(state.code, c.code) << c.what;
        EXPECT_EQ(GameLogic::getShipValidText(state), c.text) << c.what;
    }
    ShipValidationState unknown;
    // Code 7 is none of the codes from 0 to 4, and gives the same empty text as a ship that is
    // ready.
    unknown.code = 7;
    EXPECT_EQ(GameLogic::getShipValidText(unknown), "");
}

TEST_F(GameLogicReadinessTest, AWornShipGetsTheRepairPopupAndSailsAfterTheRepair) {
    // The popup is built without its images, and these lines are what it then logs. The other
    // tests that open price popups expect them too.
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_button_white.png]");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_eq_icon_repair.png]");
    // Condition 19 is one below the limit and the tank is full, so only the repair can be offered.
    addShip(kShip, 19, 100);
    EXPECT_FALSE(GameLogic::checkShipConditionAndFuel(kShip, false));
    EXPECT_EQ(top()->getChildByName(GameLogic::kRepairPopupName), nullptr) << "shown only when asked";

    EXPECT_FALSE(GameLogic::checkShipConditionAndFuel(kShip, true));
    auto* repair = popup<MenuPriceLayout>(GameLogic::kRepairPopupName);
    ASSERT_NE(repair, nullptr);
    EXPECT_EQ(repair->getLocalZOrder(), GameLogic::kOverlayZ);
    EXPECT_EQ(repair->getPriceButton()->getResourceType(), RESOURCE_STEEL);
    // Compared with the account's own cost, so the popup and the payment cannot drift apart.
    EXPECT_EQ(repair->getPriceButton()->getPrice(), player()->getRepairCostForShip(kShip));
    EXPECT_EQ(top()->getChildByName(GameLogic::kRefuelPopupName), nullptr);

    repair->getPriceButton()->btnTouched();
    ASSERT_EQ(GameServer::getInstance()->getResponses("repairShip").size(), 2u) << "the account and the controller";
    // From 19 to 100 is 81 % of 250 steel, or 202.5; the reply leaves 10000 - 203 = 9797. The
    // controller's check must see condition 100, so it depends on the account having taken in the
    // reply first.
    reply("repairShip", VariantMap{{"slot", 0}, {"shipState", shipState(100, 100)}, {"steel", 9797}});
    // The paid popup needs time to leave its parent. Only after that does a count of 0 show that
    // no new one was opened.
    settle();
    EXPECT_TRUE(GameLogic::checkShipConditionAndFuel(kShip, false));
    EXPECT_EQ(childrenNamed(GameLogic::kRepairPopupName), 0) << "the check after the reply found the ship ready";
    EXPECT_EQ(childrenNamed(GameLogic::kRefuelPopupName), 0);
}

TEST_F(GameLogicReadinessTest, TheCheckAfterARepairOffersTheRefuelUnlessTheShipyardIsOnTop) {
    PackageLines::expectNoShipyardResources();
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_button_white.png]");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_eq_icon_repair.png]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_eq_icon_refuel.png]");
    // The same repair is done twice, first on the plain scene and then with the shipyard pushed
    // over it.
    const bool shipyardOnTop[] = {false, true};
    for (bool shipyard : shipyardOnTop) {
        // The reply of the first round set the condition to 100, so the second round needs a new
        // ship at 10 again.
        player()->deleteShip(0, kShip);
        addShip(kShip, 10, 4);
        if (shipyard) {
            logic->pushSceneLayer(MenuShipyard::create(), false, false);
            // The shipyard must be on top before the popup opens, since popup() looks only at the
            // topmost node.
            frame();
        }
        logic->showShipRepairPopup(kShip);
        auto* repair = popup<MenuPriceLayout>(GameLogic::kRepairPopupName);
        ASSERT_NE(repair, nullptr) << shipyard;
        repair->getPriceButton()->btnTouched();
        // The repair leaves fuel at 4, one below the limit, so the check after the reply has a
        // reason to offer the refuel in both rounds.
        reply("repairShip", VariantMap{{"slot", 0}, {"shipState", shipState(100, 4)}, {"steel", 9000}});
        EXPECT_EQ(popup<MenuPriceLayout>(GameLogic::kRefuelPopupName) != nullptr, !shipyard) << shipyard;
    }
}

TEST_F(GameLogicReadinessTest, EnoughConditionButAnEmptyTankGetsTheRefuelPopup) {
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_button_white.png]");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_eq_icon_refuel.png]");
    // Condition 20 just passes and fuel 4 just fails, so the repair must be skipped and the refuel
    // offered.
    addShip(kShip, 20, 4);
    EXPECT_FALSE(GameLogic::checkShipConditionAndFuel(kShip, true));
    auto* refuel = popup<MenuPriceLayout>(GameLogic::kRefuelPopupName);
    ASSERT_NE(refuel, nullptr);
    EXPECT_EQ(refuel->getPriceButton()->getResourceType(), RESOURCE_FUEL);
    // The missing 96 % of a 30 unit tank is 28.8, rounded to 29. The reply below leaves 10000 - 29
    // = 9971.
    EXPECT_EQ(refuel->getPriceButton()->getPrice(), 29);
    EXPECT_EQ(top()->getChildByName(GameLogic::kRepairPopupName), nullptr);

    refuel->getPriceButton()->btnTouched();
    // The condition stays at 20 in the reply, so the last check also shows that 20 is enough to
    // sail.
    reply("refuelShip", VariantMap{{"slot", 0}, {"shipState", shipState(20, 100)}, {"fuel", 9971}});
    settle();
    EXPECT_EQ(childrenNamed(GameLogic::kRefuelPopupName), 0);
    EXPECT_TRUE(GameLogic::checkShipConditionAndFuel(kShip, false));
}

TEST_F(GameLogicReadinessTest, AServiceLockShowsTheTimeLeftAndNoServicePopup) {
    // The ship lacks both condition and fuel, so without the lock a service popup would be due.
    VariantMap& ship = addShip(kShip, 19, 4);
    ship["TimeToServiceUnlock"] = 90;
    // With false the answer is the same but nothing is shown.
    EXPECT_FALSE(GameLogic::checkShipServiceEnabled(kShip, false));
    EXPECT_EQ(top()->getChildByName(GameLogic::kMessageName), nullptr);

    EXPECT_FALSE(GameLogic::checkShipConditionAndFuel(kShip, true));
    auto* message = popup<MenuMessage>(GameLogic::kMessageName);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isKeptAcrossScenes());
    // The text is the key itself followed by the remaining 90 seconds as a time.
    EXPECT_EQ(contentText(message), "LS_SHIP_SERVICE_UNVAILABLE " + Helper::SecondsToTimeString(90));
    EXPECT_EQ(top()->getChildByName(GameLogic::kRepairPopupName), nullptr);
    EXPECT_EQ(top()->getChildByName(GameLogic::kRefuelPopupName), nullptr);
    // The popups themselves ask the same question first.
    logic->showShipRepairPopup(kShip);
    logic->showShipRefuelPopup(kShip);
    EXPECT_EQ(top()->getChildByName(GameLogic::kRepairPopupName), nullptr);
    EXPECT_EQ(top()->getChildByName(GameLogic::kRefuelPopupName), nullptr);

    // Written through the reference into the account; with 0 seconds left the same ship can be
    // serviced again.
    ship["TimeToServiceUnlock"] = 0;
    EXPECT_TRUE(GameLogic::checkShipServiceEnabled(kShip, true));
}

TEST_F(GameLogicReadinessTest, ARunningRepairIsOfferedToFinishForGold) {
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_button_white.png]");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    // Condition and fuel are full, so the running repair is the only reason left to refuse.
    VariantMap& ship = addShip(kShip, 100, 100);
    ship["RepairTime"] = 120;
    EXPECT_FALSE(GameLogic::checkShipConditionAndFuel(kShip, true));
    auto* box = popup<MenuSimple>(GameLogic::kRepairPopupName);
    ASSERT_NE(box, nullptr);
    // The box carries the repair popup's name but is not the popup that sells a repair for steel:
    // its button lies at the bottom of a plain dialog.
    EXPECT_EQ(dynamic_cast<MenuPriceLayout*>(box), nullptr);
    EXPECT_TRUE(box->isLayerDarkEnabled());
    auto* finish = dynamic_cast<ButtonPriceWhite*>(box->getBottom());
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->getResourceType(), RESOURCE_GOLD);
    // The price is that of the full 120 seconds.
    EXPECT_EQ(finish->getPrice(), Zarezaduv::getInstance()->timeToGold(120));
    EXPECT_EQ(finish->getContentSize().height, 50.0f);
}

TEST_F(GameLogicReadinessTest, AFinishedRepairIsCheckedAgainAndMayOfferTheRefuel) {
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_button_white.png]");
    LogCapture::expect("preloadSound() -> file 'sounds/ui/light_typing.ogg' not found");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_eq_icon_refuel.png]");
    VariantMap& ship = addShip(kShip, 100, 4);
    ship["RepairTime"] = 120;
    logic->showShipRepairPopup(kShip);
    auto* box = popup<MenuSimple>(GameLogic::kRepairPopupName);
    ASSERT_NE(box, nullptr);
    // Lets the box come to rest, so that the button lies where its world position says when the
    // tap is sent.
    settle();
    auto* finish = dynamic_cast<ButtonPriceWhite*>(box->getBottom());
    ASSERT_NE(finish, nullptr);
    // A touch at the centre of the button goes through the view as a player's would, instead of
    // calling btnTouched(), so the closing of the box is tested with it.
    tapAt(finish->convertToWorldSpace(
        engine::Vec2(finish->getContentSize().width / 2, finish->getContentSize().height / 2)));
    EXPECT_TRUE(box->isClosing());
    ASSERT_EQ(GameServer::getInstance()->getResponses("finishShipRepair").size(), 2u)
        << "the account and the controller";
    EXPECT_EQ(top()->getChildByName(GameLogic::kRefuelPopupName), nullptr) << "nothing before the reply";
    // This reply holds no ship state, only the ID and the gold left. The repair has to end in the
    // account before the controller's check can get past it to fuel 4.
    reply("finishShipRepair", VariantMap{{"slot", 0}, {"shipID", kShip}, {"gold", 500}});
    auto* refuel = popup<MenuPriceLayout>(GameLogic::kRefuelPopupName);
    ASSERT_NE(refuel, nullptr) << "the repaired ship still lacks fuel";
    EXPECT_EQ(refuel->getPriceButton()->getResourceType(), RESOURCE_FUEL);
}

TEST_F(GameLogicReadinessTest, NothingToRepairOrRefuelSaysSoInAMessage) {
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    addShip(kShip, 100, 100);
    // A ship that needs nothing gets a message under the name of the service popup, so the type in
    // popup<MenuMessage>() is what tells the two apart.
    logic->showShipRepairPopup(kShip);
    logic->showShipRefuelPopup(kShip);
    auto* repaired = popup<MenuMessage>(GameLogic::kRepairPopupName);
    auto* full = popup<MenuMessage>(GameLogic::kRefuelPopupName);
    ASSERT_NE(repaired, nullptr);
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(repaired->isKeptAcrossScenes());
    EXPECT_TRUE(full->isKeptAcrossScenes());
    EXPECT_EQ(contentText(repaired), "LS_SHIP_RESTORE_OK");
    EXPECT_EQ(contentText(full), "LS_SHIP_REFUEL_FULL");
    // Ship 0 is no ship.
    logic->showShipRepairPopup(0);
    // The same pointer as before shows that ship 0 neither replaced nor removed the message.
    EXPECT_EQ(popup<MenuMessage>(GameLogic::kRepairPopupName), repaired);
}

TEST_F(GameLogicReadinessTest, OpeningTheRepairPopupTwiceLeavesOne) {
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_button_white.png]");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_eq_icon_repair.png]");
    addShip(kShip, 19, 100);
    // Two calls without a frame between them, as by a quick double tap.
    logic->showShipRepairPopup(kShip);
    logic->showShipRepairPopup(kShip);
    EXPECT_EQ(childrenNamed(GameLogic::kRepairPopupName), 1);
}

TEST_F(GameLogicReadinessTest, TheAllShipsPopupsNeedATotalOfTen) {
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_button_white.png]");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_repair_all.png]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_refuel_all_button.png]");
    // A full repair and a full tank of 12 each. The repair of all ships takes those at
    // 74 % condition or less, the refuel those at 20 % or more.
    patchDatabase("UPDATE SHIP SET RepairCost = 12, Fuel = 12 WHERE Serial_TRVQ = 131;");
    // Each total has one source. This ship lacks 75 % of its condition, 9 of 12 steel, with a full
    // tank; the next one lacks 75 % of its fuel, 9 of 12, with a full condition.
    VariantMap& worn = addShip(kShip, 25, 100);
    VariantMap& empty = addShip(kShip + 1, 100, 25);
    ASSERT_EQ(player()->getRepairCostForAllServiceEnabledShips(), 9);
    ASSERT_EQ(player()->getRefuelCostForAllServiceEnabledShips(), 9);
    logic->showAllShipsRepairPopup();
    logic->showAllShipsRefuelPopup();
    EXPECT_EQ(top()->getChildByName(GameLogic::kRepairPopupName), nullptr);
    EXPECT_EQ(top()->getChildByName(GameLogic::kRefuelPopupName), nullptr);

    // At 16 the missing 84 % of 12 is 10.08, rounded to 10, which is just enough for a popup.
    // Condition 16 also takes this ship out of the refuel, but its tank is full, so that total
    // does not change.
    worn["Condition"] = 16;
    empty["Fuel"] = 16;
    logic->showAllShipsRepairPopup();
    logic->showAllShipsRefuelPopup();
    auto* repair = popup<MenuPriceLayout>(GameLogic::kRepairPopupName);
    auto* refuel = popup<MenuPriceLayout>(GameLogic::kRefuelPopupName);
    ASSERT_NE(repair, nullptr);
    ASSERT_NE(refuel, nullptr);
    EXPECT_EQ(repair->getPriceButton()->getPrice(), 10);
    EXPECT_EQ(repair->getPriceButton()->getResourceType(), RESOURCE_STEEL);
    EXPECT_EQ(refuel->getPriceButton()->getPrice(), 10);
    EXPECT_EQ(refuel->getPriceButton()->getResourceType(), RESOURCE_FUEL);
    repair->getPriceButton()->btnTouched();
    refuel->getPriceButton()->btnTouched();
    // Nothing waits for these replies but the account itself.
    EXPECT_EQ(GameServer::getInstance()->getResponses("repairAllShips").size(), 1u);
    EXPECT_EQ(GameServer::getInstance()->getResponses("refuelAllShips").size(), 1u);
}

} // namespace
