/*
 * Turns finger drags, a tap on the hub or a point in the world into a wanted heading, and shows it
 * beside the ship's present one. Both headings are kept in tenths of a degree, clockwise from
 * straight up, and on the same turn so that their plain difference is the angle left to steer. On
 * each update the target moves by leftover spin or towards the ship's target point, then the
 * needles, arc and hint follow. The path and marks live in the world's own layer, so the pad
 * retains them and takes them out itself.
 */
#include "battle/view/RudderPad.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiPad.h"
#include "battle/view/UIArcSprite.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "foundation/AudioManager.h"
#include "foundation/KVLog.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRadiansToDegrees = 180.0f / kPi;
constexpr float kDegreesToRadians = kPi / 180.0f;
const engine::Color3B kTargetTint(116, 255, 250);
// The path runs this far on after the turn when no destination is set.
constexpr float kRunOn = 300.0f;
constexpr float kPathWidth = 4.0f;
constexpr float kPathStepDegrees = 10.0f;
constexpr int kHintCopies = 10;

float length(const engine::Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A zero vector stays zero instead of being divided by its length.
engine::Vec2 unit(const engine::Vec2& v) {
    const float l = length(v);
    return l > 0.0f ? engine::Vec2(v.x / l, v.y / l) : engine::Vec2();
}

// Positive when b lies counter-clockwise of a, that is to its left; the steering and path code
// choose their side by this sign.
float cross(const engine::Vec2& a, const engine::Vec2& b) { return a.x * b.y - a.y * b.x; }

// The angle between two directions, in degrees (0..180).
float angleBetween(const engine::Vec2& a, const engine::Vec2& b) {
    const float la = length(a);
    const float lb = length(b);
    // A vector without length has no direction, so it counts as no difference at all.
    if (la <= 0.0f || lb <= 0.0f) {
        return 0.0f;
    }
    // Rounding can push the cosine just past 1 for parallel vectors, and acos would then give a
    // NaN; the clamp prevents that.
    return std::acos(std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f)) * kRadiansToDegrees;
}

// Counter-clockwise by `degrees`.
engine::Vec2 rotate(const engine::Vec2& v, float degrees) {
    const float a = degrees * kDegreesToRadians;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

RudderPad* RudderPad::create(BattleScene* scene) {
    auto* pad = new (std::nothrow) RudderPad();
    if (pad && pad->init(scene)) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}

RudderPad::~RudderPad() { deleteMoveMarks(); }

bool RudderPad::init(BattleScene* scene) {
    if (!engine::ui::Widget::init()) {
        return false;
    }
    // Held without a retain and possibly null, so each use of it tests first.
    _scene = scene;
    setTouchEnabled(true);
    setCascadeOpacityEnabled(true);
    _spriteBack = GuiPad::createSprite("ui_rudder_pad_back.png");
    _spriteGrid = GuiPad::createSprite("ui_rudder_pad_grid.png");
    _arc = UIArcSprite::create(30.0f, 102.0f, 32, 90.0f, 90.0f, engine::Color4F(0.1f, 0.9f, 0.9f, 0.8f));
    _spriteBlue = GuiPad::createSprite("ui_rudder_pad_blue.png");
    _spriteGreen = GuiPad::createSprite("ui_rudder_pad_green.png");
    _spriteGlass = GuiPad::createSprite("ui_rudder_pad_glass.png");
    if (!_arc) {
        return false;
    }
    for (engine::Node* child : std::initializer_list<engine::Node*>{_spriteBack, _spriteGrid, _arc, _spriteBlue,
                                                                    _spriteGreen, _spriteGlass}) {
        addChild(child);
    }
    createShapes();
    createMoveMarks();
    // The marks stay hidden until an update finds a player ship.
    setMoveMarksVisible(false);
    scheduleUpdate();
    return true;
}

void RudderPad::createShapes() {
    // The table holds the addresses of the members, so that one loop can make each sprite and
    // store it in its own field.
    const struct {
        engine::Sprite** sprite;
        engine::Color3B tint;
    } shapes[] = {{&_shapeTarget, kTargetTint}, {&_shapeCurrent, {150, 250, 150}}, {&_shapeHint, {200, 250, 250}}};
    for (const auto& shape : shapes) {
        engine::Sprite* sprite = GuiPad::createSprite("ship_shape.png");
        sprite->setPosition(engine::Vec2(100.0f, 400.0f));
        sprite->setColor(shape.tint);
        // All three start hidden: updateOnScreenIndicatorsVisibility shows the first two,
        // updateHint the third.
        sprite->setVisible(false);
        addChild(sprite, kShapesZ);
        *shape.sprite = sprite;
    }
    // Pulses once every 0.6 seconds, and goes on whether or not the hint is being shown.
    _shapeHint->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.3f, 1.0f)})));
}

// The marks lie flat on the sea: squashed to half height, as the camera sees the
// water at its 60-degree pitch.
void RudderPad::createMoveMarks() {
    _path = UIPolyPath::create();
    _markNode = engine::Node::create();
    _arrowNode = engine::Node::create();
    // The path is rebuilt on each update with a ship, so the room is taken once here rather than
    // grown along the way.
    _pathPoints.reserve(UIPolyPath::kMaxPoints);
    for (engine::Node* node : {_markNode, _arrowNode}) {
        node->setScale(1.0f, 0.5f);
        node->setCascadeOpacityEnabled(true);
    }
    _markNode->addChild(GuiPad::createSprite("ui_circle_16.png"));
    _crossSprite = GuiPad::createSprite("ui_cross_target.png");
    _crossSprite->setColor(kTargetTint);
    _markNode->addChild(_crossSprite);
    _arrowSprite = GuiPad::createSprite("arrow_indicator_06_scaled.png");
    _arrowSprite->setColor(kTargetTint);
    _arrowNode->addChild(_arrowSprite);
    for (engine::Node* node : std::initializer_list<engine::Node*>{_path, _markNode, _arrowNode}) {
        // These nodes are not children of the pad, so it keeps its own reference to each;
        // deleteMoveMarks gives it back.
        node->retain();
    }
    if (_scene) {
        _scene->addToWorld2d(_path, kPathZ);
        _scene->addToWorld2d(_markNode, kMarksZ);
        _scene->addToWorld2d(_arrowNode, kMarksZ);
    }
}

void RudderPad::deleteMoveMarks() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{_path, _markNode, _arrowNode}) {
        if (node) {
            // The pad's own reference keeps the node alive while it leaves its parent, so the
            // release must come second.
            node->removeFromParent();
            node->release();
        }
    }
    // With the pointers cleared, a further call or setMoveMarksVisible passes over the nodes.
    _path = nullptr;
    _markNode = nullptr;
    _arrowNode = nullptr;
}

void RudderPad::setMoveMarksVisible(bool visible) {
    for (engine::Node* node : std::initializer_list<engine::Node*>{_path, _markNode, _arrowNode}) {
        if (node) {
            node->setVisible(visible);
        }
    }
}

engine::Vec2 RudderPad::directionOf(float tenths) {
    // Changes a clockwise angle from up into a counter-clockwise one from the x axis: 0 gives (0,
    // 1), and 900 tenths give 90 - 90 = 0 degrees, so (1, 0).
    const float a = (tenths / -10.0f + 90.0f) * kDegreesToRadians;
    return {std::cos(a), std::sin(a)};
}

engine::Vec2 RudderPad::getDirectionCurrent() const { return directionOf(_rotationCurrent); }

engine::Vec2 RudderPad::getDirectionTarget() const { return directionOf(_rotationTarget); }

void RudderPad::unwrapTarget() {
    // Keeps the target within half a turn of the current heading, so steering takes the short way.
    // With 3500 current and 100 wanted, the difference of -3400 makes the target 3700, just 20
    // degrees on. One turn at most is added or taken per call.
    if (_rotationTarget - _rotationCurrent > 1800.0f) {
        _rotationTarget -= 3600.0f;
    } else if (_rotationTarget - _rotationCurrent < -1800.0f) {
        _rotationTarget += 3600.0f;
    }
}

void RudderPad::setRotationCurrent(float degrees) {
    _rotationCurrent = degrees * 10.0f;
    // The heading may jump from 359 degrees to 0, and the target must then move to the same turn.
    unwrapTarget();
}

void RudderPad::setRotationTarget(float degrees) {
    // The finger has the last word: targets set from elsewhere are dropped while it is down.
    if (_isTouching) {
        return;
    }
    _rotationSpeed = 0.0f;
    _rotationTarget = degrees * 10.0f;
    unwrapTarget();
}

void RudderPad::setTargetPoint(const engine::Vec2& worldPoint) {
    Ship* ship = getPlayerShip();
    if (_isTouching || !ship) {
        return;
    }
    ship->setTargetMove(worldPoint);
    const engine::Vec2 v = worldPoint - ship->getPosition();
    // A point already within the arrival distance does not wake the pad; updateTargetPoint will
    // drop it again.
    if (v.x * v.x + v.y * v.y >= kArrivedDistanceSquared) {
        _isIdle = false;
    }
}

void RudderPad::resetRotation() {
    _rotationSpeed = 0.0f;
    _indicatorAlpha = 0.0f;
    Ship* ship = getPlayerShip();
    if (!ship) {
        _isIdle = true;
        return;
    }
    _isIdle = false;
    // The wanted heading becomes the present one, and the ship gets a point 100 units straight
    // ahead of it.
    _rotationTarget = _rotationCurrent;
    setTargetPoint(ship->getPosition() + ship->getDirection() * 100.0f);
    // Without a heading of its own the ship is given none.
    if (GameController::_instance && std::isfinite(_rotationTarget)) {
        // The controller is given plain degrees with the opposite sign: 450 tenths clockwise are
        // sent as -45.
        GameController::_instance->setShipAngle(_rotationTarget * -0.1f);
    }
}

void RudderPad::setHintDirection(const engine::Vec2& direction) {
    _hintDirection = direction;
    _isHintActive = true;
}

void RudderPad::resetHintDirection() {
    _isHintActive = false;
    _shapeHint->setVisible(false);
    _isHintFinished = false;
}

bool RudderPad::isTargetSetToHintDirection() const {
    return _isHintActive && angleBetween(getDirectionTarget(), _hintDirection) < 5.0f;
}

void RudderPad::setTransparent(bool transparent) {
    _isTransparent = transparent;
    GuiPad::setTransparent(this, transparent);
}

// Accepts any point, because onTouchBegan makes the real choice in the pad's own coordinates.
bool RudderPad::hitTest(const engine::Vec2& /*worldPoint*/) const { return true; }

bool RudderPad::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (!isVisible() || !touch) {
        return false;
    }
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    // The touch area is a square around the pad's origin, reaching touchRadius to each side; its
    // edge is outside.
    if (!(point.x > -touchRadius && point.x < touchRadius && point.y > -touchRadius && point.y < touchRadius)) {
        return false;
    }
    _isTouching = true;
    _isIdle = false;
    _touchLast = point;
    _touchPrevious = point;
    // Stays false until the finger really turns the wheel, which is how onTouchEnded tells a tap
    // from a drag.
    _hasRotated = false;
    _rotationSpeed = 0.0f;
    _lastMoveTime = _padTime;
    if (Ship* ship = getPlayerShip()) {
        // The finger takes over from a target point, which would otherwise go on turning the
        // needle in update.
        ship->resetTargetMove();
    }
    return true;
}

void RudderPad::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!isVisible() || !_isTouching || !touch) {
        return;
    }
    _touchPrevious = _touchLast;
    _touchLast = convertToNodeSpace(touch->getLocation());
    // Close to the centre a tiny move swings the angle widely, so such points are passed over, as
    // are moves of one unit or less.
    if (length(_touchPrevious) > 1.0f && length(_touchLast) > 1.0f && _touchPrevious.distance(_touchLast) > 1.0f) {
        const engine::Vec2 e0 = unit(_touchPrevious);
        const engine::Vec2 e1 = unit(_touchLast);
        // Positive for a clockwise move.
        const float s = std::clamp(e1.x * e0.y - e1.y * e0.x, -1.0f, 1.0f);
        if (s != 0.0f) {
            _hasRotated = true;
            float a = std::acos(std::clamp(e0.x * e1.x + e0.y * e1.y, -1.0f, 1.0f)) * kRadiansToDegrees;
            if (s < 0.0f) {
                a = -a;
            }
            // A finger turn of a degree turns the target by a fifth of a degree.
            _rotationTarget += 2.0f * a;
            const float elapsed = _padTime - _lastMoveTime;
            // _padTime moves on only in update, so two moves within one frame have no time between
            // them; the former speed is kept then.
            if (elapsed > 0.0f) {
                // The spin left for after the release, in tenths per second, is a quarter of the
                // drag's own pace. A finger turn of 30 degrees in 0.05 seconds moves the target by
                // 60 tenths and leaves a speed of 300, against 1200 while dragging.
                _rotationSpeed = a / elapsed * 0.5f;
            }
            checkRotateLimit();
        }
    }
    _lastMoveTime = _padTime;
}

void RudderPad::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (touch) {
        _touchLast = convertToNodeSpace(touch->getLocation());
    }
    // Must be cleared before resetRotation, whose call to setTargetPoint does nothing while a
    // touch is on.
    _isTouching = false;
    if (!_hasRotated && length(_touchLast) < kHubRadius) {
        resetRotation();
    }
}

void RudderPad::onTouchCancelled(engine::Touch* touch, engine::Event* /*event*/) {
    if (touch) {
        _touchLast = convertToNodeSpace(touch->getLocation());
    }
    // Unlike a normal end, a cancelled touch never counts as a tap on the hub.
    _isTouching = false;
}

void RudderPad::checkRotateLimit() {
    const float difference = _rotationTarget - _rotationCurrent;
    if (std::fabs(difference) * 0.1f > kRotateLimit * 0.1f) {
        // The spin is ended as well, or it would press against the limit on the following updates.
        _rotationSpeed = 0.0f;
        _rotationTarget = _rotationCurrent + (difference > 0.0f ? kRotateLimit : -kRotateLimit);
    }
}

void RudderPad::update(float dt) {
    // Runs even without a ship, since that is when it hides the marks. It comes before the
    // steering below, so the marks show the target as it stood before this frame's turn.
    updateMoveMarks();
    Ship* ship = getPlayerShip();
    if (!ship) {
        return;
    }
    _padTime += dt;
    // Spin and target point exclude each other: with a point set, only updateTargetPoint moves the
    // needle.
    if (!ship->hasTargetMove() && !_isTouching) {
        updateInertia(dt);
    }
    if (ship->hasTargetMove()) {
        updateTargetPoint(dt, ship);
    }
    dropNonNumericTarget();
    updateDisplay();
    updateOnScreenIndicatorsVisibility(dt);
    updateHint(ship);
}

void RudderPad::updateInertia(float dt) {
    if (_rotationSpeed != 0.0f) {
        _rotationTarget += dt * _rotationSpeed;
        const float slowing = kInertiaDeceleration * dt;
        // What is left is less than one step of braking, so it becomes zero rather than changing
        // sign and swinging to and fro.
        if (std::fabs(_rotationSpeed) <= slowing) {
            _rotationSpeed = 0.0f;
        } else {
            _rotationSpeed += _rotationSpeed > 0.0f ? -slowing : slowing;
        }
        checkRotateLimit();
    }
    // Asked again after the limit check, which may have ended the spin too. It also makes the pad
    // idle when there was no spin at all.
    if (_rotationSpeed == 0.0f) {
        _isIdle = true;
    }
}

void RudderPad::updateTargetPoint(float dt, Ship* ship) {
    const engine::Vec2 v = ship->getTargetMovePoint() - ship->getPosition();
    const engine::Vec2 current = getDirectionCurrent();
    const float a = angleBetween(current, v);
    // Steering ends on arrival or once the ship itself, not just the needle, heads within a degree
    // of the point. The target heading keeps its last value.
    if (v.x * v.x + v.y * v.y < kArrivedDistanceSquared || a < 1.0f) {
        ship->resetTargetMove();
        _isIdle = true;
        return;
    }
    const float step = kPointTurnRate * dt;
    const float cN = cross(current, v);
    const float cT = cross(current, getDirectionTarget());
    // Clockwise is positive: a point to the left of the heading turns the target back.
    const float towards = cN > 0.0f ? -step : step;
    float signedStep = towards;
    // True when both lie on one side of the heading. With the point 40 degrees right, a target at
    // 10 right moves on and one at 60 right comes back. With the target on the other side, it
    // returns through the heading instead of going round.
    if ((cN > 0.0f) != (cT <= 0.0f)) {
        // Target and point on the same side: turn on until the target passes the point.
        signedStep = angleBetween(current, getDirectionTarget()) < a ? towards : -towards;
    }
    // The step is in tenths, hence the factor. Within one step the target is set right on the
    // point, as a full step could overshoot and make the needle tremble.
    if (angleBetween(getDirectionTarget(), v) > std::fabs(step) * 0.1f) {
        _rotationTarget += signedStep;
    } else {
        // atan2 counts from the x axis, so a point due left gives 90 - 180 = -90 degrees; with the
        // heading at 2600 tenths, unwrapTarget makes that 2700.
        setRotationTarget(90.0f - std::atan2(v.y, v.x) * kRadiansToDegrees);
    }
}

// A target that is not a number would be relayed to the controller every frame:
// steer by the ship's heading instead, and by nothing when that is not known either.
void RudderPad::dropNonNumericTarget() {
    if (std::isfinite(_rotationTarget)) {
        return;
    }
    KVLog("Error! rotation NAN!");
    _rotationSpeed = 0.0f;
    // The log and this fallback come before updateDisplay, so the needles and arc are not given
    // the bad value.
    _rotationTarget = _rotationCurrent;
    if (!std::isfinite(_rotationTarget)) {
        _rotationTarget = 0.0f;
        _isIdle = true;
    }
}

void RudderPad::updateDisplay() {
    // The arc fills the sector between the two needles.
    _arc->setRotation(std::max(_rotationTarget, _rotationCurrent) * 0.1f);
    // This works only because both headings are on the same turn: at 300 and 100 tenths the arc is
    // set to 30 degrees and is 20 long.
    _arc->setLength(std::fabs(_rotationTarget - _rotationCurrent) * 0.1f);
    // The wheel's rim spins ten times as fast as the needle.
    _spriteBack->setRotation(_rotationTarget);
    _spriteBlue->setRotation(_rotationTarget * 0.1f);
    _spriteGreen->setRotation(_rotationCurrent * 0.1f);
}

void RudderPad::updateMoveMarks() {
    if (!_arrowSprite || !_crossSprite) {
        return;
    }
    Ship* ship = getPlayerShip();
    if (!ship) {
        setMoveMarksVisible(false);
        return;
    }
    setMoveMarksVisible(true);
    const engine::Vec2 d = ship->getDirection();
    const engine::Vec2 t = getDirectionTarget();
    float a = angleBetween(d, t);
    if (!std::isfinite(a)) {
        // A heading that is no number shows no difference rather than a mark of any size.
        a = 0.0f;
    }
    // Fully shown from about 4 degrees of difference.
    int opacity = static_cast<int>(std::min(a, 4.0f) * 64.0f);
    // One degree of difference gives 64. Below about 0.16 degrees the marks vanish, so a ship on
    // course shows none.
    opacity = opacity < 10 ? 0 : std::min(opacity, 255);
    for (engine::Node* node : std::initializer_list<engine::Node*>{_markNode, _arrowNode, _path}) {
        node->setOpacity(static_cast<uint8_t>(opacity));
    }
    const engine::Vec2 start = ship->getPosition();
    const float radius = ship->getTurnRadius();
    engine::Vec2 end;
    if (ship->hasTargetMove()) {
        end = ship->getTargetMovePoint();
    } else {
        engine::Vec2 centre;
        engine::Vec2 r0;
        // Positive for a turn to the left, with the circle's centre one radius to that side and r0
        // pointing from it to the ship. Heading (0, 1) from the origin with target (-1, 0) and
        // radius 100, the centre is (-100, 0), the turn ends at (-100, 100) and the run-on reaches
        // (-400, 100).
        if (t.y * d.x - t.x * d.y > 0.0f) {
            centre = start + engine::Vec2(-d.y, d.x) * radius;
            r0 = engine::Vec2(d.y, -d.x);
        } else {
            centre = start + engine::Vec2(d.y, -d.x) * radius;
            r0 = engine::Vec2(-d.y, d.x);
            a = -a;
        }
        // Where the ship would be after turning onto the target and running on.
        end = centre + rotate(r0, a) * radius + t * kRunOn;
    }
    updateMovePath(start, d, radius, end);
    _crossSprite->setVisible(ship->hasTargetMove());
    _markNode->setPosition(toIsometry(end));
    // The marks are unrotated when the target is 90 degrees, along the x axis.
    const float markRotation = _rotationTarget * 0.1f - 90.0f;
    _crossSprite->setRotation(markRotation);
    _arrowSprite->setRotation(markRotation);
    const std::vector<UIPolyPath::PathPointInternal>& built = _path->getPathPoints();
    // Read after updateMovePath has rebuilt the path; the arrow sits 20 units past its last point,
    // or stays put when there is none.
    if (!built.empty()) {
        _arrowNode->setPosition(built.back().position + built.back().direction * 20.0f);
    }
}

void RudderPad::updateMovePath(const engine::Vec2& start, const engine::Vec2& direction, float radius,
                               const engine::Vec2& end) {
    _pathPoints.clear();
    const engine::Color4F colour(1.0f, 1.0f, 1.0f, 0.8f);
    auto add = [this, &colour](const engine::Vec2& worldPoint) {
        // The geometry is worked out on the flat world plane, and each point is projected only as
        // it is stored.
        _pathPoints.push_back(UIPolyPath::PathPoint{toIsometry(worldPoint), colour, kPathWidth});
    };
    if (radius > 0.0f) {
        const engine::Vec2 u = unit(end - start);
        // An end straight ahead counts as right; its sweep comes out near zero, so the choice of
        // side hardly shows.
        const bool right = direction.x * u.y - direction.y * u.x <= 0.0f;
        const engine::Vec2 side =
            right ? engine::Vec2(direction.y, -direction.x) : engine::Vec2(-direction.y, direction.x);
        const engine::Vec2 centre = start + side * radius;
        const engine::Vec2 fromCentre = unit(start - centre);
        const engine::Vec2 w = unit(end - centre);
        const float alpha = angleBetween(fromCentre, w);
        const float toEnd = length(end - centre);
        // The straight leg leaves the circle along a tangent, beta degrees before the direction to
        // the end. From the origin heading up, with radius 100 and end (400, 100), alpha is about
        // 161.6 and beta 71.6, so the ship turns 90 degrees. An end within the circle has no
        // tangent, and beta is 0.
        const float beta = toEnd > radius ? std::acos(radius / toEnd) * kRadiansToDegrees : 0.0f;
        // w behind the turn (clockwise of the start for a left turn) means the long way round.
        const float side2 = cross(fromCentre, w);
        const bool against = right ? side2 > 0.0f : side2 < 0.0f;
        // For an end at (10, -200) on the same right turn, alpha is about 66 but lies against the
        // turn, so 360 - 66 - 63 gives 231 degrees. The lower limit catches rounding when alpha
        // and beta are nearly equal.
        const float sweep = std::max((against ? 360.0f - alpha : alpha) - beta, 0.0f);
        const float turn = right ? -1.0f : 1.0f;
        // Stops short of the sweep itself, whose exact point is added once afterwards: 90 degrees
        // gives nine points here and the tenth below.
        for (int k = 0; static_cast<float>(k) * kPathStepDegrees < sweep; ++k) {
            add(centre + rotate(fromCentre, turn * static_cast<float>(k) * kPathStepDegrees) * radius);
        }
        add(centre + rotate(fromCentre, turn * sweep) * radius);
    } else {
        // Without a turning circle the path is a straight line from the ship to the end.
        add(start);
    }
    add(end);
    _path->updatePolyPath(_pathPoints, 1.0f);
}

void RudderPad::updateOnScreenIndicatorsVisibility(float dt) {
    _shapeTarget->setRotation(_rotationTarget * 0.1f);
    _shapeCurrent->setRotation(_rotationCurrent * 0.1f);
    const Ship* ship = getPlayerShip();
    bool offScreen = false;
    if (ship && _scene && _scene->camera) {
        const engine::Vec2 screen = _scene->camera->worldToScreen(ship->getPosition());
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        offScreen = screen.x < 0.0f || screen.y < 0.0f || screen.x > window.width || screen.y > window.height;
    }
    // The two ship shapes stand in for a ship out of view, and only while a turn is under way.
    // They fade in over half a second and out over 1.25 seconds.
    if (offScreen && !_isIdle) {
        _shapeTarget->setVisible(true);
        _shapeCurrent->setVisible(true);
        _indicatorAlpha = std::min(_indicatorAlpha + 2.0f * dt, 1.0f);
    } else {
        _indicatorAlpha = std::max(_indicatorAlpha - 0.8f * dt, 0.0f);
        // Hidden only once fully faded, so the fade-out can still be seen.
        if (_indicatorAlpha <= 0.0f) {
            _shapeTarget->setVisible(false);
            _shapeCurrent->setVisible(false);
        }
    }
    const auto opacity = static_cast<uint8_t>(_indicatorAlpha * 255.0f);
    _shapeTarget->setOpacity(opacity);
    _shapeCurrent->setOpacity(opacity);
}

void RudderPad::updateHint(Ship* ship) {
    if (!_isHintActive) {
        return;
    }
    _shapeHint->setRotation(90.0f - std::atan2(_hintDirection.y, _hintDirection.x) * kRadiansToDegrees);
    // Leaving the 5-degree range arms the finishing effect again, so meeting the hint a second
    // time plays it anew.
    if (!isTargetSetToHintDirection()) {
        _isHintFinished = false;
        _shapeHint->setVisible(true);
        return;
    }
    if (!_isHintFinished) {
        // Comes after the rotation is set above, because the copies take their place, angle and
        // scale from the hint shape.
        createHintFinishedEffect();
        _isHintFinished = true;
        _shapeHint->setVisible(false);
        // Spin and target point are both dropped, as either would carry the target away from the
        // hint just met.
        _rotationSpeed = 0.0f;
        ship->resetTargetMove();
    }
    // The pad lets go of the finger once the hint is met.
    _isTouching = false;
}

void RudderPad::createHintFinishedEffect() {
    for (int i = 0; i < kHintCopies; ++i) {
        engine::Sprite* copy = GuiPad::createSprite("ship_shape.png");
        copy->setPosition(_shapeHint->getPosition());
        copy->setRotation(_shapeHint->getRotation());
        copy->setColor(_shapeHint->getColor());
        // Each copy is a little larger than the one before, up to 0.18 more, and the larger ones
        // fade sooner, from 1.2 seconds down to 0.75.
        copy->setScale(_shapeHint->getScaleX() + 0.02f * static_cast<float>(i));
        copy->setOpacity(0);
        addChild(copy, kShapesZ);
        copy->runAction(engine::Sequence::create({engine::FadeIn::create(0.2f),
                                                  engine::FadeOut::create(1.2f - 0.05f * static_cast<float>(i)),
                                                  engine::RemoveSelf::create()}));
    }
    AudioManager::getInstance()->playEffect("sounds/ui/heavy_button_click.ogg");
}

engine::Vec2 RudderPad::toIsometry(const engine::Vec2& worldPoint) const {
    // Without a camera the world point is used as it is, so the path can still be built.
    return _scene && _scene->camera ? _scene->camera->worldToIsometry(worldPoint) : worldPoint;
}

Ship* RudderPad::getPlayerShip() const {
    // Looked up on each call rather than stored, and null without a scene or ship cache, so
    // callers test the result.
    return _scene && _scene->shipCache ? _scene->shipCache->getPlayerShip() : nullptr;
}
