// A short text over a point of the battle (a miss, a note over a ship) in the
// regular system font: type 1 yellow, 2 red, any other white. Moves and fades as
// every FlyingNode. Created by the blast visuals (BlastCache); engine thread.
#pragma once

#include "battle/view/FlyingNode.h"

#include <string>

class FlyingText : public FlyingNode {
public:
    static constexpr const char* kFont = "Roboto-Regular";
    static constexpr float kFontSize = 14.0f;

    // Null when the node cannot be made.
    static FlyingText* createWith(BattleScene* scene, const engine::Vec2& layerPoint, const std::string& text,
                                  int type);

protected:
    explicit FlyingText(BattleScene* scene) : FlyingNode(scene) {}
};
