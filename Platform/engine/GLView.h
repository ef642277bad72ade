// The window the game draws into, reduced to its measurements: the frame size in
// pixels, the design resolution the game lays out in, and the policy that maps one
// onto the other (scale factors, view port, visible area). Headless: nothing is
// drawn. The Director retains the current view; engine thread only.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Touch;

// How the design area is fitted into the frame.
enum class ResolutionPolicy {
    EXACT_FIT,    // stretched to fill the frame; x and y scale differ
    NO_BORDER,    // fills the frame, uniform scale, the overflow is cut off
    SHOW_ALL,     // all of it visible, uniform scale, borders where the shapes differ
    FIXED_HEIGHT, // the design height fills the frame; the design width follows the frame
    FIXED_WIDTH,  // the design width fills the frame; the design height follows the frame
};

// Frame-buffer bits the application asks for before the view is created.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

class GLView : public Ref {
public:
    using ResolutionPolicy = engine::ResolutionPolicy;

    // The headless frame size of a view created without one.
    static constexpr float kDefaultFrameWidth = 960.0f;
    static constexpr float kDefaultFrameHeight = 640.0f;

    // Autoreleased.
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect);

    static void setGLContextAttrs(GLContextAttrs attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return _viewName; }

    // Pixels. Changing the frame re-applies the design resolution.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return _frameSize; }

    // Until a design resolution is set, the design size is the frame size at scale 1.
    // FIXED_HEIGHT and FIXED_WIDTH adjust the other side of the design size to the
    // frame's shape. A zero design width or height is refused with a log line.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    // Pixels per design point.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // The part of the design area that is on screen, in design points (smaller than
    // the design size only with NO_BORDER).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Where the design area lands in the frame, in pixels.
    Rect getViewPortRect() const { return _viewPortRect; }

    // Touches as the platform reports them: finger ids and locations in the frame's
    // pixels, origin at the upper left. They are converted to design points and
    // dispatched as one touch event per call. A begin for a finger that is already
    // down, and moves or ends of fingers that are not, are ignored.
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
    // Frame pixels (origin upper left) to design points (origin lower left).
    Vec2 convertToDesign(const Vec2& pixels) const;
    // Design points (origin lower left) to frame pixels (origin upper left).
    Vec2 convertToFrame(const Vec2& design) const;

    ~GLView() override;

private:
    enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };
    void handleTouches(TouchPhase phase, int count, const int ids[], const float xs[], const float ys[]);

    GLView(const std::string& viewName, const Size& frameSize);
    void updateDesignResolution();

    std::string _viewName;
    Size _frameSize;
    Size _designSize;
    // The size as it was asked for; FIXED_* policies derive _designSize from it.
    Size _requestedDesignSize;
    bool _hasDesignResolution = false;
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    Rect _viewPortRect;
    // The fingers that are down, retained.
    std::map<int, Touch*> _touches;
};

} // namespace engine
