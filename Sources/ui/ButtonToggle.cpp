/*
 * Keeps one on/off flag and draws the button from it. The flag picks which of the two face sprites
 * is visible and which stored caption is shown. setToggleState changes the flag and refreshes
 * both, the title and colour setters refresh only the caption, and the press-state hooks refresh
 * only the images. A tap flips the flag before the base class handles the end of the touch.
 */
#include "ui/ButtonToggle.h"

#include "engine/Label.h"
#include "engine/Touch.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/LocalizationSystem.h"

#include <new>

namespace {

// An empty key gives an empty caption without a lookup, so the default arguments of create mean no
// caption.
std::string localised(const std::string& key) {
    return key.empty() ? std::string() : LocalizationSystem::getInstance()->getLocalizedString(key);
}

} // namespace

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

ButtonToggle* ButtonToggle::createWithImages(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, engine::ui::TextureResType type) {
    auto* button = new (std::nothrow) ButtonToggle();
    if (button && button->initWithImages(normal, selected, disabled, type)) {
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
    // With one picture for both states only a tint can tell them apart, so the off sprite gets 120
    // of 255 per channel, about 47 percent.
    if (offImage == onImage) {
        if (engine::Sprite* normal = getRendererNormal()) {
            normal->setColor(kSharedImageOffTint);
        }
    }
    setupCaption();
    setToggleTitles(localised(offTitleKey), localised(onTitleKey));
    return true;
}

bool ButtonToggle::initWithImages(const std::string& normal, const std::string& selected, const std::string& disabled,
                                  engine::ui::TextureResType type) {
    if (!ButtonSimple::init(normal, selected, disabled, type)) {
        return false;
    }
    setupCaption();
    // The flag is still false here, so this shows the normal sprite and hides the selected one.
    showStateImage();
    return true;
}

void ButtonToggle::setupCaption() {
    setScale9Enabled(true);
    setTitleColor(engine::Color3B(0, 0, 0));
    ButtonSimple::setTitleFontName("Roboto-Regular");
    getTitleLabel()->enableShadow(engine::Color4B(255, 255, 255, 255), engine::Size(0.0f, -1.0f), 0);
}

std::string ButtonToggle::getDescription() const { return "ButtonToggle"; }

void ButtonToggle::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Once a long press has fired, lifting the finger neither flips the state nor reaches the base
    // handler.
    if (isLongTouchFired()) {
        return;
    }
    // Lifting the finger outside the button leaves the state alone. The base call below runs
    // either way, so an owner that cleared toggleOnTouch still gets its tap.
    if (isEnabled() && toggleOnTouch && hitTest(touch->getLocation())) {
        setToggleState(!_toggleState);
    }
    ButtonSimple::onTouchEnded(touch, event);
}

void ButtonToggle::onPressStateChangedToNormal() {
    // The base hook goes first, so that the flag and not the press state has the last word on
    // which sprite is visible.
    ButtonSimple::onPressStateChangedToNormal();
    showStateImage();
}

void ButtonToggle::onPressStateChangedToPressed() {
    ButtonSimple::onPressStateChangedToPressed();
    showStateImage();
}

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
    // Setting one side switches on custom colours for both. If only the on colour is given, the
    // off caption is drawn in its stored default, black.
    _customTitleColors = true;
    showState();
}

void ButtonToggle::setToggleState(bool on) {
    // Setting the current state again does no redrawing.
    if (on == _toggleState) {
        return;
    }
    _toggleState = on;
    showStateImage();
    showState();
}

// Called from the press-state hooks, which also run while the engine button is
// still being built and has no images yet.
void ButtonToggle::showStateImage() {
    if (engine::Sprite* off = getRendererNormal()) {
        // The two sprites get opposite visibility, so they are not shown together.
        off->setVisible(!_toggleState);
    }
    if (engine::Sprite* onImage = getRendererClicked()) {
        onImage->setVisible(_toggleState);
    }
}

void ButtonToggle::showState() {
    setTitleText(_toggleState ? _onTitle : _offTitle);
    // Until a colour setter has been called, the title keeps the colour given in setupCaption.
    if (_customTitleColors) {
        setTitleColor(_toggleState ? _onTitleColor : _offTitleColor);
    }
}
