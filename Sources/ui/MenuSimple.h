// The base of the small modal dialogs: a dimmed screen, a panel that slides in
// from above holding an optional header, a content and an optional bottom row,
// closing by a tap outside (unless cancelling is blocked), by the back key or by
// an automatic countdown, and sliding out with callbacks. For now the panel sizes
// itself around its parts and the parts are plain nodes; the nine-slice
// background, the close and back buttons and the scrolling content come with the
// UI toolkit. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/MenuCallback.h"

#include <functional>
#include <string>

namespace engine {
class LayerColor;
namespace ui {
class Button;
}
} // namespace engine
class ButtonPriceWhite;

class MenuSimple : public engine::Node, public BackButtonHandler {
public:
    static constexpr float kSlideDuration = 0.5f;
    static constexpr uint8_t kDarkOpacity = 200;
    // Margins of the panel around its parts.
    static constexpr float kPanelMargin = 40.0f;
    static constexpr float kHeaderBand = 60.0f;
    static constexpr float kBottomBand = 80.0f;

    // Autoreleased, or null.
    static MenuSimple* create(const engine::Size& panelSize);

    ~MenuSimple() override;

    std::string getDescription() const override;

    void update(float dt) override;
    using engine::Node::init;
    virtual bool init(const engine::Size& panelSize);
    // Called when the slide-in has finished.
    virtual void onShow();
    // close(); the key is consumed.
    bool backButtonPressed() override;
    // The slide-out (the dialog removes itself at its end), then the close callback.
    virtual void closeMenu();

    // closeMenu(), then the result callback. A dialog that is already closing
    // ignores further closes, so its callbacks run once.
    void close();
    bool isClosing() const { return _closing; }

    void addHeader(engine::Node* node);
    void addContent(engine::Node* node, bool withBorder);
    void addBottom(engine::Node* node, int alignment);
    engine::Node* getHeader() const { return _header; }
    engine::Node* getContent() const { return _content; }
    engine::Node* getBottom() const { return _bottom; }
    engine::Node* getPanel() const { return _panel; }

    // A header label of the localised key ("Roboto-Regular" 28, white, outlined).
    void createHeaderWithText(const std::string& key);
    // A content label of the localised key ("Roboto-Regular" 28, black, centred),
    // laid into `dimensions` (a height of 0 lets the text grow).
    void createContentWithText(const std::string& key, const engine::Size& dimensions);
    // A bottom button with the localised key; a tap closes the dialog first when
    // `closeOnTap`, then calls `callback` with the dialog.
    engine::ui::Button* createBottomWithButton(const std::string& key, const MenuCallback& callback, bool closeOnTap);
    // A white price button 400 points wide with the localised key; a tap closes the
    // dialog first when `closeOnTap`, then calls `callback` with the button.
    ButtonPriceWhite* createBottomWithPrice(const std::string& key, int resourceType, int amount,
                                            const MenuCallback& callback, bool closeOnTap);
    // A white bar 2 wide with a black line inside, for content built by dialogs.
    static engine::Node* createDelimiterLineVertical(float height);

    void setBlockCancel(bool block);
    bool isBlockCancel() const { return _blockCancel; }
    // Shows or hides the dimming layer and the outside tap area together.
    void setLayerDarkEnabled(bool enabled);
    bool isLayerDarkEnabled() const;

    // Seconds left before the dialog closes itself; 0 = off.
    float _autoCloseTime = 0.0f;
    // Run by close() after closing.
    MenuCallback _resultCallback;
    // Run by closeMenu().
    MenuCallback _closeCallback;

protected:
    MenuSimple() = default;

    void doLayout();

    engine::Size _screenSize;
    engine::LayerColor* _layerDark = nullptr;
    engine::Size _minPanelSize;
    engine::Node* _root = nullptr;
    engine::Node* _panel = nullptr;
    engine::ui::Button* _outsideButton = nullptr;
    engine::ui::Button* _panelBlocker = nullptr;
    bool _blockCancel = false;
    engine::Node* _header = nullptr;
    engine::Node* _content = nullptr;
    engine::Node* _bottom = nullptr;
    int _bottomAlignment = 1;

private:
    void replacePart(engine::Node*& part, engine::Node* node);

    bool _closing = false;
};
