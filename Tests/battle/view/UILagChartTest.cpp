/*
 * Feeds lag samples to the chart and reads back its curve and labels, then drags and closes it as
 * a player would. The chart hangs on the HUD of the running scene, and its position and whether it
 * is shown live in the shared `Options`. Dragging writes the position that the next chart reads on
 * creation. Closing runs as an action, so a test has to step the action manager before the chart
 * leaves its parent.
 */
#include "battle/view/UILagChart.h"

#include "RunningBattleFixture.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/UIPolyPath.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "foundation/Options.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace {

using engine::Vec2;

// The fixture's "menu_psd/ui_lag_chart.xml": a 260 x 260 panel whose graph leaves a
// curve area of 200 x 200. Samples are (time in seconds, lag in ms), newest first.
class UILagChartTest : public RunningBattleFixture {
protected:
    // Returns null when the chart could not be created; otherwise the HUD layer is its parent,
    // which the closing test relies on when it looks for the chart to be detached.
    UILagChart* chartOnHud() {
        UILagChart* chart = UILagChart::create();
        if (chart) {
            scene->guiLayer->addChild(chart, 100);
        }
        return chart;
    }

    // Half a second apart, newest first, the lags given from the newest.
    static std::deque<Vec2> samples(std::initializer_list<float> lags, float newest = 100.0f) {
        std::deque<Vec2> out;
        float t = newest;
        for (float lag : lags) {
            out.push_back(Vec2(t, lag));
            t -= 0.5f;
        }
        return out;
    }

    // Compares the highest and lowest points, so the result is independent of where the curve sits
    // in the graph. The path must hold at least one point, since the iterators are dereferenced.
    static float curveHeight(const UIPolyPath* path) {
        const auto& points = path->getPathPoints();
        const auto [low, high] =
            std::minmax_element(points.begin(), points.end(),
                                [](const UIPolyPath::PathPointInternal& a, const UIPolyPath::PathPointInternal& b) {
                                    return a.position.y < b.position.y;
                                });
        return high->position.y - low->position.y;
    }
};

TEST_F(UILagChartTest, TheCurveFitsTheGraphSqueezedWhenItsSpreadIsTooTall) {
    UILagChart* chart = chartOnHud();
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(chart->getPath(), nullptr);
    EXPECT_EQ(chart->getGraphSize(), engine::Size(200, 200));
    // The lags run from 80 to 180, a spread of 100 ms that becomes 20 units, or 0.2 units per ms.
    chart->renderPoints(samples({120, 80, 180, 100}));
    EXPECT_EQ(chart->getPath()->getPointCount(), 4);
    EXPECT_NEAR(curveHeight(chart->getPath()), 20.0f, 1e-3f) << "a spread of 20 fits: k = 1";
    EXPECT_EQ(chart->getMinLabel()->getString(), "80");
    EXPECT_EQ(chart->getMaxLabel()->getString(), "180");
    const auto& points = chart->getPath()->getPathPoints();
    EXPECT_NEAR(points.front().position.x, 2.0f, 1e-3f) << "the newest at the left";
    // A minute spans the 200 units of width, so half a second moves a point by about 1.67, from 2
    // to 3.67.
    EXPECT_NEAR(points[1].position.x, 2.0f + 0.5f / 60.0f * 200.0f, 1e-3f);

    // The spread of 2000 ms would be 400 units tall at 0.2 per ms, twice the graph's height, hence
    // the factor 200 / 400 = 0.5.
    chart->renderPoints(samples({50, 2050, 1000}));
    EXPECT_NEAR(curveHeight(chart->getPath()), 200.0f, 1e-3f) << "a spread of 400 squeezed: k = 0.5";
}

TEST_F(UILagChartTest, SamplesOlderThanAMinuteAreNotDrawnAndOneSampleDrawsNothing) {
    UILagChart* chart = chartOnHud();
    // The ages are 0, 30, 59.5 and 61 seconds, counted from the newest sample and not from a
    // clock.
    chart->renderPoints(std::deque<Vec2>{Vec2(100, 80), Vec2(70, 90), Vec2(40.5f, 100), Vec2(39, 300)});
    EXPECT_EQ(chart->getPath()->getPointCount(), 3) << "the sample 61 s old is left out";
    // A single sample changes neither the curve nor the labels: the maximum below still reads 300,
    // not 500.
    chart->renderPoints(std::deque<Vec2>{Vec2(200, 500)});
    EXPECT_EQ(chart->getPath()->getPointCount(), 3) << "the last drawing stays";
    EXPECT_EQ(chart->getMaxLabel()->getString(), "300") << "the values count every sample";
}

TEST_F(UILagChartTest, ADraggedChartStoresWhereItWasLeftAndTheNextOneOpensThere) {
    UILagChart* chart = chartOnHud();
    chart->setPosition(Vec2(400, 300));
    // The second position is the same point with y counted from the top of the 720-high window:
    // 720 - 310 = 410.
    engine::Touch* touch = engine::Touch::create(0, Vec2(410, 310), Vec2(410, 410));
    ASSERT_TRUE(chart->onTouchBegan(touch, nullptr));
    // The finger moves by (50, -60), which takes the chart from (400, 300) to (450, 240). It keeps
    // its distance from the finger and does not jump to it.
    touch->moveTo(Vec2(460, 250), Vec2(460, 470));
    chart->onTouchMoved(touch, nullptr);
    chart->onTouchEnded(touch, nullptr);
    EXPECT_EQ(chart->getPosition(), Vec2(450, 240));
    Options* options = Options::GetInstance();
    EXPECT_EQ(options->GetOption(UILagChart::kPositionXKey).asInt(), 450);
    EXPECT_EQ(options->GetOption(UILagChart::kPositionYKey).asInt(), 240);
    UILagChart* next = UILagChart::create();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getPosition(), Vec2(450, 240));

    engine::Touch* outside = engine::Touch::create(1, Vec2(5, 5), Vec2(5, 715));
    EXPECT_FALSE(chart->onTouchBegan(outside, nullptr));
}

TEST_F(UILagChartTest, ItClosesFromItsButtonOrOnceTheOptionIsOff) {
    Options* options = Options::GetInstance();
    options->SetOption(Options::STORE_LAG_CHART, true);
    ASSERT_TRUE(scene->guiLayer->hasLagChart());
    UILagChart* chart = chartOnHud();
    auto* close = dynamic_cast<engine::ui::Widget*>(chart->getPanel()->getChildByNameRecursive("#button_close"));
    ASSERT_NE(close, nullptr);
    close->getClickCallback()(close);
    EXPECT_FALSE(options->GetOptionBool(Options::STORE_LAG_CHART));
    // Closing takes the chart off its parent, which may hold the last reference. The extra one
    // keeps it alive for the two checks, and the `release` after them balances it.
    chart->retain();
    // The extra 0.05 s carries the step past the end of the closing action.
    step(UILagChart::kCloseSeconds + 0.05f);
    EXPECT_EQ(chart->getParent(), nullptr);
    EXPECT_NEAR(chart->getScale(), UILagChart::kClosedScale, 1e-3f);
    chart->release();

    // The chart the option made goes within a render's interval once the option is off.
    scene->guiLayer->update(0.0f);
    // The loop walks a copy of the child list, so a change to the layer's children during an
    // update cannot invalidate its iterators.
    for (engine::Node* child : std::vector<engine::Node*>(scene->guiLayer->getChildren())) {
        if (auto* other = dynamic_cast<UILagChart*>(child)) {
            other->update(UILagChart::kRenderInterval);
        }
    }
    step(UILagChart::kCloseSeconds + 0.05f);
    EXPECT_FALSE(scene->guiLayer->hasLagChart());
}

} // namespace
