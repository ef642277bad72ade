/*
 * Runs the stored callback for a tap and for a direct simulatePress call alike, since the click
 * listener goes through simulatePress too. Constructor and destructor keep _instances in step,
 * also for a button whose init failed.
 */
#include "ui/ButtonBack.h"

#include <algorithm>
#include <new>

std::vector<ButtonBack*> ButtonBack::_instances;

ButtonBack::ButtonBack() { _instances.push_back(this); }

ButtonBack::~ButtonBack() {
    _instances.erase(std::remove(_instances.begin(), _instances.end(), this), _instances.end());
}

ButtonBack* ButtonBack::create(const Callback& callback) {
    auto* button = new (std::nothrow) ButtonBack();
    if (button && button->init(callback)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool ButtonBack::init(const Callback& callback) {
    if (!ButtonSimple::init(kNormalImage, kPressedImage, "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    _callback = callback;
    setName("ButtonBack");
    addClickEventListener([this](engine::Ref*) { simulatePress(); });
    return true;
}

std::string ButtonBack::getDescription() const { return "ButtonBack"; }

void ButtonBack::simulatePress() {
    if (!_callback) {
        return;
    }
    // Kept alive through the callback, which usually closes the screen.
    retain();
    // A local copy runs, so replacing _callback during the call cannot destroy the function being
    // executed. release() comes last because it may delete the button.
    Callback callback = _callback;
    callback(this);
    release();
}
