#include "community/MenuEditName.h"

#include "engine/Director.h"
#include "foundation/KVLog.h"

#include <new>

MenuEditName* MenuEditName::_instance = nullptr;

MenuEditName* MenuEditName::create(int maxLength) {
    auto* overlay = new (std::nothrow) MenuEditName();
    if (!overlay || !overlay->init(maxLength)) {
        delete overlay;
        return nullptr;
    }
    overlay->autorelease();
    return overlay;
}

MenuEditName::~MenuEditName() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuEditName::getDescription() const { return "MenuEditName"; }

bool MenuEditName::init(int maxLength) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!engine::LayerColor::initWithColor(engine::Color4B(25, 25, 25, 128), window.width, window.height)) {
        return false;
    }
    if (maxLength < 1) {
        KVLog("MenuEditName::init() -> invalid maximum length [%d]", maxLength);
        maxLength = 1;
    }
    _maxLength = maxLength;
    _instance = this;
    return true;
}

void MenuEditName::setText(const std::string& text) { _text = text; }

void MenuEditName::btnOKTapped() {
    if (!_text.empty()) {
        resultOK(_text);
    }
}

void MenuEditName::btnCancelTapped() {
    finish([this] {
        if (_cancelCallback) {
            _cancelCallback(this);
        }
    });
}

void MenuEditName::resultOK(const std::string& text) {
    finish([this, &text] {
        if (_resultCallback) {
            _resultCallback(text);
        }
    });
}

void MenuEditName::finish(const std::function<void()>& callback) {
    if (_closing) {
        return;
    }
    _closing = true;
    // The callback may drop the last other reference to the overlay.
    retain();
    callback();
    removeFromParent();
    release();
}
