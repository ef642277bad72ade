#include "screens/start/MenuResult.h"

#include <new>

MenuResult* MenuResult::_instance = nullptr;

MenuResult::MenuResult() : MenuSceneLayer(kType) { _instance = this; }

MenuResult::~MenuResult() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuResult* MenuResult::create(GameLogic::BattleType battleType, const VariantMap& results) {
    auto* layer = new (std::nothrow) MenuResult();
    if (!layer || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->_battleType = battleType;
    layer->_results = results;
    layer->autorelease();
    return layer;
}
