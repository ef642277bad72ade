/*
 * Checks the shell flight model and the gun tables built on it. Single steps are compared with a
 * formula worked out in the test, then whole paths are followed to the surface, to a target height
 * or to the point limit. The later tests query the service for range tables read from the database
 * and for anti-aircraft tables derived from rising paths, and turn a distance into an elevation or
 * a flight time. Points hold lengths 19 times larger than world units, so heights and distances
 * are converted wherever the two meet.
 */
#include "foundation/Zarezaduv.h"

#include "LogCapture.h"
#include "ZarezaduvDataFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <vector>

namespace {

// Guns of kvr_dbase_ballistics.sql.
constexpr int kSurfaceGun = 4031; // up to 45 degrees
constexpr int kDualGun = 4032;    // up to 85 degrees, anti-aircraft columns set
// Has a GUN row with a steepest elevation of 40 but no DIST row, so a test can add range rows to
// it without disturbing others.
constexpr int kGunWithoutDist = 4033;
constexpr int kLauncher = 5001; // not a main gun

// World-unit ranges of the surface gun's DIST row, elevations 0.1 ... 90.
const std::vector<float> kSurfaceRanges = {84, 100, 648, 1135, 1584, 1998, 2670, 3105, 2747, 1600, 0};
// Runs parallel to kSurfaceRanges: column 3 stands for 10 degrees, a range of 1135 and a flight of
// 1.45 s.
const std::vector<float> kSurfaceTimes = {0.1f, 0.15f, 0.8f, 1.45f, 2.1f, 2.75f, 4.0f, 5.6f, 6.9f, 7.7f, 7.95f};

class ZarezaduvBallisticsTest : public ZarezaduvDataFixture {
protected:
    void SetUp() override {
        ZarezaduvDataFixture::SetUp();
        if (!IsSkipped()) {
            // The patch goes in before the service is opened, so the first query already sees the
            // added guns.
            patchDatabase(readFixture("kvr_dbase_ballistics.sql"));
            // Open now, so that a test's log capture holds only the lines of its queries.
            data();
        }
    }

    // Changes the packaged database under a running service: only a new service sees it.
    void patchPackageKeepingService(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((package.file("kvr_dbase/") + kDatabase).c_str(), &db), SQLITE_OK);
        // The result is kept and the database closed before the assertion, because a failing
        // ASSERT returns at once and would leave the connection open.
        const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(result, SQLITE_OK);
    }

    // Output list of the path functions. They replace its contents on each call, so values needed
    // later must be read before the next call.
    std::vector<SZarezaduvPoint> points;
};

// The height v² / 2g in point lengths, not world units: 800 gives about 32620. Drag can only lower
// it, so it serves as an upper bound.
float dragFreeApex(float speed) { return speed * speed / (2.0f * 9.81f); }

} // namespace

TEST_F(ZarezaduvBallisticsTest, OneStepMovesThenSlowsByGravityAndDragAtTheNewOrOldHeight) {
    const SZarezaduvPoint start{10.0f, 1000.0f, 500.0f, 200.0f};
    // The step functions receive the calibre already multiplied by 0.254, here 38.608, whereas the
    // path functions are given the plain 152.
    const float c = 152.0f * 0.254f;
    const float mass = 50.0f;
    // The angle of the flight direction, about 21.8 degrees, splits the drag into a horizontal and
    // a vertical share.
    const double a = std::atan(200.0 / 500.0);
    const auto expected = [&](double height) {
        // Drag grows with the square of speed and calibre, thins out exponentially with height and
        // shrinks with mass. At height 1000 it comes to about 1.526, at 1200 to about 1.488, and
        // that gap is what separates the two step functions.
        const double k = (500.0 * 500.0 + 200.0 * 200.0) * std::exp(-1.25e-4 * height) * 2e-7 * c * c / mass;
        // The position moves by the old velocity, 10 + 500 and 1000 + 200; only the velocity
        // depends on which height the air is taken from.
        return SZarezaduvPoint{510.0f, 1200.0f, static_cast<float>(500.0 - std::cos(a) * k),
                               static_cast<float>(200.0 - 9.81 - std::sin(a) * k)};
    };

    // The in-place step overwrites its argument, so it works on a copy and start stays usable for
    // the second call and the final check.
    SZarezaduvPoint updated = start;
    Zarezaduv::updateZarezaduvPoint(updated, c, mass);
    const SZarezaduvPoint next = Zarezaduv::calculateNextZarezaduvPoint(start, c, mass);

    // In place the air is that of the new height; into a new point that of the old one.
    const struct {
        const char* name;
        SZarezaduvPoint got;
        SZarezaduvPoint want;
    } cases[] = {{"update", updated, expected(1200.0)}, {"calculate next", next, expected(1000.0)}};
    for (const auto& row : cases) {
        EXPECT_FLOAT_EQ(row.got.distance, row.want.distance) << row.name;
        EXPECT_FLOAT_EQ(row.got.height, row.want.height) << row.name;
        EXPECT_NEAR(row.got.vx, row.want.vx, 1e-3f) << row.name;
        EXPECT_NEAR(row.got.vh, row.want.vh, 1e-3f) << row.name;
    }
    EXPECT_LT(next.vx, updated.vx) << "denser air lower down brakes more";
    EXPECT_EQ(start.distance, 10.0f) << "the source point stays as it was";
}

TEST_F(ZarezaduvBallisticsTest, ShellPathRunsFromTheStartHeightToTheFirstPointAtTheSurface) {
    const int count = Zarezaduv::getZarezaduvPath(points, 30.0f, 800.0f, 152.0f, 50.0f);
    ASSERT_EQ(count, static_cast<int>(points.size()));
    ASSERT_GT(count, 2);
    EXPECT_FLOAT_EQ(points[0].height, 0.1f * 19.0f) << "five arguments start at 0.1 units";
    EXPECT_FLOAT_EQ(points[0].vx, std::cos(30.0f * 3.14159265358979323846f / 180.0f) * 800.0f);
    // The last point is left out: it alone may lie at or below the surface, and this is what ends
    // the path.
    for (int i = 0; i + 1 < count; ++i) {
        EXPECT_GT(points[i].height, 0.0f) << "point " << i;
        EXPECT_GT(points[i + 1].distance, points[i].distance) << "point " << i;
    }
    EXPECT_LE(points.back().height, 0.0f);

    // A start at or below the surface is already the end: the path is that single point, and the
    // longer path from before is gone from the list.
    for (float startHeight : {0.0f, -1.0f}) {
        EXPECT_EQ(Zarezaduv::getZarezaduvPath(points, 30.0f, 800.0f, 152.0f, 50.0f, startHeight), 1)
            << "start height " << startHeight;
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0].height, startHeight * 19.0f);
    }
}

TEST_F(ZarezaduvBallisticsTest, LongPathIsKeptWholeAndTheListIsReusedForTheNextShell) {
    // A heavy, fast shell flies more than 15 s: beyond any fixed buffer of 256 points.
    const int count = Zarezaduv::getZarezaduvPath(points, 60.0f, 2000.0f, 152.0f, 500.0f);
    ASSERT_GT(count, 300);
    ASSERT_EQ(points.size(), static_cast<size_t>(count));
    EXPECT_GT(points[count - 2].height, 0.0f);
    EXPECT_LE(points[count - 1].height, 0.0f);

    // Emptying a vector keeps its storage, so the shorter path must fit without a new allocation.
    // An unchanged capacity shows that the list is refilled and not replaced.
    const size_t capacity = points.capacity();
    const int shortCount = Zarezaduv::getZarezaduvPath(points, 5.0f, 800.0f, 152.0f, 50.0f);
    EXPECT_EQ(points.size(), static_cast<size_t>(shortCount));
    EXPECT_EQ(points.capacity(), capacity);
}

TEST_F(ZarezaduvBallisticsTest, VerticalShotIsBrakedByDragOnTheWayUpAndDown) {
    LogCapture log;
    const float speed = 800.0f;
    const int count = Zarezaduv::getZarezaduvPath(points, 90.0f, speed, 152.0f, 50.0f);
    // Staying under the limit proves that the path ended by landing and was not cut.
    ASSERT_LT(count, Zarezaduv::kMaxPathPoints);
    ASSERT_GT(count, 2);
    EXPECT_LT(points[1].vh, points[0].vh - 9.81f) << "drag opposes the climb";
    float apex = 0.0f;
    for (const SZarezaduvPoint& point : points) {
        apex = std::max(apex, point.height);
        // The cosine of 90 degrees is not exactly 0 in floating point, so a tiny sideways drift is
        // allowed for.
        EXPECT_LT(std::fabs(point.distance), 1.0f) << "the shell stays over the barrel";
    }
    EXPECT_LT(apex, dragFreeApex(speed));
    EXPECT_LE(points.back().height, 0.0f);
    // Falling, the drag works against gravity: the shell comes down slower than it left.
    EXPECT_GT(points.back().vh, -speed);

    // The requested height of 100000 units is 1.9 million in point lengths, far above what this
    // shell can climb, so the path has to end at its turning point.
    Zarezaduv::getZarezaduvPathAAW(points, 90.0f, speed, 152.0f, 50.0f, 100000.0f);
    EXPECT_LT(points.back().height, dragFreeApex(speed));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ZarezaduvBallisticsTest, PathThatWouldNeverLandIsCutAtItsPointLimit) {
    LogCapture log;
    // No drag (calibre 0) and a speed no gun has: the climb alone outlasts the limit.
    EXPECT_EQ(Zarezaduv::getZarezaduvPath(points, 90.0f, 1e6f, 0.0f, 1.0f), Zarezaduv::kMaxPathPoints);
    EXPECT_EQ(points.size(), static_cast<size_t>(Zarezaduv::kMaxPathPoints));
    // The target of 1e9 units is 1.9e10 in point lengths, while 6000 steps climb less than 6e9.
    // Neither the height nor the fall can end this path before the limit does.
    EXPECT_EQ(Zarezaduv::getZarezaduvPathAAW(points, 90.0f, 1e6f, 0.0f, 1.0f, 1e9f), Zarezaduv::kMaxPathPoints);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Zarezaduv::getZarezaduvPath() -> path cut at its point limit [6000]",
                                        "Zarezaduv::getZarezaduvPathAAW() -> path cut at its point limit [6000]"}));
}

TEST_F(ZarezaduvBallisticsTest, RisingPathEndsAtTheFirstPointPastTheHeightOrFalling) {
    const float height = 500.0f;
    const int count = Zarezaduv::getZarezaduvPathAAW(points, 60.0f, 760.0f, 127.0f, 25.0f, height);
    ASSERT_EQ(count, static_cast<int>(points.size()));
    // The rising path starts at height 0, unlike the path to the surface, which needs a start
    // above 0 to have more than one point.
    EXPECT_EQ(points[0].height, 0.0f);
    // Up to the next to last point the shell is still rising and not above 9500, the target of 500
    // units times 19; the last point is the first to break one of the two conditions.
    for (int i = 0; i + 1 < count; ++i) {
        EXPECT_GE(points[i].vh, 0.0f) << "point " << i;
        EXPECT_LE(points[i].height, height * 19.0f) << "point " << i;
    }
    EXPECT_GT(points.back().height, height * 19.0f);

    Zarezaduv::getZarezaduvPathAAW(points, 60.0f, 760.0f, 127.0f, 25.0f, 100000.0f);
    EXPECT_LT(points.back().vh, 0.0f) << "too high: the path ends just past its top";
    EXPECT_GE(points[points.size() - 2].vh, 0.0f);
}

TEST_F(ZarezaduvBallisticsTest, GunDataComesFromTheGunRowAndItsRangeTable) {
    const SZarezaduvGunData* gun = data().getZarezaduvGunData(kDualGun);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->serial, kDualGun);
    EXPECT_FLOAT_EQ(gun->calibre, 127.0f);
    EXPECT_FLOAT_EQ(gun->shellMass, 25.0f);
    EXPECT_FLOAT_EQ(gun->angleMaxVertical, 85.0f);
    EXPECT_FLOAT_EQ(gun->muzzleSpeed, 760.0f);
    EXPECT_EQ(gun->heDamage, 180);
    EXPECT_EQ(gun->shellType, 0);
    EXPECT_FLOAT_EQ(gun->taskSpeed, 20.0f);
    EXPECT_FLOAT_EQ(gun->reloadTime, 3.0f);
    EXPECT_EQ(gun->turretType, 1);
    EXPECT_TRUE(gun->aaw);
    EXPECT_EQ(gun->hitRadius, 30);
    EXPECT_EQ(gun->aaDamage, 45);
    EXPECT_FLOAT_EQ(gun->maxDistance, 2696.0f);
    // The elevation of the longest range is not the steepest one: this gun reaches furthest at 45
    // degrees but can be raised to 85.
    EXPECT_FLOAT_EQ(gun->angleAtMaxDistance, 45.0f);

    const SZarezaduvGunData* surface = data().getZarezaduvGunData(kSurfaceGun);
    ASSERT_NE(surface, nullptr);
    EXPECT_FLOAT_EQ(surface->muzzleSpeed, 800.0f) << "muzzle speed plus its bonus";
    EXPECT_EQ(surface->heDamage, 420) << "420.7 truncated";
    EXPECT_FLOAT_EQ(surface->reloadTime, 6.5f);
    EXPECT_FALSE(surface->aaw);
    ASSERT_EQ(surface->distances.size(), kSurfaceRanges.size());
    ASSERT_EQ(surface->times.size(), kSurfaceTimes.size());
    for (size_t i = 0; i < kSurfaceRanges.size(); ++i) {
        EXPECT_FLOAT_EQ(surface->distances[i], kSurfaceRanges[i]) << "column " << i;
        EXPECT_FLOAT_EQ(surface->times[i], kSurfaceTimes[i]) << "column " << i;
    }

    // Compares addresses, not contents: a second query has to return the same object, so pointers
    // held by callers stay good while the service lives.
    EXPECT_EQ(data().getZarezaduvGunData(kSurfaceGun), surface) << "built once";
    EXPECT_EQ(data().getZarezaduvGunData(kLauncher), nullptr);
    EXPECT_EQ(data().getZarezaduvGunData(0), nullptr);
}

TEST_F(ZarezaduvBallisticsTest, GunRowWithoutTheAntiAircraftColumnsReadsThemAsOff) {
    // Unlike patchPackageKeepingService(), this patch reaches the next data() call although SetUp
    // has already opened the service.
    patchDatabase("ALTER TABLE GUN DROP COLUMN AAW; ALTER TABLE GUN DROP COLUMN HitRadius;"
                  "ALTER TABLE GUN DROP COLUMN AADamage;");
    const SZarezaduvGunData* gun = data().getZarezaduvGunData(kDualGun);
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->aaw);
    EXPECT_EQ(gun->hitRadius, 0);
    EXPECT_EQ(gun->aaDamage, 0);
    EXPECT_FLOAT_EQ(gun->muzzleSpeed, 760.0f);
}

TEST_F(ZarezaduvBallisticsTest, SecondRangeRowAppendsAndSetsTheMaximum) {
    // Table ranges are divided by 19 when read: 950 becomes 50 and 1900 becomes 100. Columns that
    // are not named count as 0.
    patchDatabase("INSERT INTO DIST (Serial_TRVQ, a10, t10, a4500, t4500) VALUES (4033, 190, 2, 950, 30),"
                  " (4033, 380, 3, 1900, 60);");
    const SZarezaduvGunData* gun = data().getZarezaduvGunData(kGunWithoutDist);
    ASSERT_NE(gun, nullptr);
    // The second row starts at this offset, so the index modulo the column count gives the
    // elevation. The query for 60 below falls between 0 at 30 degrees and 100 at 45, which gives
    // 30 + 15 * 60 / 100 = 39.
    const size_t columns = kSurfaceRanges.size();
    ASSERT_EQ(gun->distances.size(), 2 * columns);
    EXPECT_FLOAT_EQ(gun->distances[7], 50.0f);
    EXPECT_FLOAT_EQ(gun->distances[columns + 7], 100.0f);
    EXPECT_FLOAT_EQ(gun->maxDistance, 100.0f) << "the last row's largest range";
    EXPECT_FLOAT_EQ(gun->angleAtMaxDistance, 45.0f);
    // Past every range of the first row: the second row's entries keep the elevations
    // of their columns (30 and 45 degrees, ranges 0 and 100).
    EXPECT_FLOAT_EQ(data().getAngleFromDistances(60.0f, kGunWithoutDist), 39.0f);
}

TEST_F(ZarezaduvBallisticsTest, ElevationForARangeTakesTheLowSolutionOfTheTable) {
    // Ranges shrink again above 45 degrees, so one distance can match two elevations, and the
    // flatter one is wanted. For 3000 the columns 2670 and 3105 enclose it: 30 + 15 * 330 / 435 is
    // about 41.4 degrees.
    const struct {
        float distance;
        float elevation;
        const char* why;
    } cases[] = {
        {50.0f, 0.1f, "below the first range: the first elevation"},
        {-10.0f, 0.1f, "a negative range likewise"},
        {100.0f, 0.2f, "equal to a range: exactly that column's elevation"},
        {648.0f, 5.0f, "equal to a range further up"},
        {891.5f, 7.5f, "half way between 5 and 10 degrees"},
        {3000.0f, 30.0f + 15.0f * 330.0f / 435.0f, "below the top, on the rising branch"},
        {3105.0f, 45.0f, "at the longest range: the steepest elevation"},
        {5000.0f, 45.0f, "beyond it likewise"},
    };
    for (const auto& row : cases) {
        EXPECT_FLOAT_EQ(data().getAngleFromDistances(row.distance, kSurfaceGun), row.elevation) << row.why;
    }
    // At a table range the interpolation adds nothing to that column's elevation.
    EXPECT_EQ(data().getAngleFromDistances(100.0f, kSurfaceGun), data().getAngleFromIndex(1));
    EXPECT_EQ(data().getAngleFromDistances(2670.0f, kSurfaceGun), 30.0f);
}

TEST_F(ZarezaduvBallisticsTest, ElevationAtOrBeyondTheLongestRangeIsTheGunsSteepest) {
    // The dual gun reaches furthest at 45 degrees but is raised to 85.
    EXPECT_FLOAT_EQ(data().getAngleFromDistances(2696.0f, kDualGun), 85.0f);
    // One unit short of the maximum the table still decides and gives just under 45 degrees, so
    // the result jumps to 85 once the longest range is reached.
    EXPECT_FLOAT_EQ(data().getAngleFromDistances(2695.0f, kDualGun), 30.0f + 15.0f * 379.0f / 380.0f);
}

TEST_F(ZarezaduvBallisticsTest, FlightTimeForARangeInterpolatesTheTableTimes) {
    // Beyond the longest range the time is 7.95 s, the largest in the table, and not the 5.6 s
    // that belongs to the longest range itself.
    const struct {
        float distance;
        float seconds;
        const char* why;
    } cases[] = {
        {50.0f, 0.1f, "below the first range: the first time"},
        {100.0f, 0.15f, "equal to a range: that column's time"},
        {891.5f, 1.125f, "half way between 0.8 and 1.45 s"},
        {4000.0f, 7.95f, "beyond every range: the longest time"},
    };
    for (const auto& row : cases) {
        EXPECT_FLOAT_EQ(data().getTimeFromDistance(row.distance, kSurfaceGun), row.seconds) << row.why;
    }
}

TEST_F(ZarezaduvBallisticsTest, GunWithoutRangeTableAimsSteepestAndTakesNoTime) {
    const SZarezaduvGunData* gun = data().getZarezaduvGunData(kGunWithoutDist);
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->distances.empty());
    EXPECT_EQ(gun->maxDistance, 0.0f);
    // With a maximum of 0, even distance 0 counts as being at the longest range, so the gun's
    // steepest elevation of 40 comes back for all three.
    for (float distance : {0.0f, 10.0f, 5000.0f}) {
        EXPECT_FLOAT_EQ(data().getAngleFromDistances(distance, kGunWithoutDist), 40.0f) << distance;
        EXPECT_EQ(data().getTimeFromDistance(distance, kGunWithoutDist), 0.0f) << distance;
    }
}

TEST_F(ZarezaduvBallisticsTest, SerialThatIsNotAGunGivesZeroAndLogsTheElevationQuery) {
    LogCapture log;
    EXPECT_EQ(data().getAngleFromDistances(500.0f, kLauncher), 0.0f);
    EXPECT_EQ(data().getTimeFromDistance(500.0f, kLauncher), 0.0f);
    // Comparing the whole list also proves that the time query returned its 0 without a log line.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"getAngleFromDistances() -> gun data null for 5001"}));
}

TEST_F(ZarezaduvBallisticsTest, GunWithoutGunRowIsLoggedAndAimsFlat) {
    LogCapture log;
    // A gun serial without a GUN row still yields an object, with its fields at zero, whereas the
    // launcher serial yields null. A non-null result therefore does not prove that a row was
    // found.
    const SZarezaduvGunData* gun = data().getZarezaduvGunData(4999);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->angleMaxVertical, 0.0f);
    EXPECT_EQ(data().getAngleFromDistances(100.0f, 4999), 0.0f);
    // A single line for two queries shows that the empty gun data is kept and not built again by
    // the elevation query.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Zarezaduv::createZarezaduvGunData() -> no GUN row [4999]"}));
}

TEST_F(ZarezaduvBallisticsTest, AntiAircraftTablesAreKeptPerBucketOfTenUnits) {
    // Heights are rounded to the nearest ten with halves going up: 14 becomes 10, while 15 becomes
    // 20.
    const SZarezaduvAAWGunData* fourteen = data().getZarezaduvAAWGunData(kDualGun, 14);
    const SZarezaduvAAWGunData* fifteen = data().getZarezaduvAAWGunData(kDualGun, 15);
    ASSERT_NE(fourteen, nullptr);
    ASSERT_NE(fifteen, nullptr);
    EXPECT_EQ(fourteen->height, 10);
    EXPECT_EQ(fifteen->height, 20);
    EXPECT_EQ(data().getZarezaduvAAWGunData(kDualGun, 5), fourteen) << "5 to 14 share the bucket of 10";
    EXPECT_NE(data().getZarezaduvAAWGunData(kSurfaceGun, 14), fourteen) << "buckets are per gun";
}

TEST_F(ZarezaduvBallisticsTest, AntiAircraftTableListsTheElevationsThatReachTheHeight) {
    const SZarezaduvAAWGunData* table = data().getZarezaduvAAWGunData(kDualGun, 1000);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->height, 1000);
    EXPECT_EQ(table->angleMaxVertical, 85);
    ASSERT_GT(table->angleMin, 1);
    ASSERT_LT(table->angleMin, 85);
    EXPECT_EQ(table->angleAtMaxDistance, table->angleMin);
    const std::vector<float>& d = table->distances;
    // Entry 0 belongs to 85 degrees and each further entry to one degree less, down to angleMin.
    // Entry i therefore stands for 85 - i, which the interpolation cases below depend on.
    ASSERT_EQ(d.size(), static_cast<size_t>(85 - table->angleMin + 1));
    for (size_t i = 1; i < d.size(); ++i) {
        EXPECT_GT(d[i], d[i - 1]) << "a flatter barrel meets the height further out, entry " << i;
    }
    // The entries are in point lengths while maxDistance is in world units, so every distance
    // taken from the list is divided by 19 before a query.
    EXPECT_FLOAT_EQ(table->maxDistance, d.back() / 19.0f);

    // The elevation one degree lower cannot get there: its climb tops out below.
    Zarezaduv::getZarezaduvPathAAW(points, static_cast<float>(table->angleMin - 1), 760.0f, 127.0f, 25.0f, 1000.0f);
    EXPECT_LT(points.back().height, 1000.0f * 19.0f);

    // Distances outside the table are clamped to its end elevations, which must match exactly.
    // Inside it, entries 2 and 3 stand for 83 and 82 degrees, so their midpoint gives 82.5.
    const struct {
        float distance;
        float elevation;
        float tolerance;
        const char* why;
    } cases[] = {
        {d[0] / 19.0f - 1.0f, 85.0f, 0.0f, "nearer than the steepest shot: the steepest elevation"},
        {d[1] / 19.0f, 84.0f, 1e-3f, "at an entry: its elevation"},
        {(d[2] + d[3]) / 2.0f / 19.0f, 82.5f, 1e-3f, "half way between 83 and 82 degrees"},
        {d.back() / 19.0f + 1.0f, static_cast<float>(table->angleMin), 0.0f, "further: the lowest elevation"},
    };
    for (const auto& row : cases) {
        EXPECT_NEAR(Zarezaduv::getAngleFromDistancesAAW(table, row.distance), row.elevation, row.tolerance) << row.why;
    }
}

TEST_F(ZarezaduvBallisticsTest, HeightTheGunCannotReachGivesAnEmptyTableAndElevationZero) {
    const SZarezaduvAAWGunData* table = data().getZarezaduvAAWGunData(kSurfaceGun, 100000);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->distances.empty());
    // With no entry, angleMin remains at the gun's steepest elevation and looks like a usable
    // value. Only the empty distance list tells that the height is out of reach.
    EXPECT_EQ(table->angleMin, 45);
    EXPECT_EQ(table->angleAtMaxDistance, 0);
    EXPECT_EQ(table->maxDistance, 0.0f);
    EXPECT_EQ(Zarezaduv::getAngleFromDistancesAAW(table, 100.0f), 0.0f);
}

TEST_F(ZarezaduvBallisticsTest, AntiAircraftTableOfANonGunIsNoneWithALogLine) {
    LogCapture::expect("getAAWGunData [5001] not a GUN");
    LogCapture log;
    EXPECT_EQ(data().getZarezaduvAAWGunData(kLauncher, 100), nullptr);
    // A caller may pass on the null table it was given: the elevation is 0 and, as the list below
    // shows, nothing more is logged.
    EXPECT_EQ(Zarezaduv::getAngleFromDistancesAAW(nullptr, 100.0f), 0.0f);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"getAAWGunData [5001] not a GUN"}));
}

TEST_F(ZarezaduvBallisticsTest, ElevationAboveTheVerticalIsTakenAsNinetyForTheAntiAircraftTable) {
    patchDatabase("UPDATE GUN SET AngleMaxVertical = 2000000000 WHERE Serial_TRVQ = 4033;");
    // Opens the service on the patched database before the capture starts, so that only lines from
    // the table query are compared.
    data();
    LogCapture log;
    const SZarezaduvAAWGunData* table = data().getZarezaduvAAWGunData(kGunWithoutDist, 100);
    ASSERT_NE(table, nullptr);
    // The table is built degree by degree, so this cap also bounds the work and the number of
    // entries whatever the row holds.
    EXPECT_EQ(table->angleMaxVertical, 90);
    EXPECT_FALSE(table->distances.empty());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Zarezaduv::createZarezaduvAAWGunData() -> elevation above 90 degrees taken as 90 "
                               "[4033]"}));
}

TEST_F(ZarezaduvBallisticsTest, RestartReleasesTheTablesAndBuildsThemAgainFromTheDatabase) {
    ASSERT_FLOAT_EQ(data().getZarezaduvGunData(kSurfaceGun)->maxDistance, 3105.0f);
    const SZarezaduvAAWGunData* before = data().getZarezaduvAAWGunData(kSurfaceGun, 100);
    ASSERT_NE(before, nullptr);
    // The count is copied now because restart() releases the tables, after which the pointer
    // before must not be used.
    const size_t entriesBefore = before->distances.size();

    patchPackageKeepingService("UPDATE DIST SET a4500 = 76000 WHERE Serial_TRVQ = 4031;"
                               "UPDATE GUN SET AngleMaxVertical = 30 WHERE Serial_TRVQ = 4031;");
    EXPECT_FLOAT_EQ(data().getZarezaduvGunData(kSurfaceGun)->maxDistance, 3105.0f) << "kept while the service lives";

    Zarezaduv* restarted = Zarezaduv::restart();
    ASSERT_NE(restarted, nullptr);
    // The new range of 76000 divided by 19 gives 4000.
    EXPECT_FLOAT_EQ(restarted->getZarezaduvGunData(kSurfaceGun)->maxDistance, 4000.0f);
    const SZarezaduvAAWGunData* after = restarted->getZarezaduvAAWGunData(kSurfaceGun, 100);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->angleMaxVertical, 30);
    // The steepest elevation falls from 45 to 30 degrees, which removes the entries for 45 down to
    // 31, fifteen in all; the flatter ones stay.
    EXPECT_EQ(after->distances.size(), entriesBefore - 15);
}
