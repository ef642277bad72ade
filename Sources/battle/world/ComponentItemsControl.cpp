/*
 * Spends a ship's smoke screens, repair kits and fireworks and passes strike orders on to its fire
 * control. A use first checks its cooldown, and its count where there is one, then takes the item
 * and starts the cooldown, and last produces the effect through the ship or the scene's caches.
 * Server events end in the same use methods as local orders, so both meet the same checks. update
 * has to run for the cooldowns to fall.
 */
#include "battle/world/ComponentItemsControl.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/Helper.h"

#include <algorithm>
#include <new>

namespace {

// The server sends item positions in hundredths and the items lie on whole units; an
// event without a point uses the ship's position.
engine::Vec2 eventPoint(const VariantMap& event, const char* key, const engine::Vec2& shipPosition) {
    const VariantMap& point = Helper::getMapMap(event, key);
    if (point.empty()) {
        return shipPosition;
    }
    // The division is done on integers, so 1299 gives 12 and -150 gives -1: the fraction is cut
    // towards zero before the conversion to float.
    return engine::Vec2(static_cast<float>(Helper::getMapInt(point, "x") / 100),
                        static_cast<float>(Helper::getMapInt(point, "y") / 100));
}

float cooldownPercentage(float remaining, float length) {
    if (remaining <= 0.0f) {
        return 100.0f;
    }
    // With 10 of 40 seconds left this gives (40 - 10) * 100 / 40 = 75.
    return (length - remaining) * 100.0f / length;
}

void countDown(float& cooldown, float dt) {
    if (cooldown > 0.0f) {
        // Stops at exactly 0 when the frame is longer than the rest, as the uses and percentages
        // take 0 as ready.
        cooldown = std::max(0.0f, cooldown - dt);
    }
}

} // namespace

ComponentItemsControl* ComponentItemsControl::create(Ship* ship) {
    // Gives null when memory runs out, so the caller has to check.
    return new (std::nothrow) ComponentItemsControl(ship);
}

ComponentItemsControl::ComponentItemsControl(Ship* ship) : _ship(ship), _scene(ship ? ship->getScene() : nullptr) {}

void ComponentItemsControl::applyItems(int smokes, int repairs) {
    _smokes = smokes;
    _repairs = repairs;
}

void ComponentItemsControl::applyInitialState(const VariantMap& state) {
    if (state.empty()) {
        return;
    }
    _smokes = Helper::getMapInt(state, "Smokes");
    _repairs = Helper::getMapInt(state, "Repairs");
}

void ComponentItemsControl::handleServerEvent(const VariantMap& event) {
    // The keys are tested independently, so a single event can trigger several uses.
    if (event.count("useSmoke")) {
        useSmoke(eventPoint(event, "smokePos", _ship->getPosition()));
    }
    if (event.count("useRepair")) {
        useRepair();
    }
    if (event.count("useFirework")) {
        useFirework(eventPoint(event, "fireworkPos", _ship->getPosition()));
    }
    if (event.count("useNuclear")) {
        useNuclear(engine::Vec2());
    }
    if (event.count("useAirstrike")) {
        useAirstrike(engine::Vec2());
    }
}

void ComponentItemsControl::update(float dt) {
    countDown(_smokeCooldown, dt);
    countDown(_repairCooldown, dt);
    countDown(_fireworksCooldown, dt);
}

void ComponentItemsControl::useSmoke() { useSmoke(_ship->getPosition()); }

void ComponentItemsControl::useSmoke(const engine::Vec2& point) {
    if (_smokes <= 0 || _smokeCooldown > 0.0f) {
        return;
    }
    --_smokes;
    _smokeCooldown = kSmokeCooldownSeconds;
    // Count and cooldown are already taken here, so they change in the same way with or without a
    // scene to show the cloud.
    if (_scene && _scene->shipCache) {
        _scene->shipCache->createSmokeCloud(point);
    }
}

void ComponentItemsControl::useRepair() {
    if (_repairs <= 0 || _repairCooldown > 0.0f) {
        return;
    }
    --_repairs;
    _repairCooldown = kRepairCooldownSeconds;
    // A server-driven ship's health comes with its frames.
    if (_ship->isClientSimulated()) {
        const float total = _ship->getTotalHealth();
        // Capped at the total: with 900 of 1000 health the kit's 250 brings 1000, not 1150.
        _ship->setHealth(std::min(total, _ship->getHealth() + total * kRepairHealthFraction));
    }
    // Done for server-driven ships too, unlike the health above.
    _ship->deleteBuff(kRepairEndsBuffID);
}

void ComponentItemsControl::useFirework() { useFirework(_ship->getPosition()); }

void ComponentItemsControl::useFirework(const engine::Vec2& point) {
    if (_fireworksCooldown > 0.0f) {
        return;
    }
    _fireworksCooldown = kFireworksCooldownSeconds;
    if (!_scene || !_scene->blastCache) {
        return;
    }
    for (int i = 0; i < kFireworksPerUse; ++i) {
        _scene->blastCache->createFireworks(engine::Vec3(point.x, point.y, kFireworksHeight));
    }
}

void ComponentItemsControl::useNuclear(const engine::Vec2& point) {
    ComponentFireControl* fire = _ship->getFireControl();
    // A ship may have no fire control; the order is then dropped.
    if (_ship->isClientSimulated() && fire && fire->getNuclearTimer() <= 0.0f) {
        fire->setNuclear(point);
    }
}

void ComponentItemsControl::useAirstrike(const engine::Vec2& point) {
    ComponentFireControl* fire = _ship->getFireControl();
    if (_ship->isClientSimulated() && fire && fire->getAirStrikeTimer() <= 0.0f) {
        fire->setAirStrike(point);
    }
}

float ComponentItemsControl::getSmokeCoolDownPercentage() const {
    return cooldownPercentage(_smokeCooldown, kSmokeCooldownSeconds);
}

float ComponentItemsControl::getRepairCoolDownPercentage() const {
    return cooldownPercentage(_repairCooldown, kRepairCooldownSeconds);
}

float ComponentItemsControl::getFireworksCoolDownPercentage() const {
    return cooldownPercentage(_fireworksCooldown, kFireworksCooldownSeconds);
}
