/*
 * Tests what widgets share, such as touch handling, sizes and hit tests, together with the state
 * of buttons, scroll views, bars, sliders, texts and edit boxes. Touches take the whole path:
 * touch() hands them to the view, and the tests watch which widget's listeners answer. For that a
 * widget must be a child of the fixture's scene, which the director runs; tests that only read
 * state leave their widgets outside it. A test also fails if anything is left in the log after the
 * director is destroyed.
 */
#include "engine/UIWidget.h"

#include "LogCapture.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "engine/UIEditBox.h"
#include "engine/UILoadingBar.h"
#include "engine/UIScrollView.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Widget;

class UIWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(KVR_FIXTURES_DIR);
        engine::FileUtils::getInstance()->setSearchPaths({});
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 400, 300)));
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0.0f);
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // Design points (the view is 1:1); the view wants y from the top.
    static void touch(int phase, float x, float y) {
        // Phase 0 begins a touch, 1 moves it and any other value ends it. The fixed id ties
        // separate calls into one touch, so a test must end one before it begins the next.
        int id = 3;
        float screenY = 300 - y;
        engine::GLView* view = director()->getOpenGLView();
        if (phase == 0) {
            view->handleTouchesBegin(1, &id, &x, &screenY);
        } else if (phase == 1) {
            view->handleTouchesMove(1, &id, &x, &screenY);
        } else {
            view->handleTouchesEnd(1, &id, &x, &screenY);
        }
    }

    // A 100 x 50 image-less button centred on (200, 150).
    engine::ui::Button* button() {
        // With no picture to take a size from, the button needs one set by hand. It covers x from
        // 150 to 250 and y from 125 to 175, which the touch points in the tests rely on.
        engine::ui::Button* b = engine::ui::Button::create();
        b->setScale9Enabled(true);
        b->setContentSize(Size(100, 50));
        b->setPosition(200, 150);
        scene->addChild(b);
        return b;
    }

    LogCapture log;
    engine::Scene* scene = nullptr;
};

TEST_F(UIWidgetTest, ATapInsideClicksAndOneThatLeavesIsCancelled) {
    engine::ui::Button* b = button();
    std::vector<std::string> journal;
    b->addClickEventListener([&journal](engine::Ref*) { journal.push_back("click"); });
    // Touch events are logged as their enum numbers: here 0 is the begin, 1 a move, 2 a release on
    // the button and 3 a release after leaving it. Sharing the journal with the click listener
    // shows that the click comes after the 2 and does not come after a 3.
    b->addTouchEventListener([&journal](engine::Ref*, Widget::TouchEventType type) {
        journal.push_back(std::to_string(static_cast<int>(type)));
    });
    touch(0, 160, 130);
    EXPECT_TRUE(b->isHighlighted());
    touch(2, 160, 130);
    EXPECT_EQ(journal, (std::vector<std::string>{"0", "2", "click"}));
    journal.clear();
    touch(0, 160, 130);
    touch(1, 10, 10); // dragged off the button
    EXPECT_FALSE(b->isHighlighted());
    touch(2, 10, 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"0", "1", "3"}));
    journal.clear();
    // The button's right edge is at 250, so a touch that begins at 300 must not reach either
    // listener.
    touch(0, 300, 130); // outside
    touch(2, 300, 130);
    EXPECT_TRUE(journal.empty());
}

TEST_F(UIWidgetTest, DisabledHiddenOrCoveredButtonsGetNoTap) {
    engine::ui::Button* below = button();
    int belowClicks = 0;
    below->addClickEventListener([&belowClicks](engine::Ref*) { ++belowClicks; });
    below->setEnabled(false);
    touch(0, 200, 150);
    touch(2, 200, 150);
    below->setEnabled(true);
    // Only the parent is hidden; the button itself is enabled and visible again, so this checks
    // that a hidden ancestor is enough to stop the tap.
    scene->setVisible(false);
    touch(0, 200, 150);
    touch(2, 200, 150);
    scene->setVisible(true);
    EXPECT_EQ(belowClicks, 0);
    // This button has the same rectangle and is added to the scene later, so it lies on top.
    engine::ui::Button* above = button();
    int aboveClicks = 0;
    above->addClickEventListener([&aboveClicks](engine::Ref*) { ++aboveClicks; });
    touch(0, 200, 150);
    touch(2, 200, 150);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0) << "the button on top swallows the tap";
    // Without swallowing, the touch goes on to the button underneath, which now gets its first
    // click.
    above->setSwallowTouches(false);
    touch(0, 200, 150);
    touch(2, 200, 150);
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(UIWidgetTest, ButtonImagesFollowTheStateAndGiveItsSize) {
    // The two pictures are for the normal and the pressed state; no disabled picture is given,
    // which the check after setEnabled(false) depends on.
    engine::ui::Button* b = engine::ui::Button::create("engine/picture.png", "engine/atlas.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), Size(40, 20));
    EXPECT_TRUE(b->isTouchEnabled());
    EXPECT_TRUE(b->getRendererNormal()->isVisible());
    EXPECT_FALSE(b->getRendererClicked()->isVisible());
    b->setHighlighted(true);
    EXPECT_TRUE(b->getRendererClicked()->isVisible());
    EXPECT_FALSE(b->getRendererNormal()->isVisible());
    b->setHighlighted(false);
    b->setEnabled(false);
    EXPECT_TRUE(b->getRendererNormal()->isVisible()) << "no disabled image: the normal one";
    b->setTitleText("OK");
    EXPECT_EQ(b->getTitleText(), "OK");
    // The title sits in the middle of the 40 x 20 button.
    EXPECT_EQ(b->getTitleLabel()->getPosition(), Vec2(20, 10));
    EXPECT_TRUE(b->getChildren().empty()) << "images and title are the button's own";
}

TEST_F(UIWidgetTest, ScrollViewKeepsItsContentInTheInnerContainer) {
    engine::ui::ScrollView* view = engine::ui::ScrollView::create();
    view->setContentSize(Size(100, 200));
    // The width of 50 is raised to the view's 100, while the height of 500 is already larger than
    // 200 and stays.
    view->setInnerContainerSize(Size(50, 500));
    EXPECT_EQ(view->getInnerContainerSize(), Size(100, 500)) << "never smaller than the view";
    engine::Node* item = engine::Node::create();
    view->addChild(item);
    EXPECT_EQ(item->getParent(), view->getInnerContainer());
    view->jumpToTop();
    // The container's top meets the view's top when its lower edge is at 200 - 500 = -300.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
    // Like addChild(), this call works on the inner container's children, not on the container
    // itself.
    view->removeAllChildren();
    EXPECT_TRUE(view->getInnerContainer()->getChildren().empty());
    EXPECT_EQ(view->getChildren().size(), 1u) << "the container stays";
}

TEST_F(UIWidgetTest, BarsSlidersTextsAndEditBoxesKeepTheirState) {
    // The percent is kept between 0 and 100: 130 is cut to 100 at creation, and -5 below becomes
    // 0.
    engine::ui::LoadingBar* bar = engine::ui::LoadingBar::create("engine/picture.png", 130);
    EXPECT_EQ(bar->getPercent(), 100.0f);
    EXPECT_EQ(bar->getContentSize(), Size(40, 20));
    bar->setPercent(-5);
    EXPECT_EQ(bar->getPercent(), 0.0f);

    engine::ui::Slider* slider = engine::ui::Slider::create();
    slider->setContentSize(Size(200, 20));
    slider->setPosition(200, 150);
    scene->addChild(slider);
    int changes = 0;
    slider->addEventListener([&changes](engine::Ref*, engine::ui::Slider::EventType type) {
        changes += type == engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED ? 1 : 0;
    });
    // The slider is 200 wide and spans x from 100 to 300, so a touch at 150 gives (150 - 100) /
    // 200, or 25 percent.
    touch(0, 150, 150); // a quarter along
    EXPECT_EQ(slider->getPercent(), 25);
    // The touch began on the slider, so it still steers it from beyond the right end, where the
    // percent stops at 100.
    touch(1, 400, 150);
    EXPECT_EQ(slider->getPercent(), 100);
    touch(2, 400, 150);
    // The begin and the move each changed the percent; the release at the same point changed
    // nothing and is not counted.
    EXPECT_EQ(changes, 2);

    engine::ui::Text* text = engine::ui::Text::create("Hi", "Roboto-Regular", 20);
    EXPECT_EQ(text->getContentSize(), text->getVirtualRenderer()->getContentSize());
    text->setString("Hello there");
    EXPECT_EQ(text->getContentSize(), text->getVirtualRenderer()->getContentSize());

    engine::ui::EditBox* box = engine::ui::EditBox::create(Size(300, 40));
    // The limit counts characters: four of the six letters stay, although they take eight bytes in
    // UTF-8.
    box->setMaxLength(4);
    box->setText("Привет");
    EXPECT_EQ(box->getText(), "Прив");
}

TEST_F(UIWidgetTest, AHitThroughACameraNeedsTheCameraToDrawTheWidget) {
    Widget* widget = Widget::create();
    widget->setContentSize(Size(100, 50));
    widget->setAnchorPoint(Vec2(0, 0));
    widget->setPosition(Vec2(20, 30));
    scene->addChild(widget);
    const engine::Camera* camera = engine::Camera::getVisitingCamera();
    ASSERT_EQ(camera, scene->getDefaultCamera());
    // The hit test also returns the point in the widget's own space. With the anchor at the lower
    // left corner that is (70 - 20, 40 - 30), or (50, 10).
    engine::Vec3 local;
    EXPECT_TRUE(widget->hitTest(Vec2(70, 40), camera, &local));
    EXPECT_EQ(local.x, 50.0f);
    EXPECT_EQ(local.y, 10.0f);
    EXPECT_FALSE(widget->hitTest(Vec2(10, 40), camera, nullptr));
    EXPECT_TRUE(widget->hitTest(Vec2(70, 40), nullptr, nullptr)) << "no camera: the default view";
    // The new mask no longer matches the scene's default camera, so the same point that hit before
    // must miss.
    widget->setCameraMask(2);
    EXPECT_FALSE(widget->hitTest(Vec2(70, 40), camera, nullptr)) << "the camera does not draw it";
}

} // namespace
