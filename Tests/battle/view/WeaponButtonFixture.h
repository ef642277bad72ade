// The weapon buttons' ground: a running battle on open sea (the camera's centre at
// the world origin, screen point 640, 360), the buttons' atlas frames, and an offline
// controller that notes every command the buttons send before it acts on it.
#pragma once

#include "LogCapture.h"
#include "RunningBattleFixture.h"
#include "battle/scene/GameControllerClient.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/Ship.h"
#include "battle/world/SpawnPoint.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Each note is taken before the base class acts, so the list keeps the order in which the buttons
// called, even if the base handling led to a further command. Nuclear, airstrike and the aircraft
// command weapon stop at the note: the base class's handling is not run, so for them a test has
// only the list to look at.
class ButtonCommandController : public GameControllerClient {
public:
    void setUseNuclear(const engine::Vec2& p) override { note("nuclear", p); }
    void setUseAirstrike(const engine::Vec2& p) override { note("airstrike", p); }
    void setRestoreTargetShip(int slot, int shipID) override {
        note("restoreTarget " + std::to_string(slot) + " " + std::to_string(shipID));
        GameControllerClient::setRestoreTargetShip(slot, shipID);
    }
    void setRestoreStop(int slot) override {
        note("restoreStop " + std::to_string(slot));
        GameControllerClient::setRestoreStop(slot);
    }
    void setAircraftStart(int slot, int planeType, int count) override {
        note("start " + std::to_string(slot) + " " + std::to_string(planeType) + " " + std::to_string(count));
        GameControllerClient::setAircraftStart(slot, planeType, count);
    }
    void setAircraftStartCancel(int slot) override {
        note("cancel " + std::to_string(slot));
        GameControllerClient::setAircraftStartCancel(slot);
    }
    void setAircraftTakeoff(int slot) override {
        note("takeoff " + std::to_string(slot));
        GameControllerClient::setAircraftTakeoff(slot);
    }
    void setAircraftReturn(int slot) override {
        note("return " + std::to_string(slot));
        GameControllerClient::setAircraftReturn(slot);
    }
    void setAircraftUseCommandWeapon(int slot) override { note("command " + std::to_string(slot)); }
    void setAircraftTargetPoint(int slot, const engine::Vec2& p) override {
        note("point " + std::to_string(slot), p);
        GameControllerClient::setAircraftTargetPoint(slot, p);
    }
    void setAircraftTargetShip(int slot, int shipID) override {
        note("ship " + std::to_string(slot) + " " + std::to_string(shipID));
        GameControllerClient::setAircraftTargetShip(slot, shipID);
    }
    void setAircraftTargetBox(int slot, int boxID) override {
        note("box " + std::to_string(slot) + " " + std::to_string(boxID));
        GameControllerClient::setAircraftTargetBox(slot, boxID);
    }

    // One string per command: a word, then its arguments parted by single spaces.
    // setAircraftStart(0, 2, 3) gives "start 0 2 3". The fixture never empties the list, so a test
    // that checks a later step still finds the earlier commands in it unless it clears them.
    std::vector<std::string> commands;

private:
    void note(const std::string& command) { commands.push_back(command); }
    void note(const std::string& command, const engine::Vec2& p) {
        char text[64];
        // %.0f rounds to whole units, which lets a test compare plain text: the point (12.4, -7.6)
        // for slot 1 becomes "point 1 12 -8". The leading space parts the numbers from the command
        // put in front of them.
        std::snprintf(text, sizeof text, " %.0f %.0f", p.x, p.y);
        commands.push_back(command + text);
    }
};

class WeaponButtonFixture : public RunningBattleFixture {
protected:
    static constexpr int kDestroyer = 1001;
    static constexpr int kCarrier = 1005;
    static constexpr int kSubmarine = 1006;
    // A voice line whose type has no file in the test package.
    static constexpr const char* kVoiceLine = "preloadSound() -> file '' not found";

    void SetUp() override {
        RunningBattleFixture::SetUp();
        openSea();
        for (const char* frame :
             {"ui_weapon_off.png", "ui_weapon_on.png", "ui_weapon_bar.png", "ui_weapon_air_strike.png",
              "ui_weapon_nuclear.png", "ui_weapon_restore.png", "ui_target_point.png", "ui_ship_select.png",
              "menu_button_label.png", "ui_aircraft_scout.png", "ui_aircraft_fighter.png", "ui_aircraft_torpedo.png",
              "ui_aircraft_bomber.png", "ui_aircraft_empty.png", "menu_bubble_20.png"}) {
            // The frames have no texture and share one 100 x 100 rectangle. They must be in the
            // cache before a test builds its first button, because the buttons look their pictures
            // up by these names.
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 100, 100)), frame);
        }
        // The pattern takes any file name between the quotes, the empty one of kVoiceLine
        // included.
        LogCapture::expect(std::regex("preloadSound\\(\\) -> file '.*' not found"));
        controller = std::make_unique<ButtonCommandController>();
    }

    void TearDown() override {
        // The controller goes first, while the battle it was made for still stands.
        controller.reset();
        RunningBattleFixture::TearDown();
    }

    Ship* playerShip(int serial, const engine::Vec2& at = engine::Vec2()) {
        Ship* ship = scene->createShip(serial, 0, "Ajax", SpawnPoint(at, 0));
        // The ship counts as the player's only once the scene knows its local ID, so create it
        // here before building a button that asks for the player's ship.
        scene->setPlayerShipID(ship->getLocalID());
        return ship;
    }

    // The button stands in the HUD, so that it runs with the director's frames.
    template <typename T> T* show(T* button) {
        // Returns the same pointer with its own type, so a test can create and show a button in
        // one expression.
        scene->guiLayer->addChild(button);
        return button;
    }

    static void frame(float dt = kFrame) { engine::Director::getInstance()->mainLoop(dt); }

    std::unique_ptr<ButtonCommandController> controller;
};
