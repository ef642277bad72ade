// A damage or repair number that rises over a point of the battle and fades away,
// then removes itself. Type 1 is yellow, 2 and more a critical hit in the bold
// font, others white; restored hit points are green. For now the critical-hit font
// is the bold system font, the rest as FlyingText. Created by the blast visuals
// (BlastCache), which add it to the 2D world; engine thread.
#pragma once

#include "battle/view/FlyingText.h"

class FlyingNumber : public FlyingText {
public:
    static FlyingNumber* createWith(BattleScene* scene, const engine::Vec2& point, int value, int type);
    static FlyingNumber* createGreen(BattleScene* scene, const engine::Vec2& point, int value);

    int getValue() const { return _value; }
    bool isCritical() const { return getType() >= 2; }
    bool isGreen() const { return _green; }

protected:
    FlyingNumber() = default;

private:
    static FlyingNumber* make(const engine::Vec2& point, int value, int type, bool green);

    int _value = 0;
    bool _green = false;
};
