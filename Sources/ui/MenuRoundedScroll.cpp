#include "ui/MenuRoundedScroll.h"

#include "engine/UIScale9Sprite.h"
#include "engine/UIScrollView.h"

#include <algorithm>
#include <new>

namespace {

constexpr const char* kBackgroundFrame = "menu_rounded_white.png";

} // namespace

MenuRoundedScroll* MenuRoundedScroll::create(const engine::Size& size, engine::Node* content) {
    auto* scroll = new (std::nothrow) MenuRoundedScroll();
    if (scroll && scroll->init(size, content)) {
        scroll->autorelease();
        return scroll;
    }
    delete scroll;
    return nullptr;
}

bool MenuRoundedScroll::init(const engine::Size& size, engine::Node* content) {
    if (!Widget::init()) {
        return false;
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _background = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBackgroundFrame);
    if (!_background) {
        // Without its picture the panel still scrolls.
        _background = engine::Sprite::create();
    }
    _background->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    addChild(_background);
    setContentSize(size);
    addContent(content);
    return true;
}

std::string MenuRoundedScroll::getDescription() const { return "MenuRoundedScroll"; }

void MenuRoundedScroll::addContent(engine::Node* node) {
    if (!node) {
        return;
    }
    if (_scrollView) {
        _scrollView->removeFromParent();
        _scrollView = nullptr;
    }
    _content = node;
    _scrollView = engine::ui::ScrollView::create();
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceEnabled(true);
    _scrollView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _scrollView->addChild(node);
    _background->addChild(_scrollView);
    fitScrollView();
}

void MenuRoundedScroll::setContentSize(const engine::Size& size) {
    Widget::setContentSize(size);
    if (!_background) {
        return;
    }
    _background->setContentSize(size);
    if (_scrollView) {
        fitScrollView();
    }
}

void MenuRoundedScroll::fitScrollView() {
    const engine::Size& size = getContentSize();
    const engine::Size view(size.width - kInset, size.height - kInset);
    _scrollView->setContentSize(view);
    const engine::Size inner(view.width, std::max(view.height, _content->getContentSize().height));
    _scrollView->setInnerContainerSize(inner);
    _content->setPosition(inner.width * 0.5f, inner.height - _content->getContentSize().height * 0.5f);
    const engine::Size& background = _background->getContentSize();
    _scrollView->setPosition(background.width * 0.5f, background.height * 0.5f);
}
