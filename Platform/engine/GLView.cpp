/*
 * Maps a frame in pixels onto a design area in points and turns platform touches into engine touch
 * events. Every change of frame or design size reruns updateDesignResolution(), which sets the
 * scales and view port that the conversions read. Touch handling converts each location with them,
 * keeps one Touch per finger from begin to end or cancel, and sends the fingers of a call to the
 * Director's dispatcher as one event.
 */
#include "engine/GLView.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventTouch.h"
#include "engine/Log.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

// A function-local static, so the attributes exist with their defaults even when read before being
// set. They are shared by all views.
GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

} // namespace

GLView::GLView(const std::string& viewName, const Size& frameSize) : _viewName(viewName), _frameSize(frameSize) {
    updateDesignResolution();
}

GLView* GLView::create(const std::string& viewName) {
    return createWithRect(viewName, Rect(0.0f, 0.0f, kDefaultFrameWidth, kDefaultFrameHeight));
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
    // Only the size of the rectangle is used; its origin is ignored.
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
    // A refused size leaves the earlier resolution and policy in force.
    if (width <= 0.0f || height <= 0.0f) {
        log("GLView::setDesignResolutionSize() -> bad size [%f %f]", static_cast<double>(width),
            static_cast<double>(height));
        return;
    }
    // Kept apart from _designSize, which the FIXED policies alter, so that a later frame change
    // starts again from the size asked for.
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    _hasDesignResolution = true;
    updateDesignResolution();
}

// Example for a 960x640 frame and a 480x256 design, with raw scales 2 and 2.5: EXACT_FIT keeps
// both, NO_BORDER takes 2.5, SHOW_ALL takes 2, FIXED_HEIGHT takes 2.5 and makes the design 384
// wide, FIXED_WIDTH takes 2 and makes it 320 high.
void GLView::updateDesignResolution() {
    // An empty frame would give a zero scale, by which convertToDesign() divides. The requested
    // size is kept, so a later valid frame brings it back.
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
    case ResolutionPolicy::EXACT_FIT:
        break;
    case ResolutionPolicy::NO_BORDER:
        _scaleX = _scaleY = std::max(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY;
        // Rounded up to whole points, so the design area never falls short of the frame; the
        // excess is less than one point.
        _designSize.width = std::ceil(_frameSize.width / _scaleX);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleY = _scaleX;
        _designSize.height = std::ceil(_frameSize.height / _scaleY);
        break;
    }
    const float viewPortWidth = _designSize.width * _scaleX;
    const float viewPortHeight = _designSize.height * _scaleY;
    // Centred in the frame, so the origin is negative where the area overflows. In the example
    // above, SHOW_ALL gives a 960x512 port at y 64 and NO_BORDER a 1200x640 port at x -120.
    _viewPortRect = Rect((_frameSize.width - viewPortWidth) / 2.0f, (_frameSize.height - viewPortHeight) / 2.0f,
                         viewPortWidth, viewPortHeight);
}

Size GLView::getVisibleSize() const {
    if (_hasDesignResolution && _policy == ResolutionPolicy::NO_BORDER) {
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    }
    return _designSize;
}

// With NO_BORDER the overflow is cut equally on both sides: 384 of 480 points visible puts the
// origin at x 48.
Vec2 GLView::getVisibleOrigin() const {
    if (_hasDesignResolution && _policy == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        return Vec2((_designSize.width - visible.width) / 2.0f, (_designSize.height - visible.height) / 2.0f);
    }
    return Vec2();
}

GLView::~GLView() {
    for (auto& item : _touches) {
        item.second->release();
    }
}

// Pixel y grows downwards and design y upwards, hence the distance from the port's lower edge.
// With the SHOW_ALL port above, pixel (100, 476) becomes ((100 - 0) / 2, (576 - 476) / 2) = (50,
// 50).
Vec2 GLView::convertToDesign(const Vec2& pixels) const {
    return Vec2((pixels.x - _viewPortRect.getMinX()) / _scaleX, (_viewPortRect.getMaxY() - pixels.y) / _scaleY);
}

Vec2 GLView::convertToFrame(const Vec2& design) const {
    return Vec2(_viewPortRect.getMinX() + design.x * _scaleX, _viewPortRect.getMaxY() - design.y * _scaleY);
}

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::BEGAN, count, ids, xs, ys);
}

void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::MOVED, count, ids, xs, ys);
}

void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::ENDED, count, ids, xs, ys);
}

void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::CANCELLED, count, ids, xs, ys);
}

void GLView::handleTouches(TouchPhase phase, int count, const int ids[], const float xs[], const float ys[]) {
    std::vector<Touch*> touches;
    for (int i = 0; i < count; ++i) {
        const Vec2 inView(xs[i], ys[i]);
        const Vec2 location = convertToDesign(inView);
        auto found = _touches.find(ids[i]);
        if (phase == TouchPhase::BEGAN) {
            if (found != _touches.end()) {
                continue;
            }
            Touch* touch = Touch::create(ids[i], location, inView);
            // This reference belongs to _touches and is given back when the finger ends or is
            // cancelled, or in the destructor.
            touch->retain();
            _touches[ids[i]] = touch;
            touches.push_back(touch);
            continue;
        }
        if (found == _touches.end()) {
            continue;
        }
        found->second->moveTo(location, inView);
        touches.push_back(found->second);
    }
    // When every finger was ignored, no event is sent.
    if (touches.empty()) {
        return;
    }
    using Code = EventTouch::EventCode;
    const Code code = phase == TouchPhase::BEGAN   ? Code::BEGAN
                      : phase == TouchPhase::MOVED ? Code::MOVED
                      : phase == TouchPhase::ENDED ? Code::ENDED
                                                   : Code::CANCELLED;
    // Kept alive through the dispatch, whatever the listeners do to the view.
    for (Touch* touch : touches) {
        touch->retain();
    }
    // Ended fingers leave the map before the dispatch, so a listener that reports a new begin with
    // the same id is accepted. The references taken above keep these touches alive.
    if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED) {
        for (Touch* touch : touches) {
            _touches.erase(touch->getID());
            touch->release();
        }
    }
    // A listener may make the Director drop this view; the extra reference holds it until the loop
    // below is done.
    retain();
    EventTouch event(code, touches);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    for (Touch* touch : touches) {
        touch->release();
    }
    release();
}

} // namespace engine
