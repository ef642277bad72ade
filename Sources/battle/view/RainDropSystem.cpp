/*
 * Runs a countdown on every frame and, when it has run out with rain on and room under the cap,
 * places one sprite. Each sprite is counted, then waits, fades, uncounts itself and leaves the
 * batch by its own chain of actions. The strength alters only the pace of new drops.
 */
#include "battle/view/RainDropSystem.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"

#include <algorithm>
#include <new>

namespace {

constexpr float kFadeSeconds = 1.0f;

float draw01() { return engine::Random::presentation().nextFloat01(); }

// Within the outer quarter of `extent`, on either side with even chance.
float nearAnEdge(float extent) {
    const bool low = draw01() < 0.5f;
    const float within = 0.25f * draw01();
    return extent * (low ? within : 0.75f + within);
}

} // namespace

RainDropSystem* RainDropSystem::create() {
    auto* system = new (std::nothrow) RainDropSystem();
    if (system && system->init()) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

std::string RainDropSystem::getDescription() const { return "RainDropSystem"; }

bool RainDropSystem::init() {
    if (!initSheet(kAtlas, "RainDropSystem")) {
        return false;
    }
    scheduleUpdate();
    return true;
}

void RainDropSystem::setSpeedFactor(float factor) { speedFactor = std::min(1.0f, std::max(0.0f, factor)); }

void RainDropSystem::update(float dt) {
    spawnTimer -= dt;
    if (spawnTimer > 0.0f || liveCount >= kMaxDrops || speedFactor <= 0.0f) {
        return;
    }
    // Set afresh rather than added to, so time spent dry or at the cap is not paid back as a
    // burst. Full rain gives 0.1 to 0.2 seconds between drops, half strength 1.05 to 1.15.
    spawnTimer = (1.0f - speedFactor) * 1.9f + 0.1f + 0.1f * draw01();
    createDrop();
}

void RainDropSystem::createDrop() {
    engine::Sprite* drop = createRandomSprite();
    if (!drop) {
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Both coordinates keep to the outer quarters, so drops land in the four corner blocks: in a
    // width of 1000, x is 0 to 250 or 750 to 1000.
    const float x = nearAnEdge(window.width);
    drop->setPosition(engine::Vec2(x, nearAnEdge(window.height)));
    drop->setRotation(10.0f * (draw01() * 2.0f - 1.0f));
    drop->setScale(1.0f + 0.1f * (draw01() * 2.0f - 1.0f));
    const float wait = 1.0f + 0.5f * (draw01() * 2.0f - 1.0f);
    countIn();
    drop->runAction(
        engine::Sequence::create({engine::DelayTime::create(wait), engine::FadeOut::create(kFadeSeconds),
                                  engine::CallFunc::create([this] { countOut(); }), engine::RemoveSelf::create()}));
    getBatch()->addChild(drop);
}
