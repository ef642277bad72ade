// Tutorial step that teaches gunfire and steering towards the enemy: with the guns
// selected a tapping finger marks the target ship until it is the guns' target,
// otherwise it points at the gun button; while the target is far and behind the
// rudder's course, the rudder shows the way to it. Over when the target has left the
// battle (it was sunk). Owned by its tutorial stage; engine thread.
#pragma once

#include "missions/TutorialStep.h"

class Ship;

class TutorialStepKillShipByGuns : public TutorialStep {
public:
    // Beyond this distance the rudder hints the way to the target.
    static constexpr float kHintDistance = 500.0f;

    TutorialStepKillShipByGuns(BattleScene* scene, int targetShipID, const std::string& textKey);

    void start() override;
    void stop() override;
    bool update(float dt) override;

    int getTargetShipID() const { return _targetShipID; }

private:
    void hintRudder(const Ship* player, const Ship* target) const;

    int _targetShipID;
};
