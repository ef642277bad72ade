#include "engine/NodeLocator.h"

#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Vec2;

// A 1280 x 720 window showing a 640 x 360 design area: two pixels per point, the
// frame's y running down.
class NodeLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GLView* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720));
        view->setDesignResolutionSize(640, 360, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
        _scene = engine::Scene::create();
        _scene->retain();
    }
    void TearDown() override {
        _scene->release();
        engine::Director::destroyInstance();
    }

    static Node* add(Node* parent, const std::string& name, int z = 0, int tag = engine::kInvalidTag) {
        Node* node = Node::create();
        node->setName(name);
        node->setContentSize(engine::Size(20, 10));
        parent->addChild(node, z);
        if (tag != engine::kInvalidTag) {
            node->setTag(tag);
        }
        return node;
    }

    engine::Scene* _scene = nullptr;
};

// The screen the queries below run on: a menu with two "#button_ok" (one in each
// panel, the second panel a popup drawn over the first), a hidden panel, and layout
// nodes that carry their mission number as a tag.
TEST_F(NodeLocatorTest, FindsTheDrawnNodeTheQueryNamesTheTopmostFirst) {
    Node* menu = add(_scene, "MenuHarbour");
    Node* panel = add(menu, "panel");
    Node* underButton = add(panel, "#button_ok");
    Node* popup = add(_scene, "popup", 15);
    Node* popupButton = add(popup, "#button_ok");
    Node* hidden = add(menu, "hidden_panel");
    hidden->setVisible(false);
    Node* hiddenChild = add(hidden, "#button_hidden");
    Node* lowZ = add(panel, "#button_low", -1);
    Node* mission1 = add(menu, "button_mission", 0, 1);
    Node* mission2 = add(menu, "button_mission", 0, 2);
    Node* middle = Node::create();
    panel->addChild(middle);
    Node* deep = add(middle, "#button_deep");
    Node* tagged = add(popup, "", 0, 77);

    struct Case {
        const char* what;
        std::vector<std::string> path;
        int tag;
        Node* expected;
    };
    const Case cases[] = {
        {"a name found", {"#button_low"}, engine::kInvalidTag, lowZ},
        {"a popup's button over a same-named one under it", {"#button_ok"}, engine::kInvalidTag, popupButton},
        {"a repeated name resolved by path", {"panel", "#button_ok"}, engine::kInvalidTag, underButton},
        {"a path over several levels", {"MenuHarbour", "panel", "#button_ok"}, engine::kInvalidTag, underButton},
        {"a path skips unnamed nodes between", {"panel", "#button_deep"}, engine::kInvalidTag, deep},
        {"a path in the wrong order", {"panel", "MenuHarbour", "#button_ok"}, engine::kInvalidTag, nullptr},
        {"a node whose parent is hidden", {"#button_hidden"}, engine::kInvalidTag, nullptr},
        {"a hidden node itself", {"hidden_panel"}, engine::kInvalidTag, nullptr},
        {"an absent name", {"#button_missing"}, engine::kInvalidTag, nullptr},
        {"a name and a tag", {"button_mission"}, 1, mission1},
        {"the other tag", {"button_mission"}, 2, mission2},
        {"a tag nobody carries", {"button_mission"}, 3, nullptr},
        {"a tag alone", {}, 77, tagged},
        {"nothing asked", {}, engine::kInvalidTag, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::NodeLocator::find(_scene, c.path, c.tag), c.expected) << c.what;
    }
    EXPECT_EQ(hiddenChild->getName(), "#button_hidden");
}

TEST_F(NodeLocatorTest, AMoreRecentSiblingOfTheSameZIsDrawnLaterAndWins) {
    Node* first = add(_scene, "card");
    Node* second = add(_scene, "card");
    EXPECT_EQ(engine::NodeLocator::find(_scene, {"card"}, engine::kInvalidTag), second);
    second->setLocalZOrder(-1);
    EXPECT_EQ(engine::NodeLocator::find(_scene, {"card"}, engine::kInvalidTag), first);
}

TEST_F(NodeLocatorTest, TheTouchPointIsTheCentreThroughAScaledAndRotatedParentInFramePixels) {
    Node* parent = add(_scene, "parent");
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    parent->setRotation(90.0f);
    Node* child = add(parent, "child");
    child->setPosition(10, 0);
    // Centre (10, 5) in the child, (20, 5) in the parent; the parent turns it a
    // quarter clockwise and doubles it: (100 + 10, 50 - 40) in design points.
    Vec2 frame;
    ASSERT_TRUE(engine::NodeLocator::touchPoint(child, nullptr, frame));
    EXPECT_NEAR(frame.x, 220.0f, 1e-3f);
    EXPECT_NEAR(frame.y, 720.0f - 20.0f, 1e-3f);

    const Vec2 corner(0, 0);
    ASSERT_TRUE(engine::NodeLocator::touchPoint(child, &corner, frame));
    // (10, 0) in the parent: (100, 50 - 20).
    EXPECT_NEAR(frame.x, 200.0f, 1e-3f);
    EXPECT_NEAR(frame.y, 720.0f - 60.0f, 1e-3f);
}

TEST_F(NodeLocatorTest, ANodeSeenThroughAnotherCameraIsProjectedThroughIt) {
    engine::Camera* camera = engine::Camera::createOrthographic(640, 360, -100, 100);
    camera->setCameraFlag(2);
    camera->setDepth(-1);
    camera->setPosition3D(engine::Vec3(100, 50, 10));
    camera->lookAt(engine::Vec3(100, 50, 0), engine::Vec3(0, 1, 0));
    _scene->addChild(camera);
    Node* world = add(_scene, "world");
    world->setCameraMask(2);
    Node* ship = add(world, "ship");
    ship->setPosition(300, 200);
    ship->setCameraMask(2);

    Vec2 frame;
    ASSERT_TRUE(engine::NodeLocator::touchPoint(ship, nullptr, frame));
    // Centre (310, 205) seen from (100, 50): (210, 155) in design points.
    EXPECT_NEAR(frame.x, 420.0f, 1e-3f);
    EXPECT_NEAR(frame.y, 720.0f - 310.0f, 1e-3f);

    // The HUD's default camera draws after the world's: its button wins a name they share.
    Node* hudShip = add(_scene, "ship");
    EXPECT_EQ(engine::NodeLocator::find(_scene, {"ship"}, engine::kInvalidTag), hudShip);
    hudShip->removeFromParent();
    EXPECT_EQ(engine::NodeLocator::find(_scene, {"ship"}, engine::kInvalidTag), ship);

    // No camera of the tree draws it: not drawn, not found.
    ship->setCameraMask(4);
    EXPECT_EQ(engine::NodeLocator::find(_scene, {"ship"}, engine::kInvalidTag), nullptr);
}

} // namespace
