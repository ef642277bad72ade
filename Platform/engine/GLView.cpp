#include "engine/GLView.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

} // namespace

GLView::GLView(const std::string& viewName, const Size& frameSize)
    : _viewName(viewName), _frameSize(frameSize) {
    updateDesignResolution();
}

GLView* GLView::create(const std::string& viewName) {
    return createWithRect(viewName, Rect(0.0f, 0.0f, kDefaultFrameWidth, kDefaultFrameHeight));
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
    auto* view = new (std::nothrow) GLView(viewName, rect.size);
    if (view) {
        view->autorelease();
    }
    return view;
}

void GLView::setGLContextAttrs(GLContextAttrs attrs) { contextAttrs() = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.0f || height <= 0.0f) {
        log("GLView::setDesignResolutionSize() -> bad size [%f %f]", static_cast<double>(width),
            static_cast<double>(height));
        return;
    }
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    _hasDesignResolution = true;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    if (!_hasDesignResolution || _frameSize.width <= 0.0f || _frameSize.height <= 0.0f) {
        _designSize = _frameSize;
        _scaleX = 1.0f;
        _scaleY = 1.0f;
        _viewPortRect = Rect(Vec2(), _frameSize);
        return;
    }
    _designSize = _requestedDesignSize;
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    switch (_policy) {
    case ResolutionPolicy::EXACT_FIT: break;
    case ResolutionPolicy::NO_BORDER: _scaleX = _scaleY = std::max(_scaleX, _scaleY); break;
    case ResolutionPolicy::SHOW_ALL: _scaleX = _scaleY = std::min(_scaleX, _scaleY); break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY;
        _designSize.width = std::ceil(_frameSize.width / _scaleX);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleY = _scaleX;
        _designSize.height = std::ceil(_frameSize.height / _scaleY);
        break;
    }
    const float viewPortWidth = _designSize.width * _scaleX;
    const float viewPortHeight = _designSize.height * _scaleY;
    _viewPortRect = Rect((_frameSize.width - viewPortWidth) / 2.0f,
                         (_frameSize.height - viewPortHeight) / 2.0f, viewPortWidth, viewPortHeight);
}

Size GLView::getVisibleSize() const {
    if (_hasDesignResolution && _policy == ResolutionPolicy::NO_BORDER) {
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    }
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (_hasDesignResolution && _policy == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        return Vec2((_designSize.width - visible.width) / 2.0f, (_designSize.height - visible.height) / 2.0f);
    }
    return Vec2();
}

} // namespace engine
