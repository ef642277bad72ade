/*
 * Runs a fixed pool of particles in which the live ones fill the front slots and each shares its
 * index with a quad. An update first emits into the free slots, then ages and moves what is live,
 * and last rewrites the quads, so the quads match the particles left alive. Each particle draws
 * its random values at birth and stores its changes as rates per second, so later steps need only
 * the elapsed time. Stopping ends emission alone: live particles run out by themselves, and only
 * then may the emitter leave its parent.
 */
#include "engine/ParticleSystem.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace engine {

ParticleSystem* ParticleSystem::create() { return createWithTotalParticles(0); }

ParticleSystem* ParticleSystem::createWithTotalParticles(int total) {
    auto* system = new (std::nothrow) ParticleSystem();
    if (system && system->initWithTotalParticles(total)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new (std::nothrow) ParticleSystem();
    if (system && system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

namespace {

float number(const ValueMap& map, const char* key, float fallback = 0.0f) {
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second.asFloat();
}

// A whole count of a particle file within [0, max]; anything else (negative, huge,
// not a number) reads as 0, so a pack's file cannot size the emitter unbounded.
int boundedCount(const ValueMap& map, const char* key, int max) {
    const float value = number(map, key);
    // The range is tested before the cast, since casting a float that does not fit an int is
    // undefined; not-a-number fails both comparisons.
    return value >= 0.0f && value <= static_cast<float>(max) ? static_cast<int>(value) : 0;
}

Color4F color(const ValueMap& map, const std::string& prefix) {
    return Color4F(number(map, (prefix + "Red").c_str()), number(map, (prefix + "Green").c_str()),
                   number(map, (prefix + "Blue").c_str()), number(map, (prefix + "Alpha").c_str()));
}

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Uniform in [-1, 1).
float spread() { return Random::presentation().nextFloat01() * 2.0f - 1.0f; }

// The argument order matters: with 0 first, not-a-number compares false and comes out as 0.
float clamp01(float value) { return std::min(1.0f, std::max(0.0f, value)); }

Color4F varied(const Color4F& base, const Color4F& variance) {
    // The first three channels are drawn into locals because C++ leaves the order of evaluating
    // call arguments open; this way the random stream is used up in the order red, green, blue,
    // alpha.
    const float r = clamp01(base.r + variance.r * spread());
    const float g = clamp01(base.g + variance.g * spread());
    const float b = clamp01(base.b + variance.b * spread());
    return Color4F(r, g, b, clamp01(base.a + variance.a * spread()));
}

uint8_t toByte(float unit) { return static_cast<uint8_t>(clamp01(unit) * 255.0f); }

} // namespace

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    // A missing file becomes an empty map, so it fails the same way as a file with no entries.
    const ValueMap map = files->isFileExist(plistFile) ? files->getValueMapFromFile(plistFile) : ValueMap();
    if (map.empty()) {
        log("ParticleSystem::initWithFile() -> file not found [%s]", plistFile.c_str());
        return false;
    }
    if (!init()) {
        return false;
    }
    _file = plistFile;
    // Bounded before the cast: a file may hold any number, or none that is finite.
    const float wanted = number(map, "maxParticles");
    // The cap is one above the limit so that setTotalParticles() still sees an excess and logs it:
    // 50000 becomes 10001 here and 10000 there.
    setTotalParticles(std::isfinite(wanted) && wanted > 0.0f
                          ? static_cast<int>(std::min(wanted, static_cast<float>(kMaxParticles + 1)))
                          : 0);
    _duration = number(map, "duration", kDurationInfinity);
    _life = number(map, "particleLifespan");
    // Files of the designer give no rate: it keeps the pool full over one life.
    _emissionRate = number(map, "emissionRate", _life > 0.0f ? static_cast<float>(_totalParticles) / _life : 0.0f);
    _angle = number(map, "angle");
    _angleVar = number(map, "angleVariance");
    _speed = number(map, "speed");
    _startSize = number(map, "startParticleSize");
    _endSize = number(map, "finishParticleSize");
    _startColor = color(map, "startColor");
    _startColorVar = color(map, "startColorVariance");
    _endColor = color(map, "finishColor");
    _gravity = Vec2(number(map, "gravityx"), number(map, "gravityy"));
    _lifeVar = number(map, "particleLifespanVariance");
    _speedVar = number(map, "speedVariance");
    _startSizeVar = number(map, "startParticleSizeVariance");
    _endSizeVar = number(map, "finishParticleSizeVariance");
    _endColorVar = color(map, "finishColorVariance");
    _radialAccel = number(map, "radialAcceleration");
    _radialAccelVar = number(map, "radialAccelVariance");
    _tangentialAccel = number(map, "tangentialAcceleration");
    _tangentialAccelVar = number(map, "tangentialAccelVariance");
    _posVar = Vec2(number(map, "sourcePositionVariancex"), number(map, "sourcePositionVariancey"));
    _startSpin = number(map, "rotationStart");
    _startSpinVar = number(map, "rotationStartVariance");
    _endSpin = number(map, "rotationEnd");
    _endSpinVar = number(map, "rotationEndVariance");
    // The bound turns into 2^30 as a float, which an int can hold; INT32_MAX itself would round up
    // to 2^31, which it cannot.
    _blendAdditive = boundedCount(map, "blendFuncDestination", INT32_MAX / 2) == static_cast<int>(BlendFunc::ONE);
    auto texture = map.find("textureFileName");
    if (texture != map.end()) {
        _textureFile = texture->second.asString();
    }
    return true;
}

bool ParticleSystem::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    scheduleUpdate();
    return true;
}

bool ParticleSystem::initWithTotalParticles(int total) {
    if (!init()) {
        return false;
    }
    setTotalParticles(total);
    return true;
}

void ParticleSystem::setTotalParticles(int total) {
    if (total > kMaxParticles) {
        log("ParticleSystem::setTotalParticles() -> too many particles, clamped [%d]", total);
    }
    _totalParticles = std::min(kMaxParticles, std::max(0, total));
    // The live count is lowered along with the pool, or the update loops would index past its end.
    // Shrinking keeps the particles in the first slots.
    _particleCount = std::min(_particleCount, _totalParticles);
    _particles.resize(static_cast<size_t>(_totalParticles));
    V3F_C4B_T2F_Quad blank;
    blank.bl.texCoords = Tex2F{0.0f, 1.0f};
    blank.br.texCoords = Tex2F{1.0f, 1.0f};
    blank.tl.texCoords = Tex2F{0.0f, 0.0f};
    blank.tr.texCoords = Tex2F{1.0f, 0.0f};
    // Every quad is replaced, live ones too; their corners and colours come back with the next
    // updateParticleQuads(). Texture coordinates are set only here.
    _quads.assign(static_cast<size_t>(_totalParticles), blank);
}

std::string ParticleSystem::getDescription() const { return "ParticleSystem"; }

// Live particles stay, and the emitted time goes on adding up across resets.
void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0.0f;
    ++_resetCount;
}

void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = 0.0f;
}

void ParticleSystem::update(float dt) {
    // Emission comes first, so a newborn particle is already aged and moved by this same dt.
    if (_active && !_emissionPaused) {
        emitParticles(dt);
    }
    updateParticles(dt);
    updateParticleQuads();
    // An emitter of infinite duration gets here only after stopSystem(), since its time never runs
    // out. The retain is paid back by the autorelease, and both come before the removal.
    if (!_active && _particleCount == 0 && _autoRemoveOnFinish && getParent()) {
        // The emitter may be its parent's last hold on it: it goes at the frame's end.
        retain();
        autorelease();
        removeFromParent();
    }
}

void ParticleSystem::emitParticles(float dt) {
    if (_emissionRate > 0.0f) {
        const float interval = 1.0f / _emissionRate;
        // Time is banked only while the pool has room, so a pool that was full for long does not
        // release a burst once slots free up. At 10 a second, a dt of 0.25 emits two and carries
        // 0.05 over.
        if (_particleCount < _totalParticles) {
            _emitCounter += dt;
        }
        while (_particleCount < _totalParticles && _emitCounter > interval) {
            addParticle();
            _emitCounter -= interval;
        }
    }
    _elapsed += dt;
    _emittedTime += dt;
    // Checked after emitting, so even a duration of 0 lets its first update emit. The time runs on
    // when the rate is 0.
    if (_duration != kDurationInfinity && _elapsed > _duration) {
        stopSystem();
    }
}

void ParticleSystem::addParticle() {
    // Needs a free slot, which the loop in emitParticles() makes sure of. The slot may hold a dead
    // particle's values, so they are written over here; a grouped particle leaves startPos alone,
    // as its drawing does not read it.
    Particle& p = _particles[static_cast<size_t>(_particleCount++)];
    p.timeToLive = std::max(0.0f, _life + _lifeVar * spread());
    p.pos = Vec2(_sourcePosition.x + _posVar.x * spread(), _sourcePosition.y + _posVar.y * spread());
    // A particle of no life still lasts the frame it was born in.
    const float life = std::max(p.timeToLive, 1e-6f);
    p.color = varied(_startColor, _startColorVar);
    const Color4F end = varied(_endColor, _endColorVar);
    // Change per second: an alpha going from 1 to 0 over 2 seconds gives -0.5. The floor under
    // life keeps these divisions from dividing by zero.
    p.deltaColor = Color4F((end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                           (end.a - p.color.a) / life);
    const float startSize = std::max(0.0f, _startSize + _startSizeVar * spread());
    p.size = startSize;
    // Tested before any variance is added; otherwise the marker -1 would be clamped to 0 and the
    // particles would shrink away.
    if (_endSize == kStartSizeEqualToEndSize) {
        p.deltaSize = 0.0f;
    } else {
        p.deltaSize = (std::max(0.0f, _endSize + _endSizeVar * spread()) - startSize) / life;
    }
    const float startSpin = _startSpin + _startSpinVar * spread();
    p.rotation = startSpin;
    p.deltaRotation = (_endSpin + _endSpinVar * spread() - startSpin) / life;
    if (_positionType == PositionType::FREE) {
        p.startPos = convertToWorldSpace(Vec2(0.0f, 0.0f));
    } else if (_positionType == PositionType::RELATIVE) {
        p.startPos = getPosition();
    }
    const float angle = (_angle + _angleVar * spread()) * kDegreesToRadians;
    const float speed = _speed + _speedVar * spread();
    p.dir = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
    p.radialAccel = _radialAccel + _radialAccelVar * spread();
    p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * spread();
}

void ParticleSystem::updateParticles(float dt) {
    int index = 0;
    while (index < _particleCount) {
        Particle& p = _particles[static_cast<size_t>(index)];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f) {
            // The last live particle takes the place of the dead one.
            p = _particles[static_cast<size_t>(--_particleCount)];
            // The index stays, because the particle moved into this slot has not had its step yet.
            // Removal therefore changes the order of the pool.
            continue;
        }
        Vec2 radial;
        const float length = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
        // A particle exactly on the node's origin has no outward direction; radial stays zero and
        // only gravity acts on it.
        if (length > 0.0f) {
            radial = Vec2(p.pos.x / length, p.pos.y / length);
        }
        // The outward direction turned a quarter counterclockwise: (1, 0) gives (0, 1), so a
        // positive value swings particles that way round.
        const Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
        const Vec2 accel(radial.x * p.radialAccel + tangential.x + _gravity.x,
                         radial.y * p.radialAccel + tangential.y + _gravity.y);
        // Velocity changes before position, so the new velocity already counts in this step. With
        // dt 0.1, velocity (50, 0) and gravity (0, -100), the velocity becomes (50, -10) and the
        // particle moves by (5, -1).
        p.dir = Vec2(p.dir.x + accel.x * dt, p.dir.y + accel.y * dt);
        p.pos = Vec2(p.pos.x + p.dir.x * dt, p.pos.y + p.dir.y * dt);
        p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++index;
    }
}

Vec2 ParticleSystem::getParticleDrawPosition(const Particle& particle) const {
    if (_positionType == PositionType::FREE) {
        // Both points go through the node's present transform, so its turning and scaling are
        // accounted for. If a plain emitter has moved 30 to the right since the birth, the
        // particle is drawn 30 further left in the node and so stays put in the world.
        const Vec2 here = getWorldToNodeTransform().apply(convertToWorldSpace(Vec2(0.0f, 0.0f)));
        const Vec2 born = getWorldToNodeTransform().apply(particle.startPos);
        return Vec2(particle.pos.x - (here.x - born.x), particle.pos.y - (here.y - born.y));
    }
    if (_positionType == PositionType::RELATIVE) {
        const Vec2 diff(getPosition().x - particle.startPos.x, getPosition().y - particle.startPos.y);
        return Vec2(particle.pos.x - diff.x, particle.pos.y - diff.y);
    }
    return particle.pos;
}

void ParticleSystem::updatePosWithParticle(V3F_C4B_T2F_Quad& quad, const Vec2& point, float size, float rotation) {
    const float half = size / 2.0f;
    // The sign makes positive degrees turn clockwise with y upwards. At size 10 and 90 degrees, c
    // is 0 and d is -5, which puts the tl corner at (x + 5, y + 5), where tr sits unturned.
    const float r = -rotation * kDegreesToRadians;
    const float c = half * std::cos(r);
    const float d = half * std::sin(r);
    const float x = point.x;
    const float y = point.y;
    quad.tl.vertices = Vec3(x - c - d, y + c - d, 0.0f);
    quad.bl.vertices = Vec3(x + d - c, y - c - d, 0.0f);
    quad.tr.vertices = Vec3(x + c - d, y + c + d, 0.0f);
    quad.br.vertices = Vec3(x + c + d, y + d - c, 0.0f);
}

void ParticleSystem::setQuadColor(V3F_C4B_T2F_Quad& quad, const Color4B& color) {
    quad.bl.colors = color;
    quad.br.colors = color;
    quad.tl.colors = color;
    quad.tr.colors = color;
}

void ParticleSystem::updateParticleQuads() {
    // Quads past the live count keep their old contents, so readers must stop at
    // getParticleCount().
    for (int i = 0; i < _particleCount; ++i) {
        const Particle& p = _particles[static_cast<size_t>(i)];
        V3F_C4B_T2F_Quad& quad = quadAt(i);
        updatePosWithParticle(quad, getParticleDrawPosition(p), p.size, p.rotation);
        const Color4F& c = p.color;
        // Colours may drift outside 0..1 while particles age; toByte() clamps them and drops the
        // fraction. Premultiplied, (1, 0.5, 0) at alpha 0.5 becomes 127, 63, 0, 127.
        setQuadColor(quad, _opacityModifyRGB
                               ? Color4B(toByte(c.r * c.a), toByte(c.g * c.a), toByte(c.b * c.a), toByte(c.a))
                               : Color4B(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)));
    }
}

} // namespace engine
