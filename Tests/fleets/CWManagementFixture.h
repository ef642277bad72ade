// The city management tests' world on the conquest-war fixture, shown on a 1280x720
// scene, with the rows and layouts of CityManagementData.h in the package. The
// player's fleet 7 is at level 8 (a delivery every 7 days); deliveryIn() sets the days
// left. Level 10 costs 1000 steel.
#pragma once

#include "CityManagementData.h"
#include "ConquerManagerFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "PopupTaps.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/UIWidget.h"
#include "foundation/GameLogic.h"
#include "ui/ButtonToggle.h"
#include "ui/PsdScene.h"

#include <filesystem>
#include <regex>
#include <string>

class CWManagementFixture : public ConquerManagerFixture {
protected:
    void SetUp() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        ConquerManagerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        patchDatabase(cityManagementDataPatch());
        Zarezaduv::getInstance();
        PackageLines::expectNoCornerButtonFaces();
        installCityManagementLayouts(package.path());
        engine::FileUtils::getInstance()->setPopupNotify(false);
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        scene = engine::Scene::create();
        GameLogic::getInstance()->replaceScene(scene);
        frames(1, 0.0f);
        setServerTime(kMidnight + 3600);
    }

    void TearDown() override {
        engine::FileUtils::getInstance()->setPopupNotify(true);
        ConquerManagerFixture::TearDown();
    }

    // The player in fleet 7 (level 8, battle hour 20) with `role`, and the world held;
    // the next delivery in `days`.
    static void enterCity(EClanRole role, int days = 3, const std::function<void(VariantMap&)>& change = {}) {
        enterWorld(role, change);
        clans()->getClan()["Level"] = 8;
        deliveryIn(days);
    }

    // A delivery every 7 days: the days left count down from 7 to 0 since the upgrade.
    static void deliveryIn(int days) {
        clans()->getClan()["UpgradeTime"] = static_cast<int>(now() - (7 - days) * 86400);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            director()->mainLoop(dt);
        }
    }

    static std::string text(engine::Node* root, const std::string& name) { return namedLabelText(root, name); }

    static std::string label(engine::Node* node) {
        auto* found = dynamic_cast<engine::Label*>(node);
        EXPECT_NE(found, nullptr);
        return found ? found->getString() : std::string();
    }

    static engine::Color4B colour(engine::Node* node) {
        auto* found = dynamic_cast<engine::Label*>(node);
        return found ? found->getTextColor() : engine::Color4B();
    }

    static bool shown(engine::Node* node) { return node != nullptr && node->isVisible(); }

    static void tap(engine::Node* widget) { tapWidget(widget); }

    // A toggle as a touch works it: flipped first unless it does not flip itself.
    static void flip(engine::Node* node) { flipToggle(node); }

    template <typename T> static T* onTopmost() { return childOnTopmost<T>(); }

    engine::Scene* scene = nullptr;
};
