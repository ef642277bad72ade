#include "ui/ButtonToggle.h"

#include <new>

ButtonToggle* ButtonToggle::create(const std::string& normal, const std::string& selected,
                                   engine::ui::TextureResType type) {
    auto* button = new (std::nothrow) ButtonToggle();
    if (button && button->init(normal, selected, "", type)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

std::string ButtonToggle::getDescription() const { return "ButtonToggle"; }
