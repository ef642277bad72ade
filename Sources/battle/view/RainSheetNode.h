// The common part of the weather's screen-space rain: a node holding one sprite
// batch of a rain atlas (image and frame list, read by the ship batch reader),
// the number of pieces alive and the rain's strength (0 dry .. 1 full). The rain
// drops and the rain streaks build on it. Child of the `Weather`; engine thread.
#pragma once

#include "battle/view/ShipBatchCache.h"
#include "engine/Node.h"

#include <string>

namespace engine {
class Sprite;
class SpriteBatchNode;
} // namespace engine

class RainSheetNode : public engine::Node {
public:
    ~RainSheetNode() override;

    virtual void setSpeedFactor(float factor) { speedFactor = factor; }
    float getSpeedFactor() const { return speedFactor; }
    int getLiveCount() const { return liveCount; }
    engine::SpriteBatchNode* getBatch() const { return batch; }

protected:
    RainSheetNode() = default;
    // Loads `atlas` + ".png" and ".plist"; false with "<owner>::init() -> cannot load
    // batch [<atlas>.png]" when the image is missing or the sheet has no frame.
    bool initSheet(const std::string& atlas, const char* owner);
    // A sprite of a random frame of the sheet (presentation stream).
    engine::Sprite* createRandomSprite() const;
    // A piece of rain is made, and goes.
    void countIn() { ++liveCount; }
    void countOut() { --liveCount; }

    float speedFactor = 0.0f;
    int liveCount = 0;
    float spawnTimer = 0.0f;

private:
    engine::SpriteBatchNode* batch = nullptr;
    ShipBatchCache::FrameList frames;
};
