#include "fleets/MenuResultWof.h"

#include <new>

MenuResultWof* MenuResultWof::create(int onlineBattleType, int playTime, const std::string& mapName,
                                     const VariantMap& gameOverData) {
    auto* layer = new (std::nothrow) MenuResultWof();
    if (!layer || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->_onlineBattleType = onlineBattleType;
    layer->_playTime = playTime;
    layer->_mapName = mapName;
    layer->_gameOverData = gameOverData;
    layer->autorelease();
    return layer;
}
