#include "community/MenuRadio.h"

#include <new>

MenuRadio* MenuRadio::create() {
    auto* radio = new (std::nothrow) MenuRadio();
    if (radio && radio->init()) {
        radio->autorelease();
        return radio;
    }
    delete radio;
    return nullptr;
}

std::string MenuRadio::getDescription() const { return "MenuRadio"; }
