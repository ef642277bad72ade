/*
 * Keeps two end colours with their own opacities and a direction, and computes the blended colour
 * at a given point on demand. Every create runs initWithColor, which sizes the layer to the window
 * and stores the ends that getColorAt later interpolates. Only the length of the direction is
 * ignored; its sign decides which side gets the start colour.
 */
#include "engine/LayerGradient.h"

#include "engine/Director.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

// With t between 0 and 1 the result stays between the two ends and fits a byte; it is rounded, so
// 0 to 255 at 0.5 gives 128.
uint8_t mix(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
}

} // namespace

LayerGradient* LayerGradient::create() {
    auto* layer = new (std::nothrow) LayerGradient();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    // The default direction points down: start colour at the top edge, end colour at the bottom.
    return create(start, end, Vec2(0.0f, -1.0f));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
    auto* layer = new (std::nothrow) LayerGradient();
    if (layer && layer->initWithColor(start, end, vector)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerGradient::init() { return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255), Vec2(0.0f, -1.0f)); }

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector) {
    const Size size = Director::getInstance()->getWinSize();
    // The layer's own opacity stays full: each end carries its own.
    if (!LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255), size.width, size.height)) {
        return false;
    }
    _startColor = Color3B(start.r, start.g, start.b);
    _endColor = Color3B(end.r, end.g, end.b);
    _startOpacity = start.a;
    _endOpacity = end.a;
    _vector = vector;
    return true;
}

std::string LayerGradient::getDescription() const { return "LayerGradient"; }

Color4B LayerGradient::getColorAt(const Vec2& point) const {
    const Size& size = getContentSize();
    const float length = std::sqrt(_vector.x * _vector.x + _vector.y * _vector.y);
    float t = 0.0f;
    // A zero vector has no direction, so t stays 0 and the start colour applies everywhere.
    if (length > 0.0f) {
        const float ux = _vector.x / length;
        const float uy = _vector.y / length;
        // Half the layer's extent along the vector: the ends lie on its corners.
        const float half = (std::fabs(ux) * size.width + std::fabs(uy) * size.height) * 0.5f;
        const float along = (point.x - size.width * 0.5f) * ux + (point.y - size.height * 0.5f) * uy;
        // On a layer 50 high with vector (0, -1), half is 25: y = 50 gives t = 0, y = 25 gives 0.5
        // and y = 0 gives 1. Points outside are clamped to the nearer end.
        t = half > 0.0f ? std::clamp(0.5f + along / (2.0f * half), 0.0f, 1.0f) : 0.0f;
    }
    // The ends' opacities are blended first, then scaled by the displayed opacity, so fading the
    // node fades the whole gradient.
    const uint8_t alpha = mix(_startOpacity, _endOpacity, t);
    return Color4B(mix(_startColor.r, _endColor.r, t), mix(_startColor.g, _endColor.g, t),
                   mix(_startColor.b, _endColor.b, t),
                   static_cast<uint8_t>(std::lround(alpha * (getDisplayedOpacity() / 255.0f))));
}

} // namespace engine
