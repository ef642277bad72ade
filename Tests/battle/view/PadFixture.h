// The HUD pads' ground: a battle scene with the battle ships (serial 1001 a destroyer,
// 1006 a submarine), a plain running scene that holds the pad under test so that its
// update and actions run with the director's frames, and a game controller that
// records the player's orders. Touches are given in the pad's own coordinates.
#pragma once

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/scene/GameControllerClient.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/UIWidget.h"

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

class PadController : public GameControllerClient {
public:
    void setShipAngle(float angle) override { angles.push_back(angle); }
    void setShipPower(int power) override { powers.push_back(power); }
    void setSubmarineState(int state) override { submarineStates.push_back(state); }

    std::vector<float> angles;
    std::vector<int> powers;
    std::vector<int> submarineStates;
};

class PadFixture : public BattleFixture {
protected:
    static constexpr int kDestroyer = 1001;
    static constexpr int kSubmarine = 1006;

    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        frame(0.0f);
        controller = std::make_unique<PadController>();
        // The pads' pictures, of the sizes the pads are laid out by.
        addFrame("ui_deep_pad_back.png", engine::Size(200, 200));
        addFrame("ui_engine_pad_simple_back.png", engine::Size(180, 180));
        addFrame("ui_radar_back.png", engine::Size(160, 160));
        addFrame("ui_radar_ray.png", engine::Size(70, 8));
        addFrame("ui_radar_dot.png", engine::Size(8, 8));
        addFrame("menu_star_grey.png", engine::Size(32, 32));
        addFrame("ui_circle.png", engine::Size(60, 60));
        addFrame("menu_bubble_20.png", engine::Size(40, 40));
        // The clicks and voices are not in the test resources.
        LogCapture::expect(std::regex("preloadSound\\(\\) -> file '.*' not found"));
    }

    static void addFrame(const std::string& name, const engine::Size& size) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(engine::Vec2(), size)), name);
    }

    void TearDown() override {
        for (engine::Touch* touch : touches) {
            touch->release();
        }
        touches.clear();
        controller.reset();
        BattleFixture::TearDown();
    }

    static void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    static void frames(float seconds, float dt = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            frame(dt);
        }
    }

    Ship* makePlayer(int serial, const engine::Vec2& position = engine::Vec2(), float heading = 0.0f) {
        Ship* ship = scene->shipCache->createShip(serial, 0, 0, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        ship->setAngle(heading);
        scene->playerShipID = ship->getLocalID();
        return ship;
    }

    // Sets the ship's synchronised values as a server frame would; `values` overrides
    // what the ship has now (positions in hundredths, angles and speeds in thousandths).
    static void syncShip(Ship* ship, const VariantMap& values) {
        VariantMap sync{{"x", Variant(static_cast<int>(std::lround(ship->getPosition().x * 100.0f)))},
                        {"y", Variant(static_cast<int>(std::lround(ship->getPosition().y * 100.0f)))},
                        {"angle", Variant(static_cast<int>(std::lround(ship->getAngle() * 1000.0f)))},
                        {"desiredAngle", Variant(static_cast<int>(std::lround(ship->getDesiredAngle() * 1000.0f)))},
                        {"power", Variant(ship->getPower())},
                        {"speed", Variant(static_cast<int>(std::lround(ship->getSpeed() * 1000.0f)))},
                        {"overTicks", Variant(ship->getOverheatTicks())},
                        {"health", Variant(static_cast<int>(std::lround(ship->getHealth() * 100.0f)))},
                        {"maxSpeed", Variant(static_cast<int>(std::lround(ship->getMaxSpeed() * 1000.0f)))},
                        {"maxOverSpeed", Variant(static_cast<int>(std::lround(ship->getMaxOverSpeed() * 1000.0f)))},
                        {"maxOverTicks", Variant(ship->getMaxOverTicks())},
                        {"subState", Variant(static_cast<int>(ship->getSubState()))},
                        {"depth", Variant(static_cast<int>(std::lround(ship->getDepth() * 100.0f)))},
                        {"setDepth", Variant(static_cast<int>(std::lround(ship->getTargetDepth() * 100.0f)))},
                        {"oxygen", Variant(static_cast<int>(std::lround(ship->getOxygen() * 100.0f)))}};
        for (const auto& entry : values) {
            sync[entry.first] = entry.second;
        }
        ship->updateSyncState(sync);
        ship->applySyncState();
    }

    // Runs the ship's engine on its last over-speed tick, which overheats it.
    static void overheat(Ship* ship) {
        syncShip(ship, VariantMap{{"power", Variant(150)}, {"overTicks", Variant(1)}});
        ship->updatePosition(0.1f);
    }

    // Puts another ship in the way and lets the player's ship run into it: ahead
    // (flag 4) or astern (flag 8).
    Ship* block(Ship* ship, bool ahead) {
        const float sign = ahead ? 1.0f : -1.0f;
        Ship* other = scene->shipCache->createShip(kDestroyer, 0, 1, std::string(), std::string(), Ship::InitData());
        other->setWorldPosition(ship->getPosition() +
                                ship->getDirection() * (sign * (ship->getLength() / 2.0f + 5.0f)));
        other->setAngle(ship->getAngle());
        syncShip(ship, VariantMap{{"speed", Variant(static_cast<int>(sign * 20000.0f))},
                                  {"power", Variant(ahead ? 100 : -50)}});
        ship->updatePosition(0.1f);
        return other;
    }

    template <typename Pad> Pad* show(Pad* pad) {
        stage->addChild(pad);
        pad->setPosition(engine::Vec2(300, 300));
        return pad;
    }

    engine::Touch* touchAt(const engine::ui::Widget* pad, const engine::Vec2& local) {
        const engine::Vec2 world = pad->convertToWorldSpace(local);
        engine::Touch* touch = engine::Touch::create(1, world, engine::Vec2(world.x, 720.0f - world.y));
        // A finger lasts over several frames, longer than the frame's autorelease pool.
        touch->retain();
        touches.push_back(touch);
        return touch;
    }
    static void moveTo(const engine::ui::Widget* pad, engine::Touch* touch, const engine::Vec2& local) {
        const engine::Vec2 world = pad->convertToWorldSpace(local);
        touch->moveTo(world, engine::Vec2(world.x, 720.0f - world.y));
    }

    engine::Scene* stage = nullptr;
    std::unique_ptr<PadController> controller;
    std::vector<engine::Touch*> touches;
};
