#include "community/MenuRadio.h"

#include "foundation/KVLog.h"

#include <new>

MenuRadio* MenuRadio::_instance = nullptr;

MenuRadio* MenuRadio::create() {
    auto* radio = new (std::nothrow) MenuRadio();
    if (radio && radio->init()) {
        radio->autorelease();
        return radio;
    }
    delete radio;
    return nullptr;
}

MenuRadio::MenuRadio() { _instance = this; }

MenuRadio::~MenuRadio() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuRadio::getDescription() const { return "MenuRadio"; }

void MenuRadio::addMessage(const std::string& image, const std::string& text, float seconds) {
    if (_messages.size() >= kKeptMessages) {
        _messages.erase(_messages.begin());
    }
    _messages.push_back(Message{image, text, seconds});
}

void MenuRadio::addAdmiralMessage(const std::string& key, float seconds) {
    KVLog("MenuRadio::addAdmiralMessage() -> [%s] for %.0f s", key.c_str(), static_cast<double>(seconds));
    _admiralMessage = key;
    _admiralMessageSeconds = seconds;
}
