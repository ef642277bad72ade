#include "ui/ButtonOptions.h"

#include "foundation/KVLog.h"

#include <algorithm>
#include <new>

std::vector<ButtonOptions*> ButtonOptions::_instances;

ButtonOptions* ButtonOptions::create() {
    auto* button = new (std::nothrow) ButtonOptions();
    if (button && button->init("", "", "", engine::ui::TextureResType::PLIST)) {
        button->addClickEventListener([button](engine::Ref* sender) { button->btnTouch(sender); });
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ButtonOptions::ButtonOptions() { _instances.push_back(this); }

ButtonOptions::~ButtonOptions() {
    _instances.erase(std::remove(_instances.begin(), _instances.end(), this), _instances.end());
}

std::string ButtonOptions::getDescription() const { return "ButtonOptions"; }

void ButtonOptions::btnTouch(engine::Ref* sender) {
    ++_pressCount;
    KVLog("ButtonOptions::btnTouch() -> sender [%p]", static_cast<void*>(sender));
}

void ButtonOptions::simulatePress() { btnTouch(nullptr); }
