/*
 * Skips the engine's simulation step while the scene is paused, and recolours each live quad with
 * the node's opacity once the engine has laid the quads out.
 */
#include "battle/view/ParticleSystemQuadPause.h"

#include "battle/scene/BattleScene.h"

#include <new>

namespace {

uint8_t toByte(float value) {
    if (value <= 0.0f) {
        return 0;
    }
    return value >= 255.0f ? 255 : static_cast<uint8_t>(value);
}

} // namespace

ParticleSystemQuadPause* ParticleSystemQuadPause::createWithTotalParticles(BattleScene* scene, int count) {
    auto* system = new (std::nothrow) ParticleSystemQuadPause(scene);
    if (system && system->initWithTotalParticles(count)) {
        system->autorelease();
        return system;
    }
    // After a failed init no one else holds the object, so it is deleted directly; after a failed
    // allocation this deletes null, which does nothing.
    delete system;
    return nullptr;
}

std::string ParticleSystemQuadPause::getDescription() const { return "ParticleSystemQuadPause"; }

void ParticleSystemQuadPause::update(float dt) {
    // Time that passes during a pause is dropped, not caught up on resume.
    if (_scene && _scene->paused) {
        return;
    }
    engine::ParticleSystem::update(dt);
}

void ParticleSystemQuadPause::updateParticleQuads() {
    // The engine's pass has placed the corners already; only the colours differ.
    engine::ParticleSystem::updateParticleQuads();
    const float opacity = static_cast<float>(getOpacity()) / 255.0f;
    for (int i = 0; i < getParticleCount(); ++i) {
        const engine::Particle& particle = getParticle(i);
        engine::V3F_C4B_T2F_Quad& quad = quadAt(i);
        const engine::Color4F& c = particle.color;
        // Already on the 0 to 255 scale, so multiplying a colour by it premultiplies and scales in
        // one step: red 0.5 and alpha 0.5 at full opacity give alpha 127 and red 63.
        const float alpha = c.a * 255.0f * opacity;
        if (isOpacityModifyRGB()) {
            setQuadColor(quad,
                         engine::Color4B(toByte(c.r * alpha), toByte(c.g * alpha), toByte(c.b * alpha), toByte(alpha)));
        } else {
            setQuadColor(
                quad, engine::Color4B(toByte(c.r * 255.0f), toByte(c.g * 255.0f), toByte(c.b * 255.0f), toByte(alpha)));
        }
    }
}
