// The ship's sinking animations, cut from its sinking atlas. The registry plays
// the one of the ship's heading when the ship goes down.
#include "battle/world/Ship.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/ShipBatchCache.h"
#include "battle/world/ShipCache.h"
#include "engine/Animation.h"
#include "engine/SpriteBatchNode.h"
#include "foundation/Zarezaduv.h"

namespace {

// One animation per 40 degrees of heading, as the atlas is drawn.
constexpr size_t kSinkAnimationCount = ShipCache::kSinkDirections;
constexpr float kSinkFrameDelay = 0.2f;
const char* const kSinkAtlas = "qvsink";
// The sinking atlas lies under the hull layers.
constexpr int kSinkBatchZ = 1;

} // namespace

void Ship::loadSinkAnimations() {
    Zarezaduv* data = Zarezaduv::getInstance();
    _sinkAnimations = createSinkAnimations(data->getAssetShipQVFolder(_serial), kSinkAtlas);
    const std::string basic = data->getAssetShipQVBasicFolder(_serial);
    if (_sinkAnimations.empty() && !basic.empty()) {
        _sinkAnimations = createSinkAnimations(basic, kSinkAtlas);
    }
}

std::vector<engine::Animation*> Ship::createSinkAnimations(const std::string& folder, const std::string& part) {
    std::vector<engine::Animation*> animations;
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!registry || folder.empty()) {
        return animations;
    }
    engine::SpriteBatchNode* batch = registry->getBatch(folder + part, kSinkBatchZ);
    const auto* frames = batch ? static_cast<const ShipBatchCache::FrameList*>(batch->getUserData()) : nullptr;
    // Fewer frames than runs would make empty animations that show nothing.
    if (!frames || frames->size() < kSinkAnimationCount) {
        return animations;
    }
    const size_t run = frames->size() / kSinkAnimationCount;
    for (size_t i = 0; i < kSinkAnimationCount; ++i) {
        const auto first = frames->begin() + static_cast<std::ptrdiff_t>(i * run);
        engine::Animation* animation = engine::Animation::createWithSpriteFrames(
            std::vector<engine::SpriteFrame*>(first, first + static_cast<std::ptrdiff_t>(run)), kSinkFrameDelay, 1);
        if (!animation) {
            continue;
        }
        animation->setRestoreOriginalFrame(true);
        animation->retain();
        animations.push_back(animation);
    }
    return animations;
}
