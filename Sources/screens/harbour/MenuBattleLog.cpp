#include "screens/harbour/MenuBattleLog.h"

#include "engine/Director.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <new>

MenuBattleLog* MenuBattleLog::_instance = nullptr;

namespace {

const engine::Color4B kVeil(25, 25, 25, 128);

} // namespace

MenuBattleLog::MenuBattleLog() { _instance = this; }

MenuBattleLog::~MenuBattleLog() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuBattleLog* MenuBattleLog::create(const VariantMap& reply) {
    auto* log = new (std::nothrow) MenuBattleLog();
    if (log && log->init(reply)) {
        log->autorelease();
        return log;
    }
    delete log;
    return nullptr;
}

bool MenuBattleLog::init(const VariantMap& reply) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(kVeil, window.width, window.height)) {
        return false;
    }
    KVLog("MenuBattleLog init");
    _battleAttacks = Helper::getMapVector(reply, "battleAttacks");
    _battleDefences = Helper::getMapVector(reply, "battleDefences");
    return true;
}

std::string MenuBattleLog::getDescription() const { return "MenuBattleLog"; }
