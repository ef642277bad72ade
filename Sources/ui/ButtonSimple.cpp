#include "ui/ButtonSimple.h"

#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"

#include <new>

ButtonSimple* ButtonSimple::create(const std::string& normal, const std::string& selected,
                                   const std::string& disabled, engine::ui::TextureResType type) {
    auto* button = new (std::nothrow) ButtonSimple();
    if (button && button->init(normal, selected, disabled, type)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

std::string ButtonSimple::getDescription() const { return "ButtonSimple"; }

void ButtonSimple::setEnabled(bool enabled) {
    if (enabled == isEnabled()) {
        return;
    }
    Button::setEnabled(enabled);
    if (!enabled) {
        return;
    }
    setOpacity(0);
    runAction(engine::FadeIn::create(kEnableDuration));
    if (!scaleAnimationsDisabled) {
        setScale(kEnableStartScale);
        runAction(engine::EaseBounceOut::create(engine::ScaleTo::create(kEnableDuration, 1.0f)));
    }
}
