// The battle's weather: its state (clear, rain, storm...) as the server or the map
// sets it, and the factors it puts on view distances and gun accuracy. For now only
// the state is kept; clouds, rain and their transitions are not built and both
// factors are 1.0. Child of the battle scene at z 5; engine thread.
#pragma once

#include "engine/Node.h"
#include "foundation/Variant.h"

class BattleScene;

class Weather : public engine::Node {
public:
    // `online` is true for online and replayed battles, whose state the server sets.
    static Weather* create(BattleScene* scene, const engine::Size& worldSize, bool online);

    // Takes "state" (0 when missing) at once.
    void loadServerState(const VariantMap& state);
    // Switches to "state" when the command has one.
    void handleServerCommand(const VariantMap& command);
    void update(float dt) override;

    float getViewFactor() const { return 1.0f; }
    float getAccuracyFactor() const { return 1.0f; }
    int getState() const { return _state; }
    bool isOnline() const { return _online; }
    const engine::Size& getWorldSize() const { return _worldSize; }

protected:
    using engine::Node::init;
    Weather() = default;
    bool init(BattleScene* scene, const engine::Size& worldSize, bool online);

private:
    BattleScene* _scene = nullptr;
    engine::Size _worldSize;
    bool _online = false;
    int _state = 0;
};
