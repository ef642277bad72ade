#include "ui/MenuSimple.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonSimple.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// An invisible button that takes every tap in its area.
engine::ui::Button* createTapArea(const engine::Size& size) {
    engine::ui::Button* button = engine::ui::Button::create();
    button->setScale9Enabled(true);
    button->setContentSize(size);
    return button;
}

} // namespace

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
    _minPanelSize = panelSize;

    _layerDark = engine::LayerColor::create(engine::Color4B(25, 25, 25, 128));
    addChild(_layerDark);

    _outsideButton = createTapArea(_screenSize);
    _outsideButton->setAnchorPoint(engine::Vec2());
    _outsideButton->setPosition(engine::Vec2());
    _outsideButton->addClickEventListener([this](engine::Ref*) {
        if (!_blockCancel) {
            close();
        }
    });
    addChild(_outsideButton);

    _root = engine::Node::create();
    _root->setPosition(_screenSize.width * 0.5f, _screenSize.height * 0.5f);
    addChild(_root);
    _panel = engine::Node::create();
    _panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _panel->setContentSize(panelSize);
    _root->addChild(_panel);

    // Taps on the panel never reach the outside area below it.
    _panelBlocker = createTapArea(panelSize);
    _panelBlocker->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    _panel->addChild(_panelBlocker, -1);

    // Slide-in from above the screen.
    _layerDark->setOpacity(0);
    _layerDark->runAction(engine::EaseBackOut::create(engine::FadeTo::create(kSlideDuration, kDarkOpacity)));
    _root->setPosition(_screenSize.width * 0.5f, _screenSize.height * 1.5f);
    _root->runAction(engine::Sequence::create(
        {engine::EaseBackOut::create(
             engine::MoveTo::create(kSlideDuration, engine::Vec2(_screenSize.width * 0.5f, _screenSize.height * 0.5f))),
         engine::CallFunc::create([this]() { onShow(); })}));

    scheduleUpdate();
    return true;
}

void MenuSimple::onShow() {}

void MenuSimple::update(float dt) {
    if (_autoCloseTime <= 0.0f) {
        return;
    }
    _autoCloseTime -= dt;
    if (_autoCloseTime <= 0.0f) {
        close();
    }
}

bool MenuSimple::backButtonPressed() {
    close();
    return true;
}

void MenuSimple::close() {
    if (_closing) {
        return;
    }
    // Kept alive through the callbacks, which may remove it.
    retain();
    closeMenu();
    if (_resultCallback) {
        MenuCallback callback = _resultCallback;
        callback(this);
    }
    release();
}

void MenuSimple::closeMenu() {
    if (_closing) {
        return;
    }
    _closing = true;
    _autoCloseTime = 0.0f;
    // Nothing can be tapped twice while the dialog leaves.
    Helper::disableButtonRecursive(this);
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

void MenuSimple::addHeader(engine::Node* node) { replacePart(_header, node); }

void MenuSimple::addContent(engine::Node* node, bool /*withBorder*/) { replacePart(_content, node); }

void MenuSimple::addBottom(engine::Node* node, int alignment) {
    _bottomAlignment = alignment;
    replacePart(_bottom, node);
}

void MenuSimple::createHeaderWithText(const std::string& key) {
    engine::Label* label = engine::Label::createWithSystemFont(localized(key), "Roboto-Regular", 28.0f);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    addHeader(label);
}

void MenuSimple::createContentWithText(const std::string& key, const engine::Size& dimensions) {
    engine::Label* label = engine::Label::createWithSystemFont(localized(key), "Roboto-Regular", 28.0f, dimensions,
                                                               engine::TextHAlignment::CENTER);
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    addContent(label, false);
}

engine::ui::Button* MenuSimple::createBottomWithButton(const std::string& key, const MenuCallback& callback,
                                                       bool closeOnTap) {
    ButtonSimple* button = ButtonSimple::create();
    button->setScale9Enabled(true);
    button->setTitleText(localized(key));
    button->setTitleFontName("Roboto-Bold");
    button->setTitleFontSize(28.0f);
    const engine::Size title = button->getTitleLabel()->getContentSize();
    button->setContentSize(engine::Size(std::max(180.0f, title.width + 40.0f), 64.0f));
    button->addClickEventListener([this, callback, closeOnTap](engine::Ref*) {
        retain();
        if (closeOnTap) {
            closeMenu();
        }
        if (callback) {
            callback(this);
        }
        release();
    });
    addBottom(button, 1);
    return button;
}

void MenuSimple::setBlockCancel(bool block) { _blockCancel = block; }

void MenuSimple::setLayerDarkEnabled(bool enabled) {
    _layerDark->setVisible(enabled);
    _outsideButton->setVisible(enabled);
}

bool MenuSimple::isLayerDarkEnabled() const { return _layerDark->isVisible(); }

// The panel grows around its parts: margins around the content, a band for the
// header and one for the bottom row; never below the size asked for.
void MenuSimple::doLayout() {
    if (!_content) {
        return;
    }
    const engine::Size content = _content->getContentSize();
    const engine::Size header = _header ? _header->getContentSize() : engine::Size();
    const engine::Size bottom = _bottom ? _bottom->getContentSize() : engine::Size();
    float width = std::max(content.width + kPanelMargin, _minPanelSize.width);
    if (_header) {
        width = std::max(width, header.width + kPanelMargin);
    }
    if (_bottom) {
        width = std::max(width, bottom.width + kPanelMargin);
    }
    const float headerBand = _header ? std::max(header.height, kHeaderBand) : 0.0f;
    const float bottomHeight = _bottom ? std::trunc(std::max(bottom.height, kBottomBand)) : 0.0f;
    const float bottomBand = _bottom ? bottomHeight + 10.0f : 0.0f;
    const float height = std::max(content.height + kPanelMargin + headerBand + bottomBand, _minPanelSize.height);
    _panel->setContentSize(engine::Size(width, height));
    _panelBlocker->setContentSize(engine::Size(width, height));
    if (_header) {
        _header->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _header->setPosition(width * 0.5f, height - 30.0f);
    }
    if (_bottom) {
        _bottom->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const float y = bottomHeight > 0.0f ? bottomHeight * 0.5f + 10.0f : 10.0f;
        const float x = _bottomAlignment == 0   ? bottom.width * 0.5f + 10.0f
                        : _bottomAlignment == 2 ? width - 10.0f - bottom.width * 0.5f
                                                : width * 0.5f;
        _bottom->setPosition(x, y);
    }
    _content->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    _content->setPosition(width * 0.5f, height - (_header ? kHeaderBand : 0.0f) - 20.0f);
}
