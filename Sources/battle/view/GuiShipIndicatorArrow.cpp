#include "battle/view/GuiShipIndicatorArrow.h"

#include <new>

GuiShipIndicatorArrow* GuiShipIndicatorArrow::create(int shipLocalID) {
    auto* indicator = new (std::nothrow) GuiShipIndicatorArrow();
    if (indicator && indicator->init()) {
        indicator->_shipLocalID = shipLocalID;
        indicator->autorelease();
        return indicator;
    }
    delete indicator;
    return nullptr;
}

void GuiShipIndicatorArrow::showMessage(const std::string& text, float seconds) {
    _message = text;
    _messageSeconds = seconds;
}
