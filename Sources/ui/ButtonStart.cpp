/*
 * Allocates the start button, lets the base class load both faces, then captions it and places it
 * from its finished size.
 */
#include "ui/ButtonStart.h"

#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"

#include <new>

ButtonStart* ButtonStart::create(const std::string& titleKey, const Callback& callback) {
    auto* button = new (std::nothrow) ButtonStart();
    if (button && button->init(titleKey, callback)) {
        button->autorelease();
        return button;
    }
    // Also reached with null when the allocation failed, and deleting null does nothing.
    delete button;
    return nullptr;
}

bool ButtonStart::init(const std::string& titleKey, const Callback& callback) {
    if (!ButtonSimple::init(kNormalImage, kPressedImage, "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    setTitleText(LocalizationSystem::getInstance()->getLocalizedString(titleKey));
    setTitleColor(engine::Color3B(0, 0, 0));
    addClickEventListener(callback);
    setName("ButtonStart");
    const engine::Rect area = GameLogic::getScreenWorkArea();
    const engine::Size& size = getContentSize();
    // Takes half the size off the right edge and adds it to the bottom edge: with a work area
    // ending at x 960 and a width of 200, x becomes 860.
    setPosition(area.getMaxX() - size.width * 0.5f, area.getMinY() + size.height * 0.5f);
    return true;
}

std::string ButtonStart::getDescription() const { return "ButtonStart"; }
