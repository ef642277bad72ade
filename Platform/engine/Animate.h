// The action that plays an Animation on a sprite: the frame of each moment of its
// duration (all runs of the animation), the last frame on the last step, and, when
// the animation asks for it, the picture the sprite had before once the action
// ends or is stopped. On a node that is not a sprite it only takes its time.
// Reference counted, autoreleased by create(); engine thread only.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;
class Texture2D;

class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);

    ~Animate() override;

    Animation* getAnimation() const { return _animation; }
    // The index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return _currentFrame; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Animate() = default;

    void keepOriginal(Sprite* sprite);
    void restoreOriginal();
    void releaseOriginal();

    Animation* _animation = nullptr;
    Sprite* _sprite = nullptr;
    int _currentFrame = -1;
    // What the sprite showed at the start: a frame, or else a texture rectangle.
    SpriteFrame* _originalFrame = nullptr;
    Texture2D* _originalTexture = nullptr;
    Rect _originalRect;
    bool _originalRotated = false;
    Size _originalSize;
};

} // namespace engine
