/*
 * Checks the name plate that floats over a ship on screen: its place and scale, its colours by
 * side, the two health bars, the names shown or withheld, the message bubble, the buff icons and
 * the star. Ships come from createShip() or from a server state, and indicatorOf() builds the
 * plate and adds it to the HUD layer. Names, colours and the star are fixed while the plate is
 * created, so tests prepare those before the call; position, health and buffs follow with
 * update(), while the bubble and the fading icons run on the action manager.
 */
#include "battle/view/GuiShipIndicator.h"

#include "LogCapture.h"
#include "RunningBattleFixture.h"
#include "battle/scene/GameControllerServer.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiBuff.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/UIPSDBubbleText.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipBuff.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "engine/ActionManager.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/GameLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using engine::Vec2;

// A battle over an open sea with the camera centred on the origin (screen 640, 360).
class GuiShipIndicatorTest : public RunningBattleFixture {
protected:
    static GameLogic* logic() { return GameLogic::getInstance(); }

    void SetUp() override {
        RunningBattleFixture::SetUp();
        openSea();
        // The icon of buff 13.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 32, 32)), "buff_speed.png");
    }

    Ship* shipAt(const Vec2& position, int team, const std::string& name = "Ajax") {
        return scene->createShip(101, team, name, SpawnPoint(position, 0));
    }

    // Ownership passes to the HUD layer through addChild(), so a test that expects the indicator
    // to remove itself must retain it first. An unknown ship gives null, which is returned without
    // being added.
    GuiShipIndicator* indicatorOf(Ship* ship) {
        GuiShipIndicator* indicator = GuiShipIndicator::create(scene, ship->getLocalID());
        if (indicator) {
            scene->guiLayer->addChild(indicator, 9);
        }
        return indicator;
    }

    // Collects every label text under a node.
    static std::vector<std::string> texts(engine::Node* node) {
        std::vector<std::string> found;
        // The walk is a std::function and not a plain auto lambda because it has to call itself by
        // name. It visits a node before its children, so the texts come out in tree order.
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (auto* label = dynamic_cast<engine::Label*>(n)) {
                found.push_back(label->getString());
            }
            for (engine::Node* child : n->getChildren()) {
                walk(child);
            }
        };
        walk(node);
        return found;
    }
};

TEST_F(GuiShipIndicatorTest, AnAllyFloatsAboveItsShipCloserAsTheViewZoomsOut) {
    Ship* ally = shipAt(Vec2(0, 0), 0);
    GuiShipIndicator* indicator = indicatorOf(ally);
    ASSERT_NE(indicator, nullptr);
    indicator->update(kFrame);
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_EQ(indicator->getColour(), engine::Color3B(10, 250, 10));
    EXPECT_EQ(indicator->getHealthBar()->getColor(), engine::Color3B(10, 250, 10));
    EXPECT_EQ(indicator->getNameLabel()->getString(), "Ajax");
    EXPECT_NEAR(indicator->getPositionX(), 640.0f, 1e-3f);
    EXPECT_NEAR(indicator->getPositionY(), 360.0f + 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(indicator->getScale(), 1.0f);

    // A camera scale of 2 shows twice as much sea, so both the gap above the ship and the plate
    // itself are divided by 2: 100 becomes 50 and scale 1 becomes 0.5.
    scene->camera->setScale(2.0f);
    indicator->update(kFrame);
    EXPECT_NEAR(indicator->getPositionY(), 360.0f + 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(indicator->getScale(), 0.5f);

    // Even at this zoom the ship lies 3000 / 2 = 1500 to the right of the centre, well past the
    // edge.
    ally->setWorldPosition(Vec2(3000, 0));
    indicator->update(kFrame);
    EXPECT_FALSE(indicator->isVisible()) << "off screen the arrow takes over";
}

TEST_F(GuiShipIndicatorTest, TheOwnShipIsWhiteWithAGreenBarAndEnemiesRed) {
    Ship* own = shipAt(Vec2(0, 0), 0);
    Ship* enemy = shipAt(Vec2(100, 0), 1);
    // The player's ship must be known before the indicators are built, because the colours are
    // read below without an update in between.
    scene->setPlayerShipID(own->getLocalID());
    GuiShipIndicator* mine = indicatorOf(own);
    GuiShipIndicator* theirs = indicatorOf(enemy);
    EXPECT_EQ(mine->getColour(), engine::Color3B(250, 250, 250));
    EXPECT_EQ(mine->getNameLabel()->getTextColor(), engine::Color4B(250, 250, 250, 255));
    EXPECT_EQ(mine->getHealthBar()->getColor(), engine::Color3B(10, 250, 10));
    EXPECT_EQ(theirs->getColour(), engine::Color3B(250, 10, 10));
    EXPECT_EQ(theirs->getHealthBar()->getColor(), engine::Color3B(250, 10, 10));
    // The fallback for an unknown ship is pure white, 255, which differs from the 250 of the
    // player's own ship.
    EXPECT_EQ(GuiShipIndicator::calculateIndicatorColor(scene, 999), engine::Color3B(255, 255, 255))
        << "a ship that no longer exists";
}

TEST_F(GuiShipIndicatorTest, TheHealthBarDropsAtOnceAndTheYellowBarFollows) {
    scene->loadInitialServerState(VariantMap{{"ships", Variant(VariantVector{Variant(shipState(1001, 7, 0))})}});
    Ship* ally = scene->shipCache->getShipByServerID(7);
    ASSERT_NE(ally, nullptr);
    ASSERT_GT(ally->getTotalHealth(), 0.0f);
    GuiShipIndicator* indicator = indicatorOf(ally);
    EXPECT_EQ(indicator->getTrailingBar()->getColor(), engine::Color3B(255, 255, 0));
    // The drop to 60 % shows on the health bar with the next update. The yellow bar loses 30
    // points a second from 100, so one frame takes it to 99 and the remaining gap of 40 points
    // needs about 40 frames.
    ally->setHealth(ally->getTotalHealth() * 0.6f);
    indicator->update(kFrame);
    const float health = indicator->getHealthBar()->getPercentage();
    EXPECT_NEAR(health, 60.0f, 1e-3f);
    EXPECT_NEAR(indicator->getTrailingBar()->getPercentage(), 99.0f, 1e-3f);
    int frames = 1;
    // The limit of 100 frames makes a bar that never arrives fail the test instead of hanging it.
    while (indicator->getTrailingBar()->getPercentage() > health && frames < 100) {
        indicator->update(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 40.0f / 30.0f, 2 * kFrame) << "about 1.3 s at 30 points a second";
    // The last step must stop exactly on the health value and not run below it.
    EXPECT_FLOAT_EQ(indicator->getTrailingBar()->getPercentage(), health);
}

TEST_F(GuiShipIndicatorTest, InARoyalBattleOtherPlayersAreAnonymous) {
    VariantMap rival = shipState(1001, 7, 1);
    rival["shipName"] = Variant("Hood");
    rival["playerName"] = Variant("Aubrey");
    rival["clanIcon"] = Variant(1);
    rival["clanShortName"] = Variant("RN");
    scene->loadInitialServerState(VariantMap{{"ships", Variant(VariantVector{Variant(rival)})}});
    Ship* ship = scene->shipCache->getShipByServerID(7);
    ASSERT_NE(ship, nullptr);
    // Clan icon 1 asks for a sprite frame that the test does not register, so this log line is
    // announced before the first indicator is built.
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [clanmark_1.png]");

    GuiShipIndicator* plain = indicatorOf(ship);
    const std::vector<std::string> named = texts(plain);
    EXPECT_NE(std::find(named.begin(), named.end(), "Aubrey"), named.end());
    EXPECT_NE(std::find(named.begin(), named.end(), "RN"), named.end());
    EXPECT_EQ(plain->getNameLabel()->getString(), ship->getName());

    // The first indicator was built without the royal battle type and shows the names. The second
    // is built for the same ship after the type is set, so the type alone accounts for the
    // difference.
    logic()->createGameController(1);
    auto* controller = dynamic_cast<GameControllerServer*>(GameController::_instance);
    ASSERT_NE(controller, nullptr);
    controller->onlineBattleType = GameControllerServer::kBattleTypeRoyal;
    GuiShipIndicator* royal = indicatorOf(ship);
    const std::vector<std::string> anonymous = texts(royal);
    EXPECT_EQ(std::find(anonymous.begin(), anonymous.end(), "Aubrey"), anonymous.end()) << "no player name";
    EXPECT_EQ(std::find(anonymous.begin(), anonymous.end(), "RN"), anonymous.end()) << "no clan";
    EXPECT_EQ(royal->getNameLabel()->getString(), ship->getTypeName());
    // The controller is reached through a global instance, so it is removed here to keep the royal
    // battle type out of later tests.
    logic()->deleteGameController();
}

TEST_F(GuiShipIndicatorTest, ASignalLampBubbleLastsTenSecondsAndANewOneReplacesIt) {
    GuiShipIndicator* indicator = indicatorOf(shipAt(Vec2(0, 0), 0));
    ASSERT_NE(indicator->getBubble(), nullptr);
    EXPECT_FALSE(indicator->getBubble()->isVisible());
    indicator->showMessage("Enemy spotted", 10.0f);
    EXPECT_EQ(indicator->getMessage(), "Enemy spotted");
    engine::Director* director = engine::Director::getInstance();
    // Only the action manager is advanced, never the indicator, so the bubble's lifetime has to be
    // an action. Five seconds pass before the second message, and nine more make 14 since the
    // first: had the first one's timer survived, it would have cleared the bubble at 10.
    for (int i = 0; i < 5; ++i) {
        director->getActionManager()->update(1.0f);
    }
    indicator->showMessage("Follow me", 10.0f);
    EXPECT_EQ(indicator->getMessage(), "Follow me") << "replaced at once";
    for (int i = 0; i < 9; ++i) {
        director->getActionManager()->update(1.0f);
    }
    EXPECT_EQ(indicator->getMessage(), "Follow me") << "the new message runs its own 10 s";
    // This brings the second message to 9 + 1.5 = 10.5 s, just past its end; hiding the bubble
    // also empties the message.
    director->getActionManager()->update(1.5f);
    EXPECT_FALSE(indicator->getBubble()->isVisible());
    EXPECT_EQ(indicator->getMessage(), "");
}

TEST_F(GuiShipIndicatorTest, BuffsOfTheShipShowWithTheirSecondsAndLeaveWhenTheyEnd) {
    Ship* ally = shipAt(Vec2(0, 0), 0);
    GuiShipIndicator* indicator = indicatorOf(ally);
    ShipBuff* running = ally->createBuff(13);
    ASSERT_NE(running, nullptr);
    indicator->update(kFrame);
    ASSERT_EQ(indicator->getBuffs().size(), 1u);
    GuiBuff* icon = indicator->getBuffs().at(13);
    // The seconds are cut to whole numbers, not rounded, and the icon is filed under the buff's
    // number.
    EXPECT_EQ(icon->getSeconds(), static_cast<int>(running->getDuration() - running->getElapsed()));
    EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
    EXPECT_EQ(indicator->getOrCreateBuff(13), icon) << "one icon per buff";

    // When the buff ends, update() drops the icon from the map at once but leaves the node on the
    // plate to fade. The extra reference keeps the icon readable after the fade has removed it,
    // and 1.1 s is enough for that.
    icon->retain();
    ally->deleteBuff(13);
    indicator->update(kFrame);
    EXPECT_TRUE(indicator->getBuffs().empty());
    EXPECT_NE(icon->getParent(), nullptr) << "it fades out first";
    engine::Director::getInstance()->getActionManager()->update(1.1f);
    EXPECT_EQ(icon->getParent(), nullptr);
    icon->release();
}

TEST_F(GuiShipIndicatorTest, AnIndicatorLeavesTheHudOnceItsShipLeftTheRegistry) {
    Ship* ally = shipAt(Vec2(0, 0), 0);
    const int id = ally->getLocalID();
    GuiShipIndicator* indicator = indicatorOf(ally);
    // The indicator detaches itself during update(), so it is retained to keep the getParent()
    // check valid.
    indicator->retain();
    scene->shipCache->deleteShipByID(id);
    indicator->update(kFrame);
    EXPECT_EQ(indicator->getParent(), nullptr);
    indicator->release();
    EXPECT_EQ(GuiShipIndicator::create(scene, 999), nullptr) << "no indicator for an unknown ship";
}

} // namespace

TEST_F(GuiShipIndicatorTest, TheShipsStarValueShowsNoGoldOrGreyStar) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* name : {"menu_star_gold.png", "menu_star_grey.png"}) {
        frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 16, 16)), name);
    }
    // The star frames found anywhere under a node.
    std::function<int(engine::Node*, engine::SpriteFrame*)> count = [&](engine::Node* node,
                                                                        engine::SpriteFrame* frame) {
        // Nodes that are not sprites count as 0 themselves, but their children are still searched.
        // Frames are compared by pointer, which works because the expected ones are fetched from
        // the same cache.
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        int found = sprite && sprite->getSpriteFrame() == frame ? 1 : 0;
        for (engine::Node* child : node->getChildren()) {
            found += count(child, frame);
        }
        return found;
    };
    // Star 0 shows nothing, star 1 one gold star, and the larger values 2 and 5 one grey star, not
    // several.
    const struct {
        int star;
        int gold;
        int grey;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {5, 0, 1}};
    for (const auto& c : cases) {
        // Each row gets a new ship whose star is set before its indicator is created. Earlier
        // indicators stay on the HUD, but counting starts at the row's own, so they add nothing.
        Ship* ship = shipAt(Vec2(0, 0), 0);
        ship->setStar(c.star);
        GuiShipIndicator* indicator = indicatorOf(ship);
        ASSERT_NE(indicator, nullptr);
        EXPECT_EQ(count(indicator, frames->getSpriteFrameByName("menu_star_gold.png")), c.gold) << c.star;
        EXPECT_EQ(count(indicator, frames->getSpriteFrameByName("menu_star_grey.png")), c.grey) << c.star;
    }
}
