// The darkening over what the player's side cannot see. For now an empty node: the
// visibility grid and its drawing are not built. Child of the battle scene at z 3;
// engine thread.
#pragma once

#include "engine/Node.h"

class BattleScene;

class FogOfWar : public engine::Node {
public:
    static FogOfWar* create(BattleScene* scene);

protected:
    using engine::Node::init;
    FogOfWar() = default;
    bool init(BattleScene* scene);

private:
    BattleScene* _scene = nullptr;
};
