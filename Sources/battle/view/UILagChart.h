// A small chart of the recent network lags, shown on screens and the battle HUD
// while the lag-chart option is on. Its owner positions and adds it. For now a
// node of the chart's size that draws nothing; the samples and bars come with the
// battle view.
// Engine thread; reference-counted node owned by its screen or HUD.
#pragma once

#include "engine/Node.h"

class UILagChart : public engine::Node {
public:
    static constexpr float kWidth = 200.0f;
    static constexpr float kHeight = 60.0f;

    // Autoreleased, or null.
    static UILagChart* create();
    std::string getDescription() const override;

private:
    UILagChart() = default;
};
