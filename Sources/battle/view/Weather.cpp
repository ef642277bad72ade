/*
 * Blends six current values towards a target frame by frame, so a change of state fades in instead
 * of jumping. Schedule and server changes both end in setState(), which copies that state's
 * parameters into the target. update() counts down the schedule, steps the values and passes them
 * to water, rain and clouds through applyParameters(). init() must fill the per-state parameters
 * before the first setState(), which reads them.
 */
#include "battle/view/Weather.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/CloudSystem.h"
#include "battle/view/RainDropSystem.h"
#include "battle/view/RainLineSystem.h"
#include "battle/view/Water3D.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>
#include <new>
#include <string>

namespace {

// How fast each value moves towards its target, per second.
const Weather::Parameters kRates{0.1f, 0.1f, 0.05f, 0.3f, 0.2f, 0.5f};
// Indexed by state: clear, cloudy, rain. These looks are fixed in code, while view and accuracy
// come from the weather table.
constexpr float kGlint[Weather::kStates] = {0.4f, 0.2f, 0.1f};
constexpr float kStreaks[Weather::kStates] = {0.0f, 0.0f, 1.0f};
constexpr float kDrops[Weather::kStates] = {0.0f, 0.0f, 1.0f};
constexpr float kFoam[Weather::kStates] = {1.0f, 2.0f, 4.0f};
constexpr float kPercent = 100.0f;

// One step of `value` towards `goal`, at most `rate` × dt, never past it.
float updateParameter(float value, float goal, float rate, float dt) {
    // The clamping below lands exactly on the goal, so this exact comparison does hold once a
    // blend ends. With rate 0.1 and dt 0.5 the step is 0.05: 0.98 towards 1.0 gives 1.0, not 1.03.
    if (value == goal) {
        return value;
    }
    const float step = rate * dt;
    return value < goal ? std::min(goal, value + step) : std::max(goal, value - step);
}

} // namespace

Weather* Weather::create(BattleScene* scene, const engine::Size& worldSize, bool isLocal) {
    auto* weather = new (std::nothrow) Weather();
    if (weather && weather->init(scene, worldSize, isLocal)) {
        // Autoreleased only once init() succeeded, so a failed object can be deleted directly
        // below.
        weather->autorelease();
        return weather;
    }
    delete weather;
    return nullptr;
}

// Defined here, where CloudSystem is a complete type: std::unique_ptr needs that to delete it, and
// the header only declares the class.
Weather::~Weather() = default;

bool Weather::init(BattleScene* owner, const engine::Size& size, bool isLocal) {
    if (!engine::Node::init()) {
        return false;
    }
    scene = owner;
    worldSize = size;
    local = isLocal;
    for (int i = 0; i < kStates; ++i) {
        stateParams[i] = createStateParams(i);
    }
    if (isLocal) {
        // Without isLocal the schedule stays empty, so the countdown in update() never starts.
        createSchedule(getRandomWeatherStateData());
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setContentSize(window);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(engine::Vec2(window.width / 2.0f, window.height / 2.0f));
    rainDrops = RainDropSystem::create();
    if (rainDrops) {
        addChild(rainDrops);
    }
    rainLines = RainLineSystem::create();
    if (rainLines) {
        addChild(rainLines);
    }
    clouds = std::make_unique<CloudSystem>(scene, size);
    // Sets the target alone; the current values start from the defaults in Parameters. If the
    // clear row has View 80, the view factor slides from 1.0 to 0.8 over the first two seconds of
    // clear weather.
    setState(STATE_CLEAR);
    if (!schedule.empty()) {
        setStateInterval(0);
    }
    return true;
}

VariantMap Weather::getWeatherData(int forState) {
    for (const VariantMap& row : Zarezaduv::getInstance()->getWeatherData()) {
        // Table IDs count from 1 and states from 0: STATE_RAIN (2) reads the row with ID 3.
        // Without a match, the empty map makes createStateParams() fall back to 100 percent.
        if (Helper::getMapInt(row, "ID") == forState + 1) {
            return row;
        }
    }
    return VariantMap();
}

VariantMap Weather::getWeatherStateData(int index) {
    const std::vector<VariantMap>& rows = Zarezaduv::getInstance()->getWeatherStateData();
    if (rows.empty()) {
        return VariantMap();
    }
    return rows[static_cast<size_t>(std::min(std::max(index, 0), static_cast<int>(rows.size()) - 1))];
}

VariantMap Weather::getRandomWeatherStateData() {
    // The schedule changes what ships see and how guns hit: the battle's stream.
    const int draw = engine::Random::simulation().nextInt(0, 100);
    return pickWeatherStateData(Zarezaduv::getInstance()->getWeatherStateData(), draw);
}

VariantMap Weather::pickWeatherStateData(const std::vector<VariantMap>& rows, int draw) {
    int sum = 0;
    for (const VariantMap& row : rows) {
        sum += Helper::getMapInt(row, "Probability");
        // Probabilities 50, 30 and 20 sum to 50, 80 and 100: a draw of 50 takes the first row, 51
        // the second, 81 the third.
        if (sum >= draw) {
            return row;
        }
    }
    return rows.empty() ? VariantMap() : rows.back();
}

int Weather::stateFromScheduleValue(int value) {
    if (value < 2) {
        return STATE_CLEAR;
    }
    return value == 2 ? STATE_CLOUDY : STATE_RAIN;
}

Weather::Parameters Weather::createStateParams(int forState) {
    const VariantMap row = getWeatherData(forState);
    Parameters params;
    params.view = Helper::getMapFloat(row, "View", kPercent) / kPercent;
    params.accuracy = Helper::getMapFloat(row, "Accuracy", kPercent) / kPercent;
    params.glint = kGlint[forState];
    params.streaks = kStreaks[forState];
    params.drops = kDrops[forState];
    params.foam = kFoam[forState];
    return params;
}

void Weather::createSchedule(const VariantMap& row) {
    const int interval = Helper::getMapInt(row, "Interval");
    // Without a positive interval the schedule stays empty and offline weather remains clear.
    if (interval < 1) {
        return;
    }
    for (int i = 1; i <= kScheduleEntries; ++i) {
        const int value = Helper::getMapInt(row, "S" + std::to_string(i));
        schedule.emplace_back(stateFromScheduleValue(value), static_cast<float>(interval));
    }
}

void Weather::setStateInterval(int index) {
    if (schedule.empty()) {
        return;
    }
    scheduleIndex = std::min(std::max(index, 0), static_cast<int>(schedule.size()) - 1);
    timeLeft = schedule[static_cast<size_t>(scheduleIndex)].second;
    setState(schedule[static_cast<size_t>(scheduleIndex)].first);
}

void Weather::setState(int newState) {
    state = newState;
    // The current values are left alone, which makes the change gradual: foam going from 1 to 4 at
    // 0.5 per second needs 6 seconds. The index is not checked here, so values from the server
    // pass isKnownState() first.
    target = stateParams[state];
}

bool Weather::isKnownState(int value, const char* method) {
    if (value >= 0 && value < kStates) {
        return true;
    }
    KVLog("Weather::%s() -> state out of range, ignored [%d]", method, value);
    return false;
}

void Weather::loadServerState(const VariantMap& serverState) {
    isScheduled = false;
    const int value = Helper::getMapInt(serverState, "state", STATE_CLEAR);
    // An unknown start state becomes clear, whereas handleServerCommand() keeps the present state
    // for an unknown value.
    setState(isKnownState(value, "loadServerState") ? value : STATE_CLEAR);
}

void Weather::handleServerCommand(const VariantMap& command) {
    if (!command.count("state")) {
        return;
    }
    const int value = Helper::getMapInt(command, "state", state);
    if (isKnownState(value, "handleServerCommand")) {
        setState(value);
    }
}

void Weather::update(float dt) {
    // The test on timeLeft ends the countdown after the last interval, whose state then stays.
    if (isScheduled && timeLeft > 0.0f) {
        timeLeft -= dt;
        if (timeLeft <= 0.0f && scheduleIndex + 1 < static_cast<int>(schedule.size())) {
            setStateInterval(scheduleIndex + 1);
        }
    }
    current.view = updateParameter(current.view, target.view, kRates.view, dt);
    current.accuracy = updateParameter(current.accuracy, target.accuracy, kRates.accuracy, dt);
    current.glint = updateParameter(current.glint, target.glint, kRates.glint, dt);
    current.streaks = updateParameter(current.streaks, target.streaks, kRates.streaks, dt);
    current.drops = updateParameter(current.drops, target.drops, kRates.drops, dt);
    current.foam = updateParameter(current.foam, target.foam, kRates.foam, dt);
    applyParameters();
    if (clouds) {
        clouds->update(dt);
    }
}

void Weather::applyParameters() {
    if (scene && scene->water) {
        scene->water->setSunSpecularScale(current.glint);
        scene->water->setFoamFactor(current.foam);
    }
    if (rainDrops) {
        rainDrops->setSpeedFactor(current.drops);
    }
    if (rainLines) {
        rainLines->setSpeedFactor(current.streaks);
    }
    if (clouds) {
        // The clouds have no blended values of their own: their rain follows the streaks, their
        // shadow the sun glint.
        clouds->setRainFactor(current.streaks);
        clouds->setShadowFactor(current.glint);
    }
}
