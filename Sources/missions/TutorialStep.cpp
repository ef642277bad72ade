/*
 * Runs the shared life of a tutorial step: the constructor puts a hidden bubble on the HUD, start
 * shows it and arms the timer, update answers each frame whether the step goes on, and stop hides
 * the bubble and drops the hint node. Derived kinds end a step early by setting _done, which
 * update then reports. The step holds its own reference to the bubble and the hint node, so both
 * pointers stay valid even if the HUD lets go first. Drawing a course stands apart from this
 * cycle: its sprites remove themselves and the step keeps no pointer to them.
 */
#include "missions/TutorialStep.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuBubbleText.h"

#include <algorithm>
#include <cmath>

namespace {

const engine::Size kBubbleMargin(40.0f, 10.0f);
// The course's dots stand this far apart and turn at most this much between two.
constexpr float kDotSpacing = 80.0f;
constexpr float kMaxTurn = 0.34906584f;
constexpr float kEpsilon = 1.1920929e-7f;
constexpr int kWakeZ = 2;
constexpr float kDotScale = 0.5f;
constexpr float kDotSpread = 0.5f;
constexpr float kDotFadeIn = 0.5f;
constexpr uint8_t kDotOpacity = 200;
constexpr float kDotStay = 8.0f;
constexpr float kDotFadeOut = 1.0f;
constexpr float kGoalScale = 1.5f;
constexpr uint8_t kGoalOpacity = 250;
constexpr float kGoalFadeOut = 0.2f;

engine::Vec2 rotated(const engine::Vec2& v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return engine::Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}

// Returns wanted itself when it lies within the turn limit, otherwise direction turned by exactly
// that limit. For direction (1, 0) and wanted (0, 1) the cross product is 1, so the result is
// about (0.94, 0.34), 20 degrees round.
engine::Vec2 turnedTowards(const engine::Vec2& direction, const engine::Vec2& wanted) {
    const float lengths = direction.length() * wanted.length();
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. A zero
    // vector counts as no angle at all, so wanted is returned.
    const float cosine = lengths > 0.0f ? std::clamp(direction.dot(wanted) / lengths, -1.0f, 1.0f) : 1.0f;
    if (std::acos(cosine) <= kMaxTurn) {
        return wanted;
    }
    // The sign of the cross product picks the shorter way round; at 0 the turn goes the positive
    // way.
    return rotated(direction, direction.cross(wanted) >= 0.0f ? kMaxTurn : -kMaxTurn);
}

engine::SpriteFrame* movePointFrame() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (!cache->findSpriteFrame(TutorialStep::kMovePointFrame)) {
        cache->addSpriteFramesWithFile(TutorialStep::kButtonsAtlas);
    }
    return cache->getSpriteFrameByName(TutorialStep::kMovePointFrame);
}

} // namespace

TutorialStep::TutorialStep(BattleScene* scene, const std::string& textKey) : _scene(scene), _textKey(textKey) {
    _screenSize = engine::Director::getInstance()->getWinSize();
    // Without a text or a HUD the step has no bubble, so _bubble has to be checked for null before
    // use.
    if (_textKey.empty() || !_scene || !_scene->guiLayer) {
        return;
    }
    _bubble = MenuBubbleText::create(LocalizationSystem::getInstance()->getLocalizedString(_textKey), kBubbleFont,
                                     kBubbleFontSize, kBubbleMargin);
    if (_bubble) {
        _bubble->retain();
        _bubble->setVisible(false);
        _scene->guiLayer->addChild(_bubble, kHudZ);
    }
}

TutorialStep::~TutorialStep() {
    if (_bubble) {
        _bubble->removeFromParent();
        _bubble->release();
    }
    setHintNode(nullptr);
}

void TutorialStep::start() {
    // Clearing _done here means a kind that gives up in its own start must set the flag after
    // calling this one, or it is lost.
    _done = false;
    _started = true;
    _timer = _duration;
    if (_bubble) {
        _bubble->setVisible(true);
    }
}

void TutorialStep::stop() {
    if (_bubble) {
        _bubble->setVisible(false);
    }
    setHintNode(nullptr);
}

bool TutorialStep::update(float dt) {
    if (!_started) {
        return true;
    }
    // With no timer running, only _done can end the step here.
    if (_duration < 0.0f) {
        return !_done;
    }
    _timer -= dt;
    // A duration of 0 ends the step on the first frame with a positive dt, since 0 - 0.016 is
    // already below 0.
    if (_timer < 0.0f) {
        return false;
    }
    return !_done;
}

void TutorialStep::shipUsedArmament(int /*shipID*/, EWeaponClass /*weaponClass*/) {}

void TutorialStep::setHintNode(engine::Node* node) {
    if (_hintNode) {
        // Its actions may call back into the step.
        _hintNode->stopAllActions();
        _hintNode->removeFromParent();
        _hintNode->release();
    }
    _hintNode = node;
    if (!_hintNode) {
        return;
    }
    _hintNode->retain();
    if (_scene && _scene->guiLayer) {
        _scene->guiLayer->addChild(_hintNode, kHudZ);
    }
}

// Measures the overhang from the anchor and shifts the node by just that much. With width 200,
// anchor 0.5, margin 10 and x = 50, the left edge is at -50, so x moves by 60 to 110.
void TutorialStep::clampNodePositionByScreen(engine::Node* node, float marginX, float marginY) const {
    if (!node) {
        return;
    }
    const engine::Vec2 anchor = node->getAnchorPoint();
    const engine::Size& size = node->getContentSize();
    const float extentX = anchor.x * size.width;
    const float extentY = anchor.y * size.height;
    engine::Vec2 position = node->getPosition();
    if (position.x - extentX < marginX) {
        position.x += marginX - (position.x - extentX);
    } else if (position.x + extentX > _screenSize.width - marginX) {
        position.x -= position.x + extentX - (_screenSize.width - marginX);
    }
    if (position.y - extentY < marginY) {
        position.y += marginY - (position.y - extentY);
    } else if (position.y + extentY > _screenSize.height - marginY) {
        position.y -= position.y + extentY - (_screenSize.height - marginY);
    }
    node->setPosition(position);
}

void TutorialStep::createLineOfPath(const engine::Vec2& start, const engine::Vec2& direction,
                                    const engine::Vec2& target) {
    if (!_scene || !_scene->camera) {
        return;
    }
    engine::SpriteFrame* frame = movePointFrame();
    if (!frame) {
        return;
    }
    // A target 250 away gives 3 dots, started 0, 0.17 and 0.33 seconds in; at least one is kept so
    // that the delay never divides by 0.
    const int count = std::max(1, static_cast<int>(start.distance(target) / kDotSpacing));
    engine::Vec2 point = start;
    engine::Vec2 heading = direction;
    for (int i = 0; i < count; ++i) {
        if (engine::Sprite* dot = engine::Sprite::createWithSpriteFrame(frame)) {
            dot->setScale(kDotScale);
            dot->setColor(engine::Color3B(255, 255, 255));
            _scene->addToWake(dot, kWakeZ);
            dot->setPosition(_scene->camera->worldToIsometry(point));
            dot->setOpacity(0);
            dot->runAction(engine::Sequence::create(
                {engine::DelayTime::create(static_cast<float>(i) * kDotSpread / static_cast<float>(count)),
                 engine::FadeTo::create(kDotFadeIn, kDotOpacity), engine::DelayTime::create(kDotStay),
                 engine::FadeOut::create(kDotFadeOut), engine::RemoveSelf::create()}));
        }
        engine::Vec2 wanted = target - point;
        const float distance = wanted.length();
        // On top of the target there is no direction left to normalize, so the dot line keeps its
        // heading.
        wanted = distance < kEpsilon ? heading : wanted / distance;
        heading = turnedTowards(heading, wanted);
        point += heading * kDotSpacing;
    }
    if (engine::Sprite* goal = engine::Sprite::createWithSpriteFrame(frame)) {
        goal->setScale(kGoalScale);
        _scene->addToWake(goal, kWakeZ);
        goal->setPosition(_scene->camera->worldToIsometry(target));
        goal->setColor(engine::Color3B(255, 255, 255));
        goal->setOpacity(0);
        goal->runAction(engine::Sequence::create(
            {engine::FadeTo::create(kDotFadeIn, kGoalOpacity), engine::DelayTime::create(kDotStay),
             engine::FadeOut::create(kGoalFadeOut), engine::RemoveSelf::create()}));
    }
}
