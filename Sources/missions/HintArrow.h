// The tutorial's arrow: an arrow picture over its black shadow, nudging back and forth,
// that always points from where it stands at its target point. Owned by its parent
// node; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

class HintArrow : public engine::Node {
public:
    static constexpr const char* kImage = "tutorial/tutorial_arrow.png";
    static constexpr uint8_t kShadowOpacity = 128;
    static constexpr float kNudge = 15.0f;
    static constexpr float kNudgeSeconds = 0.3f;

    // Autoreleased, or null when the node cannot be made.
    static HintArrow* create(const engine::Vec2& position, const engine::Vec2& target,
                             const engine::Vec2& shadowOffset);

    using engine::Node::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void setTargetPoint(const engine::Vec2& point);
    // Turns the arrow and its shadow towards the target.
    void updateArrowSprite();

    const engine::Vec2& getTargetPoint() const { return targetPoint; }
    engine::Node* getArrowNode() const { return arrowNode; }
    engine::Node* getShadowNode() const { return shadowNode; }

private:
    HintArrow() = default;
    using engine::Node::init;
    bool init(const engine::Vec2& position, const engine::Vec2& target, const engine::Vec2& shadowOffset);

    engine::Vec2 targetPoint;
    engine::Node* arrowNode = nullptr;
    engine::Node* shadowNode = nullptr;
};
