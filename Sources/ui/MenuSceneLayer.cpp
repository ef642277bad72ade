#include "ui/MenuSceneLayer.h"

#include "foundation/KVLog.h"

#include <new>

MenuSceneLayer* MenuSceneLayer::create(int type) {
    auto* layer = new (std::nothrow) MenuSceneLayer(type);
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void MenuSceneLayer::createLagChart() {
    if (_lagChartCreated) {
        return;
    }
    _lagChartCreated = true;
    KVLog("MenuSceneLayer::createLagChart() -> type [%d]", _type);
}
