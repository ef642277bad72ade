// A burst of debris and smoke where something explodes, configured by a parameter
// property list (the ship blast's "particles/explosion_system.plist", the big one
// of a sinking). The caller sets its world position before adding it. For now the
// node keeps its parameters and world position, stands at the camera projection of
// that position and removes itself after the list's "Duration" (seconds, 2 when
// absent); the debris pieces are not built. Engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"
#include "engine/Value.h"

#include <string>

class BattleScene;

class ExplosionSystem : public engine::Node {
public:
    static constexpr float kDefaultDuration = 2.0f;

    // Null (logged) when the list is missing or empty.
    static ExplosionSystem* create(BattleScene* scene, const std::string& file);

    void setWorldPosition(const engine::Vec3& position);
    const engine::Vec3& getWorldPosition() const { return _worldPosition; }
    const std::string& getFile() const { return _file; }
    const engine::ValueMap& getParameters() const { return _parameters; }

protected:
    ExplosionSystem() = default;
    bool init(BattleScene* scene, const std::string& file, engine::ValueMap parameters);

private:
    using engine::Node::init;
    BattleScene* _scene = nullptr;
    std::string _file;
    engine::ValueMap _parameters;
    engine::Vec3 _worldPosition;
};
