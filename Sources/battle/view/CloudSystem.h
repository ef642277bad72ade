// The clouds of a battle: about one per square kilometre of the map (at least 70%
// of that number at the start), drifting together in one wind direction, with the
// frames of the "menu/battle_cloud" atlas. A missing atlas leaves the sky clear.
// Owned by the battle's `Weather`; engine thread.
#pragma once

#include "engine/Types.h"

#include <memory>
#include <vector>

class BattleScene;
class Cloud;

class CloudSystem {
public:
    static constexpr const char* kAtlas = "menu/battle_cloud";
    static constexpr int kBatchZ = 10;

    // Draws from the presentation stream.
    CloudSystem(BattleScene* scene, const engine::Size& areaSize);
    ~CloudSystem();

    CloudSystem(const CloudSystem&) = delete;
    CloudSystem& operator=(const CloudSystem&) = delete;

    void update(float dt);
    void setRainFactor(float factor);
    void setShadowFactor(float factor);

    // The clouds the map allows.
    static int getMaximumClouds(const engine::Size& areaSize);
    const std::vector<std::unique_ptr<Cloud>>& getClouds() const { return clouds; }

private:
    void createClouds();

    BattleScene* scene;
    engine::Size areaSize;
    std::vector<std::unique_ptr<Cloud>> clouds;
};
