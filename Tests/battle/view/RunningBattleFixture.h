// A running battle scene on the 1280 x 720 window over the "strait" map, so that
// the HUD's actions run; tests step them by hand. `openSea` widens the camera's
// bounds and centres it on the origin (screen point 640, 360).
#pragma once

#include "../BattleFixture.h"
#include "battle/view/GameCamera.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"

class RunningBattleFixture : public BattleFixture {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    void SetUp() override {
        BattleFixture::SetUp();
        makeScene();
        scene->createMap("strait", false);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0.0f);
    }

    void openSea() {
        scene->camera->setWorldBounds(engine::Rect(-4096, -4096, 8192, 8192));
        scene->camera->setDesiredPosition(engine::Vec2(0, 0));
    }

    static void step(float seconds) { engine::Director::getInstance()->getActionManager()->update(seconds); }
};
