/*
 * Follows game events from the captain's queue to the screen. The add calls append event maps to
 * the queue; as the clock steps, an event is taken off and shown as a banner on the top screen,
 * and where its type has an effect, that waits in a second queue until a harbour screen is on top.
 * Tests recognise banners and effects as children of the screen at two fixed z orders. The fixture
 * prepares the clock, the effect layouts and the view before a screen is created, and takes the
 * screens down before the director.
 */
#include "PackageLines.h"
#include "player/GamePlayer.h"

#include "LogCapture.h"
#include "PlayerFixture.h"
#include "battle/scene/BattleScene.h"
#include "community/MenuInviteTopGameEventBuildingLevelUp.h"
#include "community/MenuInviteTopGameEventShipBuilt.h"
#include "community/MenuInviteTopGameEventShipUnlock.h"
#include "community/MenuRadio.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "screens/harbour/MenuHarbour.h"
#include "screens/start/MenuResult.h"
#include "ui/MenuSceneLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The tests tell banners from effects by these z orders alone, so they have to match the values
// the game uses when it adds the nodes.
constexpr int kBannerZ = 15;
constexpr int kEffectZ = 200;
constexpr int kModeScreen = 8;

// An effect layout with the node that takes the event's picture and the two labels of
// the new-ship effect.
const char* const kEffectLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>node</key>
    <dict>
        <key>type</key><string>Node</string>
        <key>name</key><string>Root</string>
        <key>children</key>
        <array>
            <dict><key>type</key><string>Node</string><key>name</key><string>Input_Data</string></dict>
            <dict><key>type</key><string>Label</string><key>name</key><string>LS_SHIPNAME</string></dict>
            <dict><key>type</key><string>Label</string><key>name</key><string>LS_NEW_SHIP_OPEN</string></dict>
        </array>
    </dict>
    <key>timeline</key>
    <dict><key>duration</key><integer>30</integer></dict>
</dict>
</plist>
)";

class GamePlayerGameEventsTest : public PlayerFixture {
protected:
    // The base class may skip the test, and then nothing further is set up. The messages about
    // absent resources are announced before a screen or the player can cause them. Both effect
    // files get the same layout, so one set of node names serves for each effect.
    void SetUp() override {
        PlayerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        useMovingClock();
        PackageLines::expectNoHarbourResources();
        PackageLines::expectNoBannerResources();
        LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
        package.write("info/QVHarbour/Level_Up_Effect.csb", kEffectLayout);
        package.write("info/QVHarbour/NewShip_effect.csb", kEffectLayout);
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        giveCaptains({0});
    }

    // Takes things down in the reverse order of their dependence: the game logic with its stack of
    // screens first, then the director that holds the view, and the base fixture last.
    void TearDown() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        PlayerFixture::TearDown();
    }

    // Puts a screen of `type` on top of the stack; it takes the banners and effects.
    static MenuSceneLayer* showScreen(MenuSceneLayer* layer) {
        // Handing the layer back lets a test create it, show it and keep the pointer in one line.
        // The pointer must not be used after GameLogic::destroyInstance().
        GameLogic::getInstance()->pushSceneLayer(layer, false, false);
        return layer;
    }

    // Every screen's radio panel shares the banners' z order; it is no banner.
    // The banners and effects at a z-order: the radio panel and the tutorial's arrow (a
    // harbour without an active ship points at its add button) share the banners' z.
    static std::vector<engine::Node*> childrenAt(engine::Node* node, int zOrder) {
        // The pointers are borrowed from the node and follow the order of its child list, so
        // front() is the oldest match and back() the newest. The tests rely on that order when
        // they compare banners with the queue. The arrow is filtered out only if the node is a
        // MenuSceneLayer, as other nodes have none to ask for.
        std::vector<engine::Node*> found;
        auto* screen = dynamic_cast<MenuSceneLayer*>(node);
        for (engine::Node* child : node->getChildren()) {
            if (child->getLocalZOrder() == zOrder && !dynamic_cast<MenuRadio*>(child) &&
                !(screen && child == screen->getTutorialArrow())) {
                found.push_back(child);
            }
        }
        return found;
    }

    // Returns the live queue of slot 0 by reference, so each use sees what the latest step left in
    // it.
    static const VariantVector& queued() { return player()->getGameEvents(0); }
};

TEST_F(GamePlayerGameEventsTest, AnEventIsQueuedWithItsTypeAndSavedButASlotWithoutCaptainDropsIt) {
    LogCapture log;
    // The arguments reappear in the queued map under their own keys, with 6 as the type. The
    // comparison below covers the whole map, so an extra key in the event would fail it too.
    player()->addDefWeaponLevelUpEvent(0, static_cast<EDefenceWeaponType>(4), 3);
    EXPECT_TRUE(log.contains("addGameEvent() -> type:6"));
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_EQ(queued()[0], Variant(VariantMap{{"type", 6}, {"defWeaponType", 4}, {"level", 3}}));
    // The file is looked for after a flush, so the check does not depend on when a requested save
    // reaches the disk.
    player()->flushProfile();
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(GamePlayer::getCacheFilePath()));

    // The log line with type 4 still appears for slot 5, which has no captain; the event is
    // dropped after that, without a captain being created to hold it.
    player()->addSailorLevelUpEvent(5, 1, 2, 3);
    EXPECT_TRUE(log.contains("addGameEvent() -> type:4"));
    EXPECT_EQ(player()->getCaptain(5), nullptr);
    // The queue of a slot without captain is empty, and asking for it creates nothing.
    EXPECT_TRUE(player()->getGameEvents(5).empty());
    // Captains are kept under their slot number as text. Checking the key directly shows that the
    // two look-ups above did not insert an empty entry.
    EXPECT_EQ(player()->getCaptains().count("5"), 0u);
}

TEST_F(GamePlayerGameEventsTest, ThreeEventsShowBannersEveryTwoSecondsAndEffectsEveryThreeOnAHarbourScreen) {
    LogCapture::expect("engine::FileUtils -> file not found [menu/menu_building.plist]");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_building.plist]");
    // The numbers in these three frame names are the building types the test queues. The fixture
    // has no such pictures, so a missing frame is expected for each.
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_building_2.png]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_building_3.png]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_building_4.png]");
    MenuSceneLayer* harbour = showScreen(MenuSceneLayer::create(MenuHarbour::kType));
    for (int type : {2, 3, 4}) {
        player()->addBuildingLevelUpEvent(0, static_cast<EBuildingType>(type), 2);
    }
    // The lists record in which step a new child appeared. A step counts when there are more nodes
    // after it than before it, so the node that appears in the very first step is entered as
    // second 0.
    std::vector<int> bannerSeconds;
    std::vector<int> effectSeconds;
    for (int second = 0; second <= 7; ++second) {
        const size_t banners = childrenAt(harbour, kBannerZ).size();
        const size_t effects = childrenAt(harbour, kEffectZ).size();
        stepAfter(1);
        if (childrenAt(harbour, kBannerZ).size() > banners) {
            bannerSeconds.push_back(second);
        }
        if (childrenAt(harbour, kEffectZ).size() > effects) {
            effectSeconds.push_back(second);
        }
    }
    // An effect joins its queue when its banner is shown, and the two spacings then run
    // separately. The second effect is ready at 2 but shows at 3, and the third is ready at 4 but
    // shows at 6. The loop runs to 7 so that the last one is included.
    EXPECT_EQ(bannerSeconds, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(effectSeconds, (std::vector<int>{0, 3, 6}));
    // Banners in queue order, each of its building.
    std::vector<int> types;
    for (engine::Node* banner : childrenAt(harbour, kBannerZ)) {
        auto* building = dynamic_cast<MenuInviteTopGameEventBuildingLevelUp*>(banner);
        ASSERT_NE(building, nullptr);
        types.push_back(building->getBuildingType());
    }
    EXPECT_EQ(types, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(player()->getEffectQueue().empty());
}

TEST_F(GamePlayerGameEventsTest, OffTheHarbourBannersStillShowWhileTheirEffectsWait) {
    LogCapture::expect("engine::FileUtils -> file not found [ships/bb_40/ImageSmall.png]");
    LogCapture::expect("TextureCache::addImage() -> file not found [ships/bb_40/ImageSmall.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [ships/bb_40/ImageSmall.png]");
    PackageLines::expectNoModeScreenResources();
    PackageLines::expectNoShipyardResources();
    // Past the tutorial, so the mode screen points at none of its buttons.
    player()->getProfile()["TutorialStep"] = 20;
    MenuSceneLayer* mode = showScreen(MenuSceneLayer::create(kModeScreen));
    // Unlocking a ship is a type with both a banner and an effect, so one event is enough to see
    // the two part ways on this screen.
    player()->addShipUnlockEvent(0, 40);
    stepAfter(1);
    EXPECT_EQ(childrenAt(mode, kBannerZ).size(), 1u);
    // Five seconds is longer than the three between effects, so an effect still absent now is
    // waiting for the right screen and not for its countdown.
    stepAfter(5);
    EXPECT_TRUE(childrenAt(mode, kEffectZ).empty());
    EXPECT_EQ(player()->getEffectQueue().size(), 1u);

    // The shipyard counts as a harbour screen as well. Once it is on top, a single step brings out
    // the effect that was left waiting, and it lands on the shipyard rather than on the screen
    // where the banner appeared.
    MenuShipyard* shipyard = MenuShipyard::create();
    showScreen(shipyard);
    stepAfter(1);
    const std::vector<engine::Node*> effects = childrenAt(shipyard, kEffectZ);
    ASSERT_EQ(effects.size(), 1u);
    auto* title = Helper::findNodeByName<engine::Label>(effects[0], "LS_SHIPNAME");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "LS_SHIP_AVAILABLE");
    EXPECT_TRUE(player()->getEffectQueue().empty());
}

TEST_F(GamePlayerGameEventsTest, NoBannerShowsAndNoCountdownRunsWhileABattleHoldsTheScreen) {
    PackageLines::expectNoBattleResources();
    // Each hold starts one kind of battle and returns a handle whose deleter ends it. Type erasure
    // through shared_ptr<void> lets three unrelated objects share one table, and the battle ends
    // at the close of the block even if a check in it fails.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<void>()> hold;
    };
    const Case cases[] = {
        {"game controller",
         [] {
             // The game logic owns the controller, so the handle carries no object. A shared_ptr
             // built from nullptr with a deleter still runs that deleter, which is what removes
             // the controller here.
             GameLogic::getInstance()->createGameController(0);
             return std::shared_ptr<void>(nullptr, [](void*) { GameLogic::getInstance()->deleteGameController(); });
         }},
        {"battle scene",
         [] {
             // Only the autorelease pool holds the scene: draining it ends the battle.
             return std::shared_ptr<void>(BattleScene::create(std::string(), VariantMap(), false, true),
                                          [](void*) { engine::AutoreleasePool::getInstance()->clear(); });
         }},
        {"result screen",
         [] { return std::shared_ptr<void>(new MenuResult(), [](void* r) { delete static_cast<MenuResult*>(r); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with a new screen stack, so the harbour below carries no banners from
        // the case before.
        GameLogic::destroyInstance();
        MenuSceneLayer* harbour = showScreen(MenuSceneLayer::create(MenuHarbour::kType));
        player()->addShipBuiltEvent(0, 1);
        player()->addShipBuiltEvent(0, 40);
        {
            std::shared_ptr<void> battle = c.hold();
            // Five seconds would be enough for both banners at their two-second spacing. Both
            // events must still be queued, so it is the battle that holds them back.
            stepAfter(5);
            EXPECT_TRUE(childrenAt(harbour, kBannerZ).empty());
            EXPECT_EQ(queued().size(), 2u);
        }
        // The queue drains in order once the battle is gone.
        stepAfter(1);
        // Three steps are just enough: the first banner comes with the first step, and the second
        // one two seconds later with the third. Had the battle left a wait behind, ship 40 would
        // be missing from the list.
        stepAfter(1);
        stepAfter(1);
        std::vector<int> shown;
        for (engine::Node* banner : childrenAt(harbour, kBannerZ)) {
            auto* built = dynamic_cast<MenuInviteTopGameEventShipBuilt*>(banner);
            ASSERT_NE(built, nullptr);
            shown.push_back(built->getShipType());
        }
        EXPECT_EQ(shown, (std::vector<int>{1, 40}));
        // A ship-built event has no effect of its own.
        EXPECT_TRUE(childrenAt(harbour, kEffectZ).empty());
        // Lets the two-second spacing after the last banner run out, so that it cannot delay the
        // first banner of the next case.
        stepAfter(2);
    }
}

TEST_F(GamePlayerGameEventsTest, ACommandCentreLevelUnlocksTheNationsShipsOfThatLevelAfterTheQueue) {
    LogCapture::expect("engine::FileUtils -> file not found [building/command_US.png]");
    LogCapture::expect("TextureCache::addImage() -> file not found [building/command_US.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [building/command_US.png]");
    LogCapture::expect("engine::FileUtils -> file not found [menu/m_port_flag.plist]");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/m_port_flag.plist]");
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [flag_port_1.png]");
    LogCapture::expect("engine::FileUtils -> file not found [ships/bb_40/ImageSmall.png]");
    LogCapture::expect("TextureCache::addImage() -> file not found [ships/bb_40/ImageSmall.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [ships/bb_40/ImageSmall.png]");
    LogCapture::expect("engine::FileUtils -> file not found [ImageSmall.png]");
    LogCapture::expect("TextureCache::addImage() -> file not found [ImageSmall.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [ImageSmall.png]");
    // Nation 1's ships 40 and 80 both require command centre level 3, ship 1 level 1.
    patchDatabase("UPDATE SHIP SET Req_CCLevel = 3 WHERE Serial_TRVQ = 80;");
    // The harbour is shown before the events are queued, so the first step below can take one off
    // at once.
    MenuSceneLayer* harbour = showScreen(MenuSceneLayer::create(MenuHarbour::kType));
    // The order matters: the command centre's event is first in the queue, and the captain's level
    // stands behind it when the unlocks are added.
    player()->addBuildingLevelUpEvent(0, BUILDING_COMMAND_CENTER, 3);
    player()->addCaptainLevelUpEvent(0, 4);
    stepAfter(1);
    // One step took the centre's event off and appended the two unlocks at the end, so the queue
    // reads captain level, ship 40, ship 80. Ship 1 is missing because it needs level 1, not the
    // level 3 just reached.
    ASSERT_EQ(queued().size(), 3u);
    EXPECT_EQ(Helper::getMapInt(queued()[0].asValueMap(), "type"), 0);
    EXPECT_EQ(queued()[1], Variant(VariantMap{{"type", 1}, {"shipType", 40}}));
    EXPECT_EQ(queued()[2], Variant(VariantMap{{"type", 1}, {"shipType", 80}}));

    // Four effects at three-second intervals need nine seconds after the first, which came with
    // the step above. Twelve more steps cover that, and also the three banners left at two seconds
    // each.
    for (int second = 0; second < 12; ++second) {
        stepAfter(1);
    }
    std::vector<int> unlocked;
    for (engine::Node* banner : childrenAt(harbour, kBannerZ)) {
        // The centre's and the captain's banners share this z order, so here a failed cast means
        // another kind of banner and is passed over.
        if (auto* unlock = dynamic_cast<MenuInviteTopGameEventShipUnlock*>(banner)) {
            unlocked.push_back(unlock->getShipType());
        }
    }
    EXPECT_EQ(unlocked, (std::vector<int>{40, 80}));
    // One effect each: the centre, the captain's level, the two ships.
    EXPECT_EQ(childrenAt(harbour, kEffectZ).size(), 4u);
}

TEST_F(GamePlayerGameEventsTest, AnUnknownTypeIsLoggedAndShowsNothing) {
    MenuSceneLayer* harbour = showScreen(MenuSceneLayer::create(MenuHarbour::kType));
    LogCapture log;
    // Calling the handler directly goes round the queue and its countdown, so an absent banner can
    // only be due to the type. Type 9 lies outside the range 0 to 6 that the tests use.
    player()->handleGameEvent(VariantMap{{"type", 9}});
    EXPECT_TRUE(log.contains("GamePlayer::handleGameEvent unknown game event!"));
    EXPECT_TRUE(childrenAt(harbour, kBannerZ).empty());
    player()->handleGameEventEffect(VariantMap{{"type", 9}});
    EXPECT_TRUE(childrenAt(harbour, kEffectZ).empty());
}

TEST_F(GamePlayerGameEventsTest, ChangingTheActiveCaptainDropsTheWaitingEffects) {
    giveCaptains({0, 2});
    // No screen has been shown in this test, so the effect of this captain level has nowhere to go
    // and stays in its queue until the captain changes.
    player()->handleGameEvent(VariantMap{{"type", 0}, {"level", 3}});
    EXPECT_EQ(player()->getEffectQueue().size(), 1u);
    player()->setActiveCaptain(2);
    EXPECT_TRUE(player()->getEffectQueue().empty());
}

TEST_F(GamePlayerGameEventsTest, EachEffectPutsItsPictureIntoTheLayoutsInputNode) {
    LogCapture::expect("engine::FileUtils -> file not found [menu/m_port_flag.plist]");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/m_port_flag.plist]");
    LogCapture::expect("engine::FileUtils -> file not found [menu/menu_defence_def.plist]");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_defence_def.plist]");
    LogCapture::expect("engine::FileUtils -> file not found [ships/bb_40/ImageSmall.png]");
    LogCapture::expect("TextureCache::addImage() -> file not found [ships/bb_40/ImageSmall.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [ships/bb_40/ImageSmall.png]");
    // copy_file does not create missing folders, so the target directory has to exist first.
    std::filesystem::create_directories(package.file("engine"));
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png",
                               package.file("engine/picture.png"));
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage("engine/picture.png");
    ASSERT_NE(texture, nullptr);
    // The frame names come from the same data the game reads, so the test follows the fixture
    // nation instead of fixing a file name. An empty name would leave nothing to register or
    // compare, which is why the test stops there.
    const std::string flag = Helper::getMapString(Zarezaduv::getInstance()->getNationData(1), "PortFlag");
    ASSERT_FALSE(flag.empty()) << "the fixture nation needs a port flag";
    const std::string mine = Zarezaduv::getDefenceWeaponIcon(1);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const std::string& name : {flag, mine}) {
        // Both names get the same 40 by 10 piece of one picture. The checks tell them apart by
        // frame name, so the image itself does not matter.
        frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 40, 10)), name);
    }
    MenuSceneLayer* harbour = showScreen(MenuSceneLayer::create(MenuHarbour::kType));

    // The last three members are what the picture inside the effect must show: its frame name, its
    // z order within the input node and its scale.
    struct Case {
        const char* name;
        VariantMap event;
        std::string frame;
        int zOrder;
        float scale;
    };
    const Case cases[] = {
        {"captain level", VariantMap{{"type", 0}, {"level", 3}}, flag, 0, 1.0f},
        {"defence weapon", VariantMap{{"type", 6}, {"defWeaponType", 1}, {"level", 2}}, mine, -1, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Effects from earlier cases stay on the harbour, so the test looks for one more than
        // before and takes the last child as the new one.
        const size_t before = childrenAt(harbour, kEffectZ).size();
        // The direct call skips the effect queue, so the cases need no clock steps between them.
        player()->handleGameEventEffect(c.event);
        const std::vector<engine::Node*> effects = childrenAt(harbour, kEffectZ);
        ASSERT_EQ(effects.size(), before + 1);
        engine::Node* input = Helper::getChildByNameRecursive(effects.back(), "Input_Data");
        ASSERT_NE(input, nullptr);
        // Input_Data has no children in the layout, so its single child here is the picture the
        // effect added.
        ASSERT_EQ(input->getChildren().size(), 1u);
        auto* picture = dynamic_cast<engine::Sprite*>(input->getChildren().front());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getSpriteFrameName(), c.frame);
        EXPECT_EQ(picture->getLocalZOrder(), c.zOrder);
        EXPECT_FLOAT_EQ(picture->getScale(), c.scale);
    }
    // The port flag sits in the middle of its node.
    engine::Node* levelInput = Helper::getChildByNameRecursive(childrenAt(harbour, kEffectZ).front(), "Input_Data");
    // The front effect is the captain level's, since that case ran first. Normalized positions are
    // fractions of the parent's size, so 0.5 in both directions is the middle whatever size the
    // node has.
    EXPECT_EQ(levelInput->getChildren().front()->getPositionNormalized(), engine::Vec2(0.5f, 0.5f));

    // The new-ship effect names the ship in its second label.
    player()->handleGameEventEffect(VariantMap{{"type", 1}, {"shipType", 40}});
    // The ship effect was added last and is therefore at the back. Its expected text comes from
    // the database's ship name, not from a literal.
    auto* shipName = Helper::findNodeByName<engine::Label>(childrenAt(harbour, kEffectZ).back(), "LS_NEW_SHIP_OPEN");
    ASSERT_NE(shipName, nullptr);
    EXPECT_EQ(shipName->getString(), Zarezaduv::getInstance()->getShipName(40));

    // Built ships, equipment and crews raise banners only.
    const size_t shown = childrenAt(harbour, kEffectZ).size();
    // The maps carry ship 40, which produced an effect with type 1 just above. An unchanged count
    // therefore depends on the type and not on a missing ship.
    for (int type : {2, 3, 4}) {
        player()->handleGameEventEffect(VariantMap{{"type", type}, {"shipType", 40}});
    }
    EXPECT_EQ(childrenAt(harbour, kEffectZ).size(), shown);
    // The frame cache is a shared instance, so the names are taken out again. The command centre
    // test, for one, expects a port flag frame not to be found.
    for (const std::string& name : {flag, mine}) {
        frames->removeSpriteFrameByName(name);
    }
}

} // namespace
