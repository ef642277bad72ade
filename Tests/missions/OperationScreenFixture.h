// The operation screens on a running scene over OperationFixture's account and data:
// the screens' atlases and pictures are not in the test resources. The account holds
// the light cruiser of CampaignFixture (active); tests add more ships.
#pragma once

#include "LogCapture.h"
#include "OperationFixture.h"
#include "PackageLines.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "missions/MenuOperation.h"
#include "missions/MenuOperationDetails.h"

#include <functional>
#include <string>

class OperationScreenFixture : public OperationFixture {
protected:
    static constexpr int kDestroyerShipID = 12;
    static constexpr int kSecondCruiserShipID = 13;

    void SetUp() override {
        OperationFixture::SetUp();
        // Announced before any screen is made, since the missing files are reported while the
        // screens load.
        PackageLines::expectNoOperationScreenResources();
        stageScene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stageScene);
        // The director takes over a new scene in its main loop, so one frame is needed before the
        // scene counts as running.
        frames(1);
    }

    void TearDown() override {
        // Gives back the references taken by hold() before the base fixture tears down what the
        // screens work with.
        for (engine::Node* node : held) {
            node->release();
        }
        held.clear();
        OperationFixture::TearDown();
    }

    static void frames(int count, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    // Keeps a node valid for the test even after it has left the scene. Null passes through
    // unrecorded, so the open functions can return a failed create() for the test to check.
    template <class Node> Node* hold(Node* node) {
        if (node) {
            node->retain();
            held.push_back(node);
        }
        return node;
    }

    MenuOperation* openScreen() {
        MenuOperation* screen = hold(MenuOperation::create());
        if (screen) {
            stageScene->addChild(screen);
        }
        return screen;
    }

    MenuOperationDetails* openDetails(int shipClass = kClass) {
        MenuOperationDetails* details = hold(MenuOperationDetails::create(shipClass));
        if (details) {
            stageScene->addChild(details);
        }
        return details;
    }

    // An account ship of `serial`, built and free.
    static void addShip(int shipID, int serial) { GamePlayer::getInstance()->createShip(0, shipID, serial, "", 0); }

    // Every label under `node`, depth first.
    static void forEachLabel(const engine::Node* node, const std::function<void(const engine::Label*)>& visit) {
        // Only descendants are visited, not `node` itself. A label is visited before its own
        // children, which are searched too.
        for (const engine::Node* child : node->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
                visit(label);
            }
            forEachLabel(child, visit);
        }
    }

    static bool hasLabel(const engine::Node* node, const std::string& text) {
        bool found = false;
        // The text must match in full. The walk has no early exit, so a match is carried along to
        // the end.
        forEachLabel(node, [&](const engine::Label* label) { found = found || label->getString() == text; });
        return found;
    }

    engine::Scene* stageScene = nullptr;
    // One entry for each retain, so a node held twice is also released twice.
    std::vector<engine::Node*> held;
};
