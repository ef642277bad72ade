/*
 * Checks how the weather chooses its state, blends towards it and drives the rain. A test makes
 * one weather on a fresh scene, gives it a state from the drawn schedule or from a server map,
 * then steps time by hand and reads the blended values, the water's factors and the rain's sound.
 * The fixture holds its own reference to the weather, so a test that makes several must release
 * each and null the pointer before the next. Rain exists only if its images were written before
 * the weather is made.
 */
#include "battle/view/Weather.h"

#include "../BattleFixture.h"
#include "../MapFiles.h"
#include "LogCapture.h"
#include "WavFile.h"
#include "battle/view/RainDropSystem.h"
#include "battle/view/RainLineSystem.h"
#include "battle/view/Water3D.h"
#include "engine/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WeatherTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
    }

    void TearDown() override {
        // A test that released the weather itself has nulled the pointer, so it is not released
        // twice. The rest goes before the scene is torn down.
        if (weather) {
            weather->release();
        }
        BattleFixture::TearDown();
    }

    void writeRain() {
        for (const char* atlas : {RainDropSystem::kAtlas, RainLineSystem::kAtlas}) {
            map_files::png(resources, std::string(atlas) + ".png", 4, 2);
            // Each atlas needs both its picture and its frame list under the same base name.
            resources.write(std::string(atlas) + ".plist", map_files::atlas({"a", "b"}));
        }
        resources.write(RainLineSystem::kSound, wavfile::make(8000, 8000));
    }

    Weather* make(bool isLocal, const engine::Size& size = engine::Size(2000, 1000)) {
        weather = Weather::create(scene, size, isLocal);
        if (weather) {
            // The fixture's own reference keeps the weather alive beyond the autorelease pool. A
            // failed create leaves null, which TearDown skips.
            weather->retain();
        }
        return weather;
    }

    // Runs the weather and its rain for `seconds` in steps of 0.1 s.
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest step count, so a product a little under 33 still gives
        // 33 steps for 3.3 s. The rain is stepped after the weather, so it works with the values
        // of the same step.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            weather->update(0.1f);
            if (weather->getRainDrops()) {
                weather->getRainDrops()->update(0.1f);
            }
            if (weather->getRainLines()) {
                weather->getRainLines()->update(0.1f);
            }
        }
    }

    const AudioManager::Effect* rainSound() const {
        const auto& effects = AudioManager::getInstance()->getEffects();
        // Needs rain lines to exist. The result points into the manager's own collection, so the
        // tests ask again after each run instead of keeping it; null means the effect is gone.
        auto found = effects.find(weather->getRainLines()->getSoundID());
        return found == effects.end() ? nullptr : &found->second;
    }

    Weather* weather = nullptr;
};

VariantMap row(int probability) {
    VariantMap map;
    map["Probability"] = Variant(probability);
    return map;
}

TEST_F(WeatherTest, ADrawPicksTheRowWhoseSummedProbabilityReachesIt) {
    const std::vector<VariantMap> rows{row(50), row(30), row(20)};
    struct Case {
        int draw;
        int probability;
    };
    // The running sums are 50, 80 and 100, and the first one not below the draw wins. A draw of 50
    // still takes the first row, 60 and 80 the second, and 81 passes 80 and takes the third.
    for (const Case& c : {Case{0, 50}, Case{50, 50}, Case{60, 30}, Case{80, 30}, Case{81, 20}, Case{100, 20}}) {
        EXPECT_EQ(Helper::getMapInt(Weather::pickWeatherStateData(rows, c.draw), "Probability"), c.probability)
            << c.draw;
    }
    // The sums are 10 and 30, so a draw of 90 is never reached.
    EXPECT_EQ(Helper::getMapInt(Weather::pickWeatherStateData({row(10), row(20)}, 90), "Probability"), 20)
        << "the last row when the sum never reaches the draw";
    EXPECT_TRUE(Weather::pickWeatherStateData({}, 10).empty());
}

TEST_F(WeatherTest, ScheduleValuesBelowTwoAreClearAndThreeAndUpAreRain) {
    const std::vector<std::pair<int, int>> cases{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {9, 2}, {-4, 0}};
    for (const auto& [value, state] : cases) {
        EXPECT_EQ(Weather::stateFromScheduleValue(value), state) << value;
    }
}

TEST_F(WeatherTest, AnOfflineBattleFollowsTheScheduleItDrewFromTheBattleStream) {
    // The fixture's rows: 70% of 600 s periods all clear, 30% of 300 s periods
    // clear then cloudy then clear.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // A second generator with the same seed foretells the weather's first draw. This holds
        // only while the weather's choice of row is the first thing taken from the simulation
        // stream after seeding, and so the seed is set right before make().
        engine::Random probe(seed);
        // The first row's sum is 70, so a draw of exactly 70 still belongs to it.
        const bool second = probe.nextInt(0, 100) > 70;
        engine::Random::simulation().seed(seed);
        make(true);
        ASSERT_NE(weather, nullptr);
        ASSERT_EQ(weather->getSchedule().size(), 20u) << seed;
        EXPECT_FLOAT_EQ(weather->getSchedule()[0].second, second ? 300.0f : 600.0f) << seed;
        EXPECT_EQ(weather->getSchedule()[1].first, second ? 1 : 0) << seed;
        EXPECT_EQ(weather->getState(), 0);
        if (second) {
            run(300.0f);
            EXPECT_EQ(weather->getState(), 1) << "the second period is cloudy";
            EXPECT_EQ(weather->getScheduleIndex(), 1);
            // The view falls from 1 to 0.6, a way of 0.4, which takes 4 s at 0.1 a second.
            run(4.0f);
            EXPECT_NEAR(weather->getViewFactor(), 0.6f, 1e-4) << "view 60 reached at 0.1 a second";
            EXPECT_NEAR(weather->getAccuracyFactor(), 0.8f, 1e-4);
        }
        // Without the null, TearDown would release the last weather a second time.
        weather->release();
        weather = nullptr;
    }
}

TEST_F(WeatherTest, TheServersStateStopsTheScheduleAndBlendsAtEachValuesRate) {
    make(true);
    weather->loadServerState(VariantMap{{"state", Variant(2)}});
    EXPECT_FALSE(weather->isScheduledWeather());
    EXPECT_EQ(weather->getState(), 2);
    EXPECT_FLOAT_EQ(weather->getTarget().foam, 4.0f);
    EXPECT_FLOAT_EQ(weather->getTarget().view, 1.0f) << "no WEATHER row for state 2: factor 1";
    // Streaks stand at 3.3 x 0.3 = 0.99 here. The next step would bring 1.02 and is held at the
    // target of 1.
    run(3.3f);
    EXPECT_LT(weather->getCurrent().streaks, 1.0f);
    run(0.1f);
    EXPECT_FLOAT_EQ(weather->getCurrent().streaks, 1.0f) << "at 0.3 a second";
    EXPECT_LT(weather->getCurrent().drops, 1.0f);
    // 5.1 s have now passed: drops would be at 1.02 and are held at 1, while foam has gone from 1
    // to about 3.55 of its 4.
    run(1.7f);
    EXPECT_NEAR(weather->getCurrent().drops, 1.0f, 1e-5) << "5 s at 0.2 a second";
    EXPECT_LT(weather->getCurrent().foam, 4.0f);
    run(1.1f);
    EXPECT_FLOAT_EQ(weather->getCurrent().foam, 4.0f) << "6 s at 0.5 a second";
    EXPECT_FLOAT_EQ(weather->getCurrent().glint, 0.1f);
    EXPECT_FLOAT_EQ(scene->water->getFoamFactor(), 4.0f);
    EXPECT_FLOAT_EQ(scene->water->getSunSpecularScale(), 0.1f);
    weather->handleServerCommand(VariantMap{{"state", Variant(0)}});
    // Far longer than any of the blends above, so a value that ran past its target would show.
    run(60.0f);
    EXPECT_FLOAT_EQ(weather->getCurrent().foam, 1.0f);
    EXPECT_FLOAT_EQ(weather->getCurrent().glint, 0.4f) << "back without overshooting";
}

TEST_F(WeatherTest, AStateOutsideTheThreeIsIgnoredWithItsLine) {
    make(false);
    // Starting from state 1 tells "kept" apart from "reset to clear" in the checks below.
    weather->handleServerCommand(VariantMap{{"state", Variant(1)}});
    for (int bad : {3, -1}) {
        // A capture for each value, so the line count belongs to that one call.
        LogCapture log;
        weather->handleServerCommand(VariantMap{{"state", Variant(bad)}});
        EXPECT_EQ(weather->getState(), 1) << bad;
        EXPECT_TRUE(log.contains("Weather::handleServerCommand() -> state out of range, ignored [" +
                                 std::to_string(bad) + "]"));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    weather->handleServerCommand(VariantMap());
    EXPECT_EQ(weather->getState(), 1) << "a frame without a state keeps it";
    for (int bad : {3, -1}) {
        LogCapture log;
        // Unlike a command, loading does not keep the state before it: the weather stands at 1 on
        // the first pass and a bad value leaves it at 0.
        weather->loadServerState(VariantMap{{"state", Variant(bad)}});
        EXPECT_EQ(weather->getState(), 0) << "the start state stays clear";
        EXPECT_FLOAT_EQ(weather->getTarget().view, 1.0f);
        EXPECT_TRUE(
            log.contains("Weather::loadServerState() -> state out of range, ignored [" + std::to_string(bad) + "]"));
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(WeatherTest, RainSoundsOnceTheStreaksPassHalfAndStreaksNeedAdvancedWater) {
    // The images must be there before make(), or the weather is built without rain.
    writeRain();
    for (bool advanced : {true, false}) {
        Options::GetInstance()->SetOption(Options::STORE_ADVANCED_WATER, Variant(advanced));
        make(false);
        ASSERT_NE(weather->getRainLines(), nullptr);
        ASSERT_NE(weather->getRainDrops(), nullptr);
        ASSERT_NE(rainSound(), nullptr);
        EXPECT_TRUE(rainSound()->muted);
        weather->handleServerCommand(VariantMap{{"state", Variant(2)}});
        // Sixteen steps at 0.3 a second give 0.48, just under the half; one more gives 0.51 and
        // lets the sound through.
        run(1.6f);
        EXPECT_TRUE(rainSound()->muted) << "streaks at 0.48";
        run(0.1f);
        EXPECT_FALSE(rainSound()->muted) << "streaks at 0.51";
        run(5.0f);
        EXPECT_GT(weather->getRainLines()->getSoundVolume(), 0.9f);
        EXPECT_GT(weather->getRainDrops()->getLiveCount(), 0);
        if (advanced) {
            EXPECT_GT(weather->getRainLines()->getLiveCount(), 0);
            EXPECT_LE(weather->getRainLines()->getLiveCount(), RainLineSystem::kMaxStreaks);
        } else {
            EXPECT_EQ(weather->getRainLines()->getLiveCount(), 0) << "drops only";
        }
        weather->handleServerCommand(VariantMap{{"state", Variant(0)}});
        run(10.0f);
        EXPECT_TRUE(rainSound()->muted) << "faded out";
        // The ID is read now because the rain lines are gone after the release.
        const uint32_t sound = weather->getRainLines()->getSoundID();
        weather->release();
        weather = nullptr;
        // The reference from create() may still sit in the pool. Clearing it destroys the weather
        // here, so the check sees the sound stopped.
        engine::AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(AudioManager::getInstance()->getEffects().count(sound), 0u) << "stopped with the weather";
    }
}

TEST_F(WeatherTest, WithoutTheRainImagesTheWeatherHasNoRain) {
    LogCapture log;
    make(false);
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->getRainDrops(), nullptr);
    EXPECT_EQ(weather->getRainLines(), nullptr);
    EXPECT_TRUE(log.contains("RainDropSystem::init() -> cannot load batch [menu/rain_drop.png]"));
    EXPECT_TRUE(log.contains("RainLineSystem::init() -> cannot load batch [menu/rain_line.png]"));
    weather->handleServerCommand(VariantMap{{"state", Variant(2)}});
    // Has no check of its own: it passes if rainy weather can be updated with no rain systems to
    // drive.
    run(1.0f);
}

} // namespace
