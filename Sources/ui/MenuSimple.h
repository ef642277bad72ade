// The base of the small modal dialogs: a dimmed screen and a nine-slice panel that
// slides in from above holding an optional header, a content (a scroll view when
// it does not fit the work area, optionally on a rounded border) and an optional
// bottom row of text, a button or a price button; close and back buttons; closing
// by a tap outside (unless cancelling is blocked), by the back key or by an
// automatic countdown, and sliding out with callbacks. The panel sizes itself
// around its parts. A dialog closes once: later closes while it slides out do
// nothing. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/MenuCallback.h"
#include "ui/MenuLayoutBox.h"

#include <functional>
#include <string>

namespace engine {
class LayerColor;
namespace ui {
class Button;
class Scale9Sprite;
} // namespace ui
} // namespace engine
class ButtonPriceWhite;
class ButtonSimple;

class MenuSimple : public engine::Node, public BackButtonHandler {
public:
    static constexpr float kSlideDuration = 0.5f;
    static constexpr uint8_t kDarkOpacity = 200;
    static constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
    static constexpr const char* kBackgroundFrame = "menu_panel_back_dark.png";
    static constexpr const char* kBorderFrame = "menu_rounded_white.png";
    // Room around the content and the parts inside the panel.
    static constexpr float kPanelMargin = 40.0f;
    static constexpr float kHeaderBand = 60.0f;
    static constexpr float kBottomBand = 80.0f;
    static constexpr float kBottomGap = 10.0f;
    // The close and back buttons sit this far in from the panel's top corners.
    static constexpr float kCornerButtonInset = 30.0f;
    static constexpr int kCornerButtonZ = 100;
    static constexpr int kBlickZ = 101;
    static constexpr float kBottomButtonMinWidth = 180.0f;
    static constexpr float kBottomPriceWidth = 400.0f;

    // Autoreleased, or null.
    static MenuSimple* create(const engine::Size& panelSize);

    ~MenuSimple() override;

    std::string getDescription() const override;

    void update(float dt) override;
    using engine::Node::init;
    // Builds the dialog and starts the slide-in.
    virtual bool init(const engine::Size& panelSize);
    // Called when the slide-in has finished.
    virtual void onShow();
    // close(); the key is consumed.
    bool backButtonPressed() override;
    // The slide-out (the dialog removes itself at its end), then the close callback.
    // Only the first call acts.
    virtual void closeMenu();

    // closeMenu(), then the result callback. A dialog that is already closing
    // ignores further closes, so its callbacks run once.
    void close();
    bool isClosing() const { return _closing; }

    // A nine-slice panel background of that atlas frame, behind everything.
    void setBackground(const std::string& frame);
    // A nine-slice highlight along the panel's top edge, blended additively.
    void setBlick(const std::string& frame);

    // Each replaces its part (the old node goes) and lays the dialog out again.
    void addHeader(engine::Node* node);
    // Content larger than getFullScreenContentSize() goes into a scroll view.
    void addContent(engine::Node* node, bool withBorder);
    void addContentWithBorder(engine::Node* node, const engine::Size& margin);
    void addBottom(engine::Node* node, int alignment);

    // The largest content that fits the work area without scrolling.
    engine::Size getFullScreenContentSize(bool withBorder) const;

    engine::Node* getHeader() const { return _header; }
    engine::Node* getContent() const { return _content; }
    engine::Node* getBottom() const { return _bottom; }
    engine::Node* getPanel() const { return _panel; }
    engine::Node* getRoot() const { return _root; }
    engine::LayerColor* getLayerDark() const { return _layerDark; }
    engine::ui::Scale9Sprite* getBackground() const { return _background; }
    engine::ui::Scale9Sprite* getContentBorder() const { return _contentBorder; }
    engine::ui::Scale9Sprite* getBlick() const { return _blick; }
    engine::Node* getHeaderLine() const { return _headerLine; }
    ButtonSimple* getCloseButton() const { return _closeButton; }
    ButtonSimple* getBackButton() const { return _backButton; }

    // A header label of the localised key ("Roboto-Regular" 28, white, outlined).
    void createHeaderWithText(const std::string& key);
    // A cream panel holding a label of the localised key ("Roboto-Regular" 28,
    // black, centred) laid into `dimensions` (a height of 0 lets the text grow).
    void createContentWithText(const std::string& key, const engine::Size& dimensions);
    // A bottom label of the localised key, as wide as the panel less 20: black on a
    // white shadow, or the red warning kind.
    void createBottomWithText(const std::string& key);
    void createBottomWithTextRed(const std::string& key);
    // A bottom button with the localised key; a tap closes the dialog first when
    // `closeOnTap`, then calls `callback` with the dialog.
    engine::ui::Button* createBottomWithButton(const std::string& key, const MenuCallback& callback, bool closeOnTap);
    // A bottom price button; a tap closes the dialog first when `closeOnTap`, then
    // calls `callback` with the button.
    ButtonPriceWhite* createBottomWithPrice(const std::string& key, int resourceType, int amount,
                                            const MenuCallback& callback, bool closeOnTap);
    // The back button calls `callback`; it shows only while a callback is set.
    void addBackButton(const MenuCallback& callback);

    void setBlockCancel(bool block);
    bool isBlockCancel() const { return _blockCancel; }
    // Shows or hides the dimming layer and the outside tap area together.
    void setLayerDarkEnabled(bool enabled);
    bool isLayerDarkEnabled() const;

    // ---- Delimiters for content built by subclasses.
    // A black bar width x 2 with a white line along its bottom; centred anchor.
    static engine::Node* createDelimiterLineHorizontal(float width);
    static engine::Node* createDelimiterLineHorizontalWithContentSize(float width, const engine::Size& size);
    // A white bar 2 x height with a black line inside; centred anchor.
    static engine::Node* createDelimiterLineVertical(float height);
    static engine::Node* createDelimiterLineVerticalWithContentSize(float height, const engine::Size& size);
    // A black bar width x 2 under a white highlight brightest at its middle.
    static engine::Node* createDelimiterLineHorizontalBlack(float width);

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
    engine::Rect _workArea;
    engine::Size _borderMargin;
    engine::LayerColor* _layerDark = nullptr;
    engine::Size _minPanelSize;
    engine::Node* _root = nullptr;
    engine::Node* _panel = nullptr;
    engine::ui::Scale9Sprite* _background = nullptr;
    engine::Node* _headerLine = nullptr;
    engine::ui::Scale9Sprite* _contentBorder = nullptr;
    engine::ui::Button* _panelBlocker = nullptr;
    engine::ui::Scale9Sprite* _blick = nullptr;
    engine::ui::Button* _outsideButton = nullptr;
    ButtonSimple* _closeButton = nullptr;
    ButtonSimple* _backButton = nullptr;
    bool _blockCancel = false;
    engine::Node* _header = nullptr;
    engine::Node* _content = nullptr;
    engine::Node* _bottom = nullptr;
    int _bottomAlignment = MenuHAlignment::HCentre;

private:
    void replacePart(engine::Node*& part, engine::Node* node);
    void refitContent();
    engine::Node* wrapInScrollView(engine::Node* node, const engine::Size& room);
    void createBottomLabel(const std::string& key, const std::string& font, const engine::Color4B& colour,
                           const engine::Color4B& shadow);
    void refreshCloseButton();
    // Runs the action of a bottom button: closes first when asked, nothing when
    // the dialog is already closing.
    void runBottomAction(bool closeOnTap, const std::function<void()>& action);

    // The node given as content (inside `_content` when that is a scroll view).
    engine::Node* _contentNode = nullptr;
    bool _contentWithBorder = false;
    bool _closing = false;
};
