#include "fleets/MenuWofLogBattleCwPillage.h"

#include <new>

MenuWofLogBattleCwPillage* MenuWofLogBattleCwPillage::_instance = nullptr;

MenuWofLogBattleCwPillage* MenuWofLogBattleCwPillage::create(const VariantMap& logEntry, const VariantMap& battleData) {
    auto* popup = new (std::nothrow) MenuWofLogBattleCwPillage(logEntry, battleData);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuWofLogBattleCwPillage::MenuWofLogBattleCwPillage(const VariantMap& logEntry, const VariantMap& battleData)
    : _logEntry(logEntry), _battleData(battleData) {
    _instance = this;
}

MenuWofLogBattleCwPillage::~MenuWofLogBattleCwPillage() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
