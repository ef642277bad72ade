#include "ui/ButtonChat.h"

#include "foundation/KVLog.h"

#include <algorithm>
#include <new>

std::vector<ButtonChat*> ButtonChat::_instances;

ButtonChat* ButtonChat::create() {
    auto* button = new (std::nothrow) ButtonChat();
    if (button && button->init("", "", "", engine::ui::TextureResType::PLIST)) {
        button->addClickEventListener(
            [](engine::Ref* sender) { KVLog("ButtonChat::btnTouch() -> sender [%p]", static_cast<void*>(sender)); });
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ButtonChat::ButtonChat() { _instances.push_back(this); }

ButtonChat::~ButtonChat() {
    _instances.erase(std::remove(_instances.begin(), _instances.end(), this), _instances.end());
}

std::string ButtonChat::getDescription() const { return "ButtonChat"; }
