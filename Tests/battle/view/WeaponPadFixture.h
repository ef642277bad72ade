// The weapon pad's ground: a running battle on open sea with the weapon data of the
// mount tests, the HUD's own weapon pad, and a game controller that records the
// player's orders (aims and target ships are also applied, as the offline controller
// would). The player's ship gets the mounts a test asks for; a tap on the sea is a
// world point given to the selected button.
#pragma once

#include "../WeaponsFixture.h"
#include "LogCapture.h"
#include "RunningBattleFixture.h"
#include "battle/scene/GameControllerClient.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/view/UIWeaponButton.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "engine/Director.h"
#include "foundation/VoiceManager.h"

#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

class WeaponPadController : public GameControllerClient {
public:
    void setShipAngle(float /*angle*/) override {}
    void setUseSmoke() override { ++smokes; }
    void setUseRepair() override { ++repairs; }
    void setUseFirework() override { ++fireworks; }
    void setAAWMode(bool on) override {
        aawModes.push_back(on);
        GameControllerClient::setAAWMode(on);
    }
    void setAAWManual(bool manual) override { aawManual.push_back(manual); }
    void setTurretFire(int turret) override { turretFires.push_back(turret); }
    void setTarget(EWeaponClass weapon, float angle, float distance) override {
        aims.push_back(weapon);
        GameControllerClient::setTarget(weapon, angle, distance);
    }
    void setTargetShipID(EWeaponClass weapon, int shipID) override { targets.emplace_back(weapon, shipID); }

    int smokes = 0;
    int repairs = 0;
    int fireworks = 0;
    std::vector<bool> aawModes;
    std::vector<bool> aawManual;
    std::vector<int> turretFires;
    std::vector<int> aims;
    std::vector<std::pair<int, int>> targets;
};

class WeaponPadFixture : public RunningBattleFixture {
protected:
    static constexpr int kDestroyer = 1001;
    static constexpr int kBattleship = 1004;
    static constexpr int kCarrier = 1005;
    static constexpr int kSubmarine = 1006;
    static constexpr int kGun = 4031;
    static constexpr int kDualPurposeGun = 4032;
    static constexpr int kHedgehog = 4034;
    static constexpr int kTorpedoes = 5101;
    static constexpr int kMines = 5102;
    // A stern launcher: the control flag turns a submarine's tubes aft.
    static constexpr int kStern = 1;
    // The voice line of a type without a file in the test data.
    static constexpr const char* kVoiceLine = "preloadSound() -> file '' not found";

    void SetUp() override {
        RunningBattleFixture::SetUp();
        openSea();
        LogCapture::expect(std::regex(R"(.*sounds/(gun|torpedo|mine)_fire/OMSE_0\d\d_0\d\.ogg.*)"));
        LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/ui/[A-Za-z_0-9]+\.ogg' not found)"));
        LogCapture::expect(std::regex(R"(engine::FileUtils -> file not found \[sounds/ui/[A-Za-z_0-9]+\.ogg\])"));
        // A submarine's depth pad lacks its bubble picture.
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_bubble_20.png]");
        controller = std::make_unique<WeaponPadController>();
    }

    void TearDown() override {
        controller.reset();
        RunningBattleFixture::TearDown();
    }

    std::vector<std::string> gameDataFiles() const override { return weaponGameDataFiles(); }

    GuiLayer* hud() const { return scene->guiLayer; }
    GuiWeaponPad* pad() const { return hud()->weaponPad; }
    template <typename T = UIWeaponButton> T* button(int weaponClass) const {
        return dynamic_cast<T*>(pad()->getWeaponButton(weaponClass));
    }

    struct Mount {
        int weapon;
        int controlFlag = 0;
    };

    // The player's ship with the mounts, and the pad built for it.
    Ship* player(int serial, const std::vector<Mount>& mounts, const engine::Vec2& at = engine::Vec2()) {
        Ship* ship = scene->createShip(serial, 0, "Ajax", SpawnPoint(at, 0));
        for (const Mount& mount : mounts) {
            arm(ship, mount.weapon, mount.controlFlag);
        }
        scene->setPlayerShipID(ship->getLocalID());
        return ship;
    }

    static ComponentTurret* arm(Ship* ship, int weapon, int controlFlag = 0) {
        const int index = static_cast<int>(ship->getFireControl()->getTurrets().size());
        TurretData data = freeMountData(ship, weapon, index);
        data.controlFlag = controlFlag;
        auto* turret = new ComponentTurret(ship, data);
        ship->getFireControl()->addTurret(turret);
        return turret;
    }

    Ship* enemy(const engine::Vec2& at, int serial = kDestroyer) {
        return scene->createShip(serial, 1, "Emden", SpawnPoint(at, 0));
    }

    // Turns the class's mounts onto the point and lets them settle.
    void aim(Ship* ship, int weaponClass, const engine::Vec2& point) {
        ship->getFireControl()->setTargetPoint(weaponClass, point, true);
        for (ComponentTurret* turret : ship->getFireControl()->getTurretGroup(weaponClass)) {
            for (int i = 0; i < 100; ++i) {
                turret->update(0.1f);
            }
        }
    }

    static void frame(float dt = kFrame) { engine::Director::getInstance()->mainLoop(dt); }

    // Voices play once the HUD's clock has run past every guard of the test.
    static void startVoices() {
        VoiceManager::getInstance()->setNation(1);
        VoiceManager::getInstance()->update(100.0f);
    }

    std::unique_ptr<WeaponPadController> controller;
};
