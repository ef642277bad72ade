/*
 * Runs a popup from loading its layout to removing itself. init stacks a dark layer, a
 * screen-sized button and the layout, wires the taps and parks the layout above the screen;
 * present slides it in. The close button, an outside tap and the back key meet in close, which
 * adds button blocking and the callback to dismiss. dismiss sets _closing, which is not reset, so
 * a popup object serves for one showing.
 */
#include "ui/MenuPopupPsd.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "ui/ButtonSimple.h"
#include "ui/PsdScene.h"

#include <new>

namespace {

const engine::Color4B kDark(25, 25, 25, 128);

} // namespace

MenuPopupPsd* MenuPopupPsd::create(const std::string& path, bool present) {
    auto* popup = new (std::nothrow) MenuPopupPsd();
    if (popup && popup->init(path, present)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuPopupPsd::~MenuPopupPsd() = default;

std::string MenuPopupPsd::getDescription() const { return "MenuPopupPsd"; }

bool MenuPopupPsd::init(const std::string& path, bool present) {
    if (!Node::init()) {
        return false;
    }
    _psdScene = PsdScene::create(path);
    // Failing here lets the other methods use _psdScene and _layerDark unchecked once create has
    // succeeded.
    if (!_psdScene) {
        return false;
    }
    _screenSize = engine::Director::getInstance()->getWinSize();
    _workArea = GameLogic::getScreenWorkArea();

    _layerDark = engine::LayerColor::create(kDark, _screenSize.width, _screenSize.height);
    addChild(_layerDark);

    _outsideButton = engine::ui::Button::create();
    _outsideButton->setScale9Enabled(true);
    _outsideButton->setContentSize(_screenSize);
    _outsideButton->setAnchorPoint(engine::Vec2());
    _outsideButton->setPosition(engine::Vec2());
    _outsideButton->addClickEventListener([this](engine::Ref* sender) { btnFullscreenTapped(sender); });
    // Added before the layout, so the screen-wide button lies beneath it and above the dark layer.
    addChild(_outsideButton);

    for (ButtonSimple* button : _psdScene->getButtons()) {
        // buttonPsdTapped is virtual, so a subclass's override receives these taps.
        button->addClickEventListener([this](engine::Ref* sender) { buttonPsdTapped(sender); });
    }
    // Looked up as a plain Widget, so a close control outside getButtons() works too. Whichever
    // handler a tap reaches ends in close(), where a repeat returns at once.
    _closeButton = dynamic_cast<engine::ui::Widget*>(_psdScene->getChildByNameRecursive(kCloseButtonName));
    if (_closeButton) {
        _closeButton->addClickEventListener([this](engine::Ref* sender) { btnCloseTapped(sender); });
    }

    fitToScreen();
    _psdScene->setPosition(offScreenPosition());
    addChild(_psdScene);

    _layerDark->stopAllActions();
    _layerDark->setOpacity(0);
    // The dimming starts here whether or not `present` is set; only the layout's slide waits for
    // present().
    _layerDark->runAction(engine::EaseBackOut::create(engine::FadeTo::create(kSlideDuration, kDarkOpacity)));
    if (present) {
        this->present();
    }
    return true;
}

// The layout is centred on the screen: the window shows the middle of its design
// rectangle, and the device's safe area is moved into the same coordinates.
void MenuPopupPsd::fitToScreen() {
    _psdScene->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size design = _psdScene->getDocumentSize();
    // A 1136 by 640 design on a 960 by 640 screen gives the origin (88, 0), so 88 units are cut
    // from each side. A screen wider than the design gives a negative origin.
    const engine::Rect visible((design.width - _screenSize.width) * 0.5f, (design.height - _screenSize.height) * 0.5f,
                               _screenSize.width, _screenSize.height);
    engine::Rect safeArea = engine::Director::getInstance()->getSafeAreaRect();
    // Moves the safe area by the same offset: with the origin at 88, an area starting at x = 40 on
    // screen starts at 128 in the layout.
    safeArea.origin += visible.origin;
    _psdScene->setVisibleRect(visible, safeArea);
}

engine::Vec2 MenuPopupPsd::offScreenPosition() const {
    // The layout is anchored at its centre. On a 960 by 640 screen that centre goes to (480, 960),
    // so a layout 640 high has its lower edge exactly at the top of the screen.
    return engine::Vec2(_screenSize.width * 0.5f, _screenSize.height * 1.5f);
}

void MenuPopupPsd::present() {
    if (_presented || _closing) {
        return;
    }
    _presented = true;
    _psdScene->stopAllActions();
    _psdScene->setPosition(offScreenPosition());
    _psdScene->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(kSlideDuration, engine::Vec2(_screenSize.width * 0.5f, _screenSize.height * 0.5f))));
    stopAllActions();
}

void MenuPopupPsd::close() {
    // After a direct dismiss() this also returns, so the close callback does not run.
    if (_closing) {
        return;
    }
    // Kept alive through the callback, which may remove it.
    retain();
    // Nothing can be tapped twice while the popup leaves.
    Helper::disableButtonRecursive(this);
    dismiss();
    if (_closeCallback) {
        // The local copy stays valid if the callback replaces or clears _closeCallback while it
        // runs.
        MenuCallback callback = _closeCallback;
        callback(this);
    }
    release();
}

void MenuPopupPsd::dismiss() {
    if (_closing) {
        return;
    }
    // Set before the animations start, so a close() made from the callback, or a late present(),
    // does nothing.
    _closing = true;
    _layerDark->stopAllActions();
    _layerDark->runAction(engine::EaseBackIn::create(engine::FadeTo::create(kSlideDuration, 0)));
    _psdScene->stopAllActions();
    _psdScene->runAction(engine::EaseBackIn::create(engine::MoveTo::create(kSlideDuration, offScreenPosition())));
    stopAllActions();
    // The wait equals the slide time, so the popup leaves its parent once the layout is off
    // screen. It must follow stopAllActions(), which would cancel the removal.
    runAction(engine::Sequence::create({engine::DelayTime::create(kSlideDuration),
                                        engine::CallFunc::create([this]() { removeFromParentAndCleanup(true); })}));
    _presented = false;
}

void MenuPopupPsd::setLayerDarkEnabled(bool enabled) { _layerDark->setVisible(enabled); }

bool MenuPopupPsd::isLayerDarkEnabled() const { return _layerDark->isVisible(); }

void MenuPopupPsd::buttonPsdTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string name = node ? node->getName() : std::string();
    KVLog("MenuPopupPsd::buttonPsdTapped() -> [%s]", name.c_str());
    if (name == kCloseButtonName) {
        close();
    }
}

bool MenuPopupPsd::backButtonPressed() {
    close();
    // Also consumed while the popup is sliding out, when close() itself does nothing.
    return true;
}

void MenuPopupPsd::btnCloseTapped(engine::Ref* /*sender*/) { close(); }

void MenuPopupPsd::btnFullscreenTapped(engine::Ref* /*sender*/) {
    // The button covers the whole screen, so the tap is judged by where it ended: a finger lifted
    // over a panel does not close the popup.
    const engine::Vec2 point = _outsideButton->getTouchEndPosition();
    if (!_psdScene->childrenContains(point) && _layerDark->isVisible() && !_blockCancel) {
        close();
    }
}
