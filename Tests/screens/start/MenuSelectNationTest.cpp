/*
 * Tests the hub screen with its seven ports, bonus popups, news, fleet and player cards, league
 * and social buttons, server chooser and version line. Most tests first put their state into the
 * profile, the options, the server session or the package, then call open(), which shows a hub and
 * runs one frame, and then look at nodes by their layout path. The session, the options and the
 * current hub are reached through shared objects, so the order of set-up and opening matters.
 * Tests that open several hubs remove each one before the next.
 */
#include "screens/start/MenuSelectNation.h"

#include "ClanInventoryLayout.h"
#include "HudLayouts.h"
#include "LeagueLayout.h"
#include "NationScreenFixture.h"
#include "PackageLines.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/UIButton.h"
#include "engine/UIWebView.h"
#include "fleets/MenuClanInventory.h"
#include "fleets/MenuWof.h"
#include "foundation/Options.h"
#include "player/ClanManager.h"
#include "screens/harbour/MenuDaily.h"
#include "screens/harbour/MenuReturnReward.h"
#include "screens/start/MenuAddNation.h"
#include "screens/start/MenuSelectCapName.h"
#include "screens/start/MenuServers.h"
#include "screens/start/MenuWhatsNew.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayerDark.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

// The application object that opens links.
class LinkApplication : public engine::Application {
public:
    // The application events do nothing; the object is needed for getLastOpenedURL(), which the
    // social button test reads after a tap.
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class MenuSelectNationTest : public NationScreenFixture {
protected:
    void SetUp() override {
        NationScreenFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Step 20 lies past kTutorialLastStep, so the tutorial veil stays off unless a test lowers
        // the step.
        player()->getProfile()["TutorialStep"] = 20;
        // The daily popup on its layout, without its atlases.
        installHudLayouts(package, {"menu_daily"});
        PackageLines::expectNoBonusPopupResources();
    }

    // The hub as the controller shows it: entered, with one frame run.
    MenuSelectNation* open() {
        MenuSelectNation* hub = show(MenuSelectNation::create());
        // A frame of zero length runs the per-frame work once without moving time on, so a test
        // that measures seconds starts from zero.
        frames(1, 0.0f);
        return hub;
    }

    static engine::Node* node(MenuSelectNation* hub, const std::string& path) {
        return hub->getPsdScene()->getChildByPath(path);
    }
    static bool visible(MenuSelectNation* hub, const std::string& path) {
        engine::Node* found = node(hub, path);
        // A path that the layout lacks counts as not visible, so false means hidden or absent.
        return found && found->isVisible();
    }
    static std::string text(MenuSelectNation* hub, const std::string& path) {
        auto* label = dynamic_cast<engine::Label*>(node(hub, path));
        // The marker covers both a missing node and one that is not a label, which keeps them
        // apart from a label with no text.
        return label ? label->getString() : std::string("<none>");
    }

    // Both bonus popups go by the same child name, so callers tell them apart with dynamic_cast,
    // and null means that neither is up.
    static engine::Node* bonus(MenuSelectNation* hub) { return hub->getChildByName(MenuSelectNation::kBonusName); }
};

TEST_F(MenuSelectNationTest, PortsShowTheCaptainsLevelsAndTheAddMarkElsewhere) {
    // A captain from level 6 on gets the store button's arrow, drawn without its picture.
    LogCapture::expect(std::regex(
        R"((TextureCache::addImage\(\) -> file|Sprite::initWithFile\(\) -> image) not found \[tutorial/tutorial_arrow\.png\])"));
    giveCaptains({0, 3});
    captain(0)["Level"] = 7;
    captain(3)["Level"] = 31;
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(MenuSelectNation::_instance, hub);
    ASSERT_EQ(hub->getPorts().size(), 7u);
    for (size_t slot = 0; slot < MenuSelectNation::kPortNames.size(); ++slot) {
        const std::string port = MenuSelectNation::kPortNames[slot];
        const bool captained = slot == 0 || slot == 3;
        EXPECT_EQ(hub->getPorts()[slot]->getName(), port);
        // Slots count from 0 but port tags from 1, so the port of slot 3 has tag 4.
        EXPECT_EQ(hub->getPorts()[slot]->getTag(), static_cast<int>(slot) + 1) << port;
        EXPECT_EQ(visible(hub, port + "/ADD"), !captained) << port;
        EXPECT_EQ(visible(hub, port + "/LEVEL"), captained) << port;
    }
    // #button_us belongs to slot 0 and #button_km to slot 3; their different levels would reveal a
    // mix-up between ports.
    EXPECT_EQ(text(hub, "#button_us/LEVEL"), "7 lv");
    EXPECT_EQ(text(hub, "#button_km/LEVEL"), "31 lv");
}

TEST_F(MenuSelectNationTest, UpToTutorialStep16TheFirstPortWithACaptainIsHighlighted) {
    // The veil and arrow go on without their shader and pictures.
    LogCapture::expect(std::regex(
        R"((TextureCache::addImage\(\) -> file|Sprite::initWithFile\(\) -> image) not found \[tutorial/tutorial_arrow\.png\])"));
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_opacity_mask.png]");
    LogCapture::expect("MenuLayerDark::init() -> cannot read shader [Shaders/menuLayerDark.fsh]");
    // Slot 3 is named before slot 0, so the highlight expected on the first port cannot be
    // explained by the order in this call.
    giveCaptains({3, 0});
    // 16 is the last step with a veil and 17 the first without, so the pair tests both sides of
    // the limit.
    for (int step : {16, 17}) {
        player()->getProfile()["TutorialStep"] = step;
        MenuSelectNation* hub = open();
        ASSERT_NE(hub, nullptr);
        MenuLayerDark* veil = hub->getTutorialLayerDark();
        if (step <= MenuSelectNation::kTutorialLastStep) {
            ASSERT_NE(veil, nullptr);
            EXPECT_EQ(veil->getExcludeWidgets().front(), hub->getPorts()[0]) << "#button_us comes first";
        } else {
            EXPECT_EQ(veil, nullptr);
        }
        hub->removeFromParent();
    }
}

TEST_F(MenuSelectNationTest, APortTapActivatesItsCaptainOnlyWhileNoneIsActive) {
    giveCaptains({0, 3});
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(player()->getSlot(), -1) << "no captain is active on the hub";
    // With slot 0 active, the tap on the port of slot 3 must change nothing. Setting -1 brings
    // back the state without an active captain, and the same tap then activates slot 3.
    player()->setActiveCaptain(0);
    tap(hub->getPorts()[3]);
    EXPECT_EQ(player()->getSlot(), 0);
    player()->setActiveCaptain(-1);
    tap(hub->getPorts()[3]);
    EXPECT_EQ(player()->getSlot(), 3);
}

TEST_F(MenuSelectNationTest, APortWithoutCaptainOpensTheAddNationScreenOnItsNation) {
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    tap(hub->getPorts()[4]);
    ASSERT_NE(MenuAddNation::_instance, nullptr);
    ASSERT_NE(MenuAddNation::_instance->getSelectedFlag(), nullptr);
    // The tapped port has index 4, and flag tags count from 1 as port tags do, hence 5.
    EXPECT_EQ(MenuAddNation::_instance->getSelectedFlag()->getTag(), 5);
}

TEST_F(MenuSelectNationTest, PortsFollowTheServerConnection) {
    LogCapture log;
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->getPorts()[0]->isEnabled());
    hub->onServerConnected(false);
    EXPECT_TRUE(log.contains("onServerConnected no"));
    for (ButtonSimple* port : hub->getPorts()) {
        EXPECT_FALSE(port->isEnabled()) << port->getName();
    }
    hub->onServerConnected(true);
    EXPECT_TRUE(log.contains("onServerConnected yes"));
    EXPECT_TRUE(hub->getPorts()[6]->isEnabled());
}

TEST_F(MenuSelectNationTest, TheReturnBonusShowsFirstAndTheDailyOneInTheFrameAfterItCloses) {
    // Both bonuses are pending at once, otherwise the order of the popups could not be seen.
    player()->getProfile()["ReturnBonusGold"] = 50;
    player()->getProfile()["DailyBonusDays"] = 2;
    player()->getProfile()["DailyBonusGold"] = 30;
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(dynamic_cast<MenuReturnReward*>(bonus(hub)), nullptr);
    frames(3, 0.1f);
    EXPECT_NE(dynamic_cast<MenuReturnReward*>(bonus(hub)), nullptr) << "a popup holds the queue";
    // Removing the popup releases the queue, but the next popup comes only with a frame, so
    // bonus() is null until frames() runs.
    bonus(hub)->removeFromParent();
    EXPECT_EQ(bonus(hub), nullptr);
    frames(1, 0.1f);
    EXPECT_NE(dynamic_cast<MenuDaily*>(bonus(hub)), nullptr);
    bonus(hub)->removeFromParent();
    // One frame was enough to bring up the second popup, so five without another show that the
    // queue is done.
    frames(5, 0.1f);
    EXPECT_EQ(bonus(hub), nullptr) << "each popup shows once per hub";
}

TEST_F(MenuSelectNationTest, NoPopupRunsWhileTheSessionIsNotLoggedIn) {
    player()->getProfile()["DailyBonusDays"] = 1;
    // Turned off before open(), because the single frame run there is already enough to raise a
    // popup.
    GameServer::getInstance()->_loggedIn = false;
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    frames(3, 0.1f);
    EXPECT_EQ(bonus(hub), nullptr);
    GameServer::getInstance()->_loggedIn = true;
    frames(2, 0.1f);
    EXPECT_NE(dynamic_cast<MenuDaily*>(bonus(hub)), nullptr);
}

TEST_F(MenuSelectNationTest, WhatsNewShowsOnlyForAnEventNumberTheOptionDoesNotHold) {
    struct Case {
        // The first number is what the server session announces, the second what the option
        // already holds, and the flag tells whether the news screen is due.
        int event;
        int seen;
        bool shown;
    };
    // The package's strings have no page address: the page is refused.
    LogCapture::expect("MenuWhatsNew::onWebViewShouldStartLoading() -> not a web address [LS_WHATS_NEW_LINK]");
    // Only inequality counts: a lower number, as after a server reset, shows it too.
    for (const Case& c : {Case{3, 3, false}, Case{3, 2, true}, Case{0, 0, false}, Case{4, 5, true}}) {
        // Both numbers are in place before the hub is created, so it never runs a frame with
        // values from the previous case.
        GameServer::getInstance()->_showEventInfo = c.event;
        Options::GetInstance()->SetOption(Options::STORE_SHOW_EVENT_INFO, c.seen);
        MenuSelectNation* hub = open();
        ASSERT_NE(hub, nullptr);
        frames(5, 0.1f);
        MenuWhatsNew* news = topChild<MenuWhatsNew>();
        EXPECT_EQ(news != nullptr, c.shown) << c.event << " seen " << c.seen;
        // The search for the news screen is not tied to a hub, so one left over here could be
        // taken for the next case's.
        if (news) {
            news->removeFromParent();
        }
        hub->removeFromParent();
    }
}

TEST_F(MenuSelectNationTest, WhatsNewShowsOnceAndNoMoreAfterItsCloseTillNextButton) {
    // With a proper web address in the strings the page is not refused, so this test can go on to
    // finish loading it.
    writeStrings("\"LS_WHATS_NEW_LINK\" = \"https://news.example/\";\n");
    GameServer::getInstance()->_showEventInfo = 6;
    Options::GetInstance()->SetOption(Options::STORE_SHOW_EVENT_INFO, 5);
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    frames(5, 0.1f);
    MenuWhatsNew* news = topChild<MenuWhatsNew>();
    ASSERT_NE(news, nullptr);
    // Taking the node away bypasses its bottom button, so the option stays at 5 and event 6 still
    // counts as unseen for the next hub.
    news->removeFromParent();
    frames(5, 0.1f);
    EXPECT_EQ(topChild<MenuWhatsNew>(), nullptr) << "once per hub";
    hub->removeFromParent();

    hub = open();
    ASSERT_NE(hub, nullptr);
    frames(5, 0.1f);
    news = topChild<MenuWhatsNew>();
    ASSERT_NE(news, nullptr) << "not seen yet: a new hub shows it again";
    // The end of loading is reported by hand. The button has to be enabled before the tap, and it
    // is the tap that stores 6 in the option.
    news->getWebView()->finishLoading();
    ASSERT_TRUE(news->getBottomButton()->isEnabled());
    tap(dynamic_cast<engine::ui::Widget*>(news->getBottomButton()));
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_SHOW_EVENT_INFO).asInt(), 6);
    // Lets the closing of the news screen run its course before the hub is taken away.
    frames(6, 0.1f);
    hub->removeFromParent();

    hub = open();
    ASSERT_NE(hub, nullptr);
    frames(5, 0.1f);
    EXPECT_EQ(topChild<MenuWhatsNew>(), nullptr);
}

TEST_F(MenuSelectNationTest, WithoutAFleetTheFleetCardIsHiddenAndTheInventoryDisabled) {
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(visible(hub, "#button_fleet"));
    // The button stays in the layout and is only disabled, unlike the fleet card, which is hidden.
    EXPECT_FALSE(hub->getLayoutButton("#button_inventory")->isEnabled());
}

TEST_F(MenuSelectNationTest, TheFleetCardShowsTheFleetAndOnlyThePlayersRank) {
    // The assignment fills the player's own fleet record, and it comes before open() because the
    // card is read right after the hub's first frame.
    player()->getClanManager()->getClan() =
        VariantMap{{"ID", 9}, {"Name", "Iron Tide"}, {"ShortName", "IT"}, {"Icon", 0}};
    player()->getProfile()["ClanRole"] = 3;
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(visible(hub, "#button_fleet"));
    EXPECT_EQ(text(hub, "#button_fleet/FLEETNAME"), "Iron Tide");
    EXPECT_EQ(text(hub, "#button_fleet/FLEETNAMESHORT"), "IT");
    for (const char* rank : {"ENSIGN", "MEMBER", "OFFICER", "COLEADER", "CHIEF"}) {
        // Role 3 selects OFFICER. Comparing visibility with the name match checks in one go that
        // this rank shows and that the other four do not.
        EXPECT_EQ(visible(hub, std::string("#button_fleet/RANK/") + rank), std::string(rank) == "OFFICER") << rank;
    }
    EXPECT_TRUE(hub->getLayoutButton("#button_inventory")->isEnabled());
}

TEST_F(MenuSelectNationTest, TheInventoryButtonOpensTheFleetInventory) {
    // The layout has to be in the package before the tap, which creates the inventory screen from
    // it.
    installClanInventoryLayout(package.path());
    player()->getClanManager()->getClan() = VariantMap{{"ID", 9}, {"Name", "Iron Tide"}};
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    tap(hub->getLayoutButton("#button_inventory"));
    // The newest layer sits at the back of _sceneLayers, so this is the screen that the tap has
    // put on top.
    auto* inventory = dynamic_cast<MenuClanInventory*>(GameLogic::getInstance()->_sceneLayers.back());
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(MenuClanInventory::_instance, inventory);
}

TEST_F(MenuSelectNationTest, ThePlayerCardRefreshesEachSecondWhenANameChangesButNotForRatings) {
    // A rating goes to the leaderboard, which the package does not configure.
    LogCapture::expect("GameServiceSettings::settings() -> cannot read [game_service.plist]");
    player()->getProfile()["Name"] = "Harbour Master";
    player()->setRating(1234567);
    player()->setBestRating(2000000);
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(text(hub, "#button_player/NAME"), "Harbour Master");
    // The current rating stands before the best one, with digits grouped in threes: 1234567 reads
    // 1 234 567.
    EXPECT_EQ(text(hub, "#button_player/NUMBER_RATING"), "1 234 567 / 2 000 000");
    player()->setRating(5);
    // Two frames of 0.6 seconds make 1.2, enough to pass the one-second refresh once but not
    // twice.
    frames(2, 0.6f);
    EXPECT_EQ(text(hub, "#button_player/NUMBER_RATING"), "1 234 567 / 2 000 000") << "ratings alone keep the card";
    // The changed name makes the next refresh redraw the whole card, so the rating of 5 set
    // earlier appears along with it.
    player()->getProfile()["Name"] = "Sea Wolf";
    frames(2, 0.6f);
    EXPECT_EQ(text(hub, "#button_player/NAME"), "Sea Wolf");
    EXPECT_EQ(text(hub, "#button_player/NUMBER_RATING"), "5 / 2 000 000");
}

TEST_F(MenuSelectNationTest, ASecondLeagueTapBeforeTheReplySendsNothing) {
    LogCapture log;
    installLeagueLayout(package.path());
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    ButtonSimple* league = hub->getLayoutButton("#button_cw");
    ASSERT_NE(league, nullptr);
    tap(league);
    // The number waiting after the first tap is the baseline. It may be above 1, as what matters
    // is that the second tap does not raise it.
    const size_t waitingAfterFirst = waiting("requestWofState");
    EXPECT_GE(waitingAfterFirst, 1u);
    tap(league);
    EXPECT_EQ(waiting("requestWofState"), waitingAfterFirst);
    // One log line for two taps shows that the second was dropped before the handler wrote
    // anything.
    EXPECT_EQ(log.count("btnCWTouched"), 1u);
    // An empty reply is enough to open the league screen, and its arrival also puts the button's
    // tag back to 0, the value that lets it be tapped again.
    deliverReply("requestWofState", VariantMap());
    auto* wof = dynamic_cast<MenuWof*>(GameLogic::getInstance()->_sceneLayers.back());
    ASSERT_NE(wof, nullptr);
    EXPECT_EQ(wof->getLeague(), 1);
    EXPECT_EQ(league->getTag(), 0) << "the reply frees the button";
}

TEST_F(MenuSelectNationTest, SocialButtonsStayOnlyForWebLinks) {
    struct Case {
        const char* link;
        bool kept;
    };
    // Declared outside the loop so that one application object outlives all the hubs whose buttons
    // open links through it.
    LinkApplication application;
    // A link needs http or https followed by a colon and two slashes: "httpx" fails on the scheme,
    // "http:t.example" on the missing slashes and "tg" on both counts of being a web link.
    const Case cases[] = {{"https://t.example/kvr", true}, {"http://t.example/kvr", true}, {"httpx://t.example", false},
                          {"http:t.example", false},       {"tg://resolve", false},        {"", false}};
    for (const Case& c : cases) {
        writeStrings(std::string("\"LS_LINK_TELEGRAM\" = \"") + c.link + "\";\n");
        // Created anew in each round, so the log line is looked for in this case's output and not
        // in that of an earlier link.
        LogCapture log;
        MenuSelectNation* hub = open();
        ASSERT_NE(hub, nullptr);
        EXPECT_TRUE(log.contains(std::string("social site [") + c.link + "]"));
        // A refused link leaves no button to be found in the layout, so the lookup gives null and
        // the tap is left out.
        ButtonSimple* button = hub->getLayoutButton("#button_telegram");
        EXPECT_EQ(button != nullptr, c.kept) << c.link;
        if (button) {
            tap(button);
            EXPECT_EQ(application.getLastOpenedURL(), c.link);
        }
        hub->removeFromParent();
    }
    // A link text the strings do not have is its key, which is no web address.
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getLayoutButton("#button_facebook"), nullptr);
}

TEST_F(MenuSelectNationTest, WithSeveralServersAndNoneSelectedTheServerChooserMustBeAnswered) {
    // The order counts: the manifest and the options go in first, initPublisher() then works with
    // them, and the session restarts last so that it begins under the chosen publisher.
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/manifest/game_manifest.plist",
                               package.file("game_manifest.plist"));
    Options* options = Options::GetInstance();
    options->SetOption(Options::STORE_PUBLISHER, "QUORVANTIS");
    options->SetOption(Options::STORE_SERVER_ID, "eu1");
    GameServer::initPublisher();
    restartSession();
    // An id the manifest does not list selects no server.
    for (const char* serverID : {"", "eu1"}) {
        // The first round passes an id that the manifest lacks, and the assert below makes sure
        // that no server is selected. The second round selects a listed server, for which no
        // chooser may appear.
        GameServer::getInstance()->setServerID(std::string(serverID).empty() ? "unlisted" : serverID);
        // Set after the change of server, so that the hub finds the session logged in whatever the
        // change did to that flag.
        GameServer::getInstance()->_loggedIn = true;
        ASSERT_EQ(GameServer::getInstance()->getServerID(), serverID);
        MenuSelectNation* hub = open();
        ASSERT_NE(hub, nullptr);
        const std::vector<MenuServers*> choosers = childrenOf<MenuServers>(hub);
        ASSERT_EQ(choosers.size(), std::string(serverID).empty() ? 1u : 0u) << serverID;
        if (!choosers.empty()) {
            // Blocking cancel is what forces an answer: the player cannot leave the chooser
            // without picking a server.
            EXPECT_TRUE(choosers.front()->isBlockCancel());
            EXPECT_EQ(choosers.front()->getLocalZOrder(), MenuSelectNation::kPopupZ);
        }
        hub->removeFromParent();
    }
}

TEST_F(MenuSelectNationTest, APublisherWithASingleServerNeverShowsTheServerChooserByItself) {
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/manifest/game_manifest.plist",
                               package.file("game_manifest.plist"));
    // The publisher decides this case: it has a single server, so there is nothing to choose
    // between.
    Options::GetInstance()->SetOption(Options::STORE_PUBLISHER, "TEST");
    GameServer::initPublisher();
    restartSession();
    GameServer::getInstance()->setServerID("");
    GameServer::getInstance()->_loggedIn = true;
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    // A few frames more than open() runs, so a chooser that came up late would be caught as well.
    frames(3, 0.1f);
    EXPECT_TRUE(childrenOf<MenuServers>(hub).empty());
}

TEST_F(MenuSelectNationTest, AnAccountNotUpgradedIsOfferedTheProfileNameChoiceAndNoPopups) {
    captain(0)["Name"] = "Old Captain";
    // A daily bonus is pending, so the missing popup below shows that the queue is held back and
    // not that it is empty.
    player()->getProfile()["DailyBonusDays"] = 1;
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(childrenOf<MenuSelectCapName>(hub).size(), 1u);
    frames(3, 0.1f);
    EXPECT_EQ(bonus(hub), nullptr);
}

TEST_F(MenuSelectNationTest, TheVersionLineNamesServerBuildAndPackVersions) {
    Options* options = Options::GetInstance();
    // Three different numbers, so that versions printed in the wrong order would not match the
    // expected text.
    options->SetOption(Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION, 4);
    options->SetOption(Options::KEY_DATA_DBASE_LOCAL_VERSION, 12);
    options->SetOption(Options::KEY_DATA_LOCALIZABLE_LOCAL_VERSION, 3);
    MenuSelectNation* hub = open();
    ASSERT_NE(hub, nullptr);
    const std::string line = text(hub, "VERSION");
    // With a start position of 0, rfind() can match only at the very beginning, which makes this a
    // test for a prefix.
    EXPECT_EQ(line.rfind("[" + GameServer::getInstance()->getServerID() + "] ver: ", 0), 0u) << line;
    EXPECT_NE(line.find(" res:(map4 db12 loc3)"), std::string::npos) << line;
}

TEST_F(MenuSelectNationTest, WithoutItsLayoutTheHubIsNotCreated) {
    LogCapture log;
    // The layout must go before create() is called, as creation is the step that reads it and
    // fails.
    std::filesystem::remove(package.file(MenuSelectNation::kLayout));
    LogCapture::expect(std::string("MenuPsdSceneLayer::init('") + MenuSelectNation::kLayout +
                       "') -> cannot create PsdScene");
    EXPECT_EQ(MenuSelectNation::create(), nullptr);
    EXPECT_TRUE(log.contains(std::string("PsdScene::init() -> cannot load '") + MenuSelectNation::kLayout + "'"));
    // A failed creation must not leave _instance set, or code that reaches the hub through it
    // would use an object that was never completed.
    EXPECT_EQ(MenuSelectNation::_instance, nullptr);
}

} // namespace
