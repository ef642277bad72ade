// What happens to a ship from outside: the local damage rule of locally simulated
// projectiles, hits gathered into salvos and shown as flying numbers, the sinking
// announcements, the ship's own anti-aircraft fire, restored hit points and boxes.
#include "battle/world/Ship.h"

#include "battle/scene/Aircraft.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/Bullet.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Salvo.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/LocalizationSystem.h"
#include "missions/MissionStage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Turns hits on a ship into lost health, flying numbers and reports to the mission. hitBullet()
// works out the damage of one projectile and bookHit() takes it off the health; addBullet() then
// adds it to a salvo of the same shooter and weapon, which closeSalvos() later shows as one
// number. Health below 0 is the shared mark of a sunk ship: bookHit() and kill() set it, and
// checkSinking() announces it once for locally simulated ships. The rest covers anti-aircraft
// fire, restored health, boxes and reports of turret fire.
int addSaturated(int a, int b) {
    // The sum is formed in 64 bits, where two ints cannot overflow; INT_MAX plus 1 comes back as
    // INT_MAX.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::max<int64_t>(INT_MIN, std::min<int64_t>(INT_MAX, sum)));
}

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;

// Shell kinds the damage rule treats apart.
constexpr int kShellGun = 0;
constexpr int kShellMine = 1;
constexpr int kShellTorpedo = 6;
constexpr int kShellNuclear = 10;
// The nuclear strike's number stands at the ship's centre.
constexpr int kWeaponClassNuclear = 12;

// Shield rows: calibres below 600 share the first, from 2000 the last.
constexpr int kFirstShieldCalibre = 600;
constexpr int kLastShieldCalibre = 2000;
constexpr int kLastShieldNumber = 15;

// A hit's damage spreads by up to 10 % either way.
constexpr float kDamageSpread = 0.1f;
// Without a bonus one hit in five is critical, and one critical hit in four is tripled.
constexpr float kCriticalChance = 0.2f;
constexpr float kTripleChance = 0.25f;

// Aircraft the ships' anti-air leaves alone, and the state from which a plane flies.
constexpr int kAircraftTransport = 4;
constexpr int kAircraftHeavyBomber = 5;
constexpr int kAircraftInFlight = 4;

const engine::Color3B kWhite(255, 255, 255);
constexpr int kBoxMessageSize = 18;

std::string localized(const char* key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

std::string boxMessage(const char* what) { return localized("LS_RB_CHAMPION_UNKNOWN") + " " + localized(what); }

} // namespace

int Ship::getShieldNumberFromCalibre(int calibre) {
    if (calibre < kFirstShieldCalibre) {
        return 0;
    }
    if (calibre >= kLastShieldCalibre) {
        return kLastShieldNumber;
    }
    // Integer division gives one row per hundred: 600 to 699 is row 1, 1999 is 19 - 5 = 14. With 0
    // and 15 at the ends, the armour tables need 16 entries.
    return calibre / 100 - 5;
}

void Ship::hitBullet(const Bullet* bullet) {
    if (!bullet) {
        return;
    }
    // Skips armour, random spread and criticals. With 40 health the ship is booked for 41, which
    // bookHit() cuts back to 40.
    if (bullet->destroysOutright()) {
        // Nothing the ship has saves it: more than its health takes the sinking branch,
        // which books the health it had.
        bookHit(bullet, std::max(_health, 0.0f) + 1.0f, 0);
        return;
    }
    const int shellType = bullet->getShellType();
    float damage = bullet->getDamage();
    if (shellType == kShellMine || shellType == kShellTorpedo) {
        // The bulge is a percentage that helps against mines and torpedoes only: 400 damage
        // against a bulge of 25 leaves 300.
        damage *= 1.0f - static_cast<float>(_bulge) / 100.0f;
    }
    // The sign of the ability does not matter; -0.2 and 0.2 both take off a fifth. A reduction
    // above 1 would turn the damage negative, so it stops at 0 and the hit counts as a miss.
    damage = std::max(0.0f, damage * (1.0f - std::fabs(getAbility(ABILITY_REDUCE_DAMAGE))));

    if (shellType == kShellGun) {
        const engine::Vec3& v = bullet->getVelocity();
        const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        // This is the cosine of the angle between the flight and straight down. A velocity of
        // (100, 0, -100) gives about 0.707 and so 45 degrees. The clamp keeps rounding from
        // pushing acos() out of its domain, and a shell without speed is taken as flying level, at
        // 90 degrees.
        const float down = length > 0.0f ? std::clamp(-v.z / length, -1.0f, 1.0f) : 0.0f;
        const float fromVertical = std::acos(down) * kRadiansToDegrees;
        const size_t shield = static_cast<size_t>(getShieldNumberFromCalibre(bullet->getCalibre()));
        // Steep shells meet the deck and flat ones the belt; an angle of exactly
        // kBeltImpactDegrees counts as belt. The value is a percentage taken off the damage.
        const int armour = fromVertical < kBeltImpactDegrees ? _deckArmour[shield] : _beltArmour[shield];
        damage *= 1.0f - static_cast<float>(armour) / 100.0f;
    }

    BattleScene* scene = _scene;
    // Written so that a damage that is not a number misses too.
    if (!(damage > 0.0f)) {
        if (scene && scene->blastCache) {
            scene->blastCache->createFlyingText(bullet->getPosition(), localized("LS_MISS"), 0);
        }
        // Leaving before bookHit() means a miss changes neither the health nor the record of the
        // last attacker.
        return;
    }

    engine::Random& random = engine::Random::simulation();
    // Maps a roll of 0 to a factor of 0.9, 0.5 to 1.0 and 1 to 1.1.
    damage *= 1.0f + kDamageSpread * (random.nextFloat01() * 2.0f - 1.0f);
    int criticalLevel = 0;
    if (shellType != kShellNuclear) {
        const float bonus = static_cast<float>(bullet->getCriticalBonus()) / 100.0f;
        // The bonus raises both chances. A bonus of 10 gives 0.1 + 0.2 = 0.3 for a critical hit
        // and 0.1 + 0.25 = 0.35 for that hit to be tripled. The second roll is drawn only after
        // the first succeeds, so the number of draws varies from hit to hit.
        if (random.nextFloat01() < bonus + kCriticalChance) {
            const bool triple = random.nextFloat01() < bonus + kTripleChance;
            criticalLevel = triple ? 2 : 1;
            damage *= triple ? 3.0f : 2.0f;
        }
    }
    bookHit(bullet, damage, criticalLevel);
}

// The attacker is recorded first because checkSinking() later reports the kill from these fields.
// In god mode the health stays as it is, but the hit is still shown and reported.
void Ship::bookHit(const Bullet* bullet, float damage, int criticalLevel) {
    const int shellType = bullet->getShellType();
    _lastAttackerID = bullet->getShooterID();
    _lastAttackerTeam = bullet->getTeam();
    _lastWeaponClass = bullet->getWeaponClass();
    _lastShellType = shellType;
    _lastHitFromAircraft = bullet->isFromAircraft();

    if (!_godMode) {
        // Damage beyond the remaining health is cut to it: 50 against 30 books 30 and sets -1.
        // Damage equal to the health leaves exactly 0, which is not yet sunk.
        if (damage > _health) {
            // A ship already below 0 has nothing left to lose.
            damage = std::max(0.0f, _health);
            _health = -1.0f;
        } else {
            _health -= damage;
        }
        // Uses the damage after the cut, so the pool never grows by more than the ship really
        // lost.
        _repairPool += damage * getAbility(ABILITY_REPAIR);
    }

    // The flying number drops the fraction, 12.9 becoming 12, while the mission gets the full
    // value.
    addBullet(static_cast<int>(damage), criticalLevel, bullet->getShooterID(), bullet->getWeaponClass(),
              bullet->getPosition(), bullet->getTime());
    if (_scene && _scene->missionStage) {
        _scene->missionStage->shipHit(_localID, bullet->getShooterID(), shellType, damage);
    }
}

// Sinks the ship without a projectile. No salvo is opened, so no number flies; the mission gets
// the health that was left. A ship already below 0 is left alone, so a second call reports
// nothing.
void Ship::kill() {
    if (_godMode || _health < 0.0f) {
        return;
    }
    const float health = _health;
    // Nobody fired: local ids start at 0, so the attacker is "no ship" rather than 0,
    // which would credit the first ship of the battle (most often the player's).
    _lastAttackerID = -1;
    _lastShellType = Bullet::kShellMine;
    _lastHitFromAircraft = false;
    _health = -1.0f;
    if (_scene && _scene->missionStage) {
        _scene->missionStage->shipHit(_localID, -1, Bullet::kShellMine, health);
    }
}

void Ship::addBullet(int damage, int criticalLevel, int shooterID, int weaponClass, const engine::Vec3& hitPoint,
                     float flightTime) {
    // Set here again for callers that do not come through bookHit().
    _lastAttackerID = shooterID;
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!registry) {
        return;
    }
    registry->addAttackPoints(damage, _localID, shooterID);
    registry->shipHitted(this);

    const float clock = registry->getTime();
    Salvo* salvo = getSalvo(shooterID, weaponClass);
    if (!salvo) {
        salvo = registry->createSalvo(weaponClass, shooterID, _localID);
        // The time of the first hit is set once and not renewed, so steady fire cannot keep a
        // salvo open: it closes a fixed time after it began.
        salvo->timeHit = clock;
        _salvoIDs.push_back(salvo->id);
    }
    // The server's numbers may be anything: the sums stop at the int range.
    salvo->damage = addSaturated(salvo->damage, damage);
    salvo->critical = addSaturated(salvo->critical, criticalLevel);
    // The moment of firing is worked back from the hit: at clock 100 with a flight of 4 seconds it
    // is 96. This and the hit point are overwritten each time, so the last hit decides where the
    // number appears.
    salvo->timeShoot = clock - flightTime;
    // Kept relative to the ship so that the number appears on the hull even if the ship has moved
    // before the salvo closes. The height stays absolute, and showSalvo() adds it to 0.
    salvo->hitX = hitPoint.x - _position.x;
    salvo->hitY = hitPoint.y - _position.y;
    salvo->hitZ = hitPoint.z;
    _lastSalvoID = salvo->id;
}

Salvo* Ship::getSalvo(int shooterID, int weaponClass) {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!registry) {
        return nullptr;
    }
    for (int id : _salvoIDs) {
        Salvo* salvo = registry->getSalvoByID(id);
        // Both shooter and weapon class must match, so two weapons of one ship give separate
        // numbers. Ids whose salvo the registry no longer holds are passed over.
        if (salvo && salvo->shooterShipID == shooterID && salvo->weaponClass == weaponClass) {
            return salvo;
        }
    }
    return nullptr;
}

void Ship::updateSalvos(float /*dt*/) { closeSalvos(false); }

void Ship::closeSalvos(bool all) {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!registry) {
        return;
    }
    const float clock = registry->getTime();
    auto open = _salvoIDs.begin();
    while (open != _salvoIDs.end()) {
        Salvo* salvo = registry->getSalvoByID(*open);
        // A salvo stays open up to and including kSalvoSeconds after its first hit, unless all of
        // them are being closed. An id without a salvo falls through and is just removed from the
        // list.
        if (salvo && !all && clock - salvo->timeHit <= kSalvoSeconds) {
            ++open;
            continue;
        }
        if (salvo) {
            // The number is shown before the deletion, which ends the salvo's life, and the id is
            // erased last because the deletion still reads it.
            showSalvo(*salvo);
            registry->deleteSalvoByID(*open);
        }
        open = _salvoIDs.erase(open);
    }
}

void Ship::showSalvo(const Salvo& salvo) {
    if (!_scene || !_scene->blastCache) {
        return;
    }
    engine::Vec3 point(_position.x, _position.y, 0.0f);
    if (salvo.weaponClass != kWeaponClassNuclear) {
        point = point + engine::Vec3(salvo.hitX, salvo.hitY, salvo.hitZ);
    }
    _scene->blastCache->createFlyingNumber(point, salvo.damage, salvo.critical);
}

void Ship::checkSinking() {
    // Only locally simulated ships announce their sinking here. Health of exactly 0 still floats,
    // and _deathReported keeps repeated calls from reporting the same loss again.
    if (!_clientSimulated || _health >= 0.0f || _deathReported) {
        return;
    }
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    // The last salvo may already have been closed and deleted, in which case there is nothing to
    // mark.
    if (Salvo* salvo = registry ? registry->getSalvoByID(_lastSalvoID) : nullptr) {
        salvo->shipSunken = true;
    }
    if (_scene && _scene->missionStage) {
        _scene->missionStage->shipKilled(_localID, _lastAttackerID, _lastShellType, _lastHitFromAircraft);
    }
    _deathReported = true;
    if (_scene && _scene->guiLayer) {
        _scene->guiLayer->createKilledMessage(!isLandClass(_shipClass), _playerName.empty() ? _name : _playerName,
                                              std::string(), _team == _scene->playerTeam);
    }
    // The sunk ship fights no more; the registry's next deletion step takes it away.
    setEnabled(false);
    _deleteFlag = true;
}

void Ship::createKilledInOnlineMessage() {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    const Salvo* salvo = registry ? registry->getSalvoByID(_lastSalvoID) : nullptr;
    // A salvo can only be found through the registry, so the registry needs no second check here.
    // If the salvo is closed or the shooter is gone, the message goes out with an empty killer
    // name.
    const Ship* killer = salvo ? registry->getShipByID(salvo->shooterShipID) : nullptr;
    std::string killerName;
    if (killer) {
        killerName = killer->_playerName.empty() ? killer->_name : killer->_playerName;
    }
    if (_scene && _scene->guiLayer) {
        _scene->guiLayer->createKilledMessage(!isLandClass(_shipClass), _playerName.empty() ? _name : _playerName,
                                              killerName, _team == _scene->playerTeam);
    }
}

void Ship::updateAAW(float dt) {
    if (_isSubmarine && _subState != SUBMARINE_SURFACED) {
        return;
    }
    // Counts down before the checks below, so the sound's pause also runs while the ship has no
    // anti-air to fire. A submarine below the surface has already returned, and its timer stands
    // still.
    _aawSoundTimer -= dt;
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    // Without a range nothing is in reach (and the falloff would divide by it).
    if (_aawShots <= 0 || _aawRange <= 0 || !registry) {
        return;
    }
    engine::Random& random = engine::Random::simulation();
    const float range = static_cast<float>(_aawRange);
    int shots = 0;
    bool hit = false;
    for (Aircraft* plane : registry->getAircrafts()) {
        if (plane->getTeam() == _team || plane->getType() == kAircraftTransport ||
            plane->getType() == kAircraftHeavyBomber || plane->getState() < kAircraftInFlight) {
            continue;
        }
        const engine::Vec3& at = plane->getPosition();
        const float dx = at.x - _position.x;
        const float dy = at.y - _position.y;
        const float ground2 = dx * dx + dy * dy;
        const float height = at.z;
        if (height * height + ground2 > range * range) {
            continue;
        }
        // The height counts double in the falloff. For a range of 1000, a plane 500 away at height
        // 0 gives (1000 - 300) * 180 / 1000 = 126, and one at the very edge gives 72.
        const float base =
            std::max(0.0f, (range - 0.6f * std::sqrt(ground2 + 4.0f * height * height)) * 180.0f / range);
        // Low planes are easier to hit.
        const float maxHeight = plane->getMaxHeight();
        // Height scales the base from 100 % at sea level to 30 % at the plane's maximum: 126 stays
        // 126, a certain hit, or drops to 37.8.
        const float chance = base * ((maxHeight - height) * 70.0f / maxHeight + 30.0f) / 100.0f;
        if (random.nextFloat01() * 100.0f < chance) {
            // The chance also sets the strength: a chance of 90 and an _aaw of 30 give 90 * 10 /
            // 100 = 9, and a defence of 4 leaves 5. If the defence absorbs everything, it does not
            // count as a hit.
            const float damage = std::max(0.0f, chance * (_aaw / 3.0f) / 100.0f - plane->getDefenceAP());
            if (damage > 0.0f) {
                // Otherwise this ship only makes the noise of the hit and leaves the plane's
                // health untouched.
                if (_clientSimulated) {
                    plane->addDamage(damage * random.nextFloat01(), _localID);
                }
                hit = true;
            }
        }
        // Every plane in reach uses up a shot, hit or not, so planes early in the list are engaged
        // first and later ones may get none.
        if (++shots >= _aawShots) {
            break;
        }
    }
    AudioManager* audio = AudioManager::getInstance();
    if (shots > 0 && _aawSoundTimer <= 0.0f) {
        audio->playSound3D("sounds/ship_aaw/OMSE_017_01.ogg", _position);
        _aawSoundTimer = kAawSoundSeconds;
    }
    if (hit) {
        char file[64];
        // The sound is picked from the presentation stream, so the choice does not use up a draw
        // of the simulation stream.
        std::snprintf(file, sizeof(file), "sounds/air_hit/OMSE_019_0%d.ogg",
                      engine::Random::presentation().nextInt(1, 3));
        audio->playSound3D(file, _position);
    }
}

void Ship::addRestoreHealth(float amount) {
    if (amount <= 0.0f) {
        return;
    }
    // Health stops at the total while the number shows the amount given: 95 of 100 plus 20 ends at
    // 100 and shows 20.
    _health = std::min(_totalHealth, _health + amount);
    if (_scene && _scene->blastCache) {
        _scene->blastCache->createFlyingNumberPositive(engine::Vec3(_position.x, _position.y, 0.0f),
                                                       static_cast<int>(amount));
    }
}

void Ship::collectBox(int /*boxID*/) {
    // The reward is given only where the ship is simulated locally. The message is for other
    // ships' boxes and stays away when the player's own ship collects one.
    if (_clientSimulated) {
        rewardBox();
    }
    if (_scene && _scene->playerShipID != _localID && _scene->guiLayer) {
        _scene->guiLayer->showScreenMessage(boxMessage("LS_HAS_GOT_BOX"), kWhite, kBoxMessageSize);
    }
}

// Only shows the message; unlike collectBox() it gives no reward and does not ask whose ship it
// is.
void Ship::pickupBox(int /*boxID*/) {
    if (_scene && _scene->guiLayer) {
        _scene->guiLayer->showScreenMessage(boxMessage("LS_PICK_UP_BOX_BY_SCOUT"), kWhite, kBoxMessageSize);
    }
}

void Ship::turretFired(const ComponentTurret* turret) {
    if (turret && _scene && _scene->missionStage) {
        _scene->missionStage->shipUsedArmament(_localID, turret->getWeaponClass());
    }
}
