// The small base of the battle's boxes (floating and parachute boxes): its ids, its
// world position, whether it takes part, and the removed flag after which the
// registry deletes it at the end of the tick. It also makes the boxes' looping
// sprites and takes them out of the scene again. Owned by the battle's registry
// (ShipCache); engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/Variant.h"

#include <string>

namespace engine {
class Sprite;
}

class BattleScene;
class ShipCache;

class BattleObject {
public:
    virtual ~BattleObject() = default;

    virtual void setWorldPosition(const engine::Vec3& position) { _position = position; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    virtual bool isEnabled() const { return _enabled; }
    // A whole state map: "x", "y", "z" in hundredths and "enabled", all required.
    virtual void applyState(const VariantMap& state);
    // Every drawn frame while the object is not removed.
    virtual void update(float /*dt*/) {}
    // Once a tick with the object's entry of the server's frame.
    virtual void applyServerFrame(const VariantMap& /*frame*/) {}

    const engine::Vec3& getWorldPosition() const { return _position; }
    int getID() const { return _id; }
    void setID(int id) { _id = id; }
    // 0 for an object this client made itself.
    int getServerID() const { return _serverID; }
    void setServerID(int id) { _serverID = id; }
    bool isRemoved() const { return _removed; }
    void setRemoved(bool removed) { _removed = removed; }

    // A box sprite hangs a little below its centre, where the box meets the water.
    static constexpr float kSpriteAnchorX = 0.5f;
    static constexpr float kSpriteAnchorY = 0.4f;

protected:
    explicit BattleObject(BattleScene* scene) : _scene(scene) {}

    // A hidden sprite looping the frames of folder + name, retained; null without them.
    engine::Sprite* createSpriteWithAnimation(const std::string& folder, const std::string& name);
    // Takes an owned sprite out of the scene and lets it go.
    static void releaseSprite(engine::Sprite*& sprite);
    static void showSprite(engine::Sprite* sprite, bool shown);
    void placeSprite(engine::Sprite* sprite, const engine::Vec3& point) const;
    ShipCache* registry() const;

    BattleScene* _scene;
    bool _removed = false;
    bool _enabled = true;
    int _id = 0;
    int _serverID = 0;
    engine::Vec3 _position;
};
