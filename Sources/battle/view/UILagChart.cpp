/*
 * Loads the panel's layout and plots the server connection's lag samples as a line inside the
 * layout's graph node. The per-frame update counts down to the next redraw, passes the samples to
 * renderPoints and then checks the option. The close button and a cleared option both lead to
 * closeMenu, which shrinks the panel and removes it. Graph and labels are looked up by name and
 * may be absent, so their pointers are tested before use. Dragging moves the whole widget, and the
 * position stored at its end is what init reads back.
 */
#include "battle/view/UILagChart.h"

#include "battle/view/UIPolyPath.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "foundation/Helper.h"
#include "foundation/Options.h"
#include "server/GameServer.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

void showNumber(engine::Label* label, int value) {
    if (label) {
        label->setString(std::to_string(value));
    }
}

} // namespace

UILagChart* UILagChart::create() {
    auto* chart = new (std::nothrow) UILagChart();
    if (chart && chart->init()) {
        chart->autorelease();
        return chart;
    }
    delete chart;
    return nullptr;
}

std::string UILagChart::getDescription() const { return "UILagChart"; }

engine::Label* UILagChart::labelNamed(const char* name) const {
    // The result is null both when the layout has no such node and when the node is not a label.
    return dynamic_cast<engine::Label*>(panel->getChildByNameRecursive(name));
}

bool UILagChart::init() {
    if (!engine::ui::Widget::init()) {
        return false;
    }
    panel = PsdScene::create(kLayout);
    if (!panel) {
        return false;
    }
    const engine::Size size = panel->getContentSize();
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    panel->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    addChild(panel);
    setTouchEnabled(true);
    // The middle anchor makes the closing animation shrink the panel towards its centre.
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(size);

    if (engine::Node* graph = panel->getChildByNameRecursive("GRAPH")) {
        graphSize = graph->getContentSize();
        path = UIPolyPath::create();
        if (path) {
            // The curve is built around y = 0, so its node sits at half the graph's full height.
            // The inset is taken off only afterwards and limits just the plotted area.
            path->setPosition(engine::Vec2(0.0f, graphSize.height * 0.5f));
            graph->addChild(path);
        }
        graphSize = graphSize - engine::Size(kGraphInset, kGraphInset);
    }
    maxLabel = labelNamed("MAX_VALUE");
    currentLabel = labelNamed("CURRENT_VALUE");
    minLabel = labelNamed("MIN_VALUE");
    for (engine::Label* label : {maxLabel, currentLabel, minLabel}) {
        showNumber(label, 0);
    }
    if (engine::Label* time = labelNamed("TIME")) {
        time->setString(Helper::SecondsToTimeString(static_cast<int>(kShownSeconds)));
    }
    if (auto* close = dynamic_cast<engine::ui::Widget*>(panel->getChildByNameRecursive("#button_close"))) {
        close->addClickEventListener([this](engine::Ref*) {
            // The cleared option outlasts this panel. The update would also notice it at a later
            // redraw, but the direct call closes the panel at once.
            Options::GetInstance()->SetOption(Options::STORE_LAG_CHART, false);
            closeMenu();
        });
    }
    // The countdown starts at zero, so the first frame that takes any time already draws the
    // samples.
    scheduleUpdate();
    Options* options = Options::GetInstance();
    setPosition(engine::Vec2(static_cast<float>(options->GetOption(kPositionXKey).asInt()),
                             static_cast<float>(options->GetOption(kPositionYKey).asInt())));
    return true;
}

void UILagChart::update(float dt) {
    chartTime += dt;
    renderCountdown -= dt;
    if (renderCountdown > 0.0f) {
        return;
    }
    if (const GameServer* server = GameServer::getInstanceIfExists()) {
        renderPoints(server->_lagSamples);
    }
    // The interval is added rather than assigned, so a late frame does not slow the average pace:
    // a countdown of -0.02 becomes 0.18, not 0.2.
    renderCountdown += kRenderInterval;
    if (!Options::GetInstance()->GetOptionBool(Options::STORE_LAG_CHART)) {
        closeMenu();
    }
}

void UILagChart::renderPoints(const std::deque<engine::Vec2>& samples) {
    // A line needs two points; with fewer, the previous curve and numbers stay as they are.
    if (samples.size() < 2) {
        return;
    }
    // The newest sample is the reference for the ages, so the curve starts at the left edge
    // however long ago it arrived.
    const float newest = samples.front().x;
    const auto [low, high] = std::minmax_element(
        samples.begin(), samples.end(), [](const engine::Vec2& a, const engine::Vec2& b) { return a.y < b.y; });
    const float minLag = low->y;
    const float maxLag = high->y;
    showNumber(minLabel, static_cast<int>(minLag));
    showNumber(maxLabel, static_cast<int>(maxLag));
    const GameServer* server = GameServer::getInstanceIfExists();
    showNumber(currentLabel, server ? server->_lastLag : 0);

    const float range = (maxLag - minLag) * kLagScale;
    // The curve is squeezed to fit when its spread is taller than the graph.
    const float k = graphSize.height > range ? 1.0f : graphSize.height / range;
    std::vector<UIPolyPath::PathPoint> points;
    const size_t count = std::min(samples.size(), kMaxSamples);
    points.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const engine::Vec2& sample = samples[i];
        const float age = newest - sample.x;
        // Samples run from new to old, so everything after the first one that is too old can be
        // skipped too.
        if (age > kShownSeconds) {
            break;
        }
        UIPolyPath::PathPoint point;
        // Age runs to the right: in a plotted width of 200 the newest sample lies at x = 2 and one
        // 30 seconds old at 102. Subtracting half the scaled range centres the curve vertically.
        point.position = engine::Vec2(2.0f + age / kShownSeconds * graphSize.width,
                                      k * (sample.y - minLag) * kLagScale - range * k * 0.5f);
        point.color = engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f);
        point.width = kLineWidth;
        points.push_back(point);
    }
    if (points.size() >= 2 && path) {
        path->updatePolyPath(points, 1.0f);
    }
}

void UILagChart::closeMenu() {
    // While the panel shrinks, update still runs and may find the option off again; the flag
    // prevents a second animation.
    if (closing) {
        return;
    }
    closing = true;
    // The buttons are switched off first, so they cannot be pressed during the animation.
    Helper::disableButtonRecursive(this);
    runAction(
        engine::Sequence::create({engine::ScaleTo::create(kCloseSeconds, kClosedScale), engine::RemoveSelf::create()}));
}

bool UILagChart::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isVisible() || !engine::ui::Widget::onTouchBegan(touch, event)) {
        return false;
    }
    isDragging = true;
    lastTouch = touch->getLocation();
    return true;
}

void UILagChart::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    engine::ui::Widget::onTouchMoved(touch, event);
    if (!isVisible() || !isDragging) {
        return;
    }
    // The panel moves by the finger's step since the last event, so it keeps its offset to the
    // finger and does not jump under it.
    setPosition(getPosition() + (touch->getLocation() - lastTouch));
    lastTouch = touch->getLocation();
}

void UILagChart::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    isDragging = false;
    Options* options = Options::GetInstance();
    // Stored in whole units, the fraction cut off: 120.7 is kept as 120.
    options->SetOption(kPositionXKey, static_cast<int>(getPositionX()));
    options->SetOption(kPositionYKey, static_cast<int>(getPositionY()));
    engine::ui::Widget::onTouchEnded(touch, event);
}

void UILagChart::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    // A cancelled drag leaves the panel where it is but does not store the position.
    isDragging = false;
    engine::ui::Widget::onTouchCancelled(touch, event);
}
