// The options popup on the fixture layout "menu_psd/menu_options.xml" (four hidden
// groups, each with its buttons, "#button_developer", "VERSION" and "SUPPORTID"),
// opened over a plain screen or over a battle scene of the battle fixture.
#include "screens/start/MenuOptions.h"

#include "../../battle/BattleFixture.h"
#include "../../battle/ReplayWriter.h"
#include "AccountPopupLayout.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/scene/GameControllerClient.h"
#include "battle/view/MenuReplayBattle.h"
#include "engine/ActionManager.h"
#include "engine/Application.h"
#include "engine/AutoreleasePool.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIWidget.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "missions/MissionStage.h"
#include "missions/MissionTutorialStage.h"
#include "missions/MissionTutorialStage1.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuAccount.h"
#include "screens/start/MenuDeveloper.h"
#include "screens/start/MenuSettingAdvanced.h"
#include "screens/start/MenuSettings.h"
#include "screens/start/MenuWhatsNew.h"
#include "server/GameServer.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The application object whose open-URL service the popup calls.
class TestApplication : public engine::Application {
public:
    // The base class leaves these three to the application. The tests need just the object and its
    // record of the last opened address.
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// A scripted battle of another kind than the tutorial.
class OtherStage : public MissionStage {
public:
    // The hooks below stay empty because the popup is tested against the kind of stage, not
    // against what happens in the battle.
    explicit OtherStage(BattleScene* owner) : MissionStage(owner) {}
    void aircraftDamaged(int, float, int) override {}
    void aircraftKilled(int, int) override {}
    void shipHit(int, int, int, float) override {}
    void shipKilled(int, int, int, bool) override {}
    void shipUsedArmament(int, int) override {}
    void doGameFinish(bool, const std::string&) override {}
};

// groupsLeft() reports in this order.
const char* const kGroups[] = {MenuOptions::kGroupMain, MenuOptions::kGroupReplay, MenuOptions::kGroupBattle,
                               MenuOptions::kGroupTutorial};

// The popup and the replay player are held with a reference of their own, so a test can still ask
// the popup whether it is closing after a tap. A battle scene, when there is one, comes from the
// battle fixture and has to be in place before open(), because the popup chooses its group by it.
class MenuOptionsTest : public BattleFixture {
public:
    void SetUp() override {
        // The layout and the strings are written before the base class sets up, so they are
        // already in place for whatever reads the resources from then on.
        std::filesystem::create_directories(resources.file("menu_psd"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_options.xml",
                                   resources.file("menu_psd/menu_options.xml"));
        // Three names joined by [BR] become three lines in the credits test.
        resources.write("localizable/en/Localizable.strings", "\"LS_CREDITS\" = \"Ann[BR]Bob[BR]Cid\";\n");
        BattleFixture::SetUp();
        // The layouts' atlases and the switches' faces are not in the package.
        LogCapture::expect(std::regex(R"(.* -> file not found \[menu_psd/(menu_options|ui_top)\.plist\])"));
        LogCapture::expect(
            std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_button_(red|green)\.png\])"));
        screen = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(screen);
        // One pass of the main loop without any time lets the director take up the new scene
        // before a test asks for the topmost node.
        engine::Director::getInstance()->mainLoop(0.0f);
    }

    void TearDown() override {
        // The popup goes first: when it is destroyed it ends the pause of the battle, and for that
        // the scene must still exist. The base class takes the scene down at the end.
        releasePopup();
        if (replay) {
            replay->release();
            replay = nullptr;
        }
        // The hook is static, so the empty one set by openReplay() would stay for later tests. The
        // real pause is put back whether or not this test opened a replay.
        MenuReplayBattle::decoderSleep = [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); };
        BattleFixture::TearDown();
    }

    // The replay player on a recording of the strait with two ships and no frames.
    void openReplay() {
        // Two by two pixels with four channels each make 16 values.
        const std::vector<unsigned char> icon = writeRgbaPng(2, 2, std::vector<uint16_t>(16, 255));
        for (const char* name : {"menu/icons/icon_play.png", "menu/icons/icon_pause.png"}) {
            resources.write(name, std::string(icon.begin(), icon.end()));
        }
        // One pattern covers four missing frames: the grey and the yellow rounded face and the
        // back button with and without "_sel".
        LogCapture::expect(std::regex(
            R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(rounded_(grey|yellow)|button_back(_sel)?)\.png\])"));
        // The decoder does not wait between its steps in these tests.
        MenuReplayBattle::decoderSleep = [](std::chrono::milliseconds) {};
        const VariantMap initial{
            {"mapName", Variant("strait")},
            {"timeLeft", Variant(300)},
            {"ships", Variant(VariantVector{Variant(shipState(1001, 7, 1)), Variant(shipState(1002, 8, 0))})}};
        const VariantMap log{{"ClanAShortName", Variant("AAA")}, {"ClanBShortName", Variant("BBB")}};
        replay = MenuReplayBattle::create(
            log,
            ReplayWriter().header("RPLY", 1).states(initial, VariantMap{{"tick", Variant(10)}}).records({}).bytes());
        // This ends the helper alone, and `replay` is then null, which TearDown() allows for.
        ASSERT_NE(replay, nullptr);
        replay->retain();
    }

    static GamePlayer* player() { return GamePlayer::getInstance(); }

    // No battle scene.
    void leaveBattle() { releaseScene(); }

    // Opened on the topmost node as the options button does, and held by the test.
    MenuOptions* open() {
        // The test holds one popup at a time. The one before is destroyed first, so its end cannot
        // disturb what the new one sets up.
        releasePopup();
        popup = MenuOptions::create();
        if (popup) {
            popup->retain();
            // The name matters to the dialog test, which uses it to tell the popup from the
            // dialogs beside it.
            GameLogic::getInstance()->getTopmost()->addChild(popup, 15, "MenuMain");
        }
        return popup;
    }

    // Safe to call without a popup. The pool is cleared at the end so that references still
    // waiting there are dropped and the popup is destroyed at this point, as
    // TheOfflineBattleIsPausedWhileThePopupExists needs.
    void releasePopup() {
        if (popup) {
            popup->removeFromParent();
            popup->release();
            popup = nullptr;
        }
        engine::AutoreleasePool::getInstance()->clear();
    }

    // The one group left in the layout.
    std::vector<std::string> groupsLeft() const {
        // The popup removes the groups it does not use, so a name that is still found is a group
        // that was kept. More than one name in the result means that a removal was missed.
        std::vector<std::string> left;
        for (const char* name : kGroups) {
            if (popup->getPsdScene()->getChildByNameRecursive(name)) {
                left.push_back(name);
            }
        }
        return left;
    }

    // Gives null when no node of that name is left, which the callers use as an answer.
    engine::Node* inLayout(const std::string& name) const {
        return popup->getPsdScene()->getChildByNameRecursive(name);
    }

    std::string labelText(const std::string& name) const {
        auto* label = dynamic_cast<engine::Label*>(inLayout(name));
        // A readable text in place of a null pointer makes a comparison fail with a clear message
        // and without a crash.
        return label ? label->getString() : "(no label)";
    }

    void tap(const std::string& name) {
        engine::Node* button = inLayout(name);
        ASSERT_NE(button, nullptr) << name;
        // The handler is given the node directly, as a press would do, but without a touch. A
        // hidden button can therefore be tapped as well.
        popup->buttonPsdTapped(button);
    }

    // The battle scene of the fixture with the given stage (none when null).
    void openBattle(const std::function<MissionStage*(BattleScene*)>& stage) {
        // The stage comes as a function and not as an object because its constructor needs the
        // battle scene, which exists only after makeScene(). Without a function the scene keeps no
        // stage of its own from this helper.
        ASSERT_NE(makeScene(), nullptr);
        if (stage) {
            scene->missionStage = stage(scene);
        }
    }

    // The manifest is written first and then read by initPublisher(), so the new addresses are
    // valid on return. Empty texts stand for a publisher without a site or a forum.
    void publishSite(const std::string& site, const std::string& forum = std::string()) {
        VariantMap publisher{{GameServer::kSiteURLKey, site}, {MenuOptions::kForumURLKey, forum}};
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(
            VariantMap{{GameServer::PUBLISHER_PRODUCTION, publisher}}, resources.file("game_manifest.plist")));
        GameServer::initPublisher();
    }

    // Looks at the direct children of the topmost node and also finds classes derived from T.
    // Nodes deeper down are not counted.
    template <typename T> std::vector<T*> onTop() const {
        std::vector<T*> found;
        for (engine::Node* child : GameLogic::getInstance()->getTopmost()->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child)) {
                found.push_back(node);
            }
        }
        return found;
    }

    // Moves the running actions alone, without a frame of the main loop, so a test decides exactly
    // how far an animation gets.
    static void step(float seconds) { engine::Director::getInstance()->getActionManager()->update(seconds); }

    engine::Scene* screen = nullptr;
    // Null whenever the test holds no popup; open() and releasePopup() keep it so.
    MenuOptions* popup = nullptr;
    // Null except after openReplay(), and released in TearDown().
    MenuReplayBattle* replay = nullptr;
    // Made anew for each test, so no opened address is carried over from one test to another.
    TestApplication application;
};

// The case with OtherStage shows that having a stage is not enough for the tutorial group: the
// stage must be a MissionTutorialStage. A battle without any stage counts as an ordinary battle.
TEST_F(MenuOptionsTest, TheGroupFollowsWhereThePopupOpens) {
    const struct {
        const char* where;
        std::function<void(MenuOptionsTest*)> arrange;
        const char* group;
    } cases[] = {
        {"no battle", nullptr, MenuOptions::kGroupMain},
        {"battle without stage", [](MenuOptionsTest* t) { t->openBattle(nullptr); }, MenuOptions::kGroupBattle},
        {"other stage", [](MenuOptionsTest* t) { t->openBattle([](BattleScene* s) { return new OtherStage(s); }); },
         MenuOptions::kGroupBattle},
        {"tutorial",
         [](MenuOptionsTest* t) { t->openBattle([](BattleScene* s) { return new MissionTutorialStage(s, 1); }); },
         MenuOptions::kGroupTutorial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The scene of the previous case would still decide the group, so each case starts without
        // one.
        leaveBattle();
        if (c.arrange) {
            c.arrange(this);
        }
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(groupsLeft(), std::vector<std::string>{c.group});
        EXPECT_TRUE(inLayout(c.group)->isVisible());
    }
}

// Three of the four groups are visited here with a status on each side of the limit; the replay
// group has its own test below. At 99 the button is still in the layout but hidden, at 100 it is
// visible.
TEST_F(MenuOptionsTest, OnlyRightsAboveNinetyNineShowTheDeveloperButtonInEveryGroup) {
    const std::function<void(MenuOptionsTest*)> places[] = {
        [](MenuOptionsTest* t) { t->leaveBattle(); },
        [](MenuOptionsTest* t) { t->openBattle(nullptr); },
        [](MenuOptionsTest* t) { t->openBattle([](BattleScene* s) { return new MissionTutorialStage(s, 1); }); },
    };
    for (int status : {99, 100}) {
        player()->getProfile()["Status"] = Variant(status);
        for (const auto& place : places) {
            place(this);
            ASSERT_NE(open(), nullptr);
            // The trace comes after open() because it names the group that the popup chose.
            SCOPED_TRACE(groupsLeft().front() + " at status " + std::to_string(status));
            engine::Node* developer = inLayout(MenuOptions::kDeveloperButton);
            ASSERT_NE(developer, nullptr);
            EXPECT_EQ(developer->isVisible(), status == 100);
        }
    }
}

// A replay brings its own battle scene, so the popup finds both a replay and a battle. The replay
// has to win, or the battle group would appear.
TEST_F(MenuOptionsTest, TheReplayPlayerGetsTheReplayGroupAndItsExitLeavesTheReplay) {
    openReplay();
    ASSERT_NE(MenuReplayBattle::_instance, nullptr);
    ASSERT_NE(BattleScene::_instance, nullptr) << "the replay's own battle scene";
    for (int status : {99, 100}) {
        SCOPED_TRACE("status " + std::to_string(status));
        player()->getProfile()["Status"] = Variant(status);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(groupsLeft(), std::vector<std::string>{MenuOptions::kGroupReplay});
        EXPECT_EQ(inLayout(MenuOptions::kDeveloperButton)->isVisible(), status == 100);
    }
    ASSERT_NE(GameController::_instance, nullptr);
    tap("#button_replayexit");
    // Leaving the replay takes its controller down at once, within the tap. The popup does not
    // start to close by itself.
    EXPECT_EQ(GameController::_instance, nullptr) << "the replay's controller is gone";
    EXPECT_FALSE(popup->isClosing());
}

// The line is put together from server, version, build, the first letter of the publisher and the
// two data versions, and it ends in "om7 db12" for the options set here. The support id of ten
// characters is split into two, four and four: AB12CD34EF becomes AB-12CD-34EF.
TEST_F(MenuOptionsTest, TheGroupShowsTheVersionLineAndTheGroupedSupportId) {
    Options* options = Options::GetInstance();
    options->SetOption(Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION, 7);
    options->SetOption(Options::KEY_DATA_DBASE_LOCAL_VERSION, 12);
    PlatformHelper::setBuildNumber(345);
    player()->getProfile()["SupportID"] = Variant("AB12CD34EF");
    ASSERT_NE(open(), nullptr);
    const std::string expected = "[" + GameServer::getInstance()->getServerID() + "] " +
                                 PlatformHelper::getVersionName() + " (345)" + GameServer::_publisher.substr(0, 1) +
                                 " om7 db12";
    // The popup's own text and the label are both checked, since the label is filled from the
    // layout and could be missing.
    EXPECT_EQ(popup->getVersionString(), expected);
    EXPECT_EQ(labelText(MenuOptions::kVersionLabel), expected);
    EXPECT_EQ(labelText(MenuOptions::kSupportIDLabel), "AB-12CD-34EF");
}

// The pause is bound to the life of the popup: creating it stops the scene and destroying it lets
// the scene go on. The controller must exist before the popup opens, as it makes this an offline
// battle.
TEST_F(MenuOptionsTest, TheOfflineBattleIsPausedWhileThePopupExists) {
    openBattle(nullptr);
    GameLogic::getInstance()->createGameController(0);
    ASSERT_NE(GameController::_instance, nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(scene->paused);
    releasePopup();
    EXPECT_FALSE(scene->paused);
}

// An empty id leaves the whole query out. Otherwise signs with a meaning in an address are
// encoded: & becomes %26, = becomes %3D, # becomes %23 and a space becomes %20. Left as they are,
// they would cut the id short at the first of them.
TEST_F(MenuOptionsTest, TheHelpButtonOpensTheContactPageWithTheEncodedSupportId) {
    publishSite("https://site.example/");
    const struct {
        const char* id;
        const char* url;
    } cases[] = {
        {"", "https://site.example/FAQ/Contactus.aspx"},
        {"12345678AB", "https://site.example/FAQ/Contactus.aspx?SID=12345678AB"},
        {"A&B=C#D E", "https://site.example/FAQ/Contactus.aspx?SID=A%26B%3DC%23D%20E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        player()->getProfile()["SupportID"] = Variant(c.id);
        // The last opened address is emptied so that the one from the case before cannot pass for
        // a new one.
        application.openURL("");
        ASSERT_NE(open(), nullptr);
        tap("#button_help");
        EXPECT_EQ(application.getLastOpenedURL(), c.url);
        EXPECT_TRUE(popup->isClosing());
        EXPECT_EQ(MenuOptions::getContactURL(), c.url);
    }
}

TEST_F(MenuOptionsTest, TheSitePagesOpenInTheBrowserAndWithoutASiteNothingOpens) {
    // This site has no slash at its end, while the one in the help test has; both must give a
    // single slash before the page. The forum has an address of its own and does not depend on the
    // site.
    publishSite("https://site.example", "https://forum.example/board");
    ASSERT_NE(open(), nullptr);
    tap("#button_shipinfo");
    EXPECT_EQ(application.getLastOpenedURL(), "https://site.example/Info/Ship/");
    EXPECT_TRUE(popup->isClosing());
    // The first tap has set the popup closing, so the second button is tried on a new one.
    ASSERT_NE(open(), nullptr);
    tap("#button_forum");
    EXPECT_EQ(application.getLastOpenedURL(), "https://forum.example/board");

    // With an empty site the tap logs a line and opens nothing, but the popup still closes.
    publishSite("");
    application.openURL("");
    LogCapture log;
    ASSERT_NE(open(), nullptr);
    tap("#button_help");
    EXPECT_EQ(application.getLastOpenedURL(), "");
    EXPECT_TRUE(
        log.contains("MenuOptions::buttonPsdTapped() -> no product site configured [" + GameServer::_publisher + "]"));
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(MenuOptionsTest, TheDialogButtonsOpenTheirDialogOnTheTopmostNodeAndClose) {
    player()->getProfile()["Status"] = Variant(100);
    // The account popup has its own layout, which goes into the folder above "menu_psd", the root
    // of the resources.
    installAccountPopupLayout(std::filesystem::path(resources.file("menu_psd")).parent_path().string());
    // The what's-new page's link is not translated here, so it is no address to load.
    LogCapture::expect("MenuWhatsNew::onWebViewShouldStartLoading() -> not a web address [LS_WHATS_NEW_LINK]");
    const struct {
        const char* button;
        std::function<size_t(MenuOptionsTest*)> opened;
    } cases[] = {
        {"#button_account", [](MenuOptionsTest* t) { return t->onTop<MenuAccount>().size(); }},
        {"#button_whatsnew", [](MenuOptionsTest* t) { return t->onTop<MenuWhatsNew>().size(); }},
        {"#button_settings", [](MenuOptionsTest* t) { return t->onTop<MenuSettings>().size(); }},
        {"#button_advanced", [](MenuOptionsTest* t) { return t->onTop<MenuSettingAdvanced>().size(); }},
        {"#button_developer", [](MenuOptionsTest* t) { return t->onTop<MenuDeveloper>().size(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(open(), nullptr);
        // Nothing of this kind may be there before the tap, so that the one found after it comes
        // from this button.
        EXPECT_EQ(c.opened(this), 0u);
        tap(c.button);
        EXPECT_EQ(c.opened(this), 1u);
        EXPECT_TRUE(popup->isClosing());
        for (engine::Node* child : GameLogic::getInstance()->getTopmost()->getChildren()) {
            // The popup itself hangs on the same node with another order and is left out, both by
            // pointer and by name. What remains are the dialogs the button opened.
            if (child != popup && child->getName() != "MenuMain") {
                EXPECT_EQ(child->getLocalZOrder(), MenuOptions::kDialogZ);
            }
        }
        // The dialog is cleared away before the next case counts. The popup loses its parent here
        // too but stays alive through the test's reference until open() releases it.
        GameLogic::getInstance()->getTopmost()->removeAllChildren();
    }
}

// Skipping always moves the tutorial mission from 0 to 1 and resets the screens. The events are
// sent at step 1 and no longer at step 2, so a player past the first battle does not report it
// again.
TEST_F(MenuOptionsTest, SkippingTheTutorialReportsTheFirstBattleOnlyUpToStepOne) {
    // Without a Java VM every attempt to send an event leaves this line in the log, so counting
    // the lines counts the events.
    const std::string progress = "GameAnalyticsImp::logAppsFlyerEvent() -> no Java VM";
    // The screens start again: the loading screen, then the nation start.
    PackageLines::expectNoLoadingResources();
    PackageLines::expectNoNationScreenResources();
    for (int step : {1, 2}) {
        SCOPED_TRACE("step " + std::to_string(step));
        player()->getProfile()["TutorialStep"] = Variant(step);
        player()->getProfile()["TutorialMission"] = Variant(0);
        openBattle([](BattleScene* s) { return new MissionTutorialStage(s, 1); });
        ASSERT_NE(open(), nullptr);
        // The capture belongs to one pass; otherwise the 13 lines of step 1 would be counted at
        // step 2, where none are expected.
        LogCapture log;
        tap("#button_skip");
        EXPECT_EQ(player()->getTutorialMission(), 1);
        EXPECT_TRUE(log.contains("btnSkipTutorialTapped"));
        EXPECT_TRUE(log.contains("GameLogic::resetSceneLayer()"));
        // Twelve milestones and the completion, each to the attribution service.
        EXPECT_EQ(log.count(progress), step == 1 ? 13u : 0u);
        EXPECT_FALSE(popup->isClosing());
    }
}

TEST_F(MenuOptionsTest, TheTutorialButtonPutsTheFirstTutorialBattleInPlaceOfTheScreens) {
    // The package has no tutorial map: the battle stands on an empty sea.
    LogCapture::expect("map not found for level: [tutorial_1]");
    LogCapture::expect("loadSpawnPoint() -> layer[objects] not found");
    // The player starts with an active captain in slot 0, so the slot of -1 after the tap shows
    // that the button gave the captain up.
    player()->getProfile()["Caps"] = VariantMap{{"0", Variant(GamePlayer::createCaptainImp(0))}};
    player()->setActiveCaptain(0);
    openBattle([](BattleScene* s) { return new MissionTutorialStage(s, 1); });
    // Kept to compare pointers only. The button replaces this scene, so the pointer must not be
    // followed after the tap.
    BattleScene* current = scene;
    ASSERT_NE(open(), nullptr);
    tap("#button_tutorial");
    EXPECT_EQ(player()->getSlot(), -1);
    ASSERT_NE(BattleScene::_instance, nullptr);
    EXPECT_NE(BattleScene::_instance, current);
    EXPECT_EQ(GameLogic::getInstance()->getTopmost(), BattleScene::_instance) << "the scene taking the place";
    EXPECT_NE(dynamic_cast<MissionTutorialStage1*>(BattleScene::_instance->missionStage), nullptr);
    EXPECT_FALSE(popup->isClosing());
}

TEST_F(MenuOptionsTest, TheCreditsRollAtAHundredPointsASecondAndGoByThemselves) {
    ASSERT_NE(open(), nullptr);
    tap("#button_credits");
    EXPECT_TRUE(popup->isClosing());
    const std::vector<engine::LayerColor*> layers = onTop<engine::LayerColor>();
    ASSERT_EQ(layers.size(), 1u);
    engine::LayerColor* layer = layers.front();
    EXPECT_EQ(layer->getLocalZOrder(), MenuOptions::kCreditsZ);
    MenuLayoutBox* box = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        // Keeps the first layout box found and passes over the other children of the layer.
        box = box ? box : dynamic_cast<MenuLayoutBox*>(child);
    }
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->getChildrenCount(), 3u);
    std::vector<std::string> lines;
    for (engine::Node* child : box->getChildren()) {
        lines.push_back(dynamic_cast<engine::Label*>(child)->getString());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Ann", "Bob", "Cid"}));
    // The vertical axis points upward, so the line on top has the larger position.
    EXPECT_GT(box->getChildren().front()->getPositionY(), box->getChildren().back()->getPositionY())
        << "the first line is on top";
    EXPECT_EQ(box->getPosition(), engine::Vec2(640, 0));

    // The box starts at the lower edge and travels its own height plus the 720 points of the
    // screen, until its last line has left at the top. A box 80 points high would go 800 points in
    // 8 seconds; half a second before the end, at 7.5 seconds, it would stand at 750.
    const float distance = box->getContentSize().height + 720.0f;
    // The layer removes itself at the end of the roll. The reference keeps it alive so that its
    // missing parent can still be checked.
    layer->retain();
    step(distance / 100.0f - 0.5f);
    EXPECT_NEAR(box->getPositionY(), distance - 50.0f, 0.5f);
    EXPECT_NE(layer->getParent(), nullptr);
    // With the half second that was left, 0.6 seconds go just past the end.
    step(0.6f);
    EXPECT_EQ(layer->getParent(), nullptr);
    layer->release();
}

TEST_F(MenuOptionsTest, ATapEndsTheCreditsAtOnce) {
    ASSERT_NE(open(), nullptr);
    // The credits are started directly here, without the button and without closing the popup.
    popup->showCredits();
    const std::vector<engine::LayerColor*> layers = onTop<engine::LayerColor>();
    ASSERT_EQ(layers.size(), 1u);
    engine::ui::Button* skip = nullptr;
    for (engine::Node* child : layers.front()->getChildren()) {
        // The layer carries a button among its children, and the first one found is taken as the
        // one to tap.
        skip = skip ? skip : dynamic_cast<engine::ui::Button*>(child);
    }
    ASSERT_NE(skip, nullptr);
    skip->getClickCallback()(skip);
    // No action is stepped in between, so the layer must be gone within the callback itself.
    EXPECT_TRUE(onTop<engine::LayerColor>().empty());
}

// Surrender goes to the stage of the battle, which is why a stage is needed here as well as an
// offline controller. The tap marks the mission as cancelled and closes the popup.
TEST_F(MenuOptionsTest, SurrenderInAnOfflineBattleCancelsTheMission) {
    openBattle([](BattleScene* s) { return new OtherStage(s); });
    GameLogic::getInstance()->createGameController(0);
    ASSERT_NE(open(), nullptr);
    tap("#button_surrender");
    EXPECT_TRUE(scene->missionStage->isBattleCancelled());
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(MenuOptionsTest, ALayoutMissingGroupsAndLabelsIsLoggedAndStillOpens) {
    // This replaces the layout copied by SetUp() with one that has an empty MAIN group and nothing
    // else. Six nodes are then missing: three whole groups, and the button and two labels inside
    // MAIN. Each missing node is logged, and the popup goes on without it.
    resources.write("menu_psd/menu_options.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>name</key><string>menu_options</string>
    <key>width</key><integer>1280</integer>
    <key>height</key><integer>720</integer>
    <key>layers</key>
    <array>
        <dict><key>name</key><string>MAIN</string><key>type</key><integer>0</integer><key>left</key><integer>320</integer><key>bottom</key><integer>60</integer><key>right</key><integer>960</integer><key>top</key><integer>600</integer><key>width</key><integer>640</integer><key>height</key><integer>540</integer><key>visible</key><false/><key>opacity</key><integer>255</integer><key>layers</key><array></array></dict>
    </array>
</dict>
</plist>
)");
    LogCapture log;
    ASSERT_NE(open(), nullptr);
    for (const char* line : {"MenuOptions::init() -> layout node not found [REPLAY]",
                             "MenuOptions::init() -> layout node not found [BATTLE]",
                             "MenuOptions::init() -> layout node not found [TUTORIAL]",
                             "MenuOptions::init() -> layout node not found [MAIN/#button_developer]",
                             "MenuOptions::init() -> layout node not found [MAIN/VERSION]",
                             "MenuOptions::init() -> layout node not found [MAIN/SUPPORTID]"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
    // MAIN is hidden in the layout, so the popup must have shown it in spite of the missing nodes.
    EXPECT_TRUE(inLayout(MenuOptions::kGroupMain)->isVisible());
}

// A missing node is tolerated, a missing layout file is not: create() then gives null. This is the
// case that the null check in open() stands for.
TEST_F(MenuOptionsTest, WithoutItsLayoutThereIsNoPopup) {
    std::filesystem::remove(resources.file("menu_psd/menu_options.xml"));
    LogCapture::expect("PsdScene::init() -> cannot load 'menu_psd/menu_options.xml'");
    LogCapture::expect("engine::FileUtils -> file not found [menu_psd/menu_options.xml]");
    EXPECT_EQ(MenuOptions::create(), nullptr);
}

} // namespace
