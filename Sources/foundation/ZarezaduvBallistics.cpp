/*
 * Steps shells through gravity and drag, one path step at a time, and answers aiming questions
 * from per-gun tables. Surface fire reads ranges and flight times stored in DIST, while
 * anti-aircraft fire simulates one climb per whole degree of elevation with the same step
 * function. Both lookups go through a getter that fills a member map when the gun or height bucket
 * is missing, then scan for the first entry beyond the wanted distance and interpolate. Speeds are
 * path units per step and the public lookups take world units, so the factor of 19 is applied at
 * the borders between them.
 */
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace {

// The ballistic model's constants, per path step and path unit.
constexpr float kGravityPerStep = 9.81f;
// Applied to a height in path units: at 8000, about 421 world units, the density factor is
// exp(-1), roughly 0.37.
constexpr float kAirDensityFalloff = -1.25e-4f; // the air thins with height
constexpr float kDragScale = 2e-7f;
constexpr float kCalibreToFactor = 0.254f; // the drag's calibre factor per unit of calibre
constexpr float kPi = 3.14159265358979323846f;
// AA tables are kept per 10 units of height, each bucket centred on its height.
constexpr int kAAWBucketSize = 10;
// A barrel raised past the vertical fires backwards; a row claiming more is broken and
// would otherwise make the AA table walk through any number of elevations.
constexpr int kSteepestElevation = 90;

float radians(float degrees) { return degrees * kPi / 180.0f; }

// Speed is in path units per step, so it can be added to distance and height without a time
// factor. Height is in path units too; callers holding world units multiply by 19 first.
SZarezaduvPoint launchPoint(float angle, float speed, float height) {
    const float rad = radians(angle);
    SZarezaduvPoint point;
    point.height = height;
    point.vx = std::cos(rad) * speed;
    point.vh = std::sin(rad) * speed;
    return point;
}

// The direction of flight. A vertical shot leaves with a horizontal speed a hair below
// zero in single precision; the angle of that backward motion keeps the drag against
// the flight instead of flipping it, as it is at every other elevation.
float flightAngle(float vx, float vh) { return vx > 0.0f ? std::atan(vh / vx) : std::atan2(vh, vx); }

// Speed lost to drag in one step: it grows with the square of speed and of calibre and shrinks
// with mass. Mass is a divisor and must not be zero.
float dragFactor(float vx, float vh, float height, float calibreFactor, float mass) {
    return (vx * vx + vh * vh) * std::exp(kAirDensityFalloff * height) * kDragScale * (calibreFactor * calibreFactor) /
           mass;
}

// Takes the loss k off along the flight direction a. On the way down sin(a) is negative, so the
// drag term works against gravity and slows the fall.
void applyDrag(SZarezaduvPoint& point, float a, float k) {
    point.vx -= std::cos(a) * k;
    point.vh -= kGravityPerStep + std::sin(a) * k;
}

// The lookups call this with the first entry above the value as `to` and the entry before it,
// which is not above the value, as `from`. The divisor is therefore positive and the result runs
// from 0 up to, but not including, 1.
float fraction(float value, float from, float to) { return (value - from) / (to - from); }

} // namespace

void Zarezaduv::updateZarezaduvPoint(SZarezaduvPoint& point, float calibreFactor, float mass) {
    // Taken before the speeds change, because applyDrag needs the direction the shell had during
    // this step.
    const float a = flightAngle(point.vx, point.vh);
    point.distance += point.vx;
    point.height += point.vh;
    // The height has already moved, so the density is that of the new height, unlike in
    // calculateNextZarezaduvPoint.
    applyDrag(point, a, dragFactor(point.vx, point.vh, point.height, calibreFactor, mass));
}

// Position advances by the old speed and all drag inputs come from the untouched `point`. A rising
// shell thus meets the denser air of the lower height and loses slightly more speed than with
// updateZarezaduvPoint, so exchanging the two shifts the resulting paths.
SZarezaduvPoint Zarezaduv::calculateNextZarezaduvPoint(const SZarezaduvPoint& point, float calibreFactor, float mass) {
    SZarezaduvPoint next = point;
    next.distance += point.vx;
    next.height += point.vh;
    applyDrag(next, flightAngle(point.vx, point.vh), dragFactor(point.vx, point.vh, point.height, calibreFactor, mass));
    return next;
}

int Zarezaduv::getZarezaduvPath(std::vector<SZarezaduvPoint>& points, float angle, float speed, float calibre,
                                float mass, float startHeight) {
    // The start height arrives in world units; the default 0.1 becomes 1.9 path units.
    SZarezaduvPoint point = launchPoint(angle, speed, startHeight * kPathUnitsPerWorldUnit);
    const float c = calibre * kCalibreToFactor;
    points.clear();
    points.push_back(point);
    // A start at or below the surface gives a path of the launch point alone, which is why the
    // default start lies slightly above it. The last point is normally at or under the surface,
    // not exactly on it.
    while (point.height > 0.0f) {
        // Checked before the push, so the list holds at most 6000 points, five minutes of flight.
        if (points.size() >= static_cast<size_t>(kMaxPathPoints)) {
            KVLog("Zarezaduv::getZarezaduvPath() -> path cut at its point limit [%d]", kMaxPathPoints);
            break;
        }
        updateZarezaduvPoint(point, c, mass);
        points.push_back(point);
    }
    return static_cast<int>(points.size());
}

int Zarezaduv::getZarezaduvPathAAW(std::vector<SZarezaduvPoint>& points, float angle, float speed, float calibre,
                                   float mass, float height) {
    SZarezaduvPoint point = launchPoint(angle, speed, 0.0f);
    const float c = calibre * kCalibreToFactor;
    const float top = height * kPathUnitsPerWorldUnit;
    points.clear();
    points.push_back(point);
    // The point that ends the climb is kept in the list. A level shot with a height of 0 or more
    // passes the first test with vh at 0, takes one step, starts falling and returns two points.
    while (point.vh >= 0.0f && point.height <= top) {
        if (points.size() >= static_cast<size_t>(kMaxPathPoints)) {
            KVLog("Zarezaduv::getZarezaduvPathAAW() -> path cut at its point limit [%d]", kMaxPathPoints);
            break;
        }
        point = calculateNextZarezaduvPoint(point, c, mass);
        points.push_back(point);
    }
    return static_cast<int>(points.size());
}

float Zarezaduv::getAngleFromIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_angles.size())) {
        return 0.0f;
    }
    return _angles[static_cast<size_t>(index)];
}

// Maps a position in the joined distance list back to its column: with 100 columns, entry 105 is
// column 5 of the second row. The empty check also keeps the modulo from dividing by zero.
float Zarezaduv::angleOfEntry(size_t entry) const {
    if (_angles.empty()) {
        return 0.0f;
    }
    return _angles[entry % _angles.size()];
}

// The serial range is tested before the cache, so other kinds of item leave no entry behind. Map
// nodes do not move, so a returned pointer stays valid while tables for other guns are added.
const SZarezaduvGunData* Zarezaduv::getZarezaduvGunData(int serial) {
    if (getEquipmentItemTypeCommonFromTRVQ(serial) != EQUIPMENT_ITEM_MAIN_GUN) {
        return nullptr;
    }
    auto it = _zarezaduvGunData.find(serial);
    if (it == _zarezaduvGunData.end()) {
        it = _zarezaduvGunData.emplace(serial, createZarezaduvGunData(serial)).first;
    }
    return &it->second;
}

SZarezaduvGunData Zarezaduv::createZarezaduvGunData(int serial) {
    const VariantMap gun = getGunData(serial);
    // Only logged: the table is still built from the empty row and then cached, so the message
    // comes once per serial for the life of the service.
    if (gun.empty()) {
        KVLog("Zarezaduv::createZarezaduvGunData() -> no GUN row [%d]", serial);
    }
    SZarezaduvGunData data;
    data.serial = serial;
    data.calibre = Helper::getMapFloat(gun, "Calibre");
    data.shellMass = Helper::getMapFloat(gun, "ShellMass");
    data.angleMaxVertical = Helper::getMapFloat(gun, "AngleMaxVertical");
    // createZarezaduvAAWGunData uses the same sum as its launch speed; keep both in step, or
    // surface and anti-aircraft data will describe different shells.
    data.muzzleSpeed = static_cast<float>(Helper::getMapInt(gun, "MV_App") + Helper::getMapInt(gun, "VelocityBonus"));
    data.heDamage = Helper::getMapInt(gun, "HEDamage");
    data.shellType = Helper::getMapInt(gun, "ShellType");
    data.taskSpeed = Helper::getMapFloat(gun, "TaskSpeed");
    data.reloadTime = Helper::getMapFloat(gun, "ReloadTime") * 0.01f; // stored in hundredths of a second
    data.turretType = Helper::getMapInt(gun, "TurretType");
    // Older game databases have no anti-aircraft columns.
    data.aaw = Helper::getMapInt(gun, "AAW") > 0;
    data.hitRadius = Helper::getMapInt(gun, "HitRadius");
    data.aaDamage = Helper::getMapInt(gun, "AADamage");
    // Needs data.serial, which selects the DIST rows.
    addZarezaduvDataDistanceTimesFromDB(data);
    return data;
}

// DIST holds ranges in path units and times in path steps. A range of 1900 becomes 100 world units
// and a time of 40 becomes 2 seconds. Without rows the lists stay empty.
void Zarezaduv::addZarezaduvDataDistanceTimesFromDB(SZarezaduvGunData& data) {
    const std::vector<VariantMap> rows =
        _db->executeQuery("SELECT * FROM DIST WHERE Serial_TRVQ = ?", {std::to_string(data.serial)});
    for (const VariantMap& row : rows) {
        int largest = 0;
        size_t largestColumn = 0;
        for (size_t column = 0; column < _angleColumns.size(); ++column) {
            const std::string& name = _angleColumns[column];
            const int range = Helper::getMapInt(row, name);
            // The time column shares the digits of its range column: "a9000" pairs with "t9000".
            const int time = Helper::getMapInt(row, "t" + name.substr(1));
            data.distances.push_back(static_cast<float>(range) / kPathUnitsPerWorldUnit);
            data.times.push_back(static_cast<float>(time) / kPathStepsPerSecond);
            // The strict comparison keeps the first of several equal ranges.
            if (range > largest) {
                largest = range;
                largestColumn = column;
            }
        }
        data.maxDistance = static_cast<float>(largest) / kPathUnitsPerWorldUnit;
        data.angleAtMaxDistance = getAngleFromIndex(static_cast<int>(largestColumn));
    }
}

float Zarezaduv::getAngleFromDistances(float distance, int serial) {
    const SZarezaduvGunData* data = getZarezaduvGunData(serial);
    if (!data) {
        KVLog("getAngleFromDistances() -> gun data null for %i", serial);
        return 0.0f;
    }
    // At or beyond the longest range the answer is the gun's own elevation limit, not the
    // elevation of that range.
    if (distance >= data->maxDistance) {
        return data->angleMaxVertical;
    }
    const std::vector<float>& distances = data->distances;
    // Stops at the first entry beyond the distance, so a steeper elevation later in the list with
    // a similar range is not considered. With 100 units at 5 degrees and 120 at 6, a distance of
    // 110 gives 5.5.
    for (size_t i = 0; i < distances.size(); ++i) {
        if (distances[i] <= distance) {
            continue;
        }
        if (i == 0) {
            return angleOfEntry(0);
        }
        const float from = angleOfEntry(i - 1);
        return from + (angleOfEntry(i) - from) * fraction(distance, distances[i - 1], distances[i]);
    }
    return data->angleAtMaxDistance;
}

float Zarezaduv::getTimeFromDistance(float distance, int serial) {
    const SZarezaduvGunData* data = getZarezaduvGunData(serial);
    if (!data) {
        return 0.0f;
    }
    const std::vector<float>& distances = data->distances;
    const std::vector<float>& times = data->times;
    for (size_t i = 0; i < distances.size(); ++i) {
        if (distances[i] <= distance) {
            continue;
        }
        if (i == 0) {
            return times[0];
        }
        return times[i - 1] + (times[i] - times[i - 1]) * fraction(distance, distances[i - 1], distances[i]);
    }
    // Nothing in the table lies beyond the distance: answer with the longest time stored,
    // whichever elevation it belongs to.
    return times.empty() ? 0.0f : *std::max_element(times.begin(), times.end());
}

const SZarezaduvAAWGunData* Zarezaduv::getZarezaduvAAWGunData(int serial, int height) {
    if (getEquipmentItemTypeCommonFromTRVQ(serial) != EQUIPMENT_ITEM_MAIN_GUN) {
        KVLog("getAAWGunData [%d] not a GUN", serial);
        return nullptr;
    }
    // Widened so that a height near the int limit still finds its bucket.
    const long long bucket = (static_cast<long long>(height) + kAAWBucketSize / 2) / kAAWBucketSize;
    // The clamp keeps key * 10 below within int: a height of 2147483647 gives bucket 214748365,
    // which is cut to 214748364. Ordinary heights round to the nearest ten, 14 to bucket 1 and 15
    // to bucket 2.
    const int key = static_cast<int>(std::clamp<long long>(bucket, INT_MIN / kAAWBucketSize, INT_MAX / kAAWBucketSize));
    std::map<int, SZarezaduvAAWGunData>& buckets = _zarezaduvAAWGunData[serial];
    auto it = buckets.find(key);
    if (it == buckets.end()) {
        it = buckets.emplace(key, createZarezaduvAAWGunData(serial, key * kAAWBucketSize)).first;
    }
    return &it->second;
}

SZarezaduvAAWGunData Zarezaduv::createZarezaduvAAWGunData(int serial, int bucketHeight) {
    const VariantMap gun = getGunData(serial);
    const float c = Helper::getMapFloat(gun, "Calibre") * kCalibreToFactor;
    const float mass = Helper::getMapFloat(gun, "ShellMass");
    const float speed = static_cast<float>(Helper::getMapInt(gun, "MV_App") + Helper::getMapInt(gun, "VelocityBonus"));
    const float top = static_cast<float>(bucketHeight) * kPathUnitsPerWorldUnit;

    SZarezaduvAAWGunData data;
    data.height = bucketHeight;
    data.angleMaxVertical = Helper::getMapInt(gun, "AngleMaxVertical");
    if (data.angleMaxVertical > kSteepestElevation) {
        KVLog("Zarezaduv::createZarezaduvAAWGunData() -> elevation above %d degrees taken as %d [%d]",
              kSteepestElevation, kSteepestElevation, serial);
        data.angleMaxVertical = kSteepestElevation;
    }
    // Stays at the maximum when even the steepest shot falls short; the distance list is then
    // empty.
    data.angleMin = data.angleMaxVertical;
    // Walks down one degree at a time and stops at the first failure, so entry i belongs to
    // angleMaxVertical - i without gaps. getAngleFromDistancesAAW computes angles from that
    // position alone.
    for (int a = data.angleMaxVertical; a >= 1; --a) {
        SZarezaduvPoint point = launchPoint(static_cast<float>(a), speed, 0.0f);
        // Ends at the wanted height, at the top of the climb or at the step limit. For a bucket
        // height of 0 or less no step is taken.
        for (int step = 0; step < kMaxPathPoints && point.vh > 0.0f && point.height < top; ++step) {
            updateZarezaduvPoint(point, c, mass);
        }
        // Lower elevations climb less steeply still: none of them gets there either.
        if (!(point.height >= top)) {
            break;
        }
        // Overwritten on each success, so after the loop these fields describe the lowest
        // elevation that still reaches the height.
        data.angleMin = a;
        data.angleAtMaxDistance = a;
        data.maxDistance = point.distance / kPathUnitsPerWorldUnit;
        // Kept in path units, while maxDistance above is in world units.
        data.distances.push_back(point.distance);
    }
    return data;
}

float Zarezaduv::getAngleFromDistancesAAW(const SZarezaduvAAWGunData* data, float distance) {
    if (!data) {
        return 0.0f;
    }
    // The list is in path units, so the distance is converted before comparing.
    const float d = distance * kPathUnitsPerWorldUnit;
    const std::vector<float>& distances = data->distances;
    for (size_t i = 0; i < distances.size(); ++i) {
        if (distances[i] <= d) {
            continue;
        }
        if (i == 0) {
            return static_cast<float>(data->angleMaxVertical);
        }
        const float f = fraction(d, distances[i - 1], distances[i]);
        // Entry i - 1 is the steeper neighbour, and the fraction is taken off it because elevation
        // falls as distance grows. With a maximum of 80 and entries 100, 150 and 220, a distance
        // of 10 becomes 190, i is 2, f is 0.57 and the angle is 79 - 0.57 = 78.43.
        return static_cast<float>(data->angleMaxVertical - static_cast<int>(i) + 1) - f;
    }
    return static_cast<float>(data->angleAtMaxDistance);
}
