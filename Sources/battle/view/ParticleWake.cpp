/*
 * Builds a node with one tuned emitter as its child and passes position and rotation on to that
 * emitter, while the node itself keeps only the vertical squash. The emitter's stay governs the
 * node's: when it is removed, its pointer is cleared and the node leaves its own parent. From then
 * on the setters do nothing and the rotation reads 0.
 */
#include "battle/view/ParticleWake.h"

#include "battle/view/ParticleSystemQuadPause.h"

#include <new>

namespace {

constexpr float kHalfHeight = 0.5f;

void tuneWake(engine::ParticleSystem* particles) {
    particles->setDuration(engine::ParticleSystem::kDurationInfinity);
    particles->setGravity(engine::Vec2(0.0f, 0.0f));
    // Works against the start speed of 20: a particle loses about 1 a second and comes to rest
    // after some 20 s, roughly 200 units out, near the end of its life.
    particles->setRadialAccel(-1.0f);
    particles->setRadialAccelVar(0.0f);
    particles->setSpeed(20.0f);
    particles->setSpeedVar(0.0f);
    particles->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    particles->setPosition(engine::Vec2(0.0f, 0.0f));
    particles->setPosVar(engine::Vec2(2.0f, 1.0f));
    particles->setLife(22.0f);
    particles->setLifeVar(2.0f);
    particles->setStartSize(100.0f);
    particles->setStartSizeVar(20.0f);
    particles->setEndSize(240.0f);
    particles->setEndSizeVar(20.0f);
    particles->setStartColor(engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    particles->setStartColorVar(engine::Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    particles->setEndColor(engine::Color4F(0.0f, 0.1f, 0.3f, 0.0f));
    particles->setEndColorVar(engine::Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    particles->setStartSpin(0.0f);
    particles->setStartSpinVar(90.0f);
    particles->setEndSpin(180.0f);
    particles->setEndSpinVar(90.0f);
    // One particle a second, each living at most 24 s, keeps the live count far below
    // kTotalParticles.
    particles->setEmissionRate(1.0f);
    particles->setTextureFile(ParticleWake::kTexture);
    particles->setBlendAdditive(true);
}

} // namespace

ParticleWake* ParticleWake::create(BattleScene* scene) {
    auto* wake = new (std::nothrow) ParticleWake();
    if (wake && wake->initWithTotalParticles(scene, kTotalParticles)) {
        wake->autorelease();
        return wake;
    }
    delete wake;
    return nullptr;
}

std::string ParticleWake::getDescription() const { return "ParticleWake"; }

bool ParticleWake::initWithTotalParticles(BattleScene* scene, int count) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    setScaleY(kHalfHeight);
    _particles = ParticleSystemQuadPause::createWithTotalParticles(scene, count);
    if (!_particles) {
        return false;
    }
    tuneWake(_particles);
    addChild(_particles);
    return true;
}

void ParticleWake::setPosition(const engine::Vec2& point) {
    if (_particles) {
        // Cancels the node's own scale: a y of 30 is stored as 60 and drawn at 30.
        _particles->setPosition(engine::Vec2(point.x, point.y / kHalfHeight));
    }
}

void ParticleWake::setRotation(float degrees) {
    if (_particles) {
        // Turned inside the squashed node, so the trail is flattened along the view's vertical
        // whatever its heading.
        _particles->setRotation(degrees);
    }
}

float ParticleWake::getRotation() const { return _particles ? _particles->getRotation() : 0.0f; }

void ParticleWake::removeChild(engine::Node* child, bool cleanup) {
    if (child == _particles) {
        // Cleared before the removal, so that the setters cannot reach an emitter that is gone.
        _particles = nullptr;
    }
    // Kept alive until it has left its own parent.
    retain();
    engine::Node::removeChild(child, cleanup);
    removeFromParentAndCleanup(true);
    // May destroy this node, so no member may be touched after it.
    release();
}
