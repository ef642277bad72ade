#include "screens/fleet_development/MenuShipCard.h"

#include <new>

MenuShipCard* MenuShipCard::create(int shipType, int count) {
    auto* card = new (std::nothrow) MenuShipCard();
    if (card && card->init(shipType, count)) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

bool MenuShipCard::init(int shipType, int count) {
    if (!engine::Node::init()) {
        return false;
    }
    _shipType = shipType;
    _count = count;
    return true;
}

std::string MenuShipCard::getDescription() const { return "MenuShipCard"; }
