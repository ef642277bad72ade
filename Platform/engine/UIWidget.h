// The base of the UI widgets (buttons, texts, scroll views, bars, sliders, edit
// boxes): a node that can take touches through its own one-by-one listener (bound
// to itself, so widgets on top get touches first), tests them against its content
// rectangle, keeps its enabled, bright and highlighted states, and reports taps to
// its click and touch callbacks. Headless: states are kept, nothing is drawn.
// Reference counted; engine thread only.
#pragma once

#include "engine/Node.h"

#include <functional>

namespace engine {

class Camera;
class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace ui {

enum class TextureResType { LOCAL, PLIST };

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using ClickCallback = std::function<void(Ref*)>;
    using TouchCallback = std::function<void(Ref*, TouchEventType)>;

    // Autoreleased.
    static Widget* create();
    ~Widget() override;

    bool init() override;
    std::string getDescription() const override;

    // Switching touches on registers a new listener (above every listener
    // registered before it), switching off removes it.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    // A disabled widget ignores touches and shows its disabled state.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }

    void addClickEventListener(const ClickCallback& callback) { _clickCallback = callback; }
    void addTouchEventListener(const TouchCallback& callback) { _touchCallback = callback; }
    const ClickCallback& getClickCallback() const { return _clickCallback; }

    // `worldPoint` is inside the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // The same for a touch seen through `camera` (Camera::getVisitingCamera()): false
    // when the camera does not draw the widget; a null camera is the default view.
    // When hit and `localPoint` is given, it receives the point in node space (z 0).
    bool hitTest(const Vec2& screenPoint, const Camera* camera, Vec3* localPoint) const;
    // The widget and all its ancestors are visible.
    bool isAncestorsVisible() const;

    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // The touch phases; overrides call the base version.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Whether the size follows the widget's image (true) or was set by hand.
    virtual void ignoreContentAdaptWithSize(bool ignore) { _ignoreSize = ignore; }
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }
    void setContentSize(const Size& size) override;

protected:
    // Size taken from the widget's own renderer: unlike setContentSize it keeps the widget
    // adapting to its images.
    void adaptContentSize(const Size& size) { Node::setContentSize(size); }
    Widget() = default;

    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // The widget's own images and labels adapt to a new content size.
    virtual void onSizeChanged() {}
    void releaseUpEvent();
    void cancelUpEvent();
    void updatePressState();

    bool _ignoreSize = false;

private:
    EventListenerTouchOneByOne* _touchListener = nullptr;
    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    ClickCallback _clickCallback;
    TouchCallback _touchCallback;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
};

} // namespace ui
} // namespace engine
