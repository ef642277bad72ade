// The tutorial's animated hand: a finger sprite over a soft black shadow that presses a
// point once (a drag's start), lifts off, or taps over and over. The tutorial steps
// create one, put it on the HUD and move it every frame; it may be mirrored for a right
// hand. Owned by its parent node; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

namespace engine {
class Sprite;
}

class HintFingerTouch : public engine::Node {
public:
    static constexpr const char* kFrame = "ui_finger.png";
    static constexpr const char* kAtlas = "menu/ui_battle.plist";
    static constexpr uint8_t kShadowOpacity = 128;
    // One leg of a press or a lift, and the pause that ends a tap cycle.
    static constexpr float kStepSeconds = 0.2f;
    static constexpr float kTapPauseSeconds = 0.3f;
    static constexpr float kEaseRate = 2.0f;

    // Where the sprites rest and where a press takes them.
    static engine::Vec2 fingerRest() { return engine::Vec2(0.0f, 0.0f); }
    static engine::Vec2 shadowRest() { return engine::Vec2(20.0f, 10.0f); }
    static engine::Vec2 fingerPressed() { return engine::Vec2(0.0f, -20.0f); }
    static engine::Vec2 shadowPressed() { return engine::Vec2(0.0f, -10.0f); }

    // Autoreleased, or null when the node cannot be made.
    static HintFingerTouch* create();
    bool init() override;

    // One press that stays down, for a drag gesture.
    void touch();
    // Lifts the finger back to rest and fades it out.
    void untouch();
    // Taps over and over, one cycle every 1.1 s.
    void touchForever();
    void setRightHand();
    void setLeftHand();

    bool isRightHand() const { return rightHand; }
    engine::Sprite* getFinger() const { return finger; }
    engine::Sprite* getShadow() const { return shadow; }

private:
    HintFingerTouch() = default;

    void setHandScale();

    engine::Sprite* finger = nullptr;
    engine::Sprite* shadow = nullptr;
    bool rightHand = false;
};
