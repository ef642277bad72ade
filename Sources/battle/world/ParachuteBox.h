// A box of supplies sinking under its parachute towards the sea, dropped by a
// transport. Offline it becomes a floating box where it reaches the sea; online it
// keeps sinking until the server sends the floating box and its end. Owned by the
// battle's registry (ShipCache); engine thread.
#pragma once

#include "battle/world/BattleObject.h"

class ParachuteBox : public BattleObject {
public:
    // Height lost per second.
    static constexpr float kSinkSpeed = 30.0f;
    static constexpr const char* kFolder = "thing/parachute/";
    static constexpr int kZBody = 100;
    static constexpr int kZShadow = 2;
    static constexpr float kShadowScale = 2.0f;

    static ParachuteBox* create(BattleScene* scene, const engine::Vec3& position);
    ~ParachuteBox() override;

    void setWorldPosition(const engine::Vec3& position) override;
    void setEnabled(bool enabled) override;
    void update(float dt) override;
    // "floatingBox" (the landed box) first, then "delete".
    void applyServerFrame(const VariantMap& frame) override;

    const engine::Sprite* getBody() const { return _body; }
    const engine::Sprite* getShadow() const { return _shadow; }

protected:
    explicit ParachuteBox(BattleScene* scene) : BattleObject(scene) {}
    virtual bool init(const engine::Vec3& position);

    engine::Sprite* _body = nullptr;
    engine::Sprite* _shadow = nullptr;
};
