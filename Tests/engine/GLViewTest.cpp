#include "engine/GLView.h"

#include "LogCapture.h"
#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

using engine::GLView;
using engine::ResolutionPolicy;

class GLViewTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(GLViewTest, ShowAllFitsTheWholeDesignAreaWithBorders) {
    constexpr float kWideScale = 1125.0f / 680.0f; // the height decides
    constexpr float kWideWidth = 1024 * kWideScale;
    struct Case {
        float frameW, frameH, designW, designH;
        float scale;
        engine::Rect viewPort;
    };
    const Case cases[] = {
        // Same shape: no border.
        {1920, 1080, 1280, 720, 1.5f, {0, 0, 1920, 1080}},
        // Frame wider than the design: borders left and right.
        {2436, 1125, 1024, 680, kWideScale, {(2436 - kWideWidth) / 2, 0, kWideWidth, 1125}},
        // Frame taller than the design: borders above and below.
        {1024, 1024, 1024, 680, 1.0f, {0, 172, 1024, 680}},
        // Design larger than the frame: scaled down.
        {800, 480, 1600, 960, 0.5f, {0, 0, 800, 480}},
    };
    for (const Case& row : cases) {
        GLView* view = GLView::create("test");
        view->setFrameSize(row.frameW, row.frameH);
        view->setDesignResolutionSize(row.designW, row.designH, ResolutionPolicy::SHOW_ALL);
        const std::string what =
            std::to_string(static_cast<int>(row.frameW)) + "x" + std::to_string(static_cast<int>(row.frameH));
        EXPECT_FLOAT_EQ(view->getScaleX(), row.scale) << what;
        EXPECT_FLOAT_EQ(view->getScaleY(), row.scale) << what;
        EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::SHOW_ALL) << what;
        EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(row.designW, row.designH)) << what;
        EXPECT_EQ(view->getVisibleSize(), engine::Size(row.designW, row.designH)) << what;
        EXPECT_EQ(view->getVisibleOrigin(), engine::Vec2()) << what;
        const engine::Rect port = view->getViewPortRect();
        EXPECT_FLOAT_EQ(port.origin.x, row.viewPort.origin.x) << what;
        EXPECT_FLOAT_EQ(port.origin.y, row.viewPort.origin.y) << what;
        EXPECT_FLOAT_EQ(port.size.width, row.viewPort.size.width) << what;
        EXPECT_FLOAT_EQ(port.size.height, row.viewPort.size.height) << what;
    }
}

TEST_F(GLViewTest, OtherPoliciesOnAWideFrame) {
    GLView* view = GLView::create("test");
    view->setFrameSize(2000, 1000);

    view->setDesignResolutionSize(1000, 800, ResolutionPolicy::EXACT_FIT);
    EXPECT_FLOAT_EQ(view->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.25f);

    // Fills the frame; the top and bottom of the design area are cut off.
    view->setDesignResolutionSize(1000, 800, ResolutionPolicy::NO_BORDER);
    EXPECT_FLOAT_EQ(view->getScaleX(), 2.0f);
    EXPECT_EQ(view->getVisibleSize(), engine::Size(1000, 500));
    EXPECT_EQ(view->getVisibleOrigin(), engine::Vec2(0, 150));

    view->setDesignResolutionSize(1000, 800, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.25f);
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(1600, 800));

    view->setDesignResolutionSize(1000, 800, ResolutionPolicy::FIXED_WIDTH);
    EXPECT_FLOAT_EQ(view->getScaleX(), 2.0f);
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(1000, 500));
}

TEST_F(GLViewTest, FrameChangeReappliesTheDesignResolution) {
    GLView* view = GLView::createWithRect("my view", engine::Rect(0, 0, 1024, 768));
    EXPECT_EQ(view->getViewName(), "my view");
    EXPECT_EQ(view->getFrameSize(), engine::Size(1024, 768));
    // Without a design resolution the design area is the frame.
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(1024, 768));
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.0f);

    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::SHOW_ALL);
    view->setFrameSize(2048, 1536);
    EXPECT_FLOAT_EQ(view->getScaleX(), 2.0f);
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(1024, 768));
}

TEST_F(GLViewTest, RefusesAnEmptyDesignSize) {
    LogCapture::expect("GLView::setDesignResolutionSize() -> bad size [0.000000 720.000000]");
    LogCapture log;
    GLView* view = GLView::create("test");
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::SHOW_ALL);
    view->setDesignResolutionSize(0, 720, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(1280, 720));
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"GLView::setDesignResolutionSize() -> bad size [0.000000 720.000000]"}));
}

TEST_F(GLViewTest, ContextAttributesAreKept) {
    const engine::GLContextAttrs previous = GLView::getGLContextAttrs();
    GLView::setGLContextAttrs(engine::GLContextAttrs{5, 6, 5, 0, 16, 0, 4});
    const engine::GLContextAttrs attrs = GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 5);
    EXPECT_EQ(attrs.greenBits, 6);
    EXPECT_EQ(attrs.depthBits, 16);
    EXPECT_EQ(attrs.multisamplingCount, 4);
    GLView::setGLContextAttrs(previous);
}

} // namespace
