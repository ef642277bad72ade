// The engine telegraph of the battle HUD: reverse, stop, full speed and over speed.
// A tap steps the state up, a swipe of 20 points moves it a notch, a long press
// stops (or reverses from stop); the dial turns to the state with a bounce and only
// then sends the power to the game controller. It shows the ship's speed and the
// over-speed reserve as an arc, and keeps to what the ship can do: over speed falls
// back while the engine is hot, a ship blocked ahead or astern stops. Created by the
// HUD, child of it; its own per-frame update; engine thread.
#pragma once

#include "engine/UIWidget.h"

class BattleScene;
class Ship;
class UIArcSprite;

namespace engine {
class Label;
class Sprite;
} // namespace engine

class EnginePadSimple : public engine::ui::Widget {
public:
    enum EngineState { ENGINE_REVERSE = 0, ENGINE_STOP = 1, ENGINE_FULL_SPEED = 2, ENGINE_OVER_SPEED = 3 };

    // A swipe this long moves the state a notch; a press this long stops.
    static constexpr float kSwipeDistance = 20.0f;
    static constexpr float kLongPressSeconds = 1.0f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kOverheatArcLength = 50.0f;
    // The labels stand this far from the dial's centre.
    static constexpr float kLabelRadius = 55.0f;

    // Autoreleased, or null.
    static EnginePadSimple* create(BattleScene* scene);

    static std::string getStateName(int state);
    static float getHandleAngleFromState(int state);
    static float getTextAngleFromState(int state);
    static int getStatePower(int state);

    // The state changes at once; the power follows when the dial has turned.
    void setNewState(EngineState state);
    void setForceToShip();
    // `fraction` is the over-speed reserve over its maximum.
    void updateOverheat(float fraction, bool overheated);
    void setTransparent(bool transparent);
    bool isTransparent() const { return _isTransparent; }
    EngineState getState() const { return _state; }
    // A finger is on the pad.
    bool isTouching() const { return _isTouching; }

    bool hitTest(const engine::Vec2& worldPoint) const override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void update(float dt) override;

    engine::Sprite* getDial() const { return _dial; }
    UIArcSprite* getOverheatArc() const { return _overheatArc; }
    engine::Label* getSpeedLabel() const { return _speedLabel; }

    // Half the side of the square that takes touches around the pad's centre; the HUD
    // sets 80.
    float touchHalfSize = 0.0f;

protected:
    using engine::ui::Widget::init;
    EnginePadSimple() = default;
    bool init(BattleScene* scene);

private:
    void addStateName(int state);
    void tapped();
    void applyShipLimits(const Ship* ship);
    Ship* getPlayerShip() const;

    BattleScene* _scene = nullptr;
    float _padTime = 0.0f;
    float _touchStartTime = 0.0f;
    engine::Vec2 _touchStart;
    EngineState _state = ENGINE_STOP;
    float _overheatArcLength = kOverheatArcLength;
    UIArcSprite* _overheatArc = nullptr;
    engine::Sprite* _dial = nullptr;
    bool _hasMoved = false;
    bool _isTouching = false;
    engine::Label* _speedLabel = nullptr;
    int _speedShown = 0;
    bool _isTransparent = false;
};
