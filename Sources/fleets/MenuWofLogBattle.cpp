#include "fleets/MenuWofLogBattle.h"

#include <new>

MenuWofLogBattle* MenuWofLogBattle::_instance = nullptr;

MenuWofLogBattle* MenuWofLogBattle::create(WofBattleType type, const VariantMap& logEntry,
                                           const VariantMap& battleData) {
    auto* popup = new (std::nothrow) MenuWofLogBattle(type, logEntry, battleData);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuWofLogBattle::MenuWofLogBattle(WofBattleType type, const VariantMap& logEntry, const VariantMap& battleData)
    : _type(type), _logEntry(logEntry), _battleData(battleData) {
    _instance = this;
}

MenuWofLogBattle::~MenuWofLogBattle() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
