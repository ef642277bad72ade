// The battle's blast visuals: impacts, splashes, explosions, hit marks and flying
// numbers. For now an empty node that counts its frame updates. Child of the
// battle's 2D world at z 21; engine thread.
#pragma once

#include "engine/Node.h"

class BattleScene;

class BlastCache : public engine::Node {
public:
    static BlastCache* create(BattleScene* scene);

    void update(float dt) override;
    int getUpdateCount() const { return _updates; }

protected:
    using engine::Node::init;
    BlastCache() = default;
    bool init(BattleScene* scene);

private:
    BattleScene* _scene = nullptr;
    int _updates = 0;
};
