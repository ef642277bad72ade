/*
 * Checks camera masks on a node tree, the settings of an orthographic camera, the default camera
 * of a scene and the values lights keep. These are checks of stored state: no frame is run and
 * nothing is drawn. The fixture gives the director a view first, so cameras and scenes are created
 * with a known design size.
 */
#include "engine/Camera.h"

#include "engine/AmbientLight.h"
#include "engine/DirectionLight.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GLView* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720));
        // The design size equals the window's, so SHOW_ALL needs neither scaling nor borders.
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
    }
    void TearDown() override { engine::Director::destroyInstance(); }
};

TEST_F(CameraTest, CameraMasksReachTheChildrenOnlyWhenAsked) {
    engine::Node* root = engine::Node::create();
    engine::Node* child = engine::Node::create();
    engine::Node* grandChild = engine::Node::create();
    engine::Node* guarded = engine::Node::create();
    root->addChild(child);
    child->addChild(grandChild);
    // A protected child is kept in a separate list from ordinary children, so passing a mask down
    // has to walk both.
    root->addProtectedChild(guarded);
    EXPECT_EQ(root->getCameraMask(), 1);

    root->setCameraMask(2);
    EXPECT_EQ(child->getCameraMask(), 2);
    EXPECT_EQ(grandChild->getCameraMask(), 2);
    EXPECT_EQ(guarded->getCameraMask(), 2);

    // With false the change stops at the root, and the child keeps the 2 from the earlier call.
    root->setCameraMask(4, false);
    EXPECT_EQ(root->getCameraMask(), 4);
    EXPECT_EQ(child->getCameraMask(), 2);
}

TEST_F(CameraTest, AnOrthographicCameraKeepsItsPlanesFlagDepthAndAim) {
    // The near plane is negative, which an orthographic projection allows: it takes in things
    // behind the camera's position as well as in front.
    engine::Camera* camera = engine::Camera::createOrthographic(1280, 720, -2048, 2048);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getType(), engine::Camera::Type::ORTHOGRAPHIC);
    EXPECT_EQ(camera->getViewSize(), engine::Size(1280, 720));
    EXPECT_EQ(camera->getNearPlane(), -2048.0f);
    EXPECT_EQ(camera->getFarPlane(), 2048.0f);
    camera->setCameraFlag(2);
    camera->setDepth(-1);
    camera->setPosition3D(Vec3(10, 20, 30));
    // The target is one unit along y from the position just set, and z serves as up. The up vector
    // must not run along the viewing direction, or the orientation would be undefined.
    camera->lookAt(Vec3(10, 21, 30), Vec3(0, 0, 1));
    EXPECT_EQ(camera->getCameraFlag(), 2);
    EXPECT_EQ(camera->getDepth(), -1);
    EXPECT_EQ(camera->getPosition3D(), Vec3(10, 20, 30));
    // The flat position is the x and y of the 3D one, so both getters have to agree.
    EXPECT_EQ(camera->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(camera->getLookAtTarget(), Vec3(10, 21, 30));
    EXPECT_EQ(camera->getUpVector(), Vec3(0, 0, 1));

    engine::Node* world = engine::Node::create();
    engine::Node* hud = engine::Node::create();
    // Mask 2 matches the camera's flag 2, while hud keeps the starting mask 1 and is not seen.
    world->setCameraMask(2);
    EXPECT_TRUE(camera->isVisibleTo(world));
    EXPECT_FALSE(camera->isVisibleTo(hud));
}

TEST_F(CameraTest, ASceneOwnsOneDefaultCameraThatCanBeDroppedAndMadeAgain) {
    engine::Scene* scene = engine::Scene::create();
    engine::Camera* first = scene->getDefaultCamera();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getCameraFlag(), engine::Camera::kDefaultFlag);
    EXPECT_EQ(first->getParent(), scene);
    // The default camera has the scene as its parent but sits among the protected children, so
    // code that walks the ordinary children does not meet it.
    EXPECT_TRUE(scene->getChildren().empty());

    scene->removeDefaultCamera();
    EXPECT_EQ(scene->getDefaultCamera(), nullptr);
    EXPECT_TRUE(scene->getProtectedChildren().empty());
    // A second removal, with no camera left, has to do nothing.
    scene->removeDefaultCamera();

    scene->createDefaultCamera();
    // The repeated call must keep the existing camera; a second one would make the protected count
    // 2.
    scene->createDefaultCamera();
    ASSERT_NE(scene->getDefaultCamera(), nullptr);
    EXPECT_EQ(scene->getProtectedChildren().size(), 1u);
}

TEST_F(CameraTest, LightsKeepTheirDirectionAndColour) {
    engine::DirectionLight* sun = engine::DirectionLight::create(Vec3(0, 0, -1), engine::Color3B(255, 240, 200));
    engine::AmbientLight* ambient = engine::AmbientLight::create(engine::Color3B(55, 65, 70));
    EXPECT_EQ(sun->getDirection(), Vec3(0, 0, -1));
    EXPECT_EQ(sun->getColor(), engine::Color3B(255, 240, 200));
    // The setter replaces the direction given at creation, so a light can be turned without being
    // made again.
    sun->setDirection(Vec3(1, 0, 0));
    EXPECT_EQ(sun->getDirection(), Vec3(1, 0, 0));
    EXPECT_EQ(ambient->getColor(), engine::Color3B(55, 65, 70));
}

} // namespace
