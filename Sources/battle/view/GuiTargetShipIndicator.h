// The rotating cross that marks a target ship or the ship's move target on the sea.
// A flattened child carries the cross so that it lies on the sea plane. Created by
// the HUD root and the weapon buttons, which add it to the scene's 2D world layer;
// engine thread.
#pragma once

#include "engine/Node.h"

class GuiTargetShipIndicator : public engine::Node {
public:
    // The cross's frame and size, and one quarter turn every this many seconds.
    static constexpr const char* kCrossFrame = "ui_cross_target.png";
    static constexpr float kCrossSize = 110.0f;
    static constexpr float kQuarterTurnSeconds = 2.0f;
    // The action tag of the endless turn.
    static constexpr int kRotateTag = 1;

    // Autoreleased, or null.
    static GuiTargetShipIndicator* create();

    // Restarts the turn: clockwise-positive when `clockwise`, the other way otherwise.
    void setAnimationRotate(bool clockwise);
    // The flattened node that holds and turns the cross.
    engine::Node* getCrossHolder() const { return _holder; }
    engine::Node* getCross() const { return _cross; }

protected:
    GuiTargetShipIndicator() = default;
    bool init() override;

private:
    engine::Node* _holder = nullptr;
    engine::Node* _cross = nullptr;
};
