/*
 * Drives a scroll view with touches sent through the window and checks where its inner container
 * comes to rest. The container is 500 high in a view of 200, so its y runs from 0, showing the
 * bottom, to 200 - 500 = -300, showing the top. The fixture puts the view in a running scene, and
 * its listener gathers the bounce events. Later tests cover horizontal jumps by percent and a
 * child item that takes the touch but passes its movement on to the view.
 */
#include "engine/UIScrollView.h"

#include "LogCapture.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using EventType = engine::ui::ScrollView::EventType;

// A view 100 x 200 at the window's origin over a container 500 high, at its bottom.
class UIScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 400, 300)));
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0.0f);
        view = engine::ui::ScrollView::create();
        view->setContentSize(engine::Size(100, 200));
        view->setInnerContainerSize(engine::Size(100, 500));
        view->addEventListener([this](engine::Ref*, EventType type) {
            // Scrolling events are left out so that the tests can compare the edge events exactly.
            if (type != EventType::SCROLLING) {
                bounces.push_back(type);
            }
        });
        scene->addChild(view);
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // A finger from (50, 100) moved by `dy` points in steps of 10, then lifted.
    static void drag(float dy) {
        int id = 4;
        float x = 50;
        // The window is 300 high and counts y from the top, so a point 100 above the bottom is at
        // 200.
        float y = 300 - 100;
        engine::GLView* glView = director()->getOpenGLView();
        glView->handleTouchesBegin(1, &id, &x, &y);
        const float step = dy > 0 ? 10.0f : -10.0f;
        // The loop ends on exact equality, so `dy` must be a multiple of 10; whole steps of this
        // size are exact in a float. The finger may leave the window on the way: a `dy` of -400
        // takes the window's y from 200 to 600.
        for (float moved = 0; moved != dy; moved += step) {
            y -= step; // the window counts y from the top
            glView->handleTouchesMove(1, &id, &x, &y);
        }
        glView->handleTouchesEnd(1, &id, &x, &y);
    }

    LogCapture log;
    // Neither pointer owns its object: the director runs the scene and the scene holds the view,
    // so both are good only until TearDown destroys the director.
    engine::Scene* scene = nullptr;
    engine::ui::ScrollView* view = nullptr;
    std::vector<EventType> bounces;
};

TEST_F(UIScrollViewTest, AFingerScrollsTheContainerBetweenItsEdgesWithoutBounce) {
    drag(-100);
    EXPECT_EQ(view->getInnerContainerPosition().y, -100.0f) << "a finger moving down shows what is above";
    // From -100 this asks for -500, which is cut to -300; the next drag asks for 200 and is cut to
    // 0.
    drag(-400);
    EXPECT_EQ(view->getInnerContainerPosition().y, -300.0f) << "held at the top";
    drag(500);
    EXPECT_EQ(view->getInnerContainerPosition().y, 0.0f) << "held at the bottom";
    EXPECT_TRUE(bounces.empty());
}

TEST_F(UIScrollViewTest, WithBounceAPullPastAnEdgeJumpsBackAndNamesTheEdge) {
    view->setBounceEnabled(true);
    struct Case {
        float dy;
        float settledY;
        std::vector<EventType> bounces;
    } const cases[] = {
        {-100, -100, {}},
        {-300, -300, {EventType::BOUNCE_TOP}},
        {100, -200, {}},
        {300, 0, {EventType::BOUNCE_BOTTOM}},
    };
    // The cases build on each other, as each starts where the last one settled: 0, then -100, then
    // a pull towards -400 that returns to -300, then -200, then a pull towards 100 that returns to
    // 0. No frame is run between the release and the checks, so the return must happen within the
    // release itself.
    for (const Case& c : cases) {
        bounces.clear();
        drag(c.dy);
        EXPECT_EQ(view->getInnerContainerPosition().y, c.settledY) << c.dy;
        EXPECT_EQ(bounces, c.bounces) << c.dy;
    }

    // At 50 high the container is shorter than the view of 200 and has no travel left.
    view->setInnerContainerSize(engine::Size(100, 50));
    bounces.clear();
    drag(-30);
    EXPECT_EQ(view->getInnerContainerPosition().y, 0.0f) << "a short container rests at the bottom";
    EXPECT_EQ(bounces, std::vector<EventType>{EventType::BOUNCE_TOP}) << "its top is reached at once";
}

// A view 100 wide over a container 500 wide: 400 points of travel.
TEST_F(UIScrollViewTest, AHorizontalPercentJumpMovesTheContainerOverItsTravelAndStopsAtTheEnds) {
    view->setContentSize(engine::Size(100.0f, 50.0f));
    view->setInnerContainerSize(engine::Size(500.0f, 50.0f));
    // The heights are equal, so 7 lies outside the vertical travel. A jump that also rewrote or
    // clamped y would lose it.
    view->setInnerContainerPosition(engine::Vec2(0.0f, 7.0f));
    const struct {
        float percent;
        float x;
    } cases[] = {{0.0f, 0.0f}, {25.0f, -100.0f}, {100.0f, -400.0f}, {150.0f, -400.0f}, {-10.0f, 0.0f}};
    for (const auto& c : cases) {
        // The travel is 100 - 500 = -400, so 25 percent gives -100; 150 and -10 percent are held
        // at the ends, -400 and 0.
        view->jumpToPercentHorizontal(c.percent);
        EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, c.x) << c.percent << " %";
        EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 7.0f) << "the vertical position stays";
    }
}

// An item that keeps its touches and hands the moves and the release to its view.
class HandingItem : public engine::ui::Widget {
public:
    static HandingItem* create(engine::ui::ScrollView* view) {
        auto* item = new HandingItem();
        item->init();
        item->_view = view;
        item->autorelease();
        return item;
    }
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override {
        Widget::onTouchMoved(touch, event);
        if (handing) {
            _view->interceptTouchEvent(TouchEventType::MOVED, this, touch);
        }
    }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override {
        Widget::onTouchEnded(touch, event);
        if (handing) {
            _view->interceptTouchEvent(TouchEventType::ENDED, this, touch);
        }
    }
    bool handing = false;

private:
    // Not owned. The item is added as a child of this same view, which therefore outlives its use
    // here.
    engine::ui::ScrollView* _view = nullptr;
};

TEST_F(UIScrollViewTest, AnItemThatHandsOnItsTouchesScrollsTheViewWithItsFinger) {
    // An item under the finger's starting point, taking the touch for itself.
    HandingItem* item = HandingItem::create(view);
    item->setContentSize(engine::Size(100, 100));
    item->setPosition(50, 100);
    view->addChild(item);
    // With touches enabled the item takes the press instead of the view, so the first drag leaves
    // the container still while `handing` is off.
    item->setTouchEnabled(true);
    drag(-50);
    EXPECT_EQ(view->getInnerContainerPosition().y, 0.0f) << "the item kept the touch";

    item->handing = true;
    drag(-50);
    EXPECT_EQ(view->getInnerContainerPosition().y, -50.0f) << "the view followed the item's finger";
    view->setBounceEnabled(true);
    view->setInnerContainerPosition(engine::Vec2(0, -300));
    // With the container at -300, an item at 400 inside it appears at 400 - 300 = 100 in the view,
    // under the finger's starting point again.
    item->setPosition(50, 400);
    // The container is already at its top edge, so this pull goes past it. It settles at -300 with
    // one bounce event because the item passes on the release as well as the moves.
    drag(-50);
    EXPECT_EQ(view->getInnerContainerPosition().y, -300.0f);
    EXPECT_EQ(bounces, std::vector<EventType>{EventType::BOUNCE_TOP}) << "settled on the item's release";
}

} // namespace
