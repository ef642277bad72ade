/*
 * Hands out projectiles from one pool per kind, growing a pool only when none of its bullets is
 * free. Each factory method acquires a bullet, starts it and then shows it, while
 * createServerBullet first checks a server message and ends in the same factories. Server bullets
 * are counted per kind against a limit, and the count stays right only if the steps keep their
 * order: acquire, start, setServerBullet, and later setFree, which reports back here. The pools
 * and the flat list hold plain pointers; the bullets live as children of this node. Trails are
 * different, as the cache holds its own reference to each.
 */
#include "battle/scene/BulletCache.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/BulletAirStrike.h"
#include "battle/scene/BulletMine.h"
#include "battle/scene/BulletNet.h"
#include "battle/scene/BulletNuclear.h"
#include "battle/scene/BulletPath.h"
#include "battle/scene/BulletTorpedo.h"
#include "battle/scene/BulletZarezaduv.h"
#include "battle/scene/BulletZarezaduvAAW.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "server/ServerReply.h"

#include <algorithm>
#include <new>

namespace {
constexpr const char* kParticlesImage = "particles/particles_def.png";
constexpr const char* kParticlesFrames = "particles/particles_def.plist";
// One atlas's frames to one batch.
constexpr int kBatchCapacity = 29;
// One above the tracers' 99, so the batch is drawn over them.
constexpr int kBatchZ = 100;

bool isKind(int kind) { return kind >= 0 && kind < Bullet::BULLET_BEHAVIOUR_COUNT; }

// Hundredths and thousandths of the server's integers.
float scaled(const VariantMap& map, const char* key, float scale) {
    // Divided as a float to keep the fraction: 12345 at scale 100 gives 123.45.
    return static_cast<float>(Helper::getMapInt(map, key)) / scale;
}
} // namespace

BulletCache* BulletCache::create(BattleScene* scene) {
    auto* cache = new (std::nothrow) BulletCache();
    if (cache && cache->init(scene)) {
        cache->autorelease();
        return cache;
    }
    delete cache;
    return nullptr;
}

bool BulletCache::init(BattleScene* scene) {
    if (!engine::Node::init()) {
        return false;
    }
    KVLog("BulletCache create (%p)", static_cast<void*>(this));
    _scene = scene;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kParticlesFrames);
    _batchNode = engine::SpriteBatchNode::create(kParticlesImage, kBatchCapacity);
    if (_batchNode) {
        // The cache's own reference keeps the batch valid even if the world layer that holds it
        // goes first; the destructor gives it back.
        _batchNode->retain();
        // Additive blending: overlapping sprites brighten each other and black adds nothing.
        _batchNode->setBlendFunc(engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE});
        if (_scene) {
            _scene->addToWorld2d(_batchNode, kBatchZ);
        }
    }
    // The search steps forward before it looks, so -1 makes it begin at index 0.
    _cursors.fill(-1);
    return true;
}

// The scene's world layers may be tearing down around the pool, so nothing is taken
// out of its parent here: the bullets go with the pool's children, the trails only
// lose the pool's reference.
BulletCache::~BulletCache() {
    KVLog("BulletCache destroy (%p)", static_cast<void*>(this));
    for (std::vector<BulletPath*>* paths : {&_tracePaths, &_wakePaths}) {
        for (BulletPath* path : *paths) {
            path->release();
        }
        paths->clear();
    }
    if (_batchNode) {
        _batchNode->release();
    }
}

// ---- Acquiring.

Bullet* BulletCache::findInactiveBullet(int kind) {
    const std::vector<Bullet*>& pool = _pools[static_cast<size_t>(kind)];
    if (pool.empty()) {
        return nullptr;
    }
    // A round-robin search starting after the bullet handed out last, so a bullet freed a moment
    // ago is not taken again while others wait. With 3 bullets and the cursor at 1 it looks at 2,
    // 0 and 1. If all are busy it ends where it began, at 1. `kind` is an index here and must be
    // in range.
    const int size = static_cast<int>(pool.size());
    int index = _cursors[static_cast<size_t>(kind)];
    for (int probes = 0; probes < size; ++probes) {
        index = index + 1 >= size ? 0 : index + 1;
        if (pool[static_cast<size_t>(index)]->isFree()) {
            _cursors[static_cast<size_t>(kind)] = index;
            return pool[static_cast<size_t>(index)];
        }
    }
    _cursors[static_cast<size_t>(kind)] = index;
    return nullptr;
}

// The new bullet has no lasting owner yet; acquire must add it as a child to keep it alive.
Bullet* BulletCache::createBullet(int kind) {
    switch (kind) {
    case Bullet::BULLET_TORPEDO:
        return BulletTorpedo::create(_scene);
    case Bullet::BULLET_MINE:
        return BulletMine::create(_scene);
    case Bullet::BULLET_ZAREZADUV:
        return BulletZarezaduv::create(_scene);
    case Bullet::BULLET_ZAREZADUV_AAW:
        return BulletZarezaduvAAW::create(_scene);
    case Bullet::BULLET_NET:
        return BulletNet::create(_scene);
    case Bullet::BULLET_AIR_STRIKE:
        return BulletAirStrike::create(_scene);
    case Bullet::BULLET_NUCLEAR:
        return BulletNuclear::create(_scene);
    default:
        return nullptr;
    }
}

// Gives a bullet that is still free: it goes live only in its start method, so the caller must
// start it at once or the next search may hand it out again. The result is null only when a new
// bullet could not be created.
Bullet* BulletCache::acquire(int kind) {
    Bullet* bullet = findInactiveBullet(kind);
    if (!bullet) {
        bullet = createBullet(kind);
        if (!bullet) {
            return nullptr;
        }
        addChild(bullet);
        _pools[static_cast<size_t>(kind)].push_back(bullet);
        _bullets.push_back(bullet);
    }
    // A reused bullet gets a new id too, so an id names one flight and not one object.
    bullet->setBulletID(_nextBulletID++);
    // A reused server bullet is counted no more, before its start may free it again.
    bullet->setCheckCollision(true);
    return bullet;
}

void BulletCache::started(Bullet* bullet) {
    // A mine is left as startMine set it; showing it here would override that choice.
    if (bullet->getBehaviour() != Bullet::BULLET_MINE) {
        bullet->setVisible(true);
    }
}

// ---- Factories.

BulletTorpedo* BulletCache::createTorpedo(const engine::Vec3& position, const engine::Vec2& direction, float speed,
                                          float range, float damage, int team, int shipID) {
    // The cast holds because each pool is filled only by createBullet for its own kind. The other
    // factories rely on the same rule.
    auto* torpedo = static_cast<BulletTorpedo*>(acquire(Bullet::BULLET_TORPEDO));
    if (torpedo) {
        torpedo->startTorpedo(position, direction, speed, range, damage, team, shipID);
        started(torpedo);
    }
    return torpedo;
}

BulletMine* BulletCache::createMine(const engine::Vec3& position, float damage, int team, int shipID) {
    return createMineGrenade(position, damage, team, shipID, false);
}

BulletMine* BulletCache::createMineGrenade(const engine::Vec3& position, float damage, int team, int shipID,
                                           bool grenade) {
    auto* mine = static_cast<BulletMine*>(acquire(Bullet::BULLET_MINE));
    if (mine) {
        mine->startMine(position, damage, team, shipID, grenade);
        started(mine);
    }
    return mine;
}

BulletZarezaduv* BulletCache::createZarezaduv(const engine::Vec3& position, const engine::Vec2& direction, float speed,
                                              float pitch, int calibre, float mass, int shellType, float damage,
                                              int team, int shipID) {
    auto* shell = static_cast<BulletZarezaduv*>(acquire(Bullet::BULLET_ZAREZADUV));
    if (shell) {
        shell->startZarezaduv(position, direction, speed, pitch, calibre, mass, shellType, damage, team, shipID);
        started(shell);
    }
    return shell;
}

BulletZarezaduvAAW* BulletCache::createZarezaduvAAW(const engine::Vec3& position, const engine::Vec2& direction,
                                                    float speed, float pitch, int calibre, float mass, int team,
                                                    int shipID, int damage, int aaHeight, int hitRadius) {
    auto* shell = static_cast<BulletZarezaduvAAW*>(acquire(Bullet::BULLET_ZAREZADUV_AAW));
    if (shell) {
        shell->startZarezaduv(position, direction, speed, pitch, calibre, mass, team, shipID, damage, aaHeight,
                              hitRadius);
        started(shell);
    }
    return shell;
}

BulletNet* BulletCache::createNet(const std::vector<engine::Vec2>& points, float damage) {
    auto* net = static_cast<BulletNet*>(acquire(Bullet::BULLET_NET));
    if (net) {
        net->startNet(points, damage);
        started(net);
    }
    return net;
}

BulletAirStrike* BulletCache::createAirStrike(const engine::Vec2& direction, const engine::Vec2& target, int team,
                                              int shipID) {
    auto* strike = static_cast<BulletAirStrike*>(acquire(Bullet::BULLET_AIR_STRIKE));
    if (strike) {
        strike->start(direction, target, team, shipID);
        started(strike);
    }
    return strike;
}

BulletNuclear* BulletCache::createNuclear(const engine::Vec2& target, float mistakeDist, float mistakeAngle, int team,
                                          int shipID) {
    auto* strike = static_cast<BulletNuclear*>(acquire(Bullet::BULLET_NUCLEAR));
    if (strike) {
        strike->start(target, mistakeDist, mistakeAngle, team, shipID);
        started(strike);
    }
    return strike;
}

// ---- Server bullets.

Bullet* BulletCache::createServerBullet(const VariantMap& bullet) {
    static const char* const kCommand = "BulletCache::createServerBullet()";
    if (!ServerReply::hasKeys(kCommand, bullet, {"beh", "ID", "team", "damage", "x", "y", "z", "dx", "dy"})) {
        return nullptr;
    }
    const int kind = Helper::getMapInt(bullet, "beh");
    if (!isKind(kind)) {
        KVLog("BulletCache::createServerBullet() -> unknown behaviour ignored [%d]", kind);
        return nullptr;
    }
    if (!acceptServerBullet(kind)) {
        return nullptr;
    }
    Bullet* created = createServerBulletOfKind(kind, bullet);
    if (created) {
        // Marked only after the start. Until then the bullet counts as a client one, so a start
        // that frees it at once does not touch the server count.
        setServerBullet(created, Helper::getMapInt(bullet, "ID"));
    }
    return created;
}

Bullet* BulletCache::createServerBulletOfKind(int kind, const VariantMap& bullet) {
    static const char* const kCommand = "BulletCache::createServerBullet()";
    // Positions arrive in hundredths and directions in thousandths: dx 600 and dy 800 give the
    // direction (0.6, 0.8).
    const engine::Vec3 position(scaled(bullet, "x", 100.0f), scaled(bullet, "y", 100.0f), scaled(bullet, "z", 100.0f));
    const engine::Vec2 direction(scaled(bullet, "dx", 1000.0f), scaled(bullet, "dy", 1000.0f));
    const float damage = static_cast<float>(Helper::getMapInt(bullet, "damage"));
    const int team = Helper::getMapInt(bullet, "team");
    // Read before the key is known to exist, but used only in the cases that have checked for it.
    const float speed = scaled(bullet, "speed", 1000.0f);
    switch (kind) {
    case Bullet::BULLET_TORPEDO:
        if (!ServerReply::hasKeys(kCommand, bullet, {"speed", "range"})) {
            return nullptr;
        }
        // The shooter is passed as -1 in each case, since these bullets have no local firing ship.
        return createTorpedo(position, direction, speed, scaled(bullet, "range", 100.0f), damage, team, -1);
    case Bullet::BULLET_MINE:
        if (!ServerReply::hasKeys(kCommand, bullet, {"grenade"})) {
            return nullptr;
        }
        return createMineGrenade(position, damage, team, -1, Helper::getMapBool(bullet, "grenade"));
    case Bullet::BULLET_ZAREZADUV:
        if (!ServerReply::hasKeys(kCommand, bullet, {"speed", "shellType", "pitch", "calibre", "mass"})) {
            return nullptr;
        }
        return createZarezaduv(position, direction, speed, scaled(bullet, "pitch", 1000.0f),
                               Helper::getMapInt(bullet, "calibre"),
                               static_cast<float>(Helper::getMapInt(bullet, "mass")),
                               Helper::getMapInt(bullet, "shellType"), damage, team, -1);
    case Bullet::BULLET_ZAREZADUV_AAW:
        if (!ServerReply::hasKeys(kCommand, bullet, {"speed", "pitch", "calibre", "mass", "aaHeight", "hitRadius"})) {
            return nullptr;
        }
        // Height and radius lose their fraction after scaling: 2550 becomes 25.5 and then 25.
        return createZarezaduvAAW(
            position, direction, speed, scaled(bullet, "pitch", 1000.0f), Helper::getMapInt(bullet, "calibre"),
            static_cast<float>(Helper::getMapInt(bullet, "mass")), team, -1, Helper::getMapInt(bullet, "damage"),
            static_cast<int>(scaled(bullet, "aaHeight", 100.0f)),
            static_cast<int>(scaled(bullet, "hitRadius", 100.0f)));
    case Bullet::BULLET_NET: {
        if (!ServerReply::hasKeys(kCommand, bullet, {"polyline"})) {
            return nullptr;
        }
        std::vector<engine::Vec2> points;
        for (const Variant& element : Helper::getMapVector(bullet, "polyline")) {
            // Elements that are not maps are skipped, and the net is built from the points that
            // remain.
            if (element.getType() == Variant::Type::MAP) {
                points.emplace_back(scaled(element.asValueMap(), "x", 100.0f),
                                    scaled(element.asValueMap(), "y", 100.0f));
            }
        }
        if (!isInsideWorld(points)) {
            KVLog("BulletCache::createServerBullet() -> net outside the world ignored [%d]",
                  Helper::getMapInt(bullet, "ID"));
            return nullptr;
        }
        return createNet(points, damage);
    }
    case Bullet::BULLET_AIR_STRIKE:
        // Only the target, direction and team are passed on; the strike sets its own damage.
        return createAirStrike(direction, engine::Vec2(position.x, position.y), team, -1);
    // The caller has checked the range, so only the nuclear kind gets here. Its two error values
    // may be absent and then count as 0.
    default:
        return createNuclear(engine::Vec2(position.x, position.y),
                             static_cast<float>(Helper::getMapInt(bullet, "mistakeDist", 0)),
                             static_cast<float>(Helper::getMapInt(bullet, "mistakeAngle", 0)), team, -1);
    }
}

// Without a scene or with an empty world rectangle there is nothing to test against, so every
// point passes. The edges belong to the world: with origin 0 and width 1000, x = 1000 is inside
// and 1001 is not. One point outside refuses the whole net.
bool BulletCache::isInsideWorld(const std::vector<engine::Vec2>& points) const {
    if (!_scene || _scene->worldBounds.size.width <= 0.0f || _scene->worldBounds.size.height <= 0.0f) {
        return true;
    }
    const engine::Rect& bounds = _scene->worldBounds;
    return std::all_of(points.begin(), points.end(), [&bounds](const engine::Vec2& point) {
        return point.x >= bounds.origin.x && point.y >= bounds.origin.y &&
               point.x <= bounds.origin.x + bounds.size.width && point.y <= bounds.origin.y + bounds.size.height;
    });
}

bool BulletCache::acceptServerBullet(int kind) {
    if (!isKind(kind)) {
        return false;
    }
    // The same limit applies to each kind on its own, so many shells cannot keep a torpedo out.
    if (_serverCounts[static_cast<size_t>(kind)] < _serverBulletLimit) {
        return true;
    }
    // At most one refusal is logged between two updates, or a flood of messages would also flood
    // the log.
    if (!_refusalLogged) {
        KVLog("BulletCache::createServerBullet() -> too many server bullets, refused [%d]", kind);
        _refusalLogged = true;
    }
    return false;
}

void BulletCache::setServerBullet(Bullet* bullet, int serverID) {
    if (!bullet) {
        return;
    }
    // A bullet whose collision check is already off was marked earlier; marking it again changes
    // its id but must not count it twice.
    const bool counted = !bullet->isCheckCollision();
    bullet->setCheckCollision(false);
    bullet->setServerID(serverID);
    // A bullet already freed by its own start is not counted, because no later setFree would take
    // it off again.
    if (!counted && bullet->isInUse() && isKind(bullet->getBehaviour())) {
        ++_serverCounts[static_cast<size_t>(bullet->getBehaviour())];
    }
}

int BulletCache::getServerBulletCount(int kind) const {
    return isKind(kind) ? _serverCounts[static_cast<size_t>(kind)] : 0;
}

void BulletCache::serverBulletFreed(int kind) {
    // The count stops at 0; below that, acceptServerBullet would let through more bullets than the
    // limit.
    if (isKind(kind) && _serverCounts[static_cast<size_t>(kind)] > 0) {
        --_serverCounts[static_cast<size_t>(kind)];
    }
}

// Plays the blast the server reports and ends the bullet it belongs to. The bullet blasts first,
// through its virtual method, so that its kind can shape the effect while its flight data is still
// in place. When no bullet matches, the blast is still shown, with no bullet attached.
void BulletCache::blastServerBulletByID(const engine::Vec3& position, int type, int id) {
    // Only bullets made from the server's data carry its ids: a local bullet keeps 0
    // and a reused one an old id, and the client decides those.
    if (id != 0) {
        for (Bullet* bullet : _bullets) {
            if (!bullet->isCheckCollision() && bullet->getServerID() == id) {
                bullet->blast(position, type);
                bullet->setFree();
                return;
            }
        }
    }
    if (_scene && _scene->blastCache) {
        _scene->blastCache->blastFrom(position, type, nullptr);
    }
}

// ---- Queries and the frame.

const std::vector<Bullet*>& BulletCache::getBulletsWithBehaviour(int kind) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<Bullet*> kNone;
    return isKind(kind) ? _pools[static_cast<size_t>(kind)] : kNone;
}

bool BulletCache::isShipCollideNet(Ship* ship) const {
    if (!ship) {
        return false;
    }
    // The net's test needs somewhere to write the hit point; only the yes or no is used here.
    engine::Vec3 hitPoint;
    for (Bullet* bullet : _pools[Bullet::BULLET_NET]) {
        if (bullet->isInUse() && static_cast<BulletNet*>(bullet)->isShipCollideNet(ship, hitPoint)) {
            return true;
        }
    }
    return false;
}

void BulletCache::update(float dt) {
    _refusalLogged = false;
    // The length is read again at every step: a landing shell's mine is updated in
    // the same pass.
    for (size_t i = 0; i < _bullets.size(); ++i) {
        // The pointer is copied out because an update may append to the list and move its storage.
        // A bullet appended during the pass is stepped in it, while a reused one at a lower index
        // waits for the next frame.
        Bullet* bullet = _bullets[i];
        if (!bullet->isFree()) {
            bullet->updateLogic(dt);
        }
    }
}

// Empties the pools in the middle of the scene's life, so unlike the destructor it does take nodes
// out of their parents. Ids are not restarted: the next bullet continues the sequence.
void BulletCache::clear() {
    for (std::vector<Bullet*>& pool : _pools) {
        pool.clear();
    }
    // Detaching may release a bullet's last reference.
    std::vector<Bullet*> bullets;
    // The list is swapped out first, so nothing called during the loop can change what is being
    // walked.
    bullets.swap(_bullets);
    for (Bullet* bullet : bullets) {
        // Reset comes before the detaching, as the bullet may be destroyed once it leaves its
        // parent.
        bullet->reset();
        bullet->removeFromParent();
    }
    for (std::vector<BulletPath*>* paths : {&_tracePaths, &_wakePaths}) {
        std::vector<BulletPath*> list;
        list.swap(*paths);
        for (BulletPath* path : list) {
            path->removeFromParent();
            path->release();
        }
    }
    // Each freed server bullet has already reported itself through setFree; this makes the zero
    // certain.
    _serverCounts.fill(0);
    _cursors.fill(-1);
}

void BulletCache::addBulletPath(BulletPath* path) {
    if (!path) {
        return;
    }
    // The reference taken here is given back by deleteBulletPath, clear or the destructor,
    // whichever comes first.
    path->retain();
    (path->isWake() ? _wakePaths : _tracePaths).push_back(path);
}

void BulletCache::deleteBulletPath(BulletPath* path) {
    // A null path falls to the tracer list, is not found there and changes nothing.
    std::vector<BulletPath*>& list = path && path->isWake() ? _wakePaths : _tracePaths;
    const auto found = std::find(list.begin(), list.end(), path);
    if (found != list.end()) {
        // Erased before the release, which may destroy the path and would leave a dangling pointer
        // in the list. The path is not taken out of its parent here.
        list.erase(found);
        path->release();
    }
}

std::vector<Bullet*> BulletCache::getBulletsInUse() const {
    // A copy, so the caller may free or create bullets while walking it. The order is that of
    // creation, not of launch.
    std::vector<Bullet*> inUse;
    for (Bullet* bullet : _bullets) {
        if (bullet->isInUse()) {
            inUse.push_back(bullet);
        }
    }
    return inUse;
}

// An unknown kind gives -1, the same as a pool that has not been searched yet.
int BulletCache::getCursor(int kind) const { return isKind(kind) ? _cursors[static_cast<size_t>(kind)] : -1; }
