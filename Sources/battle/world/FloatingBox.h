// A box of supplies floating on the sea. Offline the first surface ship that touches
// it collects it and gets the ship's box reward; online the server says who collected
// it and when it goes, and the box is only drawn. Scouts may lift it and bring it to
// their carrier. Owned by the battle's registry (ShipCache); engine thread.
#pragma once

#include "battle/world/BattleObject.h"

class FloatingBox : public BattleObject {
public:
    // A ship touches the box when its hull meets a circle of this radius.
    static constexpr float kCollectRadius = 20.0f;
    static constexpr const char* kFolder = "thing/floating_box/";
    static constexpr int kZBody = 10;
    static constexpr int kZShadow = 2;
    static constexpr int kZWave = 1;
    static constexpr float kShadowScale = 2.0f;
    static constexpr float kWaveScale = 2.0f;

    static FloatingBox* create(BattleScene* scene, const engine::Vec3& position);
    ~FloatingBox() override;

    void setWorldPosition(const engine::Vec3& position) override;
    void setEnabled(bool enabled) override;
    void update(float dt) override;
    // "shipID" (the collector, a server ship id) first, then "delete".
    void applyServerFrame(const VariantMap& frame) override;

    const engine::Sprite* getBody() const { return _body; }
    const engine::Sprite* getShadow() const { return _shadow; }
    const engine::Sprite* getWave() const { return _wave; }

protected:
    explicit FloatingBox(BattleScene* scene) : BattleObject(scene) {}
    virtual bool init(const engine::Vec3& position);

    engine::Sprite* _body = nullptr;
    engine::Sprite* _shadow = nullptr;
    engine::Sprite* _wave = nullptr;
};
