// The battle's weather: one of three states (clear, cloudy, rain) and a blend of
// six values towards the state's parameters: how far ships see and how well guns
// hit (which the battle reads), how the sun glints on the water, how much foam it
// shows, how hard it rains in streaks and in drops on the screen. Offline a random
// schedule from the game data changes the state; online the server sends it. It
// owns the drifting clouds and, as children in screen space, the rain drops and
// streaks. Made by the battle scene for every map, child of the scene at z 5;
// engine thread.
#pragma once

#include "engine/Node.h"
#include "foundation/Variant.h"

#include <memory>
#include <utility>
#include <vector>

class BattleScene;
class CloudSystem;
class RainDropSystem;
class RainLineSystem;

class Weather : public engine::Node {
public:
    enum State { STATE_CLEAR = 0, STATE_CLOUDY = 1, STATE_RAIN = 2 };
    static constexpr int kStates = 3;
    static constexpr int kScheduleEntries = 20;

    // The six blended values.
    struct Parameters {
        float view = 1.0f;
        float accuracy = 1.0f;
        float glint = 0.4f;
        float streaks = 0.0f;
        float drops = 0.0f;
        float foam = 1.0f;
    };

    // `isLocal` draws an offline schedule; the server's state replaces it.
    static Weather* create(BattleScene* scene, const engine::Size& worldSize, bool isLocal);
    ~Weather() override;

    // The server's start state: "state" (0 when missing or outside 0..2), and the
    // schedule stops.
    void loadServerState(const VariantMap& state);
    // Switches to "state" when the frame's map has one in 0..2.
    void handleServerCommand(const VariantMap& command);
    void update(float dt) override;

    float getViewFactor() const { return current.view; }
    float getAccuracyFactor() const { return current.accuracy; }
    int getState() const { return state; }
    bool isLocal() const { return local; }
    bool isScheduledWeather() const { return isScheduled; }
    const std::vector<std::pair<int, float>>& getSchedule() const { return schedule; }
    int getScheduleIndex() const { return scheduleIndex; }
    const Parameters& getCurrent() const { return current; }
    const Parameters& getTarget() const { return target; }
    const engine::Size& getWorldSize() const { return worldSize; }
    CloudSystem* getClouds() const { return clouds.get(); }
    RainDropSystem* getRainDrops() const { return rainDrops; }
    RainLineSystem* getRainLines() const { return rainLines; }

    // The WEATHER_STATE row that a draw of 0..100 picks from `rows`: their
    // probabilities summed in order until the sum reaches the draw (the last row
    // when it never does; an empty row without rows).
    static VariantMap pickWeatherStateData(const std::vector<VariantMap>& rows, int draw);
    // A schedule value "S1".."S20" as a state: below 2 clear, 2 cloudy, 3 and up rain.
    static int stateFromScheduleValue(int value);

protected:
    using engine::Node::init;
    Weather() = default;
    bool init(BattleScene* scene, const engine::Size& worldSize, bool isLocal);

private:
    static VariantMap getWeatherData(int state);
    static VariantMap getWeatherStateData(int index);
    static VariantMap getRandomWeatherStateData();
    static Parameters createStateParams(int state);
    void createSchedule(const VariantMap& row);
    void setStateInterval(int index);
    void setState(int newState);
    // False, with a log line naming `method`, for a state outside 0..2.
    static bool isKnownState(int value, const char* method);
    void applyParameters();

    BattleScene* scene = nullptr;
    Parameters stateParams[kStates];
    bool isScheduled = true;
    std::vector<std::pair<int, float>> schedule;
    int scheduleIndex = 0;
    float timeLeft = 0.0f;
    int state = STATE_CLEAR;
    Parameters current;
    Parameters target;
    std::unique_ptr<CloudSystem> clouds;
    RainDropSystem* rainDrops = nullptr;
    RainLineSystem* rainLines = nullptr;
    engine::Size worldSize;
    bool local = false;
};
