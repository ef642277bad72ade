#include "battle/scene/ReplayCache.h"
#include "engine/SingletonRegistry.h"

ReplayCache* ReplayCache::_instance = nullptr;

ReplayCache* ReplayCache::getInstance() {
    if (!_instance) {
        _instance = new ReplayCache();
        engine::SingletonRegistry::noteCreated(&ReplayCache::destroyInstance);
    }
    return _instance;
}

void ReplayCache::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}
