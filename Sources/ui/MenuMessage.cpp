/*
 * Builds a one-button dialog on MenuSimple and lets it outlive a screen change. init makes header,
 * text and button in turn, and setResultTarget can give the button a new tap handler later. With
 * setKeepAcrossScenes the box registers with GameLogic, whose onSceneChange call moves it to the
 * new node; the destructor ends that registration.
 */
#include "ui/MenuMessage.h"

#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"

#include <new>

MenuMessage* MenuMessage::create(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey,
                                 const MenuCallback& callback) {
    auto* message = new (std::nothrow) MenuMessage();
    if (message && message->init(titleKey, textKey, buttonKey, callback)) {
        message->autorelease();
        return message;
    }
    delete message;
    return nullptr;
}

MenuMessage::~MenuMessage() {
    if (_keepAcrossScenes) {
        // GameLogic holds this box as a listener, so it must be told before the memory goes. The
        // lookup does not create the singleton if it is already gone.
        if (GameLogic* logic = GameLogic::getInstanceIfExists()) {
            logic->deleteSceneChangeListener(this);
        }
    }
}

std::string MenuMessage::getDescription() const { return "MenuMessage"; }

bool MenuMessage::init(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey,
                       const MenuCallback& callback) {
    if (!MenuSimple::init(engine::Size(kMinWidth, kMinHeight))) {
        return false;
    }
    setBlick(kBlickFrame);
    createHeaderWithText(titleKey);
    createContentWithText(textKey, engine::Size(kMinWidth - 40.0f, 0.0f));
    _button = createBottomWithButton(buttonKey, callback, true);
    // A box without its button counts as failed, and create then deletes it.
    return _button != nullptr;
}

void MenuMessage::setResultTarget(const MenuCallback& callback) {
    if (!_button) {
        return;
    }
    _button->addClickEventListener([this, callback](engine::Ref*) {
        // A box already on its way out answers no more taps.
        if (isClosing()) {
            return;
        }
        // The extra reference keeps the box alive through closeMenu and the callback, which
        // receives it as an argument.
        retain();
        closeMenu();
        if (callback) {
            callback(this);
        }
        release();
    });
}

void MenuMessage::setKeepAcrossScenes(bool keep) {
    _keepAcrossScenes = keep;
    if (keep) {
        GameLogic::getInstance()->addSceneChangeListener(this);
    } else {
        GameLogic::getInstance()->deleteSceneChangeListener(this);
    }
}

void MenuMessage::onSceneChange(engine::Node* newScene) {
    if (!newScene) {
        return;
    }
    // Leaving the old parent could drop the last reference, so one is held until the new scene
    // owns the box. Passing false for cleanup keeps its actions and timers.
    retain();
    removeFromParentAndCleanup(false);
    newScene->addChild(this, kSceneZOrder);
    Helper::resetTouchEventsRecursively(this);
    release();
}
