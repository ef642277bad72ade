#include "screens/harbour/MenuBeginnerBonus.h"

#include "foundation/KVLog.h"

#include <new>

MenuBeginnerBonus* MenuBeginnerBonus::create(int dayIndex) {
    auto* popup = new (std::nothrow) MenuBeginnerBonus();
    if (popup && popup->init(dayIndex)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuBeginnerBonus::~MenuBeginnerBonus() { KVLog("MenuBeginnerBonus destroy (%p)", static_cast<void*>(this)); }

bool MenuBeginnerBonus::init(int) { return MenuSimple::init(engine::Size(520.0f, 200.0f)); }

std::string MenuBeginnerBonus::getDescription() const { return "MenuBeginnerBonus"; }

void MenuBeginnerBonus::btnOKTouched(engine::Node*) {}

engine::Node* MenuBeginnerBonus::createDayBonusInfo(const std::string&, int, const engine::Vec2& position) {
    engine::Node* node = engine::Node::create();
    node->setPosition(position);
    return node;
}

engine::Node* MenuBeginnerBonus::createDayBonusInfo7th(const std::string& titleKey, int gold,
                                                       const engine::Vec2& position) {
    return createDayBonusInfo(titleKey, gold, position);
}
