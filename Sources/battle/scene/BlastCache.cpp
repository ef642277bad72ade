/*
 * Turns battle events into short visual effects: it projects a world position to the 2D view,
 * builds the matching nodes and hands most of them to the scene's world or wake layer. Impact
 * animations come from a fixed ring of sprites made in init and reused in turn, while particles,
 * sprites and flying numbers are created for each call. While _recording is set, the entry points
 * for blasts, ship foam, wakes and flying texts also note their arguments in lists before showing
 * anything. The scene steps the ring through update.
 */
#include "battle/scene/BlastCache.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/Bullet.h"
#include "battle/view/ExplosionSystem.h"
#include "battle/view/Fireworks.h"
#include "battle/view/FlyingNumber.h"
#include "battle/view/FlyingText.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiBulletMarks.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/Impact.h"
#include "battle/view/ParticleSystemQuadPause.h"
#include "battle/view/ParticleWake.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "foundation/EWeaponClass.h"
#include "foundation/KVLog.h"

#include <new>

// Each name serves both as the plist file name and as the key in the animation cache. An animation
// passed to createImpact has to be listed here, or init does not load it.
const char* const BlastCache::kImpactAnimations[18] = {
    "anim_particletype1", "anim_particletype2", "anim_particletype3", "anim_particletype4", "anim_particle2",
    "anim_particle3",     "anim_particle4",     "anim_spark",         "anim_impact_small",  "anim_impact_big",
    "anim_impact_1ap",    "anim_impact_2ap",    "anim_impact_3ap",    "anim_impact_4ap",    "anim_impact_1he",
    "anim_impact_2he",    "anim_impact_3he",    "anim_impact_4he"};

namespace {

constexpr const char* kParticlesImage = "particles/particles_def.png";
constexpr const char* kParticleTexture = "particles/particleTexture.png";
constexpr const char* kRingFirstAnimation = "anim_impact_small";
// The impacts lie on the ground of the 2D world, the bursts and numbers above it.
constexpr int kBatchZ = 1;
constexpr int kSmokeZ = 70;
constexpr int kTopZ = 100;
constexpr int kWakeZ = 2;
// Floating numbers and texts stand this high over the point they belong to.
constexpr float kFlyingHeight = 50.0f;
// Splashes a cannon makes in the water emit for a tenth of a second.
constexpr float kSplashSeconds = 0.1f;
constexpr float kSplashRate = 10.0f;
constexpr float kSurfacingRate = 100.0f;
constexpr float kSinkSeconds = 0.2f;
// Impact raised above the water where a mine goes up.
constexpr float kMineImpactRise = 15.0f;

// The EBlastType values this cache shows.
enum {
    BLAST_TORPEDO_END = 3,
    BLAST_MINE = 4,
    BLAST_LAND = 7,
    BLAST_SHIP = 8,
    BLAST_SPLASH_FIRST = 9,
    BLAST_SPLASH_LAST = 16,
    BLAST_FLAK = 17
};

// The water splashes 9 to 16: wave size, wave life, impact.
struct Splash {
    float size;
    float life;
    const char* impact;
};
// Indexed by type minus 9, so the rows must stay in type order: type 11 takes row 2, a wave of
// size 25 living 3 seconds with anim_impact_2ap. Odd types are the ap rows, even ones the he rows.
const Splash kSplashes[] = {{10.0f, 2.0f, "anim_impact_1ap"}, {10.0f, 1.0f, "anim_impact_1he"},
                            {25.0f, 3.0f, "anim_impact_2ap"}, {25.0f, 2.0f, "anim_impact_2he"},
                            {50.0f, 4.0f, "anim_impact_3ap"}, {50.0f, 4.0f, "anim_impact_3he"},
                            {80.0f, 7.0f, "anim_impact_4ap"}, {80.0f, 7.0f, "anim_impact_4he"}};

const engine::Color4F kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
// White like the start colour, so foam fades through its alpha alone without darkening.
const engine::Color4F kTransparent(1.0f, 1.0f, 1.0f, 0.0f);

} // namespace

// The cache comes back autoreleased, so the caller has to retain it or add it to a parent to keep
// it.
BlastCache* BlastCache::create(BattleScene* scene) {
    auto* cache = new (std::nothrow) BlastCache();
    if (cache && cache->init(scene)) {
        cache->autorelease();
        return cache;
    }
    delete cache;
    return nullptr;
}

// Works without a scene too: the batch and the ring are still built, but the batch is not added to
// a world.
bool BlastCache::init(BattleScene* scene) {
    if (!engine::Node::init()) {
        return false;
    }
    KVLog("BlastCache create (%p)", static_cast<void*>(this));
    _scene = scene;
    // Loaded before the ring is built, since the ring takes its first frame from one of these
    // animations.
    for (const char* name : kImpactAnimations) {
        createAnimation(name);
    }
    _additiveBatchNode = engine::SpriteBatchNode::create(kParticlesImage, kBatchCapacity);
    if (_additiveBatchNode) {
        _additiveBatchNode->retain();
        // Additive blending: an impact brightens what lies beneath it and does not cover it.
        _additiveBatchNode->setBlendFunc(engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE});
        if (_scene) {
            _scene->addToWorld2d(_additiveBatchNode, kBatchZ);
        }
    }
    engine::Animation* first = engine::AnimationCache::getInstance()->getAnimation(kRingFirstAnimation);
    _impacts.reserve(kImpactCount);
    for (int i = 0; i < kImpactCount; ++i) {
        Impact* impact = Impact::create();
        if (!impact) {
            // A sprite that could not be made is left out, so the ring can be shorter than
            // kImpactCount. createImpact therefore wraps at the real size.
            continue;
        }
        impact->retain();
        // Gives each sprite an image before its first use, with the batch's own texture as the
        // fallback when the animation was not loaded.
        if (first && !first->getFrames().empty()) {
            impact->setSpriteFrame(first->getFrames().front());
        } else if (_additiveBatchNode) {
            impact->setTexture(_additiveBatchNode->getTexture());
        }
        impact->setVisible(false);
        impact->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        if (_additiveBatchNode) {
            _additiveBatchNode->addChild(impact);
        }
        _impacts.push_back(impact);
    }
    _impactIndex = 0;
    return true;
}

// The world layer may be tearing down around the cache: the ring and the batch only
// lose the cache's references.
BlastCache::~BlastCache() {
    KVLog("BlastCache destroy (%p)", static_cast<void*>(this));
    for (Impact* impact : _impacts) {
        impact->release();
    }
    if (_additiveBatchNode) {
        _additiveBatchNode->release();
    }
}

// For anim_spark this reads particles/anim_spark.plist. A missing or empty file is logged and
// leaves the name out of the cache, and init carries on.
void BlastCache::createAnimation(const std::string& name) {
    const std::string file = "particles/" + name + ".plist";
    const engine::ValueMap dictionary = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    if (dictionary.empty()) {
        KVLog("dict is NIL %s", file.c_str());
        return;
    }
    engine::AnimationCache::getInstance()->addAnimationWithDictionary(dictionary, name);
}

// Without a scene or camera, x and y are used as they are and the height is dropped.
engine::Vec2 BlastCache::toIsometry(const engine::Vec3& position) const {
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    return camera ? camera->worldToIsometry(position) : engine::Vec2(position.x, position.y);
}

// ---- Blasts.

void BlastCache::blastFrom(const engine::Vec3& position, int type, const Bullet* bullet) {
    if (_recording) {
        _blasts.push_back(Blast{position, type, bullet});
    }
    addHitMark(position, bullet);
    const engine::Vec2 p = toIsometry(position);
    if (type >= BLAST_SPLASH_FIRST && type <= BLAST_SPLASH_LAST) {
        // The range test above keeps the index between 0 and 7, inside the table.
        const Splash& splash = kSplashes[type - BLAST_SPLASH_FIRST];
        createWave(p, splash.size, splash.life);
        createImpact(splash.impact, p, 1);
        return;
    }
    switch (type) {
    case BLAST_TORPEDO_END:
        createWave(p, 100.0f, 7.0f);
        createImpact("anim_impact_big", p, 1);
        break;
    case BLAST_MINE:
        createWave(p, 100.0f, 7.0f);
        // The rise is added after the projection, so it is a shift in the 2D view and not in world
        // height.
        createImpact("anim_impact_4ap", engine::Vec2(p.x, p.y + kMineImpactRise), 1);
        break;
    case BLAST_LAND:
        addParticles("particles/blast.plist", p);
        addParticles("particles/blastsmoke.plist", p);
        createHole(p);
        break;
    case BLAST_SHIP:
        addParticles("particles/blast.plist", p);
        // The explosion gets the world position, while the particles beside it get the projected
        // point.
        addExplosion("particles/explosion_system.plist", position);
        break;
    case BLAST_FLAK:
        createBlastAAW(p);
        break;
    default:
        break;
    }
}

// Only the player's own primary-gun shells leave marks, wherever they come down.
void BlastCache::addHitMark(const engine::Vec3& position, const Bullet* bullet) {
    if (!bullet || !_scene || bullet->getShooterID() != _scene->playerShipID || bullet->isFromAircraft()) {
        return;
    }
    const Ship* player = _scene->shipCache ? _scene->shipCache->getShipByID(_scene->playerShipID) : nullptr;
    const ComponentFireControl* fireControl = player ? player->getFireControl() : nullptr;
    // Each link of this chain may be missing, for instance when the player's ship is no longer in
    // the cache; the result is then null and no mark is made.
    const ComponentTurret* turret = fireControl ? fireControl->getTurret(bullet->getTurretIndex()) : nullptr;
    if (!turret || turret->getWeaponClass() != WEAPON_CLASS_PRIMARY_GUN) {
        return;
    }
    if (_scene->guiLayer && _scene->guiLayer->bulletMarks) {
        // The mark takes world x and y, not the projected point, and is filed under the turret and
        // its salvo.
        _scene->guiLayer->bulletMarks->addMark(bullet->getTurretIndex(), bullet->getSalvoIndex(),
                                               engine::Vec2(position.x, position.y));
    }
}

// Takes the next sprite in the ring whether or not it is still playing. With a ring of three the
// slots run 0, 1, 2, 0, so a fourth impact during the first moves and restarts the oldest one.
void BlastCache::createImpact(const std::string& name, const engine::Vec2& point, int loops) {
    if (_impacts.empty()) {
        return;
    }
    Impact* impact = _impacts[static_cast<size_t>(_impactIndex)];
    impact->setPosition(point);
    impact->startImpact(name, loops);
    _impactIndex = _impactIndex + 1 >= static_cast<int>(_impacts.size()) ? 0 : _impactIndex + 1;
}

void BlastCache::addParticles(const char* file, const engine::Vec2& point) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(file);
    if (!system || !_scene) {
        return;
    }
    system->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    // Nothing here keeps a pointer to the system, so it has to leave the scene by itself when its
    // particles are gone.
    system->setAutoRemoveOnFinish(true);
    system->setPosition(point);
    _scene->addToWorld2d(system, kTopZ);
}

void BlastCache::addExplosion(const char* file, const engine::Vec3& position) {
    ExplosionSystem* explosion = ExplosionSystem::create(_scene, file);
    if (!explosion) {
        return;
    }
    explosion->setWorldPosition(position);
    // Unlike the other effects, an explosion becomes a child of the cache itself and not of a
    // scene layer.
    addChild(explosion);
}

// Common base for waves, holes and ship foam: particles that stay where they appear and fade from
// white to clear. The number follows from rate times duration, so 10 per second for 0.1 seconds
// makes about one particle and 100 per second about ten. The wake is not yet in the scene; the
// caller sets life and size and adds it.
ParticleWake* BlastCache::createFoam(const engine::Vec2& point, float seconds, float rate) {
    ParticleWake* wake = ParticleWake::create(_scene);
    if (!wake) {
        return nullptr;
    }
    wake->setPosition(point);
    wake->getParticles()->setAutoRemoveOnFinish(true);
    wake->getParticles()->setDuration(seconds);
    wake->getParticles()->setEmissionRate(rate);
    wake->getParticles()->setStartColor(kOpaqueWhite);
    wake->getParticles()->setEndColor(kTransparent);
    wake->getParticles()->setAngle(0.0f);
    wake->getParticles()->setAngleVar(0.0f);
    wake->getParticles()->setSpeed(0.0f);
    wake->getParticles()->setSpeedVar(0.0f);
    wake->getParticles()->setRadialAccel(0.0f);
    wake->getParticles()->setRadialAccelVar(0.0f);
    return wake;
}

void BlastCache::createWave(const engine::Vec2& point, float size, float life) {
    ParticleWake* wave = createFoam(point, kSplashSeconds, kSplashRate);
    if (!wave || !_scene) {
        return;
    }
    wave->getParticles()->setLife(life);
    wave->getParticles()->setLifeVar(1.0f);
    wave->getParticles()->setStartSize(size);
    wave->getParticles()->setStartSizeVar(0.0f);
    // The wave spreads to five times its start size: 25 grows to about 125, varied by up to 50.
    wave->getParticles()->setEndSize(5.0f * size);
    wave->getParticles()->setEndSizeVar(50.0f);
    wave->getParticles()->setTextureFile(kParticleTexture);
    _scene->addToWake(wave, kWakeZ);
}

// Starts from the foam settings and overrides them to a dark patch that lasts 50 seconds. The
// speed of zero from createFoam still holds, so the patch does not drift.
void BlastCache::createHole(const engine::Vec2& point) {
    ParticleWake* hole = createFoam(point, kSplashSeconds, kSplashRate);
    if (!hole || !_scene) {
        return;
    }
    hole->getParticles()->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    hole->getParticles()->setTextureFile(kParticleTexture);
    hole->getParticles()->setLife(50.0f);
    hole->getParticles()->setLifeVar(0.0f);
    hole->getParticles()->setAngle(90.0f);
    hole->getParticles()->setAngleVar(90.0f);
    // Squashed to half height, so the round patch looks as if it lay flat on the ground.
    hole->setScaleY(0.5f);
    hole->getParticles()->setStartColor(engine::Color4F(0.1f, 0.1f, 0.1f, 1.0f));
    hole->getParticles()->setStartColorVar(engine::Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    hole->getParticles()->setStartSize(30.0f);
    hole->getParticles()->setStartSizeVar(10.0f);
    hole->getParticles()->setEndColor(engine::Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    // An end size of -1 keeps each particle at its start size.
    hole->getParticles()->setEndSize(-1.0f);
    _scene->addToWake(hole, kWakeZ);
}

void BlastCache::createBlastAAW(const engine::Vec2& point) {
    if (!_scene) {
        return;
    }
    if (engine::Sprite* smoke = engine::Sprite::create(kParticleTexture)) {
        smoke->setPosition(point);
        smoke->setColor(engine::Color3B(100, 100, 100));
        smoke->setScale(2.0f);
        // The smoke doubles from scale 2 to 4 within the first second but takes two seconds to
        // fade. Spawn lasts as long as its longest action, so the sprite is removed after the full
        // two seconds.
        smoke->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::ScaleTo::create(1.0f, 4.0f), engine::FadeOut::create(2.0f)}),
             engine::RemoveSelf::create()}));
        _scene->addToWorld2d(smoke, kSmokeZ);
    }
    if (engine::Sprite* flash = engine::Sprite::create(kParticleTexture)) {
        flash->setPosition(point);
        // Additive and drawn above the smoke, the flash lights up the burst for 0.2 seconds before
        // it removes itself.
        flash->setBlendFunc(engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE});
        flash->setScale(0.5f);
        flash->setColor(engine::Color3B(255, 240, 137));
        flash->runAction(engine::Sequence::create({engine::FadeOut::create(0.2f), engine::RemoveSelf::create()}));
        _scene->addToWorld2d(flash, kTopZ);
    }
}

// ---- Foam of ships.

void BlastCache::createEmersionSubmarine(const engine::Vec2& position, float heading, float length, float breadth) {
    if (_recording) {
        // Uses the same record type as a sinking, with the height set to 0, since the position has
        // no z of its own.
        _emersions.push_back(Sink{engine::Vec3(position.x, position.y, 0.0f), heading, length, breadth});
    }
    ParticleWake* foam =
        createFoam(toIsometry(engine::Vec3(position.x, position.y, 0.0f)), kSplashSeconds, kSurfacingRate);
    if (!foam || !_scene) {
        return;
    }
    // Turns the foam's long side along the hull: heading 90 needs no rotation, heading 0 a quarter
    // turn.
    foam->setRotation(90.0f - heading);
    foam->getParticles()->setLife(10.0f);
    foam->getParticles()->setLifeVar(0.0f);
    // The variance reaches to both sides of the centre, so half the length and breadth cover the
    // hull: 100 by 20 gives 50 and 10 each way.
    foam->getParticles()->setPosVar(engine::Vec2(length / 2.0f, breadth / 2.0f));
    foam->getParticles()->setStartSize(50.0f);
    foam->getParticles()->setStartSizeVar(0.0f);
    foam->getParticles()->setEndSize(300.0f);
    foam->getParticles()->setEndSizeVar(50.0f);
    _scene->addToWake(foam, kWakeZ);
}

void BlastCache::createSink(const engine::Vec3& position, float heading, float length, float breadth) {
    if (_recording) {
        _sinks.push_back(Sink{position, heading, length, breadth});
    }
    ParticleWake* foam = createFoam(toIsometry(position), kSinkSeconds, kSurfacingRate);
    // Foam is optional here; the explosion below is requested even when the foam could not be
    // made.
    if (foam && _scene) {
        foam->setRotation(90.0f - heading);
        foam->getParticles()->setLife(10.0f);
        foam->getParticles()->setLifeVar(0.0f);
        // Wider than the hull: a ship of 100 by 20 spreads foam 80 and 20 each way, before the
        // vertical scale of 0.5 halves the second figure.
        foam->getParticles()->setPosVar(engine::Vec2(0.8f * length, breadth));
        foam->setScaleY(0.5f);
        foam->getParticles()->setStartSize(50.0f);
        foam->getParticles()->setStartSizeVar(0.0f);
        foam->getParticles()->setEndSize(300.0f);
        foam->getParticles()->setEndSizeVar(50.0f);
        _scene->addToWake(foam, kWakeZ);
    }
    addExplosion("particles/explosion_system_big.plist", position);
}

// Similar to createWave, but the point is already in 2D and is not projected, the call is
// recorded, and the particles spin up towards 40 as they grow.
void BlastCache::createWaveWake(const engine::Vec2& point, float size, float life) {
    if (_recording) {
        _wakes.push_back(WakeRecord{point, size, life});
    }
    ParticleWake* wake = createFoam(point, kSplashSeconds, kSplashRate);
    if (!wake || !_scene) {
        return;
    }
    wake->getParticles()->setLife(life);
    wake->getParticles()->setLifeVar(1.0f);
    wake->getParticles()->setStartSize(size);
    wake->getParticles()->setStartSizeVar(0.0f);
    wake->getParticles()->setEndSize(5.0f * size);
    wake->getParticles()->setEndSizeVar(50.0f);
    wake->getParticles()->setStartSpin(0.0f);
    wake->getParticles()->setStartSpinVar(10.0f);
    wake->getParticles()->setEndSpin(40.0f);
    _scene->addToWake(wake, kWakeZ);
}

// ---- Numbers, texts and fireworks.

void BlastCache::addFlying(engine::Node* node) {
    // Accepts null, so the callers can pass on the result of a create call without testing it.
    if (node && _scene) {
        _scene->addToWorld2d(node, kTopZ);
    }
}

void BlastCache::createFlyingNumber(const engine::Vec3& position, int value, int type) {
    if (_recording) {
        // The record keeps the position as given, without the flying height, so passing it in
        // again would not raise the number twice.
        _flyings.push_back(Flying{position, value, std::string(), type, false});
    }
    // The height is added to world z before the projection, so the camera decides how far up the
    // view it moves.
    const engine::Vec2 point = toIsometry(engine::Vec3(position.x, position.y, position.z + kFlyingHeight));
    addFlying(FlyingNumber::createWith(_scene, point, value, type));
}

void BlastCache::createFlyingNumberPositive(const engine::Vec3& position, int value) {
    if (_recording) {
        // Shares the list with the plain numbers and texts; the final true tells a positive number
        // apart, and the type is stored as 0.
        _flyings.push_back(Flying{position, value, std::string(), 0, true});
    }
    const engine::Vec2 point = toIsometry(engine::Vec3(position.x, position.y, position.z + kFlyingHeight));
    addFlying(FlyingNumber::createGreen(_scene, point, value));
}

void BlastCache::createFlyingText(const engine::Vec3& position, const std::string& text, int type) {
    if (_recording) {
        // A text is stored with the value 0 and its string, where the numbers store an empty
        // string.
        _flyings.push_back(Flying{position, 0, text, type, false});
    }
    const engine::Vec2 point = toIsometry(engine::Vec3(position.x, position.y, position.z + kFlyingHeight));
    addFlying(FlyingText::createWith(_scene, point, text, type));
}

// Gets the world position unprojected and is not recorded, unlike the flying numbers and texts.
void BlastCache::createFireworks(const engine::Vec3& position) { addFlying(Fireworks::create(_scene, position)); }

// Steps the ring's impacts and nothing else. BattleScene::update calls it just while the battle is
// not paused, with a dt that may include a clock correction.
void BlastCache::update(float dt) {
    for (Impact* impact : _impacts) {
        impact->update(dt);
    }
}
