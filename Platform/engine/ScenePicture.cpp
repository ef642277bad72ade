/*
 * Draws a node tree into an off-screen render target and returns the pixels as an image.
 * drawRunningScene() chooses the scene and the size, then draw() visits the tree once per camera,
 * or once without any camera. The renderer's scene-drawing mode and camera flag are shared state:
 * they are set around the visits and reset before the target ends.
 */
#include "engine/ScenePicture.h"

#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/DrawingOrder.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

#include <cmath>
#include <vector>

namespace engine {

Image* ScenePicture::draw(Node* root, int width, int height) {
    if (!root) {
        log("ScenePicture::draw() -> no node tree");
        return nullptr;
    }
    RenderTexture* target = RenderTexture::create(width, height);
    if (!target) {
        log("ScenePicture::draw() -> size refused [%dx%d]", width, height);
        return nullptr;
    }
    target->retain();
    target->setKeepMatrix(true);
    Renderer* renderer = Renderer::getInstance();
    target->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
    renderer->setDrawingScene(true);
    const std::vector<Camera*> cameras = DrawingOrder::cameras(root);
    // All are retained before the first visit, so a camera dropped from the tree during one pass
    // is still valid for its own; each is released after its pass.
    for (Camera* camera : cameras) {
        camera->retain();
    }
    if (cameras.empty()) {
        root->visit(renderer, target->getDrawTransform(), 0);
    }
    for (Camera* camera : cameras) {
        renderer->setSceneCameraFlag(camera->getCameraFlag());
        root->visit(renderer, target->getDrawTransform() * camera->getPlaneToWindowTransform(), 0);
        camera->release();
    }
    renderer->setSceneCameraFlag(0xFFFF);
    renderer->setDrawingScene(false);
    target->end();
    renderer->render();
    Image* image = target->newImage(true);
    target->release();
    return image;
}

Image* ScenePicture::drawRunningScene() {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    GLView* view = director->getOpenGLView();
    if (!scene || !view) {
        log("ScenePicture::drawRunningScene() -> no running scene");
        return nullptr;
    }
    // Rounded rather than cut: a width of 1079.6 gives 1080 pixels, not 1079.
    const Size frame = view->getFrameSize();
    return draw(scene, static_cast<int>(std::lround(frame.width)), static_cast<int>(std::lround(frame.height)));
}

} // namespace engine
