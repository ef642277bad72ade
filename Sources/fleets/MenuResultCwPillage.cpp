#include "fleets/MenuResultCwPillage.h"

#include <new>

MenuResultCwPillage* MenuResultCwPillage::create(int playTime, const VariantMap& gameOverData) {
    auto* layer = new (std::nothrow) MenuResultCwPillage();
    if (!layer || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->_playTime = playTime;
    layer->_gameOverData = gameOverData;
    layer->autorelease();
    return layer;
}
