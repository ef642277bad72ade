/*
 * Builds three HUD nodes once and, while enabled, picks the next route point in Update() from the
 * ship's present position and lays the nodes out around it. With the point on screen, the marker
 * and hint show there; off screen, the arrow and hint go to the screen edge. No progress is
 * stored, so a ship that falls back can get an earlier point again. The constructor retains the
 * nodes and the destructor releases them, apart from the HUD's own hold on them.
 */
#include "battle/world/CheckPointController.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr const char* kMarkerImage = "tutorial/tutorial_check_point.png";
constexpr const char* kArrowImage = "tutorial/tutorial_check_arrow.png";
constexpr const char* kHintKey = "LS_TUT_MOVE_TO_POINT";
constexpr const char* kHintFont = "Roboto-Bold";
constexpr float kHintFontSize = 20.0f;
constexpr int kMarkerZ = 2;
constexpr int kArrowZ = 10;
constexpr int kLabelZ = 2;
// The marker blinks: in, on, out, off.
constexpr float kBlinkFadeSeconds = 0.1f;
constexpr float kBlinkHoldSeconds = 0.3f;
constexpr float kDegreesPerRadian = 57.29578f;

// Without its picture a sprite still marks where the guide is.
engine::Sprite* createSprite(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

} // namespace

CheckPointController::CheckPointController(BattleScene* scene, const std::vector<engine::Vec2>& points,
                                           const engine::Vec2& routeDirection)
    : _scene(scene), _points(points), _direction(routeDirection.getNormalized()) {
    _marker = createSprite(kMarkerImage);
    _arrow = createSprite(kArrowImage);
    _label = engine::Label::createWithSystemFont(LocalizationSystem::getInstance()->getLocalizedString(kHintKey),
                                                 kHintFont, kHintFontSize);
    if (_arrow) {
        // The right end is the pivot, so that end stays on the screen edge while the arrow turns
        // around it.
        _arrow->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    }
    GuiLayer* hud = _scene ? _scene->guiLayer : nullptr;
    const std::pair<engine::Node*, int> nodes[] = {{_marker, kMarkerZ}, {_arrow, kArrowZ}, {_label, kLabelZ}};
    for (const auto& entry : nodes) {
        if (entry.first) {
            entry.first->retain();
            entry.first->setVisible(false);
            if (hud) {
                hud->addChild(entry.first, entry.second);
            }
        }
    }
    if (_marker) {
        // Fading changes opacity and not the visible flag, so hiding and showing the marker leaves
        // the blink in place. One cycle takes 0.1 + 0.3 + 0.1 + 0.3 = 0.8 seconds.
        _marker->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::FadeIn::create(kBlinkFadeSeconds), engine::DelayTime::create(kBlinkHoldSeconds),
             engine::FadeOut::create(kBlinkFadeSeconds), engine::DelayTime::create(kBlinkHoldSeconds)})));
    }
}

CheckPointController::~CheckPointController() {
    engine::Node* nodes[] = {_marker, _arrow, _label};
    for (engine::Node* node : nodes) {
        if (node) {
            node->removeFromParent();
            node->release();
        }
    }
}

void CheckPointController::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        hideAll();
    }
}

void CheckPointController::hideAll() {
    engine::Node* nodes[] = {_marker, _arrow, _label};
    for (engine::Node* node : nodes) {
        if (node) {
            node->setVisible(false);
        }
    }
}

int CheckPointController::GetClosestPointIndex() const {
    const Ship* ship = _scene && _scene->shipCache ? _scene->shipCache->getPlayerShip() : nullptr;
    if (!ship) {
        return -1;
    }
    const engine::Vec2 from = ship->getPosition();
    int closest = -1;
    float best = FLT_MAX;
    for (size_t i = 0; i < _points.size(); ++i) {
        // The direction has unit length, so the dot product is the distance along the route, and
        // sideways offset does not count. For direction (1, 0) and a ship at x = 100, a point at x
        // = 140 gives -10 and counts as reached, while x = 200 gives 50.
        const float ahead = _direction.dot(_points[i] - from) - kReachedDistance;
        // Of two points equally far ahead, the one with the lower index wins.
        if (ahead > 0.0f && ahead < best) {
            best = ahead;
            closest = static_cast<int>(i);
        }
    }
    return closest;
}

void CheckPointController::Update(float /*dt*/) {
    if (!_enabled) {
        return;
    }
    const int next = GetClosestPointIndex();
    if (next < 0 || !_scene->camera || !_marker || !_arrow || !_label) {
        hideAll();
        return;
    }
    // SetEnabled(true) shows nothing itself; visibility comes back here.
    _label->setVisible(true);
    _marker->setVisible(true);
    const engine::Vec2 marker = _scene->camera->worldToScreen(_points[static_cast<size_t>(next)]);
    _marker->setPosition(marker);
    const engine::Rect screen(engine::Vec2(), _scene->camera->getViewSize());
    if (screen.containsPoint(marker)) {
        _arrow->setVisible(false);
        _label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _label->setPosition(marker - engine::Vec2(0.0f, kLabelBelowMarker));
        return;
    }
    _arrow->setVisible(true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(window.width * 0.5f, window.height * 0.5f);
    const engine::Vec2 toward = (marker - centre).getNormalized();
    // getAngle() runs counter-clockwise in radians and setRotation() clockwise in degrees, hence
    // the sign: a point straight above turns the arrow by -90.
    _arrow->setRotation(-toward.getAngle() * kDegreesPerRadian);
    const engine::Vec2 edge = Helper::RectIntersectWithRay(screen, centre, toward);
    _arrow->setPosition(edge);
    // The text sits on the screen side of the arrow.
    _label->setAnchorPoint(engine::Vec2(toward.x * 0.5f + 0.5f, toward.y * 0.5f + 0.5f));
    // The anchor leans towards the point: for toward (1, 0) it is (1, 0.5), so the text ends 20
    // units left of the edge point.
    _label->setPosition(edge - toward * kLabelBesideArrow);
}
