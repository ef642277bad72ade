#include "battle/view/UILagChart.h"

#include <new>

UILagChart* UILagChart::create() {
    auto* chart = new (std::nothrow) UILagChart();
    if (chart && chart->init()) {
        chart->setContentSize(engine::Size(kWidth, kHeight));
        chart->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        chart->autorelease();
        return chart;
    }
    delete chart;
    return nullptr;
}

std::string UILagChart::getDescription() const { return "UILagChart"; }
