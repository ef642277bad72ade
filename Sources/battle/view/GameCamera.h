// The battle camera. For now only what the audio reads: the sea-plane point the
// camera centres on, in world units. Owned by its battle scene; engine thread.
#pragma once

#include "engine/Types.h"

class BattleScene;

class GameCamera {
  public:
    explicit GameCamera(BattleScene* owner) : scene(owner) {}

    BattleScene* scene;
    engine::Vec2 position;
};
