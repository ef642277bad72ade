// The league replay screen: plays a recorded battle back from its replay file inside an
// embedded battle scene. The initial state builds the battle; a decoder thread decodes
// the recorded frame batches one by one and the engine thread feeds their frames to the
// scene as if the server had sent them, at most two ticks ahead of its clock. The viewer
// switches between the two fleets' views, pauses and leaves; the replay ends by itself
// two seconds of battle after the final state's tick and returns to the league screen.
// Engine thread, except the decoder thread's body, which touches only the record
// offsets, its own stream and (under the lock) the decoded batches.
#pragma once

#include "foundation/DataStream.h"
#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

class BattleScene;
class ButtonSimple;
class ButtonToggle;
class GameController;
class Ship;

class MenuReplayBattle : public MenuSceneLayer {
public:
    static constexpr Type kType = 31;
    // The battle stays still this long after opening.
    static constexpr float kStartDelaySeconds = 2.0f;
    // Frames are handed over while their tick is below the scene's tick + this.
    static constexpr int32_t kFeedAheadTicks = 3;
    // The replay ends this many ticks (two seconds) after the final state's tick.
    static constexpr int32_t kEndAfterTicks = 20;
    // The decoder rests this long after each record, so long replays decode gradually.
    static constexpr std::chrono::milliseconds kDecodePause{200};
    static constexpr float kButtonSize = 74.0f;
    static constexpr float kPauseButtonInset = 50.0f;
    static constexpr float kFleetButtonOffsetX = 180.0f;
    static constexpr float kFleetButtonOffsetY = 40.0f;
    static constexpr float kLeaveFadeSeconds = 0.2f;
    static constexpr float kLeagueDelaySeconds = 0.5f;
    static constexpr float kLeagueFadeSeconds = 0.5f;
    // The league the replay returns to (the Conqueror league).
    static constexpr int kReturnLeague = 3;

    using Sleep = std::function<void(std::chrono::milliseconds)>;

    // The screen constructed last; cleared by its destructor.
    static MenuReplayBattle* _instance;
    // The decoder's pause; tests replace it to decode at once or to hold the decoder.
    static Sleep decoderSleep;

    // `replay` holds the inflated replay bytes. Autoreleased, or null when the replay
    // cannot be read.
    static MenuReplayBattle* create(const VariantMap& logData, const std::vector<unsigned char>& replay);
    ~MenuReplayBattle() override;

    bool init() override;
    std::string getDescription() const override;
    void update(float dt) override;
    bool backButtonPressed() override;

    void exit();
    void setPaused(bool paused);
    void setCurrentTeamID(int team);
    void handleInitState();
    void handleStartState();
    void handleFinalState();
    // True once every decoded batch has been fed.
    bool streamFrames();
    // True when the batch is used up; false at the first frame too far ahead.
    bool streamFramesImp(const VariantVector& batch);
    // The first ship of team 0, else of team 1; null without one.
    Ship* findShipToFocus() const;
    ButtonToggle* createFleetButton(const std::string& name, int icon, int team);
    void btnPausedTapped(engine::Ref* sender);
    void btnTeamTapped(engine::Ref* sender);
    void framesDecodeThreadFunc();

    // Read by tests.
    BattleScene* getScene() const { return scene; }
    bool isPlaying() const { return playing; }
    bool isStarted() const { return started; }
    bool isPaused() const { return paused; }
    int getCurrentTeam() const { return currentTeam; }
    ButtonSimple* getPauseButton() const { return pauseButton; }
    const std::vector<ButtonToggle*>& getFleetButtons() const { return fleetButtons; }
    size_t getDecodedBatchCount();
    size_t getRecordCount() const { return recordCount; }

private:
    friend class MenuSceneLayer;
    MenuReplayBattle(const VariantMap& logData, const std::vector<unsigned char>& replay);

    bool createBattle();
    void createPauseButton();
    void createFleetButtons();
    void startDecoder();
    void stopDecoder();
    void showPauseIcons();

    VariantMap logData;
    DataStream replayStream;
    VariantMap initialState;
    VariantMap finalState;
    unsigned int batchIndex = 0;
    std::queue<uint32_t> recordOffsets;
    std::deque<VariantVector> decodedBatches;
    std::recursive_mutex decodeLock;
    std::thread decoderThread;
    std::atomic<bool> decoderRunning{false};
    BattleScene* scene = nullptr;
    // The offline controller the replay made; deleted with the screen if still in place.
    GameController* controller = nullptr;
    bool playing = true;
    bool started = false;
    bool paused = false;
    float startDelay = 0.0f;
    int32_t currentTeam = 0;
    ButtonSimple* pauseButton = nullptr;
    std::vector<ButtonToggle*> fleetButtons;
    size_t recordCount = 0;
    bool leaving = false;
};
