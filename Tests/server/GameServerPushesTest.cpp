// The session's battle, harbour, resource, ship and maintenance pushes against a real
// account on the fixture game database (the resource setters clamp to the depots it
// defines), delivered as the session delivers them.
#include "../foundation/GameLogicTestAccess.h"
#include "PackageLines.h"
#include "server/GameServer.h"

#include "../player/ShipVariantFixture.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "battle/scene/BattleScene.h"
#include "community/MenuInviteTopBattle.h"
#include "community/MenuInviteTopBattleExpertRaid.h"
#include "community/MenuInviteTopBattleRaid.h"
#include "community/MenuInviteTopBattleRaidClan.h"
#include "community/MenuInviteTopBattleRoyal.h"
#include "community/MenuInviteTopDuel.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Options.h"
#include "screens/harbour/MenuHarbour.h"
#include "screens/harbour/MenuHarbourBattle.h"
#include "screens/harbour/MenuHarbourCard.h"
#include "screens/harbour/MenuHarbourList.h"
#include "screens/start/MenuBattleInterrupt.h"
#include "screens/start/MenuMode.h"
#include "ui/MenuMessage.h"
#include "ui/MenuSceneLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The ship in slot 0 that SetUp() makes active. The readiness tests spoil its fuel, condition or
// repair time to have an invitation refused.
constexpr int kShipID = 501;
constexpr int kSelfID = 41;

// Builds a player who is ready to fight: logged in, with a finished active ship and invitations
// switched on. Tests then take away a single condition or push straight away. Handlers act on the
// session, the account and the controller's scene, so the checks read those, and delayed effects
// need run().
class GameServerPushesTest : public ShipVariantFixture {
protected:
    void SetUp() override {
        ShipVariantFixture::SetUp();
        // A skip in the base class only returns from the base SetUp(), so this function would go
        // on without the fixture's account unless it returned too.
        if (IsSkipped()) {
            return;
        }
        // Duel invitations are compared with this ID, both to find the recipient and to recognise
        // the player's own invitation coming back.
        player()->getProfile()["ID"] = kSelfID;
        // Several pushes return to the harbour, built on a package without its resources.
        PackageLines::expectNoHarbourResources();
        PackageLines::expectNoBannerResources();
        LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
        player()->createShip(0, kShipID, kDestroyerVariant, "", 0);
        // A reference into the account, so these writes change the stored ship: built, with no
        // building time left.
        VariantMap& ship = *player()->getPlayerShip(kShipID);
        ship["Built"] = true;
        ship["TimeLeft"] = 0;
        (*player()->getCaptain(0))["ActiveShipID"] = kShipID;
        Options::GetInstance()->SetOption(Options::STORE_BATTLE_INVITES, Variant(true));
        server()->_loggedIn = true;
        // Gives the controller an empty scene, so getTopmost() has a node on which banners and
        // boxes can be hung and counted.
        logic()->replaceScene(engine::Scene::create());
    }

    void TearDown() override {
        // Asks for an existing session only, since getInstance() would be the wrong call after a
        // skipped SetUp() or a test that ended the session.
        if (GameServer* session = GameServer::getInstanceIfExists()) {
            session->_loggedIn = false;
        }
        // The test's hold on the battle scene is given up before the controller and the director
        // are destroyed, so the scene's release does not come after them.
        battle.reset();
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        ShipVariantFixture::TearDown();
    }

    static GameServer* server() { return GameServer::getInstance(); }
    static GameLogic* logic() { return GameLogic::getInstance(); }

    static void push(const std::string& command, const VariantMap& params) {
        server()->onExtensionResponse(nullptr, command, params);
    }

    // Frames of the application controller's own actions and timers.
    static void run(float seconds) {
        // Goes on in whole steps of 0.1 s while time is left, so it can run up to a step longer
        // than asked. Choose durations with at least that much room from the delay under test.
        for (float left = seconds; left > 0.0f; left -= 0.1f) {
            engine::Director::getInstance()->mainLoop(0.1f);
        }
    }

    // Finds overlays by their z order among the topmost node's direct children. The named message
    // box is looked up separately, by message().
    static std::vector<engine::Node*> overlays() {
        std::vector<engine::Node*> found;
        for (engine::Node* child : logic()->getTopmost()->getChildren()) {
            if (child->getLocalZOrder() == GameLogic::kOverlayZ) {
                found.push_back(child);
            }
        }
        return found;
    }

    // Gives the first overlay that is a T or derives from it, or null. The raid and royal banners
    // derive from MenuInviteTopBattle, so asking for that type finds them as well; compare typeid
    // where the exact class matters.
    template <typename T> static T* overlay() {
        for (engine::Node* node : overlays()) {
            if (T* typed = dynamic_cast<T*>(node)) {
                return typed;
            }
        }
        return nullptr;
    }

    // A dynamic_cast of null is null, so a missing box and a node of another type both come back
    // as nullptr.
    static MenuMessage* message() {
        return dynamic_cast<MenuMessage*>(logic()->getTopmost()->getChildByName(GameLogic::kMessageName));
    }

    // Whether a label under `node` reads exactly `text`.
    static bool shows(engine::Node* node, const std::string& text) { return showsText(node, text); }

    // The scene a fade is heading to, or the one on screen.
    static engine::Scene* nextScene() { return GameLogicTestAccess::shownOrPendingScene(logic()); }

    // Dereferences without a check, so the slot must have a captain. The result refers to the
    // stored map, and writing to it changes the account.
    static VariantMap& captain(int slot) { return *player()->getCaptain(slot); }

    // The battle scene lives until `battle` is reset: the pool's hold on it is dropped here.
    void enterBattle() {
        battle.reset(BattleScene::create(std::string(), VariantMap(), false, true));
        // The retain must come before the pool is cleared, or the clear would drop the last
        // reference and leave `battle` dangling.
        battle->retain();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // Scenes are reference counted, so the smart pointer gives back its one reference instead of
    // deleting the object.
    struct SceneRelease {
        void operator()(engine::Scene* scene) const { scene->release(); }
    };
    std::unique_ptr<engine::Scene, SceneRelease> battle;
};

// ---- "resources".

TEST_F(GameServerPushesTest, ResourcesWithoutASlotChangeOnlyTheGold) {
    captain(0)["Steel"] = 300;
    // Steel is sent along on purpose: without a slot it has no nation to go to and is ignored,
    // while the gold belongs to the whole account and is taken.
    push("resources", VariantMap{{"Gold", 750}, {"Steel", 10}});
    EXPECT_EQ(player()->getGold(), 750);
    EXPECT_EQ(player()->getSteel(0), 300) << "no slot, no nation values";
}

// Debris sits above its depot here (the fixture's captain has no room for any): an
// unrelated push must not cut it down.
TEST_F(GameServerPushesTest, ResourcesForASlotSetTheGivenValueAndLeaveTheOthersUnchanged) {
    VariantMap& nation = captain(2);
    nation["Steel"] = 120;
    nation["Oil"] = 40;
    nation["Debris"] = 7;
    nation["CrewXP"] = 33;
    nation["CrewPoints"] = 9;
    // The premise of the test. If the depot had room for 7, a handler that wrongly stored Debris
    // again through the clamping setter would go unnoticed.
    ASSERT_LT(player()->getDebrisCapacity(2), 7);
    const int gold = player()->getGold();
    // Only Fuel is named. A handler that read missing keys as 0 would wipe the other values, and
    // one that ignored the slot would fill nation 0.
    push("resources", VariantMap{{"Slot", 2}, {"Fuel", 65}});
    EXPECT_EQ(player()->getFuel(2), 65);
    EXPECT_EQ(player()->getSteel(2), 120);
    EXPECT_EQ(player()->getDebris(2), 7) << "kept, though above its depot";
    EXPECT_EQ(player()->getCrewXP(2), 33);
    EXPECT_EQ(player()->getCrewPoints(2), 9);
    EXPECT_EQ(player()->getGold(), gold) << "no gold key, gold kept";
    EXPECT_EQ(player()->getFuel(0), 0) << "the active nation is not the pushed one";
}

TEST_F(GameServerPushesTest, ResourcesForASlotWithoutCaptainAreLoggedAndDropped) {
    LogCapture log;
    // No captain was made in slot 5, and the push must not create one as a by-product of looking
    // it up.
    push("resources", VariantMap{{"Slot", 5}, {"Steel", 10}});
    EXPECT_TRUE(log.contains("GameServer::handleResources() -> no captain in slot [5]"));
    EXPECT_FALSE(player()->hasCaptain(5));
}

// A value the account cannot take as a number drops the push: nothing of it becomes a 0.
TEST_F(GameServerPushesTest, ResourcesOfTheWrongKindKeepEveryStoredValue) {
    LogCapture::expect("GameServer::handleResources() -> ignored, wrong kind [CrewPoints]");
    LogCapture::expect("GameServer::handleResources() -> ignored, wrong kind [Debris]");
    LogCapture::expect("GameServer::handleResources() -> ignored, wrong kind [Gold]");
    LogCapture::expect("GameServer::handleResources() -> ignored, wrong kind [Steel]");
    struct Case {
        const char* name;
        VariantMap push;
        const char* line;
    };
    // Kinds are strict: text must be a whole number to its end, so "12abc" is not cut to 12, and
    // `true` is not taken as 1. The steel row also sends a valid Gold of 900, yet the gold stays
    // at 500: the values are checked before the first one is stored.
    const Case cases[] = {
        {"text gold", {{"Gold", "lots"}}, "GameServer::handleResources() -> ignored, wrong kind [Gold]"},
        {"null gold", {{"Gold", Variant()}}, "GameServer::handleResources() -> ignored, wrong kind [Gold]"},
        {"map gold", {{"Gold", VariantMap{{"n", 1}}}}, "GameServer::handleResources() -> ignored, wrong kind [Gold]"},
        {"gold cut short", {{"Gold", "12abc"}}, "GameServer::handleResources() -> ignored, wrong kind [Gold]"},
        {"vector steel",
         {{"Gold", 900}, {"Slot", 0}, {"Steel", VariantVector{Variant(1)}}},
         "GameServer::handleResources() -> ignored, wrong kind [Steel]"},
        {"boolean debris",
         {{"Slot", 0}, {"Debris", true}},
         "GameServer::handleResources() -> ignored, wrong kind [Debris]"},
        {"text crew points",
         {{"Slot", 0}, {"CrewPoints", "many"}},
         "GameServer::handleResources() -> ignored, wrong kind [CrewPoints]"},
    };
    for (const Case& c : cases) {
        // Known values are restored for each row, so one row that wrongly stores something does
        // not make the later rows fail too.
        player()->setGoldLocal(500);
        captain(0)["Steel"] = 300;
        captain(0)["Debris"] = 4;
        captain(0)["CrewPoints"] = 6;
        LogCapture log;
        push("resources", c.push);
        // Compares the whole log, so a push is refused with a single line and nothing else is
        // reported.
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line}) << c.name;
        EXPECT_EQ(player()->getGold(), 500) << c.name;
        EXPECT_EQ(player()->getSteel(0), 300) << c.name;
        EXPECT_EQ(player()->getDebris(0), 4) << c.name;
        EXPECT_EQ(player()->getCrewPoints(0), 6) << c.name;
    }
}

TEST_F(GameServerPushesTest, ResourcesGivenAsWholeNumbersInTextAreTaken) {
    // The counterpart of the refusals above: "750" and "0" are complete whole numbers, and 12.0
    // has no fraction, so they are accepted, even for the slot.
    push("resources", VariantMap{{"Gold", "750"}, {"Slot", "0"}, {"Steel", 12.0}});
    EXPECT_EQ(player()->getGold(), 750);
    EXPECT_EQ(player()->getSteel(0), 12);
}

// ---- "battleJoin" and "battleNotStarted".

TEST_F(GameServerPushesTest, BattleJoinSetsTheWaitInSecondsAndTheType) {
    LogCapture log;
    // The timer comes in milliseconds and is kept in seconds: 15000 becomes 15.0, and the log
    // prints it with two decimals.
    push("battleJoin", VariantMap{{"onlineBattleType", 9}, {"timer", 15000}});
    EXPECT_FLOAT_EQ(logic()->_battleJoinTimer, 15.0f);
    EXPECT_EQ(logic()->_onlineBattleType, 9);
    EXPECT_TRUE(log.contains("handleBattleJoin() -> battleType[9] timer[15.00]"));
}

TEST_F(GameServerPushesTest, BattleJoinWithAnInvalidShipASeasonNoticeOrAMissingKeyWaitsForNothing) {
    // The first two rows also carry a valid type and timer, so it is the notice that prevents the
    // wait, not a missing value. The last row fails the key check instead.
    const struct {
        VariantMap params;
        const char* line;
    } cases[] = {
        {VariantMap{{"invalidShip", 1}, {"onlineBattleType", 2}, {"timer", 1000}},
         "handleBattleJoin() -> invalid ship"},
        {VariantMap{{"timeToSeasonBegin", 3600}, {"onlineBattleType", 2}, {"timer", 1000}},
         "handleBattleJoin() -> seconds to season begin:3600"},
        {VariantMap{{"onlineBattleType", 2}}, "ServerReply::hasKeys() -> [battleJoin] ignored, missing key [timer]"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        LogCapture log;
        push("battleJoin", row.params);
        EXPECT_TRUE(log.contains(row.line));
        EXPECT_EQ(logic()->_battleJoinTimer, 0.0f);
        EXPECT_EQ(logic()->_onlineBattleType, 0);
    }
}

TEST_F(GameServerPushesTest, BattleNotStartedEndsTheWaitAndExplainsOnlyRaidsAndRoyal) {
    // The push names no menu, so the handler has to find this one by itself. The buttons are
    // disabled in each row to show that the push turned them on again.
    MenuMode mode;
    const struct {
        int type;
        const char* text;
        const char* title;
    } cases[] = {
        {5, "LS_BATTLE_RAID_NOT_STARTED", "LS_MENU_MODE_ONLINE_RAID"},
        {6, "LS_BATTLE_RAID_NOT_STARTED", "LS_MENU_MODE_ONLINE_FLEET_RAID"},
        {7, "LS_BATTLE_RAID_NOT_STARTED", "LS_MENU_MODE_ONLINE_EXPERT_RAID"},
        {9, "LS_BATTLE_ROYAL_NOT_STARTED", "LS_MENU_MODE_ONLINE_ROYAL"},
        {8, nullptr, nullptr},
        {0, nullptr, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.type);
        // Without this the box of an earlier row would still be found under its name, and the rows
        // that expect none would fail.
        logic()->getTopmost()->removeChildByName(GameLogic::kMessageName);
        logic()->_battleJoinTimer = 12.0f;
        mode.setAllButtonsEnabled(false);
        push("battleNotStarted", VariantMap{{"onlineBattleType", row.type}});
        EXPECT_EQ(logic()->_battleJoinTimer, 0.0f);
        EXPECT_TRUE(mode.areAllButtonsEnabled());
        MenuMessage* shown = message();
        // Types without an explanation still end the wait and free the buttons, which is checked
        // before this point; only the box is left out.
        if (!row.text) {
            EXPECT_EQ(shown, nullptr);
            continue;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shows(shown, row.text));
        EXPECT_TRUE(shows(shown, row.title));
        // The box has to survive a change of scene, which could otherwise remove it before the
        // player has read it.
        EXPECT_TRUE(shown->isKeptAcrossScenes());
    }
}

// ---- "battleInvite".

TEST_F(GameServerPushesTest, EachInvitationTypeShowsItsBannerOrNothing) {
    const VariantMap inviter{{"ID", 8}, {"Name", "Cy"}};
    const char* const dark = "menu_panel_back_dark.png";
    const char* const blue = "menu_panel_back_blue.png";
    // Types 0, 1, 2 and 8 share the plain banner, while 5, 6, 7 and 9 have their own. 3, 14 and -1
    // stand for numbers that show nothing, a negative one included.
    const struct {
        int type;
        const std::type_info* banner;
        const char* background;
        const char* inviterName;
    } cases[] = {
        {0, &typeid(MenuInviteTopBattle), dark, "Cy"},
        {1, &typeid(MenuInviteTopBattle), dark, "Cy"},
        {2, &typeid(MenuInviteTopBattle), dark, "Cy"},
        {5, &typeid(MenuInviteTopBattleRaid), blue, "Cy"},
        {6, &typeid(MenuInviteTopBattleRaidClan), blue, "Cy"},
        {7, &typeid(MenuInviteTopBattleExpertRaid), blue, "Cy"},
        {8, &typeid(MenuInviteTopBattle), dark, "Cy"},
        // The royal battle names no inviter.
        {9, &typeid(MenuInviteTopBattleRoyal), "menu_panel_back_royal.png", ""},
        {3, nullptr, nullptr, nullptr},
        {14, nullptr, nullptr, nullptr},
        {-1, nullptr, nullptr, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.type);
        // Clears the banner of the row before, so a size of 1 means exactly the one this push
        // created.
        logic()->getTopmost()->removeAllChildren();
        push("battleInvite", VariantMap{{"onlineBattleType", row.type}, {"inviter", inviter}});
        const std::vector<engine::Node*> shown = overlays();
        if (!row.banner) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        // The special banners derive from the plain one, so a cast would accept any of them here;
        // typeid demands the exact class.
        EXPECT_EQ(typeid(*shown[0]), *row.banner);
        auto* banner = dynamic_cast<MenuInviteTopBattle*>(shown[0]);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->getBattleType(), row.type);
        EXPECT_EQ(Helper::getMapString(banner->getInviter(), "Name"), row.inviterName);
        EXPECT_EQ(banner->getBackground(), row.background);
    }
}

TEST_F(GameServerPushesTest, ABattleInvitationThatNamesNobodyShowsNoInviterCard) {
    // The inviter is optional: the banner still appears, with an empty map and no card for the
    // inviter.
    push("battleInvite", VariantMap{{"onlineBattleType", 5}});
    auto* banner = overlay<MenuInviteTopBattle>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->getInviter().empty());
    EXPECT_EQ(banner->getInviterSlot(), nullptr);
    // overlay() returns the first match, so the old banner must go or the second half would check
    // it again.
    logic()->getTopmost()->removeAllChildren();
    push("battleInvite", VariantMap{{"onlineBattleType", 5}, {"inviter", VariantMap{{"ID", 8}, {"Name", "Cy"}}}});
    banner = overlay<MenuInviteTopBattle>();
    ASSERT_NE(banner, nullptr);
    EXPECT_NE(banner->getInviterSlot(), nullptr);
}

TEST_F(GameServerPushesTest, AnInvitationIsDroppedWhenThePlayerCannotOrWillNotAnswerIt) {
    PackageLines::expectNoBattleResources();
    // Each row spoils a single condition of an otherwise ready player. Fuel 4 and condition 19 lie
    // just under the limits of 5 and 20 percent, so a limit moved down by one would be noticed.
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"waiting for a battle", [] { GameLogic::getInstance()->_battleJoinTimer = 3.0f; }},
        {"invitations off", [] { Options::GetInstance()->SetOption(Options::STORE_BATTLE_INVITES, Variant(false)); }},
        {"in a battle", [this] { enterBattle(); }},
        {"fuel below 5 %", [] { (*player()->getPlayerShip(kShipID))["Fuel"] = 4; }},
        {"condition below 20 %", [] { (*player()->getPlayerShip(kShipID))["Condition"] = 19; }},
        {"under repair", [] { (*player()->getPlayerShip(kShipID))["RepairTime"] = 60; }},
        {"no active captain", [] { player()->setActiveCaptain(-1); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        row.arrange();
        push("battleInvite", VariantMap{{"onlineBattleType", 0}});
        EXPECT_EQ(overlay<MenuInviteTopBattle>(), nullptr);
        // Back to a player who would take the invitation.
        battle.reset();
        // The changes outlive the row, so they are undone here. Otherwise a later row could be
        // refused for an earlier row's reason and prove nothing. A new row that spoils something
        // else needs its own line here.
        logic()->_battleJoinTimer = 0.0f;
        Options::GetInstance()->SetOption(Options::STORE_BATTLE_INVITES, Variant(true));
        player()->setActiveCaptain(0);
        VariantMap& ship = *player()->getPlayerShip(kShipID);
        ship["Fuel"] = 100;
        ship["Condition"] = 100;
        ship["RepairTime"] = 0;
    }
    // The control for the whole table: the same push now succeeds, so the refusals came from the
    // conditions and not from the push or the setup.
    push("battleInvite", VariantMap{{"onlineBattleType", 0}});
    EXPECT_NE(overlay<MenuInviteTopBattle>(), nullptr) << "the restored player takes it";
}

TEST_F(GameServerPushesTest, AnInvitationDuringAHarbourAttackOrWithoutShipIsDropped) {
    {
        // Its mere existence counts as an attack in progress, though it is never put on the scene.
        // The inner scope destroys it before the second part, which must fail for the missing ship
        // alone.
        MenuHarbourBattle attack;
        push("battleInvite", VariantMap{{"onlineBattleType", 5}});
        EXPECT_TRUE(overlays().empty());
    }
    // ID 0 means that no ship is active. The refusal then logs the slot and ship it found, both 0
    // here.
    captain(0)["ActiveShipID"] = 0;
    LogCapture log;
    push("battleInvite", VariantMap{{"onlineBattleType", 5}});
    EXPECT_TRUE(overlays().empty());
    EXPECT_TRUE(log.contains("Captain not ready for battle"));
    EXPECT_TRUE(log.contains("handleBattleInvite() -> Invalid params slot[0] shipID[0]"));
}

TEST_F(GameServerPushesTest, ALeagueInvitationDuringABattleWarnsAndJoinsAtOnce) {
    PackageLines::expectNoBattleResources();
    enterBattle();
    LogCapture log;
    // Types 10 and 13 are not asked about with a banner: the join is sent at once, and the message
    // only warns a player who has to leave a battle.
    push("battleInvite", VariantMap{{"onlineBattleType", 10}});
    EXPECT_TRUE(log.contains("joinToBattle() -> battleType[10]"));
    // Found as an overlay by its z order, so message(), which looks for the named box, is not used
    // here.
    MenuMessage* notice = overlay<MenuMessage>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(shows(notice, "LS_CW_CITY_WAR_WILL_STARTED"));
    EXPECT_TRUE(shows(notice, GameLogic::getBattleName(GameLogic::toBattleType(10))));
    EXPECT_FLOAT_EQ(notice->_autoCloseTime, 5.0f);
    // Closing by itself leaves the battle: without a controller, for the harbour.
    notice->update(5.0f);
    ASSERT_NE(nextScene(), nullptr);
    // The -1 stands for "no layer", so a missing layer fails the comparison instead of being
    // dereferenced.
    EXPECT_EQ(GameLogicTestAccess::sceneLayerNext(logic()) ? GameLogicTestAccess::sceneLayerNext(logic())->getType()
                                                           : -1,
              MenuHarbour::kType);
}

TEST_F(GameServerPushesTest, ALeagueInvitationOutsideABattleOnlyJoins) {
    LogCapture log;
    // The same kind of invitation with nothing to leave: it joins without the notice.
    push("battleInvite", VariantMap{{"onlineBattleType", 13}});
    EXPECT_TRUE(log.contains("joinToBattle() -> battleType[13]"));
    EXPECT_TRUE(overlays().empty());
}

TEST_F(GameServerPushesTest, ADuelCallLeavesTheBattleAndJoins) {
    PackageLines::expectNoBattleResources();
    enterBattle();
    LogCapture log;
    // Type 4 shows no banner and asks nothing: the harbour takes the battle's place and the join
    // is sent. The log lines prove both steps, though not their order.
    push("battleInvite", VariantMap{{"onlineBattleType", 4}});
    EXPECT_TRUE(log.contains("MenuHarbour from battleInvite handler (Duel)"));
    EXPECT_TRUE(log.contains("joinToBattle() -> battleType[4]"));
}

// ---- "duelInvite".

TEST_F(GameServerPushesTest, ADuelInvitationShowsItsBannerOnlyToItsRecipient) {
    const VariantMap inviter{{"ID", 8},       {"Name", "Cy"},        {"Icon", 3},    {"Paid", 1},
                             {"ClanID", 900}, {"ClanName", "Gulls"}, {"ClanIcon", 6}};
    // Both players of this invitation are the test's own, so the recipient matches and it is the
    // inviter's ID that must rule it out. The next push has a proper inviter but another
    // recipient, 77.
    push("duelInvite", VariantMap{{"inviter", VariantMap{{"ID", kSelfID}}},
                                  {"recipient", VariantMap{{"ID", kSelfID}}},
                                  {"inviteKey", "echo"}});
    push("duelInvite", VariantMap{{"inviter", inviter}, {"recipient", VariantMap{{"ID", 77}}}, {"inviteKey", "other"}});
    EXPECT_TRUE(overlays().empty()) << "the own invitation echoed back, and one for another player";

    push("duelInvite",
         VariantMap{{"inviter", inviter}, {"recipient", VariantMap{{"ID", kSelfID}}}, {"inviteKey", "k-1"}});
    auto* banner = overlay<MenuInviteTopDuel>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getInviteKey(), "k-1");
    EXPECT_EQ(banner->getInviterID(), 8);
    EXPECT_EQ(banner->getInviterName(), "Cy");
    EXPECT_EQ(banner->getInviterIcon(), 3);
    EXPECT_EQ(banner->getInviterPaid(), 1);
    // The push's ClanID, ClanName and ClanIcon are what the banner calls the fleet.
    EXPECT_EQ(banner->getFleetID(), 900);
    EXPECT_EQ(banner->getFleetName(), "Gulls");
    EXPECT_EQ(banner->getFleetIcon(), 6);
    banner->accept();
    // Accepting starts a fade rather than removing the banner at once, so frames have to run
    // before it is gone.
    run(0.5f);
    EXPECT_EQ(overlay<MenuInviteTopDuel>(), nullptr) << "accepting fades the banner away";
}

TEST_F(GameServerPushesTest, ADuelInvitationToAnUnreadyOrFightingPlayerShowsNothing) {
    PackageLines::expectNoBattleResources();
    LogCapture::expect("handleBattleInvite() -> Invalid params slot[0] shipID[0]");
    const VariantMap invite{
        {"inviter", VariantMap{{"ID", 8}}}, {"recipient", VariantMap{{"ID", kSelfID}}}, {"inviteKey", "k"}};
    enterBattle();
    push("duelInvite", invite);
    EXPECT_TRUE(overlays().empty());
    // The battle must be over before the second push, otherwise that one would be refused for the
    // battle again and say nothing about the missing ship.
    battle.reset();
    captain(0)["ActiveShipID"] = 0;
    LogCapture log;
    push("duelInvite", invite);
    EXPECT_TRUE(overlays().empty());
    EXPECT_TRUE(log.contains("Captain not ready for battle"));
}

TEST_F(GameServerPushesTest, ADuelInvitationWithoutItsMapsOrIdsIsLoggedAndIgnored) {
    // The nested maps are checked like the push itself, with their name in the log line. An
    // inviter that is the number 8 and not a map is reported as lacking its ID, so no separate
    // kind check shows up in the log.
    const struct {
        VariantMap params;
        const char* line;
    } cases[] = {
        {VariantMap{{"inviter", VariantMap{{"ID", 8}}}, {"recipient", VariantMap{{"ID", kSelfID}}}},
         "ServerReply::hasKeys() -> [duelInvite] ignored, missing key [inviteKey]"},
        {VariantMap{{"inviter", 8}, {"recipient", VariantMap{{"ID", kSelfID}}}, {"inviteKey", "k"}},
         "ServerReply::hasKeys() -> [duelInvite inviter] ignored, missing key [ID]"},
        {VariantMap{{"inviter", VariantMap{{"ID", 8}}}, {"recipient", VariantMap()}, {"inviteKey", "k"}},
         "ServerReply::hasKeys() -> [duelInvite recipient] ignored, missing key [ID]"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        LogCapture log;
        push("duelInvite", row.params);
        EXPECT_TRUE(log.contains(row.line));
        EXPECT_TRUE(overlays().empty());
    }
}

// ---- "loadBattle", "shipState", "serverMaintenance".

TEST_F(GameServerPushesTest, LoadBattleShowsTheLoadingBoxAndLoadsASecondLater) {
    PackageLines::expectNoBattleResources();
    LogCapture::expect("engine::FileUtils -> file not found [strait.tmx]");
    LogCapture::expect("engine::FileUtils -> file not found [strait_collision.png]");
    LogCapture::expect("map not found for level: [strait]");
    LogCapture::expect("engine::FileUtils -> file not found [sounds/ui/battle_alarm.ogg]");
    LogCapture::expect("preloadSound() -> file 'sounds/ui/battle_alarm.ogg' not found");
    // The map passed here is a temporary and is gone before the load runs, so the scheduled call
    // has to work on its own copy of it.
    push("loadBattle", VariantMap{{"mapName", "strait"}});
    EXPECT_NE(logic()->getTopmost()->getChildByName(GameLogic::kLoadingName), nullptr);
    EXPECT_TRUE(logic()->isScheduled("loadOnlineBattle"));
    // Opened after the push, so the createMap line can only come from the frames run below.
    LogCapture log;
    // Takes at least eleven steps of 0.1 s, enough to pass the delay of one second.
    run(1.1f);
    EXPECT_FALSE(logic()->isScheduled("loadOnlineBattle"));
    EXPECT_TRUE(log.contains("createMap [strait]")) << "the push's copy is loaded";
}

TEST_F(GameServerPushesTest, ShipStateSetsFuelConditionAndServiceLock) {
    LogCapture::expect("GameServer::handleShipState() -> ignored, wrong kind [fuel]");
    push("shipState", VariantMap{{"shipID", kShipID}, {"fuel", 40}, {"condition", 55}, {"timeToServiceUnlock", 90}});
    EXPECT_EQ(player()->getShipFuelPercent(kShipID), 40);
    EXPECT_EQ(player()->getShipConditionPercent(kShipID), 55);
    // Only checked to be positive, since the value is a remaining time and need not still read 90.
    EXPECT_GT(player()->getShipTimeToServiceUnlock(kShipID), 0);

    LogCapture log;
    // The three values belong together: one missing key refuses the push, and the fuel that did
    // arrive is not stored.
    push("shipState", VariantMap{{"shipID", kShipID}, {"fuel", 1}, {"condition", 1}});
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [shipState] ignored, missing key [timeToServiceUnlock]"));
    EXPECT_EQ(player()->getShipFuelPercent(kShipID), 40);

    // Drops the line of the push before, because the next check compares the complete log.
    log.clear();
    // The condition of 1 is valid, yet 55 is kept: the kinds are checked before anything is
    // written, as with the resources.
    push("shipState", VariantMap{{"shipID", kShipID}, {"fuel", "full"}, {"condition", 1}, {"timeToServiceUnlock", 0}});
    EXPECT_EQ(log.lines(), std::vector<std::string>{"GameServer::handleShipState() -> ignored, wrong kind [fuel]"});
    EXPECT_EQ(player()->getShipFuelPercent(kShipID), 40);
    EXPECT_EQ(player()->getShipConditionPercent(kShipID), 55);
}

TEST_F(GameServerPushesTest, MaintenanceAnnouncesTheUpgradeOrRestartsTheLogic) {
    push("serverMaintenance", VariantMap{{"timeToServerUpgrade", 90}});
    EXPECT_FLOAT_EQ(server()->_serverUpgradeTime, 90.0f);
    LogCapture log;
    // A stop takes precedence over the countdown sent along with it: the logic restarts, and the
    // 90 seconds of the first push are not replaced by 5.
    push("serverMaintenance", VariantMap{{"serverStopped", true}, {"timeToServerUpgrade", 5}});
    EXPECT_TRUE(log.contains("GameLogic::runLogic()"));
    EXPECT_FLOAT_EQ(server()->_serverUpgradeTime, 90.0f) << "a stop announces no countdown";
}

// ---- "startHarbourOnlineBattle".

TEST_F(GameServerPushesTest, ASuccessfulAttackOpensTheAttackScreenHalfASecondLater) {
    // The attack screen's battle and widgets come without their pictures, sounds and shaders.
    PackageLines::expectNoBattleResources();
    LogCapture::expect(std::regex(R"(.* -> (file|frame) not found \[.*\])"));
    LogCapture::expect(std::regex(R"(SpriteFrameCache::addSpriteFramesWithFile\(\).*)"));
    // The reply carries no stage state, so no map.
    LogCapture::expect("map not found for level: []");
    LogCapture log;
    push("startHarbourOnlineBattle", VariantMap{{"result", 0},
                                                {"rangePoints", 1200},
                                                {"harbourPlayer", VariantMap{{"Name", "Ines"}, {"Level", 12}}}});
    EXPECT_TRUE(log.contains("handleStartHarbourOnlineBattle() -> Success"));
    EXPECT_EQ(player()->getRangePoints(), 1200);
    EXPECT_NE(logic()->getTopmost()->getChildByName(GameLogic::kLoadingName), nullptr);
    // Kept for comparison by address: as long as nextScene() gives the same pointer, no change of
    // scene has begun.
    engine::Scene* before = nextScene();
    // Even one step too many ends at about 0.4 s, still short of the half second. The second run
    // brings the sum to at least 0.6 s, safely past it.
    run(0.3f);
    EXPECT_EQ(nextScene(), before) << "not before half a second";
    run(0.3f);
    ASSERT_NE(nextScene(), nullptr);
    // The screen is reached through its static instance, as the test gets no pointer to it from
    // the push.
    MenuHarbourBattle* attack = MenuHarbourBattle::_instance;
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getType(), MenuHarbourBattle::kType);
    EXPECT_EQ(attack->ownerName, "Ines");
    EXPECT_EQ(attack->ownerLevel, 12);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("Ines"), std::string::npos) << "the reply itself is not logged: " << line;
    }
}

TEST_F(GameServerPushesTest, AnAttackWhoseConnectionDropsMeanwhileEndsOnTheInterruptScreen) {
    push("startHarbourOnlineBattle", VariantMap{{"result", 0}, {"rangePoints", 0}});
    // The connection is lost after the successful answer but before the delay ends, so the login
    // has to be checked again when the screen is due, not just when the answer arrives.
    server()->_loggedIn = false;
    run(0.6f);
    auto* interrupted = dynamic_cast<MenuBattleInterrupt*>(nextScene());
    ASSERT_NE(interrupted, nullptr);
    EXPECT_EQ(interrupted->getText(), "LS_SERVER_UNAVAILABLE");
}

TEST_F(GameServerPushesTest, AHarbourNotFoundReturnsToTheHarbourUnlessItIsOpen) {
    {
        // An existing harbour menu is enough to count as open. It goes out of scope before the
        // second push, which must then find none and change the scene.
        MenuHarbour harbour;
        LogCapture log;
        push("startHarbourOnlineBattle", VariantMap{{"result", 1}, {"rangePoints", 0}});
        EXPECT_TRUE(log.contains("handleStartHarbourOnlineBattle() -> NotFound"));
        EXPECT_FALSE(log.contains("MenuHarbour from startHarbourOnlineBattle handler (NotFound)"));
    }
    LogCapture log;
    push("startHarbourOnlineBattle", VariantMap{{"result", 1}, {"rangePoints", 0}});
    EXPECT_TRUE(log.contains("MenuHarbour from startHarbourOnlineBattle handler (NotFound)"));
    ASSERT_NE(GameLogicTestAccess::sceneLayerNext(logic()), nullptr);
    EXPECT_EQ(GameLogicTestAccess::sceneLayerNext(logic())->getType(), MenuHarbour::kType);
}

TEST_F(GameServerPushesTest, NoRangePointsExplainsAndClosingItReturnsToTheHarbour) {
    // The range points are taken over even though the attack is refused, so the account shows the
    // 15 that were too few.
    push("startHarbourOnlineBattle", VariantMap{{"result", 2}, {"rangePoints", 15}});
    EXPECT_EQ(player()->getRangePoints(), 15);
    MenuMessage* shown = message();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shows(shown, "LS_NOT_ENOUGH_RANGE_POINTS"));
    EXPECT_TRUE(shown->isKeptAcrossScenes());
    LogCapture log;
    // The return to the harbour hangs on closing the box, so the log is captured only from here.
    shown->close();
    EXPECT_TRUE(log.contains("MenuHarbour from startHarbourOnlineBattle handler (NoRangePoints)"));
}

TEST_F(GameServerPushesTest, AnOnlineOrProtectedTargetIsExplainedAndTheListLearnsTheLock) {
    push("startHarbourOnlineBattle", VariantMap{{"result", 3}, {"rangePoints", 0}});
    ASSERT_NE(message(), nullptr);
    EXPECT_TRUE(shows(message(), "LS_HA_REVENGE_PLAYER_ONLINE"));
    EXPECT_TRUE(shows(message(), "LS_REVENGE"));

    PackageLines::expectNoHarbourListResources();
    // One card, for harbour 7 with no protection left. The lock sent further down must find this
    // card by its HarbourCharID.
    MenuHarbourList* list =
        MenuHarbourList::create(VariantVector{Variant(VariantMap{{"HarbourCharID", 7}, {"ProtectionTimeLeft", 0}})});
    ASSERT_NE(list, nullptr);
    logic()->getTopmost()->addChild(list);
    // Selects the card, as an attack from the list would; getSelectedCard() is used at the end
    // without a null check and relies on it.
    list->btnHarbourTapped(list->getCard(7));
    push("startHarbourOnlineBattle",
         VariantMap{{"result", 4},
                    {"rangePoints", 0},
                    {"harbourLock", VariantMap{{"HarbourCharID", 7}, {"ProtectionTimeLeft", 600}}}});
    ASSERT_NE(message(), nullptr);
    EXPECT_TRUE(shows(message(), "LS_HARBOUR_ATTACK_PROTECTED"));
    EXPECT_TRUE(shows(message(), "LS_ATTENTION"));
    // The refusal also brings the list up to date: the card's protection goes from 0 to 600,
    // without the list being loaded again.
    EXPECT_EQ(list->getSelectedCard()->data.protectionTimeLeft, 600);
}

TEST_F(GameServerPushesTest, AnAttackAnswerWithoutRangePointsIsLoggedAndChangesNothing) {
    // A value other than 0, so a missing key read as 0 would show as a loss of range points.
    captain(0)["RangePoints"] = 300;
    LogCapture log;
    push("startHarbourOnlineBattle", VariantMap{{"result", 0}});
    EXPECT_TRUE(
        log.contains("ServerReply::hasKeys() -> [startHarbourOnlineBattle] ignored, missing key [rangePoints]"));
    EXPECT_EQ(player()->getRangePoints(), 300);
    // Result 0 alone would mean success. The missing key has to stop the handler before it puts up
    // the loading box and schedules the attack screen.
    EXPECT_EQ(logic()->getTopmost()->getChildByName(GameLogic::kLoadingName), nullptr);
}

} // namespace
