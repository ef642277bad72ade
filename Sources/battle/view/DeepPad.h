// The submarine's depth dial: surfaced, submerged and emergency dive. A tap steps
// between surfaced and submerged (and up from the emergency dive), a press of a
// second dives at once; the state needle turns with a bounce and the state is taken
// and sent to the game controller only when the turn ends, so a boat that cannot
// dive bounces back without a command. It shows the depth, the oxygen left as a
// gauge and a number (red under a tenth, with the HUD's low-oxygen alert) and the
// countdown before the boat may dive again. Created by the weapon pad for
// submarines; its own per-frame update; engine thread.
#pragma once

#include "engine/UIWidget.h"

class BattleScene;
class MenuBubbleText;
class Ship;
class UISectorSprite;

namespace engine {
class Label;
class Sprite;
} // namespace engine

class DeepPad : public engine::ui::Widget {
public:
    enum State { STATE_SURFACED = 0, STATE_SUBMERGED = 1, STATE_EMERGENCY_DIVE = 2 };

    static constexpr int kLongPressActionTag = 101;
    static constexpr float kLongPressSeconds = 1.0f;
    static constexpr float kTurnSeconds = 0.5f;
    // Under this part of the air left the gauge turns red.
    static constexpr float kLowOxygen = 0.1f;

    // Autoreleased, or null.
    static DeepPad* create(BattleScene* scene);

    static float getNeedleAngleFromState(int state);

    // The needle turns first; the state is taken when it stops.
    void setNewState(State state);
    void updateDepth(float depth);
    void updateOxygen(float fraction);
    void padTapped();
    void setTransparent(bool transparent);
    bool isTransparent() const { return _isTransparent; }
    State getState() const { return _state; }

    bool hitTest(const engine::Vec2& worldPoint) const override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void update(float dt) override;

    engine::Sprite* getDepthNeedle() const { return _depthNeedle; }
    engine::Sprite* getStateNeedle() const { return _stateNeedle; }
    engine::Label* getOxygenLabel() const { return _oxygenLabel; }
    MenuBubbleText* getTimerBubble() const { return _timerBubble; }
    UISectorSprite* getOxygenSector() const { return _oxygenSector; }

protected:
    using engine::ui::Widget::init;
    DeepPad() = default;
    bool init(BattleScene* scene);

private:
    bool isInsideDial(const engine::Touch* touch) const;
    void turnStateNeedle(State state, bool sendCommand);
    void stateNeedleTurned(State state, bool sendCommand);
    void showOxygenAlert(bool show);
    void updateCountdown(const Ship* ship);
    Ship* getPlayerShip() const;

    BattleScene* _scene = nullptr;
    float _centerX = 0.0f;
    float _centerY = 0.0f;
    engine::Sprite* _depthNeedle = nullptr;
    engine::Sprite* _stateNeedle = nullptr;
    engine::Label* _oxygenLabel = nullptr;
    MenuBubbleText* _timerBubble = nullptr;
    UISectorSprite* _oxygenSector = nullptr;
    State _state = STATE_SURFACED;
    int _oxygenShown = 100;
    bool _isTransparent = false;
    float _touchHalfSize = 80.0f;
    bool _hasLongPressed = false;
    bool _isTouching = false;
    float _lastDepth = 0.0f;
};
