/*
 * Builds window-sized container nodes and their single-colour variant. Each create allocates
 * without throwing, runs an init step and either autoreleases the node or deletes it and returns
 * null. The colour variant keeps its fill in the node's own colour and opacity, so
 * getDisplayedColor4B reads it back from there.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

#include <new>

namespace engine {

Layer* Layer::create() {
    auto* layer = new (std::nothrow) Layer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string Layer::getDescription() const { return "Layer"; }

LayerColor* LayerColor::create() {
    auto* layer = new (std::nothrow) LayerColor();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new (std::nothrow) LayerColor();
    if (layer && layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    const Size size = Director::getInstance()->getWinSize();
    // The default fill is fully transparent black.
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The call names Layer::init explicitly: a virtual init() would lead back here through
    // LayerColor::init and recurse without end.
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // This must follow Layer::init, which sets the window size and would overwrite the requested
    // one.
    setContentSize(Size(width, height));
    return true;
}

std::string LayerColor::getDescription() const { return "LayerColor"; }

Color4B LayerColor::getDisplayedColor4B() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }

} // namespace engine
