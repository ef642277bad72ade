// A tutorial step that brings a hidden ship into the battle beside the player's ship,
// optionally with the camera on the player's ship; it lasts one frame. Owned by its
// tutorial stage; engine thread.
#pragma once

#include "missions/TutorialStep.h"

class TutorialStepShowShip : public TutorialStep {
public:
    TutorialStepShowShip(BattleScene* scene, int shipID, const engine::Vec2& offset, bool moveCamera);

    void start() override;

private:
    int _shipID;
    engine::Vec2 _offset;
    bool _moveCamera;
};
