// A damage or repair number over a point of the battle, in the hit-number bitmap
// font: type 1 tinted yellow, type 2 and more the critical-hit font, restored hit
// points tinted green. Moves and fades as every FlyingNode. Created by the blast
// visuals (BlastCache); engine thread.
#pragma once

#include "battle/view/FlyingNode.h"

class FlyingNumber : public FlyingNode {
public:
    static constexpr const char* kFont = "font/hit_numbers.fnt";
    static constexpr const char* kCriticalFont = "font/hit_numbers_critical.fnt";

    // Null when the node cannot be made.
    static FlyingNumber* createWith(BattleScene* scene, const engine::Vec2& layerPoint, int number, int type);
    static FlyingNumber* createGreen(BattleScene* scene, const engine::Vec2& layerPoint, int number);

protected:
    explicit FlyingNumber(BattleScene* scene) : FlyingNode(scene) {}

private:
    static FlyingNumber* make(BattleScene* scene, const engine::Vec2& layerPoint, const char* font, int number,
                              const engine::Color3B* tint);
};
