#include "ui/ButtonToggle.h"

#include "engine/Sprite.h"
#include "foundation/LocalizationSystem.h"

#include <new>

ButtonToggle* ButtonToggle::create(const std::string& offTitleKey, const std::string& onTitleKey,
                                   const std::string& offImage, const std::string& onImage,
                                   engine::ui::TextureResType type) {
    auto* button = new (std::nothrow) ButtonToggle();
    if (button && button->init(offTitleKey, onTitleKey, offImage, onImage, type)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool ButtonToggle::init(const std::string& offTitleKey, const std::string& onTitleKey, const std::string& offImage,
                        const std::string& onImage, engine::ui::TextureResType type) {
    if (!ButtonSimple::init(offImage, onImage, "", type)) {
        return false;
    }
    LocalizationSystem* localization = LocalizationSystem::getInstance();
    setToggleTitles(offTitleKey.empty() ? std::string() : localization->getLocalizedString(offTitleKey),
                    onTitleKey.empty() ? std::string() : localization->getLocalizedString(onTitleKey));
    return true;
}

std::string ButtonToggle::getDescription() const { return "ButtonToggle"; }

void ButtonToggle::setToggleTitles(const std::string& offTitle, const std::string& onTitle) {
    _offTitle = offTitle;
    _onTitle = onTitle;
    showState();
}

void ButtonToggle::setToggleTitle(const std::string& title, bool forOn) {
    (forOn ? _onTitle : _offTitle) = title;
    showState();
}

void ButtonToggle::setToggleTitleColor(const engine::Color3B& offColour, const engine::Color3B& onColour) {
    _offTitleColor = offColour;
    _onTitleColor = onColour;
    _customTitleColors = true;
    showState();
}

void ButtonToggle::setToggleTitleColor(const engine::Color3B& colour, bool forOn) {
    (forOn ? _onTitleColor : _offTitleColor) = colour;
    _customTitleColors = true;
    showState();
}

void ButtonToggle::setToggleState(bool on) {
    if (on == _toggleState) {
        return;
    }
    _toggleState = on;
    showState();
}

void ButtonToggle::showState() {
    engine::Sprite* off = getRendererNormal();
    engine::Sprite* onImage = getRendererClicked();
    if (off && onImage) {
        off->setVisible(!_toggleState);
        onImage->setVisible(_toggleState);
    }
    const std::string& title = _toggleState ? _onTitle : _offTitle;
    if (!title.empty() || getTitleLabel()) {
        setTitleText(title);
    }
    if (_customTitleColors) {
        setTitleColor(_toggleState ? _onTitleColor : _offTitleColor);
    }
}
