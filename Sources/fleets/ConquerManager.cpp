#include "fleets/ConquerManager.h"

ConquerManager* ConquerManager::_instance = nullptr;

ConquerManager* ConquerManager::getInstance() {
    if (_instance == nullptr) {
        _instance = new ConquerManager();
    }
    return _instance;
}

void ConquerManager::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

// No city defences are known until the war state arrives from the server.
bool ConquerManager::isCityDefenderPlayerShip(int /*shipID*/) const {
    return false;
}
