// A movable panel that plots the connection's lag over the last minute, with the
// smallest, largest and current values, from the layout "menu_psd/ui_lag_chart.xml".
// It redraws five times a second from the server connection's samples and closes
// itself once the lag-chart option is off; dragging it stores where it was left, so
// the next chart opens there. Reference-counted widget owned by its screen or the
// battle HUD; engine thread.
#pragma once

#include "engine/Types.h"
#include "engine/UIWidget.h"

#include <deque>

namespace engine {
class Label;
}
class PsdScene;
class UIPolyPath;

class UILagChart : public engine::ui::Widget {
public:
    static constexpr const char* kLayout = "menu_psd/ui_lag_chart.xml";
    static constexpr const char* kPositionXKey = "LAG_CHART_X";
    static constexpr const char* kPositionYKey = "LAG_CHART_Y";
    static constexpr float kRenderInterval = 0.2f;
    // The chart shows the last minute of samples.
    static constexpr float kShownSeconds = 60.0f;
    static constexpr size_t kMaxSamples = 120;
    // The curve's inner margin in the graph.
    static constexpr float kGraphInset = 4.0f;
    // Lags are drawn at a fifth of their milliseconds, squeezed further when the
    // spread would not fit the graph.
    static constexpr float kLagScale = 0.2f;
    static constexpr float kLineWidth = 4.0f;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kClosedScale = 0.1f;

    // Autoreleased, or null when the layout cannot be loaded.
    static UILagChart* create();
    std::string getDescription() const override;

    // Samples newest first: x the time in seconds, y the lag in milliseconds.
    void renderPoints(const std::deque<engine::Vec2>& samples);
    void closeMenu();
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    UIPolyPath* getPath() const { return path; }
    PsdScene* getPanel() const { return panel; }
    const engine::Size& getGraphSize() const { return graphSize; }
    engine::Label* getMaxLabel() const { return maxLabel; }
    engine::Label* getCurrentLabel() const { return currentLabel; }
    engine::Label* getMinLabel() const { return minLabel; }

protected:
    UILagChart() = default;
    bool init() override;

private:
    engine::Label* labelNamed(const char* name) const;

    UIPolyPath* path = nullptr;
    PsdScene* panel = nullptr;
    float chartTime = 0.0f;
    float renderCountdown = 0.0f;
    engine::Size graphSize;
    engine::Label* maxLabel = nullptr;
    engine::Label* currentLabel = nullptr;
    engine::Label* minLabel = nullptr;
    bool isDragging = false;
    engine::Vec2 lastTouch;
    bool closing = false;
};
