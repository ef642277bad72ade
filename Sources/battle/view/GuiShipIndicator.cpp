#include "battle/view/GuiShipIndicator.h"

#include <new>

GuiShipIndicator* GuiShipIndicator::create(int shipLocalID) {
    auto* indicator = new (std::nothrow) GuiShipIndicator();
    if (indicator && indicator->init()) {
        indicator->_shipLocalID = shipLocalID;
        indicator->autorelease();
        return indicator;
    }
    delete indicator;
    return nullptr;
}

void GuiShipIndicator::showMessage(const std::string& text, float seconds) {
    _message = text;
    _messageSeconds = seconds;
}
