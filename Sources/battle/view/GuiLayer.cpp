#include "battle/view/GuiLayer.h"

#include "foundation/KVLog.h"

#include <new>

GuiLayer* GuiLayer::create() {
    auto* layer = new (std::nothrow) GuiLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void GuiLayer::createLagChart() {
    if (_lagChartCreated) {
        return;
    }
    _lagChartCreated = true;
    KVLog("GuiLayer::createLagChart()");
}
