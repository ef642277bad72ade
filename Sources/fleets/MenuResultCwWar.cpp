#include "fleets/MenuResultCwWar.h"

#include <new>

MenuResultCwWar* MenuResultCwWar::create(int playTime, const VariantMap& gameOverData) {
    auto* layer = new (std::nothrow) MenuResultCwWar();
    if (!layer || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->_playTime = playTime;
    layer->_gameOverData = gameOverData;
    layer->autorelease();
    return layer;
}
