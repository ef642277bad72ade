// The guide of the scripted stages along an ordered route of world points: a
// blinking marker on the next point ahead of the player's ship with a hint under it
// and, while that point is off screen, an arrow at the screen edge pointing to it
// with the hint beside it. A stage creates it when it loads its level, updates it
// every frame and deletes it when it unloads; its nodes live in the battle HUD.
// Plain class; engine thread.
#pragma once

#include "engine/Types.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class BattleScene;

class CheckPointController {
public:
    // Points closer than this ahead of the ship along the route count as reached.
    static constexpr float kReachedDistance = 50.0f;
    static constexpr float kLabelBelowMarker = 30.0f;
    static constexpr float kLabelBesideArrow = 20.0f;

    CheckPointController(BattleScene* scene, const std::vector<engine::Vec2>& points,
                         const engine::Vec2& routeDirection);
    ~CheckPointController();

    CheckPointController(const CheckPointController&) = delete;
    CheckPointController& operator=(const CheckPointController&) = delete;

    // Disabling hides the guide at once and freezes it.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    // The nearest point more than kReachedDistance ahead of the player's ship along
    // the route, or -1 (also without a player's ship).
    int GetClosestPointIndex() const;
    void Update(float dt);

    engine::Sprite* getMarker() const { return _marker; }
    engine::Sprite* getArrow() const { return _arrow; }
    engine::Label* getLabel() const { return _label; }

private:
    void hideAll();

    BattleScene* _scene;
    std::vector<engine::Vec2> _points;
    engine::Vec2 _direction;
    bool _enabled = true;
    engine::Sprite* _marker = nullptr;
    engine::Sprite* _arrow = nullptr;
    engine::Label* _label = nullptr;
};
