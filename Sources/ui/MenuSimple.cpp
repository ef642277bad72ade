/*
 * Implements the modal dialog that other dialogs build on: a dark veil, a tap area around the
 * panel, and a panel that slides in from above and grows to fit its header, content and bottom
 * row. Parts are swapped through replacePart, which ends in doLayout; a new header or bottom also
 * refits the content, which moves into a scroll view when it exceeds the room left. Closing goes
 * through closeMenu, which slides the dialog out and then removes it, while close adds the result
 * callback on top. The closing flag ties these paths together, so a dialog leaves only once.
 */
#include "ui/MenuSimple.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayerGradient.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonTextWhite.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The panel picture's borders that keep their size when it stretches.
constexpr float kBackgroundInsetTop = 74.0f;
constexpr float kBackgroundInsetBottom = 24.0f;
constexpr float kBackgroundInsetLeft = 25.0f;
constexpr float kBackgroundInsetRight = 25.0f;
// The delimiter under the header runs almost to the panel's sides.
constexpr float kHeaderLineInset = 8.0f;
// Measured down from the panel's top edge.
constexpr float kHeaderLineDrop = 58.0f;
// The total taken off the panel's width for both sides together: a 400-wide panel gives a 380-wide
// bottom text.
constexpr float kBottomTextSideMargin = 20.0f;
constexpr float kTextPadding = 20.0f;
constexpr float kFontSize = 28.0f;
constexpr float kBottomFontSize = 24.0f;
// The black delimiter's highlight is brightest at its middle.
constexpr uint8_t kHighlightMiddleAlpha = 210;
constexpr uint8_t kHighlightEndAlpha = 120;

const engine::Color4B kDark(25, 25, 25, 128);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kCream(230, 227, 219, 255);
const engine::Color4B kWarningRed(255, 30, 30, 255);
const engine::Size kTextShadowOffset(1.0f, -1.0f);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// An invisible button that takes every tap in its area.
engine::ui::Button* createTapArea(const engine::Size& size) {
    engine::ui::Button* button = engine::ui::Button::create();
    // Scale-nine mode lets the button take the given size although it has no picture.
    button->setScale9Enabled(true);
    button->setContentSize(size);
    return button;
}

// A filled bar; its anchor counts for its position like any node's.
engine::LayerColor* createBar(const engine::Color4B& colour, float width, float height) {
    engine::LayerColor* bar = engine::LayerColor::create(colour, width, height);
    bar->setIgnoreAnchorPointForPosition(false);
    return bar;
}

// Wraps a line in a box of the given size so that layout boxes can space it. The line must have a
// centre anchor, as the delimiters below do: in a 100 by 20 box it is placed at (50, 10).
engine::Node* centredIn(engine::Node* line, const engine::Size& size) {
    engine::Node* holder = engine::Node::create();
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    holder->setContentSize(size);
    line->setPosition(size.width * 0.5f, size.height * 0.5f);
    holder->addChild(line);
    return holder;
}

float textWidth(const engine::Label* label) {
    const std::vector<float>& widths = label->getLineWidths();
    // A label without lines has width 0; dereferencing the maximum of an empty list would be
    // undefined.
    return widths.empty() ? 0.0f : *std::max_element(widths.begin(), widths.end());
}

} // namespace

// The dialog is autoreleased, so the caller must add it to the scene, or retain it, to keep it
// beyond the current frame.
MenuSimple* MenuSimple::create(const engine::Size& panelSize) {
    auto* menu = new (std::nothrow) MenuSimple();
    if (menu && menu->init(panelSize)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

MenuSimple::~MenuSimple() = default;

std::string MenuSimple::getDescription() const { return "MenuSimple"; }

bool MenuSimple::init(const engine::Size& panelSize) {
    if (!Node::init()) {
        return false;
    }
    _screenSize = engine::Director::getInstance()->getWinSize();
    _workArea = GameLogic::getScreenWorkArea();
    // The corner buttons below look their pictures up by frame name, so the atlas has to be loaded
    // before they are created.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    // Kept as the floor for doLayout: the panel can grow beyond this size but never shrinks below
    // it.
    _minPanelSize = panelSize;

    _layerDark = engine::LayerColor::create(kDark, _screenSize.width, _screenSize.height);
    addChild(_layerDark);

    // Added above the veil but below the root, so it gets only the taps that the panel does not
    // take.
    _outsideButton = createTapArea(_screenSize);
    _outsideButton->setAnchorPoint(engine::Vec2());
    _outsideButton->setPosition(engine::Vec2());
    _outsideButton->addClickEventListener([this](engine::Ref*) {
        // The flag is read at the time of the tap, so setBlockCancel also works on a dialog that
        // is already open.
        if (!_blockCancel) {
            close();
        }
    });
    addChild(_outsideButton);

    _root = engine::Node::create();
    _root->setPosition(_screenSize.width * 0.5f, _screenSize.height * 0.5f);
    addChild(_root);
    // The root does the sliding, and the panel is centred on it by its anchor. Resizing the panel
    // in doLayout therefore keeps it centred and does not disturb a running slide.
    _panel = engine::Node::create();
    _panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _panel->setContentSize(panelSize);
    _root->addChild(_panel);

    setBackground(kBackgroundFrame);

    // Taps on the panel never reach the outside area below it.
    _panelBlocker = createTapArea(panelSize);
    _panelBlocker->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    // Shares z -1 with the background but is added after it, so it lies over the picture and under
    // the header, content and buttons.
    _panel->addChild(_panelBlocker, -1);

    _closeButton = ButtonSimple::create("menu_button_close.png", "menu_button_close_sel.png", "",
                                        engine::ui::TextureResType::PLIST);
    _closeButton->addClickEventListener([this](engine::Ref*) {
        if (!_blockCancel) {
            close();
        }
    });
    _panel->addChild(_closeButton, kCornerButtonZ);
    _backButton = ButtonSimple::create("menu_button_previous.png", "menu_button_previous_sel.png", "",
                                       engine::ui::TextureResType::PLIST);
    _panel->addChild(_backButton, kCornerButtonZ);
    // An empty callback hides and disables the button, so a dialog shows it only after a later
    // call with a real one.
    addBackButton({});
    _closeButton->setPosition(
        engine::Vec2(panelSize.width - kCornerButtonInset, panelSize.height - kCornerButtonInset));
    _backButton->setPosition(engine::Vec2(kCornerButtonInset, panelSize.height - kCornerButtonInset));
    // There is no header yet, so the close button starts hidden; doLayout checks again once parts
    // have been added.
    refreshCloseButton();

    // Slide-in from above the screen.
    _layerDark->setOpacity(0);
    _layerDark->runAction(engine::EaseBackOut::create(engine::FadeTo::create(kSlideDuration, kDarkOpacity)));
    // On a screen 768 high the root starts at y 1152 and settles at 384. onShow runs at the end of
    // this sequence, so a dialog closed while still sliding in never gets it, because closeMenu
    // stops the root's actions.
    _root->setPosition(_screenSize.width * 0.5f, _screenSize.height * 1.5f);
    _root->runAction(engine::Sequence::create(
        {engine::EaseBackOut::create(
             engine::MoveTo::create(kSlideDuration, engine::Vec2(_screenSize.width * 0.5f, _screenSize.height * 0.5f))),
         engine::CallFunc::create([this]() { onShow(); })}));

    // Needed for update(), which counts down the automatic closing.
    scheduleUpdate();
    return true;
}

// A hook for subclasses, run once the panel has arrived at its place.
void MenuSimple::onShow() {}

void MenuSimple::update(float dt) {
    // Zero or less means that no automatic closing was asked for.
    if (_autoCloseTime <= 0.0f) {
        return;
    }
    _autoCloseTime -= dt;
    // With 1.0 second left and frames of 0.4, the time goes to 0.6, 0.2 and -0.2, and the third
    // frame closes the dialog. It goes through close(), so the result callback runs as it does for
    // a tap.
    if (_autoCloseTime <= 0.0f) {
        close();
    }
}

bool MenuSimple::backButtonPressed() {
    close();
    return true;
}

// Slides the dialog out and reports the result. closeMenu runs the close callback first, then the
// result callback follows, both while the slide-out is only starting.
void MenuSimple::close() {
    // closeMenu has the same check, but without this one a second call would still reach the
    // result callback. It also means that once closeMenu has been called directly, a later close()
    // reports nothing.
    if (_closing) {
        return;
    }
    // Kept alive through the callbacks, which may remove it.
    retain();
    closeMenu();
    if (_resultCallback) {
        // The call goes through a copy, so the callback may replace or clear the member without
        // destroying the function that is running.
        MenuCallback callback = _resultCallback;
        callback(this);
    }
    release();
}

// Leaves without reporting a result; runBottomAction uses it for buttons that have a callback of
// their own.
void MenuSimple::closeMenu() {
    if (_closing) {
        return;
    }
    // Set before any callback runs, so a callback that closes the dialog again returns at once.
    _closing = true;
    _autoCloseTime = 0.0f;
    // Nothing can be tapped twice while the dialog leaves.
    Helper::disableButtonRecursive(this);
    // The slide-in may still be running; left alone, it would fight the slide-out over the same
    // opacity and position.
    _layerDark->stopAllActions();
    _layerDark->runAction(engine::EaseBackIn::create(engine::FadeTo::create(kSlideDuration, 0)));
    _root->stopAllActions();
    _root->runAction(engine::Sequence::create(
        {engine::EaseBackIn::create(
             engine::MoveTo::create(kSlideDuration, engine::Vec2(_screenSize.width * 0.5f, _screenSize.height * 1.5f))),
         engine::CallFunc::create([this]() { removeFromParent(); })}));
    if (_closeCallback) {
        MenuCallback callback = _closeCallback;
        callback(this);
    }
}

// The picture is sized to the current panel here and resized by doLayout later. When the frame
// does not exist, the dialog goes on without a background.
void MenuSimple::setBackground(const std::string& frame) {
    if (_background) {
        _background->removeFromParent();
        _background = nullptr;
    }
    engine::ui::Scale9Sprite* background = engine::ui::Scale9Sprite::createWithSpriteFrameName(frame);
    if (!background) {
        return;
    }
    const engine::Size picture = background->getOriginalSize();
    // The insets leave the stretchable middle: a picture of 100 by 200 gives a rectangle 50 wide
    // and 102 high, starting at (25, 74). The lower limit of zero covers pictures smaller than
    // their borders.
    background->setCapInsets(
        engine::Rect(kBackgroundInsetLeft, kBackgroundInsetTop,
                     std::max(0.0f, picture.width - kBackgroundInsetLeft - kBackgroundInsetRight),
                     std::max(0.0f, picture.height - kBackgroundInsetTop - kBackgroundInsetBottom)));
    background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    background->setPreferredSize(_panel->getContentSize());
    background->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    _panel->addChild(background, -1);
    _background = background;
}

// Lays a glow along the panel's top edge, as wide as the panel and as high as its own picture. An
// unknown frame name simply removes the glow that was there.
void MenuSimple::setBlick(const std::string& frame) {
    if (_blick) {
        _blick->removeFromParent();
        _blick = nullptr;
    }
    engine::ui::Scale9Sprite* blick = engine::ui::Scale9Sprite::createWithSpriteFrameName(frame);
    if (!blick) {
        return;
    }
    blick->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    blick->setPreferredSize(engine::Size(_panel->getContentSize().width, blick->getOriginalSize().height));
    blick->setPositionNormalized(engine::Vec2(0.5f, 1.0f));
    // Additive blending: the glow brightens what lies below it and never darkens it.
    blick->setBlendFunc(engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE});
    _panel->addChild(blick, kBlickZ);
    _blick = blick;
}

// Shared by the header, content and bottom row; `part` is a reference to the member, so the old
// node is detached and the member updated in one place. Detaching can free the old node, so a
// caller passing in the same node again must hold a reference, as addContent does. A null node
// just clears the part.
void MenuSimple::replacePart(engine::Node*& part, engine::Node* node) {
    if (part) {
        part->removeFromParent();
    }
    part = node;
    if (node) {
        _panel->addChild(node);
    }
    doLayout();
}

void MenuSimple::addHeader(engine::Node* node) {
    replacePart(_header, node);
    // The first layout used the content as fitted before; with the header in place the room has
    // changed, so it is measured again.
    refitContent();
}

// A header or bottom added after the content takes room from it: the content is
// fitted again, so a scroll view shrinks to the room left and the panel stays on
// the screen.
void MenuSimple::refitContent() {
    // Uses the node the caller passed in, not `_content`, which may be the scroll view around it.
    // Wrapping that again would nest one scroll view in another.
    if (_contentNode) {
        addContent(_contentNode, _contentWithBorder);
    }
}

void MenuSimple::addContent(engine::Node* node, bool withBorder) {
    if (node) {
        // Kept while it leaves the scroll view an earlier fit put it in.
        node->retain();
        // A node can have only one parent, so it must leave an old scroll view before being added
        // elsewhere. When its parent is the panel itself, replacePart detaches it.
        if (node->getParent() && node->getParent() != _panel) {
            node->removeFromParent();
        }
    }
    // The border is rebuilt on each fit, since both its size and whether it is wanted can change.
    if (_contentBorder) {
        _contentBorder->removeFromParent();
        _contentBorder = nullptr;
    }
    engine::Node* content = node;
    if (node) {
        const engine::Size size = node->getContentSize();
        // The room depends on the current header and bottom row, which is why adding either of
        // them leads back here.
        const engine::Size room = getFullScreenContentSize(withBorder);
        if (size.width > room.width || size.height > room.height) {
            content = wrapInScrollView(node, room);
        }
        if (withBorder) {
            _contentBorder = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBorderFrame);
            if (_contentBorder) {
                // Measures what will be visible, so around scrolled content the border frames the
                // view and not the full inner size.
                const engine::Size shown = content->getContentSize();
                _contentBorder->setPreferredSize(
                    engine::Size(shown.width + _borderMargin.width, shown.height + _borderMargin.height));
                _panel->addChild(_contentBorder, -1);
            }
        }
    }
    // Remembered so that refitContent can repeat this call with the same node and border choice.
    _contentNode = node;
    _contentWithBorder = withBorder;
    // Must come after the border is created: the layout it triggers reads `_contentBorder` to
    // decide whether to add the margins.
    replacePart(_content, content);
    if (node) {
        node->release();
    }
}

void MenuSimple::addContentWithBorder(engine::Node* node, const engine::Size& margin) {
    // Set first because addContent reads it both for the room and for the border. It stays in
    // force for later refits.
    _borderMargin = margin;
    addContent(node, true);
}

// Too tall scrolls vertically at the content's width; otherwise too wide scrolls
// horizontally at its height.
engine::Node* MenuSimple::wrapInScrollView(engine::Node* node, const engine::Size& room) {
    const engine::Size size = node->getContentSize();
    engine::ui::ScrollView* view = engine::ui::ScrollView::create();
    view->setBounceEnabled(true);
    // Content of 400 by 900 in a room of 600 by 500 gets a view of 400 by 500 with an inner area
    // of 400 by 900.
    if (size.width <= room.width) {
        view->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
        view->setContentSize(engine::Size(size.width, room.height));
        // Hung by its top centre from the top of the inner area, at (200, 900) in that example, so
        // the content fills the area exactly.
        node->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        node->setPosition(size.width * 0.5f, size.height);
    } else {
        view->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
        view->setContentSize(engine::Size(room.width, size.height));
        node->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        node->setPosition(0.0f, size.height * 0.5f);
    }
    view->setInnerContainerSize(size);
    view->addChild(node);
    view->jumpToTop();
    return view;
}

void MenuSimple::addBottom(engine::Node* node, int alignment) {
    // Stored before replacePart, whose layout already places the row by it.
    _bottomAlignment = alignment;
    replacePart(_bottom, node);
    refitContent();
}

// The largest content that still keeps the whole panel inside the work area. It takes off the same
// minimum bands that doLayout adds, so even a low header or bottom row costs its full band.
engine::Size MenuSimple::getFullScreenContentSize(bool withBorder) const {
    float width = _workArea.size.width - kPanelMargin;
    float height = _workArea.size.height - kPanelMargin;
    if (withBorder) {
        width -= 2.0f * _borderMargin.width;
        height -= 2.0f * _borderMargin.height;
    }
    if (_header) {
        height -= std::max(_header->getContentSize().height, kHeaderBand);
    }
    if (_bottom) {
        const float bottom = _bottom->getContentSize().height;
        height -= bottom < kBottomBand ? kBottomBand + kBottomGap : bottom + kBottomGap;
    }
    return engine::Size(width, height);
}

void MenuSimple::createHeaderWithText(const std::string& key) {
    engine::Label* label = engine::Label::createWithSystemFont(localized(key), "Roboto-Regular", kFontSize);
    label->setTextColor(kWhite);
    label->enableOutline(kBlack, 1);
    addHeader(label);
}

void MenuSimple::createContentWithText(const std::string& key, const engine::Size& dimensions) {
    engine::Label* label = engine::Label::createWithSystemFont(localized(key), "Roboto-Regular", kFontSize, dimensions,
                                                               engine::TextHAlignment::CENTER);
    label->setTextColor(kBlack);
    // The panel hugs the lines themselves, not the width they may take.
    const engine::Size panelSize(textWidth(label) + 2.0f * kTextPadding,
                                 label->getContentSize().height + 2.0f * kTextPadding);
    engine::LayerColor* panel = createBar(kCream, panelSize.width, panelSize.height);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(panelSize.width * 0.5f, panelSize.height * 0.5f);
    panel->addChild(label);
    addContent(panel, false);
}

void MenuSimple::createBottomLabel(const std::string& key, const std::string& font, const engine::Color4B& colour,
                                   const engine::Color4B& shadow) {
    // Taken from the panel as it is at this moment; a panel that grows later does not wrap the
    // text again. Height 0 in the label's size lets it grow with the number of lines.
    const float width = std::max(0.0f, _panel->getContentSize().width - kBottomTextSideMargin);
    engine::Label* label = engine::Label::createWithSystemFont(
        localized(key), font, kBottomFontSize, engine::Size(width, 0.0f), engine::TextHAlignment::CENTER);
    label->setTextColor(colour);
    label->enableShadow(shadow, kTextShadowOffset);
    addBottom(label, MenuHAlignment::HCentre);
}

void MenuSimple::createBottomWithText(const std::string& key) {
    createBottomLabel(key, "Roboto-Regular", kBlack, kWhite);
}

void MenuSimple::createBottomWithTextRed(const std::string& key) {
    createBottomLabel(key, "Roboto-Bold", kWarningRed, kBlack);
}

// The common path of the bottom buttons. With `closeOnTap` the dialog starts leaving before the
// action runs, so the close callback comes first, and an action that then calls close() has no
// further effect.
void MenuSimple::runBottomAction(bool closeOnTap, const std::function<void()>& action) {
    // Ignores taps that arrive after the dialog has begun to leave.
    if (_closing) {
        return;
    }
    // The callback may drop the last reference the scene held.
    retain();
    if (closeOnTap) {
        closeMenu();
    }
    action();
    release();
}

engine::ui::Button* MenuSimple::createBottomWithButton(const std::string& key, const MenuCallback& callback,
                                                       bool closeOnTap) {
    ButtonTextWhite* button = ButtonTextWhite::create(key, nullptr, kBottomButtonMinWidth);
    if (!button) {
        return nullptr;
    }
    // The outer lambda copies the callback because it lives as long as the button; the inner one
    // may refer to that copy because runBottomAction calls it before returning.
    button->addClickEventListener([this, callback, closeOnTap](engine::Ref*) {
        runBottomAction(closeOnTap, [this, &callback]() {
            if (callback) {
                callback(this);
            }
        });
    });
    addBottom(button, MenuHAlignment::HCentre);
    return button;
}

// Works like createBottomWithButton, except that the callback receives the button instead of the
// dialog. When the button cannot be created, the bottom row is left as it was.
ButtonPriceWhite* MenuSimple::createBottomWithPrice(const std::string& key, int resourceType, int amount,
                                                    const MenuCallback& callback, bool closeOnTap) {
    ButtonPriceWhite* button = ButtonPriceWhite::create(key, resourceType, amount);
    if (!button) {
        return nullptr;
    }
    button->setScale9Enabled(true);
    button->setWidth(kBottomPriceWidth);
    button->addClickEventListener([this, button, callback, closeOnTap](engine::Ref*) {
        runBottomAction(closeOnTap, [button, &callback]() {
            if (callback) {
                callback(button);
            }
        });
    });
    addBottom(button, MenuHAlignment::HCentre);
    return button;
}

// The button only runs the callback and does not close the dialog by itself; that is left to the
// callback.
void MenuSimple::addBackButton(const MenuCallback& callback) {
    _backButton->addClickEventListener([this, callback](engine::Ref*) {
        if (callback) {
            callback(this);
        }
    });
    const bool shown = static_cast<bool>(callback);
    _backButton->setVisible(shown);
    _backButton->setEnabled(shown);
}

void MenuSimple::setBlockCancel(bool block) {
    // The handlers of the outside area and the close button check this flag; refreshing also hides
    // the close button, so it does not look usable while blocked.
    _blockCancel = block;
    refreshCloseButton();
}

// The button sits in the header band, so it shows only when there is a header.
void MenuSimple::refreshCloseButton() { _closeButton->setVisible(_header != nullptr && !_blockCancel); }

void MenuSimple::setLayerDarkEnabled(bool enabled) {
    _layerDark->setVisible(enabled);
    // The tap area goes with the veil, so a dialog without a veil does not catch taps beside its
    // panel.
    _outsideButton->setVisible(enabled);
}

bool MenuSimple::isLayerDarkEnabled() const { return _layerDark->isVisible(); }

// The panel grows around its parts: margins around the content, a band for the
// header and one for the bottom row; never below the size asked for.
void MenuSimple::doLayout() {
    // A header or bottom row added before the content is only attached; it gets its place when the
    // content arrives.
    if (!_content) {
        return;
    }
    const engine::Size content = _content->getContentSize();
    // The margin counts only while a border exists, so a missing border frame leaves no gap.
    const engine::Size margin = _contentBorder ? _borderMargin : engine::Size();
    const engine::Size header = _header ? _header->getContentSize() : engine::Size();
    const engine::Size bottom = _bottom ? _bottom->getContentSize() : engine::Size();

    float width = std::max(content.width + margin.width + kPanelMargin, _minPanelSize.width);
    if (_header) {
        width = std::max(width, header.width + kPanelMargin);
    }
    if (_bottom) {
        width = std::max(width, bottom.width + kPanelMargin);
    }
    const float headerBand = _header ? std::max(header.height, kHeaderBand) : 0.0f;
    // Dropping the fraction keeps the band at whole points: a row 71.5 high takes 71 when the
    // minimum band is lower.
    const float bottomHeight = _bottom ? std::trunc(std::max(bottom.height, kBottomBand)) : 0.0f;
    const float bottomBand = _bottom ? bottomHeight + kBottomGap : 0.0f;
    const float height =
        std::max(content.height + margin.height + kPanelMargin + headerBand + bottomBand, _minPanelSize.height);
    const engine::Size panel(width, height);

    _panel->setContentSize(panel);
    if (_background) {
        _background->setPreferredSize(panel);
        _background->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    }
    // The blocker has to grow with the panel; otherwise taps near the new edges would fall through
    // to the outside area and close the dialog.
    _panelBlocker->setContentSize(panel);
    _panelBlocker->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    _closeButton->setPosition(engine::Vec2(width - kCornerButtonInset, height - kCornerButtonInset));
    _backButton->setPosition(engine::Vec2(kCornerButtonInset, height - kCornerButtonInset));
    refreshCloseButton();

    // The line's gradient halves are built for one width, so it is made anew rather than
    // stretched.
    if (_headerLine) {
        _headerLine->removeFromParent();
        _headerLine = nullptr;
    }
    if (_header) {
        _header->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The same distance from the top as the corner buttons, so the title lines up with them.
        _header->setPosition(width * 0.5f, height - kCornerButtonInset);
        _headerLine = createDelimiterLineHorizontalBlack(width - kHeaderLineInset);
        _headerLine->setPosition(width * 0.5f, height - kHeaderLineDrop);
        _panel->addChild(_headerLine);
    }
    if (_bottom) {
        _bottom->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const float y = bottomHeight > 0.0f ? bottomHeight * 0.5f + kBottomGap : kBottomGap;
        // The row is anchored at its centre, so half its width is added to the gap on the left or
        // taken off on the right. Any other alignment value centres it.
        const float x = _bottomAlignment == MenuHAlignment::HLeft    ? bottom.width * 0.5f + kBottomGap
                        : _bottomAlignment == MenuHAlignment::HRight ? width - kBottomGap - bottom.width * 0.5f
                                                                     : width * 0.5f;
        _bottom->setPosition(x, y);
    }
    if (_blick) {
        _blick->setPreferredSize(engine::Size(width, _blick->getContentSize().height));
        _blick->setPositionNormalized(engine::Vec2(0.5f, 1.0f));
    }
    // The content hangs from its top edge, so in a panel held at its minimum size the spare height
    // ends up below it.
    _content->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    const float contentTop =
        height - (_header ? kHeaderBand : 0.0f) - kPanelMargin * 0.5f - (_contentBorder ? margin.height * 0.5f : 0.0f);
    _content->setPosition(width * 0.5f, contentTop);
    if (_contentBorder) {
        // A narrow content still gets a border across the panel.
        const bool narrow = width - kPanelMargin > content.width + margin.width;
        _contentBorder->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        // Replaces the size given in addContent, because only now is the final panel width known.
        _contentBorder->setPreferredSize(engine::Size(
            narrow ? width - kPanelMargin * 0.5f : content.width + margin.width, content.height + margin.height));
        // Raising the border by half the margin centres the content in it: with a margin of 20, it
        // reaches 10 above the content and 10 below.
        _contentBorder->setPosition(width * 0.5f, contentTop + margin.height * 0.5f);
    }
}

// ---- Delimiters.

engine::Node* MenuSimple::createDelimiterLineHorizontal(float width) {
    engine::LayerColor* bar = createBar(kBlack, width, 2.0f);
    bar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bar->addChild(createBar(kWhite, width, 1.0f));
    return bar;
}

engine::Node* MenuSimple::createDelimiterLineHorizontalWithContentSize(float width, const engine::Size& size) {
    return centredIn(createDelimiterLineHorizontal(width), size);
}

engine::Node* MenuSimple::createDelimiterLineVertical(float height) {
    engine::LayerColor* bar = createBar(kWhite, 2.0f, height);
    bar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bar->addChild(createBar(kBlack, 1.0f, height));
    return bar;
}

engine::Node* MenuSimple::createDelimiterLineVerticalWithContentSize(float height, const engine::Size& size) {
    return centredIn(createDelimiterLineVertical(height), size);
}

engine::Node* MenuSimple::createDelimiterLineHorizontalBlack(float width) {
    engine::LayerColor* bar = createBar(kBlack, width, 2.0f);
    bar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const float half = width * 0.5f;
    const engine::Color4B end(255, 255, 255, kHighlightEndAlpha);
    const engine::Color4B middle(255, 255, 255, kHighlightMiddleAlpha);
    // One gradient runs between just two colours, so the highlight is made of two mirrored halves:
    // for a width of 300, each is 150 wide and the second starts at 150, where both reach the
    // brighter middle.
    engine::LayerGradient* left = engine::LayerGradient::create(end, middle, engine::Vec2(1.0f, 0.0f));
    engine::LayerGradient* right = engine::LayerGradient::create(middle, end, engine::Vec2(1.0f, 0.0f));
    left->setContentSize(engine::Size(half, 1.0f));
    right->setContentSize(engine::Size(half, 1.0f));
    right->setPosition(half, 0.0f);
    bar->addChild(left);
    bar->addChild(right);
    return bar;
}
