#include "battle/scene/BlastCache.h"

#include <new>

BlastCache* BlastCache::create(BattleScene* scene) {
    auto* cache = new (std::nothrow) BlastCache();
    if (cache && cache->init(scene)) {
        cache->autorelease();
        return cache;
    }
    delete cache;
    return nullptr;
}

bool BlastCache::init(BattleScene* scene) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    return true;
}

void BlastCache::update(float /*dt*/) { ++_updates; }

void BlastCache::createSink(const engine::Vec3& position, float angle, float length, float breadth) {
    _sinks.push_back(Sink{position, angle, length, breadth});
}

void BlastCache::createFlyingNumber(const engine::Vec3& position, int value, int type) {
    _flyings.push_back(Flying{position, value, std::string(), type, false});
}

void BlastCache::createFlyingNumberPositive(const engine::Vec3& position, int value) {
    _flyings.push_back(Flying{position, value, std::string(), 0, true});
}

void BlastCache::createFlyingText(const engine::Vec3& position, const std::string& text, int type) {
    _flyings.push_back(Flying{position, 0, text, type, false});
}

void BlastCache::createEmersionSubmarine(const engine::Vec2& position, float angle, float length, float breadth) {
    _emersions.push_back(Sink{engine::Vec3(position.x, position.y, 0.0f), angle, length, breadth});
}

void BlastCache::blastFrom(const engine::Vec3& position, int type, const Bullet* bullet) {
    _blasts.push_back(Blast{position, type, bullet});
}
