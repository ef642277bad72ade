/*
 * Fills the sky once, at construction, and afterwards only passes updates and weather factors on
 * to its clouds. The cloud count follows from the map area and a random share, the pictures from
 * the frame list attached to the atlas batch. Without that list no cloud is made, and the later
 * calls loop over nothing.
 */
#include "battle/view/CloudSystem.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/Cloud.h"
#include "battle/view/ShipBatchCache.h"
#include "battle/world/ShipCache.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/SpriteBatchNode.h"
#include "foundation/KVLog.h"

#include <string>

namespace {

constexpr double kCloudsPerUnit = 0.000001;
constexpr float kEdgeMargin = 200.0f;

float draw01() { return engine::Random::presentation().nextFloat01(); }

} // namespace

CloudSystem::CloudSystem(BattleScene* owner, const engine::Size& size) : scene(owner), areaSize(size) {
    createClouds();
}

// Defined here, where Cloud is a complete type, because the unique_ptr elements need that to
// delete it.
CloudSystem::~CloudSystem() = default;

int CloudSystem::getMaximumClouds(const engine::Size& size) {
    return static_cast<int>(static_cast<double>(size.width) * static_cast<double>(size.height) * kCloudsPerUnit);
}

void CloudSystem::createClouds() {
    // Probed first: a package without clouds is no fault worth a line.
    const bool present = engine::FileUtils::getInstance()->isFileExist(std::string(kAtlas) + ".plist");
    engine::SpriteBatchNode* batch =
        present && scene && scene->shipCache ? scene->shipCache->getBatch(kAtlas, kBatchZ) : nullptr;
    // The cast is unchecked: the batch's user data must be a FrameList or null.
    const auto* frames = batch ? static_cast<const ShipBatchCache::FrameList*>(batch->getUserData()) : nullptr;
    KVLog("size %d %d", static_cast<int>(areaSize.width), static_cast<int>(areaSize.height));
    const int maximum = getMaximumClouds(areaSize);
    // A map of 5000 by 4500 allows 22 clouds; a draw of 0.5 keeps 85%, 18.7, cut to 18.
    const int count = static_cast<int>(static_cast<float>(maximum) * (0.7f + 0.3f * draw01()));
    KVLog("maximum clouds %d current %d", maximum, count);
    if (!frames || frames->empty()) {
        return;
    }
    // One wind between 180 and 270 degrees for the whole sky, which is towards +x and -y;
    // setDirection then varies it per cloud.
    const float direction = 270.0f - 90.0f * draw01();
    const int lastFrame = static_cast<int>(frames->size()) - 1;
    for (int i = 0; i < count; ++i) {
        engine::SpriteFrame* frame =
            (*frames)[static_cast<size_t>(engine::Random::presentation().nextInt(0, lastFrame))];
        // Starts at least 200 units inside the edge: a width of 5000 gives x from -2300 to 2300.
        const float x = (areaSize.width / 2.0f - kEdgeMargin) * (draw01() * 2.0f - 1.0f);
        const float y = (areaSize.height / 2.0f - kEdgeMargin) * (draw01() * 2.0f - 1.0f);
        auto cloud = std::make_unique<Cloud>(scene, i, engine::Vec2(x, y), areaSize, frame);
        cloud->setDirection(direction);
        clouds.push_back(std::move(cloud));
    }
}

void CloudSystem::update(float dt) {
    for (const auto& cloud : clouds) {
        cloud->update(dt);
    }
}

void CloudSystem::setRainFactor(float factor) {
    for (const auto& cloud : clouds) {
        cloud->setRainFactor(factor);
    }
}

void CloudSystem::setShadowFactor(float factor) {
    for (const auto& cloud : clouds) {
        cloud->setShadowFactor(factor);
    }
}
