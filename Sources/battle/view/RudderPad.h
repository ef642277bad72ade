// The steering wheel of the battle HUD. It keeps the ship's heading and the heading
// it steers to, in tenths of a degree clockwise from north, turns the target with a
// finger (at most 178 degrees from the ship's heading, with inertia after the finger
// lets go), turns it towards a tapped destination, and shows both as needles with an
// arc between them. In the battle world it draws where the ship will go: a ring and
// cross at the end point, an arrow, and a ribbon along the predicted turning circle;
// silhouettes of both headings stand in for the ship while it is off screen, and the
// tutorial's hint direction pulses until the target meets it. A heading that is not
// a number is logged and dropped, never steered by. Created by the HUD, which feeds it
// the ship's heading and relays its target; its own per-frame update; engine thread.
#pragma once

#include "battle/view/UIPolyPath.h"
#include "engine/UIWidget.h"

#include <vector>

class BattleScene;
class Ship;
class UIArcSprite;

namespace engine {
class Sprite;
}

class RudderPad : public engine::ui::Widget {
public:
    static constexpr float kDefaultTouchRadius = 110.0f;
    // A finger turn keeps the target this close to the ship's heading (tenths).
    static constexpr float kRotateLimit = 1780.0f;
    // A tap this close to the hub steers straight ahead.
    static constexpr float kHubRadius = 50.0f;
    // The inertia dies away at 50 degrees per second squared (tenths).
    static constexpr float kInertiaDeceleration = 500.0f;
    // Steering to a point turns the target at 60 degrees a second (tenths).
    static constexpr float kPointTurnRate = 600.0f;
    // A destination closer than this (squared world units) is reached.
    static constexpr float kArrivedDistanceSquared = 50.0f;
    static constexpr int kMarksZ = 9;
    static constexpr int kPathZ = 2;
    static constexpr int kShapesZ = 3;

    // Autoreleased, or null.
    static RudderPad* create(BattleScene* scene);
    ~RudderPad() override;

    // Headings in degrees, clockwise (the ship's heading negated).
    void setRotationCurrent(float degrees);
    void setRotationTarget(float degrees);
    void setTargetPoint(const engine::Vec2& worldPoint);
    engine::Vec2 getDirectionCurrent() const;
    engine::Vec2 getDirectionTarget() const;
    // Steers straight ahead of the ship and tells the game controller at once.
    void resetRotation();
    void setHintDirection(const engine::Vec2& direction);
    void resetHintDirection();
    bool isTargetSetToHintDirection() const;
    void setTransparent(bool transparent);
    bool isTransparent() const { return _isTransparent; }
    void setMoveMarksVisible(bool visible);

    bool hitTest(const engine::Vec2& worldPoint) const override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void update(float dt) override;

    // Tenths of a degree.
    float getRotationTarget() const { return _rotationTarget; }
    float getRotationCurrent() const { return _rotationCurrent; }
    float getRotationSpeed() const { return _rotationSpeed; }
    bool isIdle() const { return _isIdle; }
    bool isTouching() const { return _isTouching; }
    bool isHintActive() const { return _isHintActive; }
    float getIndicatorAlpha() const { return _indicatorAlpha; }
    UIArcSprite* getArc() const { return _arc; }
    engine::Sprite* getShapeTarget() const { return _shapeTarget; }
    engine::Sprite* getShapeCurrent() const { return _shapeCurrent; }
    engine::Sprite* getShapeHint() const { return _shapeHint; }
    engine::Node* getMarkNode() const { return _markNode; }
    engine::Node* getArrowNode() const { return _arrowNode; }
    engine::Sprite* getCrossSprite() const { return _crossSprite; }
    UIPolyPath* getPath() const { return _path; }

    // Half the side of the square around the hub that takes touches; the HUD sets 140.
    float touchRadius = kDefaultTouchRadius;

protected:
    using engine::ui::Widget::init;
    RudderPad() = default;
    bool init(BattleScene* scene);

private:
    static engine::Vec2 directionOf(float tenths);
    void createShapes();
    void createMoveMarks();
    void deleteMoveMarks();
    void checkRotateLimit();
    // Brings the target within half a turn of the ship's heading.
    void unwrapTarget();
    void updateInertia(float dt);
    void updateTargetPoint(float dt, Ship* ship);
    void dropNonNumericTarget();
    void updateDisplay();
    void updateMoveMarks();
    void updateMovePath(const engine::Vec2& start, const engine::Vec2& direction, float radius,
                        const engine::Vec2& end);
    void updateOnScreenIndicatorsVisibility(float dt);
    void updateHint(Ship* ship);
    void createHintFinishedEffect();
    engine::Vec2 toIsometry(const engine::Vec2& worldPoint) const;
    Ship* getPlayerShip() const;

    BattleScene* _scene = nullptr;
    bool _isTouching = false;
    bool _isIdle = true;
    engine::Sprite* _spriteBack = nullptr;
    engine::Sprite* _spriteGrid = nullptr;
    UIArcSprite* _arc = nullptr;
    engine::Sprite* _spriteGreen = nullptr;
    engine::Sprite* _spriteBlue = nullptr;
    engine::Sprite* _spriteGlass = nullptr;
    float _rotationSpeed = 0.0f;
    float _rotationTarget = 0.0f;
    float _rotationCurrent = 0.0f;
    engine::Vec2 _touchLast;
    engine::Vec2 _touchPrevious;
    float _padTime = 0.0f;
    float _lastMoveTime = 0.0f;
    bool _isHintActive = false;
    bool _isHintFinished = false;
    engine::Vec2 _hintDirection;
    float _indicatorAlpha = 0.0f;
    engine::Sprite* _shapeTarget = nullptr;
    engine::Sprite* _shapeCurrent = nullptr;
    engine::Sprite* _shapeHint = nullptr;
    bool _hasRotated = false;
    bool _isTransparent = false;
    engine::Node* _markNode = nullptr;
    engine::Node* _arrowNode = nullptr;
    engine::Sprite* _arrowSprite = nullptr;
    engine::Sprite* _crossSprite = nullptr;
    UIPolyPath* _path = nullptr;
    // The path's points, kept so that a frame's rebuild allocates nothing.
    std::vector<UIPolyPath::PathPoint> _pathPoints;
};
