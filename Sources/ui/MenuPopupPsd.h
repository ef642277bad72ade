// The base of the popups whose content is a whole layout document: a dimmed
// screen, the layout sliding in from above, every plain button of the layout routed
// to one tap handler, and closing on the layout's "#button_close", on a tap outside
// the layout's panels (unless cancelling is blocked) or on the back key. A popup
// closes once: further closes while it slides out do nothing. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/MenuCallback.h"

#include <string>

namespace engine {
class LayerColor;
class Ref;
namespace ui {
class Button;
class Widget;
} // namespace ui
} // namespace engine
class PsdScene;

class MenuPopupPsd : public engine::Node, public BackButtonHandler {
public:
    static constexpr float kSlideDuration = 0.5f;
    static constexpr uint8_t kDarkOpacity = 200;
    static constexpr const char* kCloseButtonName = "#button_close";

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuPopupPsd* create(const std::string& path, bool present);
    ~MenuPopupPsd() override;

    std::string getDescription() const override;

    using engine::Node::init;
    // Builds the popup; slides it in at once when `present`, else at present().
    virtual bool init(const std::string& path, bool present);
    // close(); the key is consumed.
    bool backButtonPressed() override;
    // Every plain button of the layout lands here; the base closes on
    // "#button_close". Subclasses dispatch on the name and call the base for the rest.
    virtual void buttonPsdTapped(engine::Ref* sender);

    // The slide-in; only the first call acts, and none once the popup is closing.
    void present();
    // Disables every button, dismiss(), then the close callback. Only the first
    // close or dismiss acts.
    void close();
    // The slide-out and removal, without callback.
    void dismiss();
    bool isClosing() const { return _closing; }
    bool isPresented() const { return _presented; }

    // A hidden dimming layer also stops taps outside from closing the popup.
    void setLayerDarkEnabled(bool enabled);
    bool isLayerDarkEnabled() const;

    void btnCloseTapped(engine::Ref* sender);
    // A tap outside: closes when it ended on none of the layout's panels.
    void btnFullscreenTapped(engine::Ref* sender);

    PsdScene* getPsdScene() const { return _psdScene; }
    engine::LayerColor* getLayerDark() const { return _layerDark; }
    engine::ui::Widget* getCloseButton() const { return _closeButton; }

    // Taps outside do not close.
    bool _blockCancel = false;
    // Run by close().
    MenuCallback _closeCallback;

protected:
    MenuPopupPsd() = default;

    engine::Size _screenSize;
    engine::Rect _workArea;
    PsdScene* _psdScene = nullptr;
    engine::LayerColor* _layerDark = nullptr;
    engine::ui::Button* _outsideButton = nullptr;
    engine::ui::Widget* _closeButton = nullptr;
    bool _presented = false;

private:
    engine::Vec2 offScreenPosition() const;
    void fitToScreen();

    bool _closing = false;
};
