/*
 * Exercises the base that the game's screens share: the factory that turns a type number into a
 * screen, the stack and back key, the corner buttons, the notice bars, the tutorial veil and the
 * touch settings. ProbeScreen stands in where no real screen is needed, opens up the base's
 * creating methods and records the connection changes it is told of. Much of the behaviour hangs
 * on global state in GameServer, GameLogic and GamePlayer, which a test sets first and the screen
 * then reads when it is created or on its one-second update. Hence many tests run eleven frames of
 * 0.1 seconds before they look, and about ten more where something slides.
 */
#include "ui/MenuSceneLayer.h"

#include "EquipmentScreenLayout.h"
#include "LeagueLayout.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "ScreenTestFixture.h"
#include "battle/view/UILagChart.h"
#include "community/MenuRadio.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/UIWidget.h"
#include "fleets/MenuCWDefence.h"
#include "missions/MenuCampaignChapter.h"
#include "missions/MenuHistory.h"
#include "screens/harbour/MenuHarbour.h"
#include "screens/harbour/MenuStore.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonChat.h"
#include "ui/ButtonOptions.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayerDark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// A screen that counts what the base tells it.
class ProbeScreen : public MenuSceneLayer {
public:
    // The constructor is private, so screens are made here and always end up in the autorelease
    // pool. The default type 3 is one that the factory knows as well.
    static ProbeScreen* create(Type type = 3) {
        auto* screen = new ProbeScreen(type);
        screen->init();
        screen->autorelease();
        return screen;
    }
    // Keeps the reported states in order, so a test sees both how often the screen was told and
    // what it heard each time.
    void onServerConnected(bool connected) override { connections.push_back(connected); }
    using MenuSceneLayer::createButtonBack;
    using MenuSceneLayer::createButtonChat;
    using MenuSceneLayer::createButtonOptions;
    using MenuSceneLayer::createButtonStore;
    using MenuSceneLayer::updateEachSecond;

    std::vector<bool> connections;

private:
    explicit ProbeScreen(Type type) : MenuSceneLayer(type) {}
};

// A bare widget without a picture, used as a tutorial target. It is anchored in its middle, so the
// position is its centre, and the parent owns it from here on.
engine::ui::Widget* widgetAt(engine::Node* parent, const Vec2& position, const engine::Size& size) {
    engine::ui::Widget* widget = engine::ui::Widget::create();
    widget->setContentSize(size);
    widget->setAnchorPoint(Vec2(0.5f, 0.5f));
    widget->setPosition(position);
    parent->addChild(widget);
    return widget;
}

class MenuSceneLayerTest : public ScreenTestFixture {
protected:
    // The factory builds the harbour too, on a package without most of its resources.
    void SetUp() override {
        ScreenTestFixture::SetUp();
        PackageLines::expectNoHarbourResources();
        // The top bar's flag of a nation without a flag row.
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found []");
        // The league screen's Master fleets page shows the league's size when it is
        // built; the factory's game data has none.
        LogCapture::expect("Config::get(MasterClanCount) -> key not found");
    }

    // As a member it exists before SetUp() runs, so the messages announced there and those of the
    // first screens are already captured.
    LogCapture log;
};

TEST_F(MenuSceneLayerTest, RestorableTypes) {
    const std::vector<int> saveable = {0, 3, 8, 10, 11, 12, 14, 16, 19, 20};
    // The range runs past the table at both ends, so a negative or unknown type must be refused
    // and not read as something else.
    for (int type = -1; type <= 40; ++type) {
        const bool expected = std::find(saveable.begin(), saveable.end(), type) != saveable.end();
        EXPECT_EQ(MenuSceneLayer::isSaveable(type), expected) << type;
    }
}

TEST_F(MenuSceneLayerTest, ParentTableListsTheScreensBelowBottomFirst) {
    struct Case {
        int type;
        std::vector<int> parents;
    };
    const Case cases[] = {
        {26, {22, 23, 24, 25}}, {16, {}}, {5, {16, 3}}, {21, {16, 19, 20}}, {12, {16, 8}}, {30, {22, 23}}, {99, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuSceneLayer::getParentSceneLayers(c.type), c.parents) << c.type;
    }
}

TEST_F(MenuSceneLayerTest, CreateBuildsOnlyTheTypesANumberIsEnoughFor) {
    // The factory answers null for these types and logs nothing about a harbour. The check after
    // the loop depends on running before type 16 is created.
    for (int type : {0, 1, 2, 9, 13, 17, 18, 21, 27, 28, 29, 30, 31, 33, 34}) {
        EXPECT_EQ(MenuSceneLayer::create(type), nullptr) << type;
    }
    EXPECT_FALSE(log.contains("MenuHarbour from MenuSceneLayer::create()"));
    MenuSceneLayer* harbour = MenuSceneLayer::create(16);
    ASSERT_NE(harbour, nullptr);
    EXPECT_TRUE(log.contains("MenuHarbour from MenuSceneLayer::create()"));
    EXPECT_EQ(dynamic_cast<MenuHarbour*>(harbour), MenuHarbour::_instance);
    EXPECT_EQ(harbour->getType(), 16);
    // Screen-sized and clipped to the screen, anchored at its lower left, one screen
    // to the right.
    EXPECT_EQ(harbour->getContentSize(), engine::Size(kWidth, kHeight));
    EXPECT_EQ(harbour->getClippingRegion(), engine::Rect(0, 0, kWidth, kHeight));
    EXPECT_EQ(harbour->getAnchorPoint(), Vec2(0, 0));
    // A new screen waits one screen width to the right, out of view, until it is pushed.
    EXPECT_EQ(harbour->getPosition(), Vec2(kWidth, 0));
    // A screen registers for the back key when it is created, even before it is pushed onto the
    // stack.
    EXPECT_EQ(BackButtonHandler::getNewest(), harbour);
    EXPECT_TRUE(harbour->isTouchesEnabled());
    EXPECT_TRUE(harbour->isSwallowTouches());
    // The harbour lifts the base's radio panel (at 15) above its popups.
    EXPECT_EQ(harbour->getRadio()->getLocalZOrder(), MenuHarbour::kRadioRaisedZ);
}

TEST_F(MenuSceneLayerTest, TheFactoryBuildsEachScreenClassWithItsArguments) {
    // The harbour fleet screen builds its battle scene without their resources, the
    // chapter map without its picture, the ship store without its atlases and pictures.
    PackageLines::expectNoHarbourFleetResources();
    PackageLines::expectNoCampaignMaps();
    PackageLines::expectNoShipStoreResources();
    PackageLines::expectNoShipyardResources();
    expectNoEquipmentResources();
    PackageLines::expectNoCrewScreenResources();
    // Each row pairs a type with the description its screen must give. A factory branch that
    // builds the wrong class, or a screen that passes the wrong type to the base, shows up as a
    // mismatch in the loop below.
    const std::pair<int, const char*> cases[] = {
        {3, "MenuShipyard"},
        {4, "MenuStore"},
        {5, "MenuShopShip"},
        {6, "MenuEquipment"},
        {7, "MenuCrew"},
        {8, "MenuMode"},
        {10, "MenuSurvival"},
        {11, "MenuOperation"},
        {12, "MenuCampaignChapter"},
        {14, "MenuHistory"},
        {15, "MenuHistoryBriefing"},
        {16, "MenuHarbour"},
        {19, "MenuHarbourFleet"},
        {20, "MenuDefenceWeapons"},
        {22, "MenuSelectNation"},
        {23, "MenuWof"},
        // 24, the conquest map, needs its country's layout from the game data: the
        // map's own tests rebuild it (MenuCWCountryTest).
        {25, "MenuCWManagement"},
        {26, "MenuCWDefence"},
        {32, "MenuViewer"},
    };
    // The mode screen's background, top bar widgets and chat button are not among the
    // toolkit's fixtures.
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[(m_res_full_(back|glass|progress)|menu_button_chat(_sel)?)\.png\])"));
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/m_button_flag.plist]");
    LogCapture::expect(
        std::regex(R"(TextureCache::addImage\(\) -> file not found \[pattern/menu_leather_(256|top_128)\.png\])"));
    // The city management screen builds from the toolkit's fixture layout, which has no
    // atlas and no art for its bars, for an account without a fleet level.
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_cw_management\.plist\])"));
    LogCapture::expect(
        std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_cw_management/[\w/#]+\.png\])"));
    LogCapture::expect("getClanDeliveryDaysLeft() -> invalid clan level:0");
    // The factory has only a type number to go by, so the defence screen takes its country and
    // city from these static values. They must be set before type 26 is created.
    MenuCWDefence::_lastCountryID = 4;
    MenuCWDefence::_lastCityID = 17;
    // The arguments are the captain's level and the bought gold.
    seatCaptain(3, 0);
    PackageLines::expectNoDefenceWeaponScreenResources();
    PackageLines::expectNoOperationScreenResources();
    PackageLines::expectNoNationScreenResources();
    PackageLines::expectNoSurvivalScreenResources();
    expectNoLeagueAtlas();
    // The briefing's opening sound.
    LogCapture::expect("engine::FileUtils -> file not found [sounds/ui/briefing.ogg]");
    LogCapture::expect("preloadSound() -> file 'sounds/ui/briefing.ogg' not found");
    for (const auto& c : cases) {
        MenuSceneLayer* screen = MenuSceneLayer::create(c.first);
        ASSERT_NE(screen, nullptr) << c.first;
        EXPECT_EQ(screen->getDescription(), c.second) << c.first;
        EXPECT_EQ(screen->getType(), c.first) << c.second;
    }
    // The store picks its first page while it is being created, so the session counts as logged in
    // for that one call only. The screens after it are built offline again.
    GameServer::getInstance()->_loggedIn = true;
    auto* store = static_cast<MenuStore*>(MenuSceneLayer::create(4));
    GameServer::getInstance()->_loggedIn = false;
    ASSERT_NE(store->getCurrPage(), nullptr);
    EXPECT_EQ(store->getCurrPage()->type, MenuStore::PAGE_PREMIUM) << "the premium offers of an older account";
    // With no further argument to go by, the screens start from defaults: the history at index -1
    // and the campaign at nation 1.
    EXPECT_EQ(static_cast<MenuHistory*>(MenuSceneLayer::create(14))->getIndex(), -1);
    EXPECT_EQ(static_cast<MenuCampaignChapter*>(MenuSceneLayer::create(12))->getNation(), 1);
    auto* defence = static_cast<MenuCWDefence*>(MenuSceneLayer::create(26));
    EXPECT_EQ(defence->getCountryID(), 4);
    EXPECT_EQ(defence->getCityID(), 17);
    // The values are static and outlive the test, so they are put back for the tests that follow.
    MenuCWDefence::_lastCountryID = 0;
    MenuCWDefence::_lastCityID = 0;
}

TEST_F(MenuSceneLayerTest, TheStoreArrowWaitsForLevelSixWithoutBoughtGoldAndLeavesOnceTheStoreWasOpened) {
    const struct {
        int level;
        int gold;
        bool arrow;
    } cases[] = {{5, 0, false}, {6, 100, false}, {6, 0, true}, {12, 0, true}};
    for (const auto& c : cases) {
        seatCaptain(c.level, c.gold);
        ProbeScreen* screen = ProbeScreen::create();
        screen->createButtonStore();
        ASSERT_NE(screen->getButtonStore(), nullptr);
        EXPECT_EQ(screen->getButtonStore()->getChildByName("arrow") != nullptr, c.arrow)
            << "level " << c.level << ", gold " << c.gold;
    }
    // The last case left the captain at level 12 without gold, so this screen has the arrow as
    // well. It is also pushed, since the tap below opens the store from a screen that is on the
    // stack.
    ProbeScreen* screen = show(ProbeScreen::create());
    GameLogic::getInstance()->pushSceneLayer(screen, false, false);
    screen->createButtonStore();
    ASSERT_NE(screen->getButtonStore()->getChildByName("arrow"), nullptr);
    screen->getButtonStore()->getClickCallback()(screen->getButtonStore());
    // The flag is static, not a member of the screen, and so it also keeps the arrow away from
    // screens made later.
    EXPECT_TRUE(MenuSceneLayer::_arrowStore);
    EXPECT_EQ(screen->getButtonStore()->getChildByName("arrow"), nullptr);
    ASSERT_NE(MenuStore::_instance, nullptr) << "the tap opened the store";
    ProbeScreen* later = ProbeScreen::create();
    later->createButtonStore();
    // The arrow can come from creating the button or from the screen becoming current. Both are
    // tried here, and both must respect the flag.
    later->onCurrent();
    EXPECT_EQ(later->getButtonStore()->getChildByName("arrow"), nullptr) << "not again while the process lives";
}

TEST_F(MenuSceneLayerTest, TheTutorialArrowTakesTheFirstSideWithRoom) {
    ProbeScreen* screen = show(ProbeScreen::create());
    struct Case {
        const char* what;
        Vec2 position;
        Vec2 arrowAt;
        float rotation;
    } cases[] = {
        // 40 high, so 120 points above its grown rectangle: above it, pointing down.
        {"upper half with room above", Vec2(500, 598), Vec2(500, 648), 90.0f},
        // Upper half, no room above: right comes before left and below.
        {"upper half, top edge", Vec2(500, 740), Vec2(560, 740), 180.0f},
        // Just above the middle the upper order holds, just below it the lower one.
        {"just above the middle", Vec2(500, 385), Vec2(500, 435), 90.0f},
        {"just below the middle", Vec2(500, 383), Vec2(500, 333), -90.0f},
        // Top-right corner: no room above or to the right, 900 to the left.
        {"top-right corner", Vec2(990, 740), Vec2(930, 740), 0.0f},
        // Lower half: below first.
        {"lower half", Vec2(500, 300), Vec2(500, 250), -90.0f},
        // Bottom-left corner: right of it.
        {"bottom-left corner", Vec2(30, 30), Vec2(90, 30), 180.0f},
    };
    for (const Case& c : cases) {
        engine::ui::Widget* widget = widgetAt(screen, c.position, engine::Size(60, 40));
        // The same screen is used for all cases, so the call must also place the arrow correctly
        // when one is left from the case before.
        screen->showTutorialArrow(true, widget);
        ASSERT_NE(screen->getTutorialArrow(), nullptr) << c.what;
        EXPECT_EQ(screen->getTutorialArrow()->getPosition(), c.arrowAt) << c.what;
        EXPECT_EQ(screen->getTutorialArrow()->getRotation(), c.rotation) << c.what;
        EXPECT_EQ(screen->getTutorialArrow()->getLocalZOrder(), 15) << c.what;
        // The widget goes at the end of its pass, so the next case has only its own target on the
        // screen.
        widget->removeFromParent();
    }
    // Switching the arrow off needs no target, so null is allowed here.
    screen->showTutorialArrow(false, nullptr);
    EXPECT_EQ(screen->getTutorialArrow(), nullptr);
}

TEST_F(MenuSceneLayerTest, TheLagShowsOnlyWhileLoggedInAndALostConnectionSlidesTheBarIn) {
    // The bar slides in only while the game logic is running. The next test leaves this out and
    // finds the bar still hidden.
    GameLogic::getInstance()->_isRunning = true;
    GameServer* server = GameServer::getInstance();
    server->_loggedIn = true;
    server->_lastLag = 80;
    ProbeScreen* screen = show(ProbeScreen::create());
    EXPECT_EQ(screen->getLagLabel()->getString(), "[80]");
    // Only changes are reported. A screen that starts logged in hears nothing until the connection
    // is lost.
    EXPECT_EQ(screen->connections, std::vector<bool>{}) << "it started logged in, as the base assumes";

    server->_loggedIn = false;
    server->_lastLag = 250;
    // 1.1 seconds pass, so one update sees the lost login. The lag of 250 is already set, but the
    // label is not written while logged out and still shows 80.
    frames(11, 0.1f);
    EXPECT_EQ(screen->getLagLabel()->getString(), "[80]") << "the read-out keeps its last value";
    EXPECT_EQ(screen->connections, std::vector<bool>{false});
    // The update has only started the slide, so it gets another second to finish. The bar is 30
    // high: hidden at kHeight, just above the screen, and in view at kHeight - 30.
    frames(10, 0.1f);
    EXPECT_EQ(screen->getUnavailableBar()->getPosition(), Vec2(0, kHeight - 30)) << "in view within a second";

    server->_loggedIn = true;
    // 2.1 seconds cover both the update that notices the login and the slide back out.
    frames(21, 0.1f);
    EXPECT_EQ(screen->getLagLabel()->getString(), "[250]");
    EXPECT_EQ(screen->connections, (std::vector<bool>{false, true}));
    EXPECT_EQ(screen->getUnavailableBar()->getPosition(), Vec2(0, kHeight));
}

TEST_F(MenuSceneLayerTest, AScreenMadeOfflineHearsOfItAtItsFirstUpdate) {
    ProbeScreen* screen = ProbeScreen::create();
    // No frame has run, so this report comes from an update made during creation. The label still
    // shows its starting text because there was no login to read a lag from.
    EXPECT_EQ(screen->connections, std::vector<bool>{false});
    EXPECT_EQ(screen->getLagLabel()->getString(), "000");
    // Logic not running: the unavailable bar stays out of view.
    EXPECT_EQ(screen->getUnavailableBar()->getPosition(), Vec2(0, kHeight));
}

TEST_F(MenuSceneLayerTest, TheUpgradeNoticeAndTheQueueTimerFollowTheSession) {
    GameServer* server = GameServer::getInstance();
    server->_serverUpgradeTime = 90.0f;
    // The time is shown in whole seconds with the fraction dropped: 89.5 counts as 89, which is
    // 01:29.
    GameLogic::getInstance()->_battleJoinTimer = 89.5f;
    ProbeScreen* screen = show(ProbeScreen::create());
    // Finding the text at position 0 means the label starts with it. The remaining time behind it
    // is left open.
    EXPECT_EQ(screen->getUpgradeLabel()->getString().rfind("LS_SERVER_WILL_BE_UPGRADED_AFTER ", 0), 0u);
    EXPECT_TRUE(screen->getTimerBackground()->isVisible());
    EXPECT_EQ(screen->getTimerTimeLabel()->getString(), "01:29");
    EXPECT_FALSE(screen->getTimerNameLabel()->getString().empty());
    const engine::Node* box = screen->getTimerNameLabel()->getParent();
    ASSERT_NE(box, nullptr);
    // Kept for comparison: the panel must later follow the width of its new name and not stay at
    // this one.
    const float firstWidth = screen->getTimerBackground()->getContentSize().width;
    EXPECT_FLOAT_EQ(firstWidth, box->getContentSize().width + 10.0f) << "the panel is its box and 10";
    frames(11, 0.1f);
    EXPECT_EQ(screen->getUpgradeBar()->getPosition(), Vec2(0, kHeight - 30));
    // Another battle type renames the panel and sizes it again.
    const std::string firstName = screen->getTimerNameLabel()->getString();
    // The name is looked up again on the one-second update, not only when the panel first appears,
    // so the change shows after eleven frames.
    GameLogic::getInstance()->_onlineBattleType = 9;
    frames(11, 0.1f);
    ASSERT_NE(screen->getTimerNameLabel()->getString(), firstName);
    EXPECT_FLOAT_EQ(screen->getTimerBackground()->getContentSize().width, box->getContentSize().width + 10.0f);
    EXPECT_NE(screen->getTimerBackground()->getContentSize().width, firstWidth);
    // Zero means that there is nothing to announce, for both the queue and the upgrade. The panel
    // is hidden, while the bar has to slide out, hence the longer wait.
    GameLogic::getInstance()->_battleJoinTimer = 0.0f;
    server->_serverUpgradeTime = 0.0f;
    frames(21, 0.1f);
    EXPECT_FALSE(screen->getTimerBackground()->isVisible());
    EXPECT_EQ(screen->getUpgradeBar()->getPosition(), Vec2(0, kHeight));
}

TEST_F(MenuSceneLayerTest, TheBackKeyPopsOnlyWithTwoScreensAndNothingSliding) {
    PackageLines::expectNoShipyardResources();
    GameLogic* logic = GameLogic::getInstance();
    // The bottom screen is pushed with false and is in place at once, so the refusal comes from
    // the stack holding just one screen.
    MenuSceneLayer* bottom = MenuSceneLayer::create(16);
    logic->pushSceneLayer(bottom, false, false);
    EXPECT_FALSE(bottom->backButtonPressed()) << "one screen";
    MenuSceneLayer* top = MenuSceneLayer::create(3);
    // Pushed with true, the screen slides in over several frames. During that time the back key is
    // refused, so that no screen is popped while another is still moving.
    logic->pushSceneLayer(top, true, false);
    EXPECT_FALSE(top->backButtonPressed()) << "still sliding in";
    frames(10, 0.1f);
    ASSERT_EQ(logic->_animatingLayer, nullptr);
    EXPECT_TRUE(top->backButtonPressed());
    // The pop slides as well, so the stack is counted only after another second.
    frames(10, 0.1f);
    EXPECT_EQ(logic->_sceneLayers.size(), 1u);
}

TEST_F(MenuSceneLayerTest, TheLagChartIsAddedOnceAtTheTopOfTheWorkArea) {
    PackageLines::expectNoShipyardResources();
    MenuSceneLayer* layer = MenuSceneLayer::create(3);
    EXPECT_FALSE(layer->hasLagChart());
    layer->createLagChart();
    engine::Node* chart = layer->getLagChart();
    // The second call must keep the existing chart, which the pointer comparison proves, and not
    // stack another one over it.
    layer->createLagChart();
    ASSERT_TRUE(layer->hasLagChart());
    EXPECT_EQ(layer->getLagChart(), chart);
    // The chart is centred on its own position, so it is lowered by half its height to touch the
    // top edge.
    EXPECT_EQ(chart->getPosition(), Vec2(kWidth / 2, kHeight - chart->getContentSize().height / 2));
    EXPECT_EQ(chart->getLocalZOrder(), 1000);
}

TEST_F(MenuSceneLayerTest, TheSafeAreaShrinksTheWorkAreaTheFurnitureUses) {
    PackageLines::expectNoShipyardResources();
    // This area leaves 44 free on the left, 20 on the right and 10 at the top.
    director()->setSafeAreaRect(engine::Rect(44, 0, kWidth - 44 - 20, kHeight - 10));
    const engine::Rect area = GameLogic::getScreenWorkArea();
    // The larger inset of each pair is used on both sides, so the work area stays centred: 44 left
    // and right makes kWidth - 88, and 10 at top and bottom makes kHeight - 20.
    EXPECT_EQ(area, engine::Rect(44, 10, kWidth - 88, kHeight - 20));
    MenuSceneLayer* screen = MenuSceneLayer::create(3);
    EXPECT_EQ(screen->getLagLabel()->getPosition(), Vec2(44, 10));
}

TEST_F(MenuSceneLayerTest, TouchesCanBeSwitchedOffAndOn) {
    ProbeScreen* screen = ProbeScreen::create();
    screen->setSwallowTouches(false);
    EXPECT_FALSE(screen->isSwallowTouches());
    screen->setTouchesEnabled(false);
    EXPECT_FALSE(screen->isTouchesEnabled());
    // The swallow setting lives in the touch listener. Without one the answer is false, and the
    // false set earlier is not remembered, so the new listener starts out swallowing again.
    EXPECT_FALSE(screen->isSwallowTouches()) << "no listener";
    screen->setTouchesEnabled(true);
    EXPECT_TRUE(screen->isSwallowTouches()) << "a fresh listener swallows";
}

TEST_F(MenuSceneLayerTest, TheTutorialLaysTheVeilWithTheTargetAndTheOptionsButtonTouchable) {
    ProbeScreen* screen = show(ProbeScreen::create());
    // The options button must exist before the tutorial step starts, since the veil's list of
    // touchable widgets is filled when the veil is made.
    screen->createButtonOptions();
    engine::ui::Widget* target = widgetAt(screen, Vec2(500, 300), engine::Size(60, 40));
    screen->tutorialShouldGoTo("LS_HINT", target);
    MenuLayerDark* veil = screen->getTutorialLayerDark();
    ASSERT_NE(veil, nullptr);
    // At 14 the veil lies just below the tutorial arrow, which is at 15, so the arrow stays bright
    // above it.
    EXPECT_EQ(veil->getLocalZOrder(), 14);
    EXPECT_EQ(veil->getExcludeWidgets(),
              (std::vector<engine::ui::Widget*>{target, static_cast<engine::ui::Widget*>(screen->getButtonOptions())}));
    EXPECT_NE(screen->getTutorialArrow(), nullptr);
    // Taking away the veil also removes the arrow that came with it.
    screen->tutorialRemoveLayerDark();
    EXPECT_EQ(screen->getTutorialLayerDark(), nullptr);
    EXPECT_EQ(veil->getParent(), nullptr);
    EXPECT_EQ(screen->getTutorialArrow(), nullptr);
}

TEST_F(MenuSceneLayerTest, TheButtonsSitInTheCornersOfTheWorkAreaAndChatWaitsForTheTutorial) {
    LogCapture::expect(
        std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_button_chat(_sel)?\.png\])"));
    // 40 is kept free on both sides. The buttons count from the work area and not from the screen,
    // so the back button stands at 40 + 25 and the store button at kWidth - 40 - 50.
    director()->setSafeAreaRect(engine::Rect(40, 0, kWidth - 80, kHeight));
    seatCaptain(6, 0);
    // The two steps lie on either side of the limit: at 15 the chat button exists but is hidden,
    // at 16 it is visible.
    for (int step : {15, 16}) {
        GamePlayer::getInstance()->getProfile()["TutorialStep"] = Variant(step);
        ProbeScreen* screen = ProbeScreen::create();
        screen->createButtonBack();
        screen->createButtonChat();
        screen->createButtonOptions();
        screen->createButtonStore();
        ASSERT_NE(screen->getButtonBack(), nullptr);
        EXPECT_EQ(screen->getButtonBack()->getPosition(), Vec2(40 + 25, kHeight - 40));
        EXPECT_EQ(screen->getButtonStore()->getPosition(), Vec2(kWidth - 40 - 50, kHeight - 140));
        ASSERT_NE(screen->getButtonOptions(), nullptr);
        EXPECT_EQ(screen->getButtonOptions()->getLocalZOrder(), 2);
        ASSERT_FALSE(ButtonChat::_instances.empty());
        // Chat buttons are listed in the order they were made, so the last one belongs to the
        // screen of this pass.
        EXPECT_EQ(ButtonChat::_instances.back()->isVisible(), step > 15) << "tutorial step " << step;
    }
}

TEST_F(MenuSceneLayerTest, TheStoreArrowStaysAwayWhileTheTutorialVeilIsUp) {
    // Level 6 without bought gold is what earns the arrow, so only the veil can be keeping it
    // away.
    seatCaptain(6, 0);
    ProbeScreen* screen = show(ProbeScreen::create());
    screen->createButtonStore();
    engine::ui::Widget* target = widgetAt(screen, Vec2(500, 300), engine::Size(60, 40));
    screen->tutorialShouldGoTo("LS_HINT", target);
    // Becoming current normally brings the arrow back, but it must not while the veil is up.
    screen->onCurrent();
    EXPECT_EQ(screen->getButtonStore()->getChildByName("arrow"), nullptr);
    screen->tutorialRemoveLayerDark();
    // Removing the veil is not relied on to bring the arrow back. Returning to the foreground
    // checks the conditions again, and now they hold.
    screen->appWillEnterForeground();
    EXPECT_NE(screen->getButtonStore()->getChildByName("arrow"), nullptr);
}

} // namespace
