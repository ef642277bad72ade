// One plane kind, a transport: it wanders over the map and drops a parachute box
// over the sea every 20 s. Owned by the battle's registry (ShipCache); engine thread.
#pragma once

#include "battle/scene/Aircraft.h"

class AircraftTransport : public Aircraft {
public:
    static constexpr float kMaxHeight = 500.0f;
    // Seconds between boxes, and before another try when the plane was over land.
    static constexpr float kDropSeconds = 20.0f;
    static constexpr float kLandRetrySeconds = 5.0f;
    // The wander points keep this share of the map's width and height around its centre.
    static constexpr float kDropAreaShare = 0.9f;

    AircraftTransport(BattleScene* scene, int trvq);

    int getType() const override;
    float getMaxHeight() const override { return kMaxHeight; }
    void applyServerFrame(const VariantMap& frame) override;
    void updateMove(float dt) override;
    void updateRoutingPoint(float dt) override;
    void createEngineTrail() override;

    float getDropTimer() const { return _dropTimer; }
    const engine::Rect& getDropArea() const { return _dropArea; }

private:
    float _dropTimer = 0.0f;
    engine::Rect _dropArea;
};
