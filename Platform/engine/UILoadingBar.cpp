/*
 * Keeps a fill percentage and the one image child that stands for the bar. Loading a texture
 * replaces that child and, while _ignoreSize is set, lets the image decide the widget's size. The
 * percentage is only stored and does not alter the image.
 */
#include "engine/UILoadingBar.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <new>

namespace engine {
namespace ui {

LoadingBar* LoadingBar::create() {
    auto* bar = new (std::nothrow) LoadingBar();
    if (bar && bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

// A bar made here starts at 0 percent by default, while one from the plain create() keeps the
// member's 100.
LoadingBar* LoadingBar::create(const std::string& texture, float percentage, TextureResType type) {
    LoadingBar* bar = create();
    if (bar) {
        bar->loadTexture(texture, type);
        bar->setPercent(percentage);
    }
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) {
        return false;
    }
    _ignoreSize = true;
    return true;
}

std::string LoadingBar::getDescription() const { return "LoadingBar"; }

void LoadingBar::loadTexture(const std::string& texture, TextureResType type) {
    _textureFile = texture;
    // The old image goes first, so an empty or unloadable name leaves the bar with no image and
    // its size unchanged.
    if (_barRenderer) {
        removeProtectedChild(_barRenderer);
        _barRenderer = nullptr;
    }
    if (texture.empty()) {
        return;
    }
    _barRenderer = type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(texture) : Sprite::create(texture);
    if (!_barRenderer) {
        return;
    }
    addProtectedChild(_barRenderer, -1);
    if (_ignoreSize) {
        adaptContentSize(_barRenderer->getContentSize());
    }
    // Centred on the size as it stands after the adaptation above, so the order matters: a 200 by
    // 20 bar puts it at (100, 10).
    _barRenderer->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
}

void LoadingBar::setPercent(float percent) { _percent = std::clamp(percent, 0.0f, 100.0f); }

} // namespace ui
} // namespace engine
