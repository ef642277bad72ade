#include "battle/scene/ReplayCache.h"

ReplayCache* ReplayCache::_instance = nullptr;

ReplayCache* ReplayCache::getInstance() {
    if (!_instance) {
        _instance = new ReplayCache();
    }
    return _instance;
}
