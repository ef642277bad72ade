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

void MenuRadio::addMessage(const std::string& image, const std::string& text, float seconds) {
    if (_messages.size() >= kKeptMessages) {
        _messages.erase(_messages.begin());
    }
    _messages.push_back(Message{image, text, seconds});
}
