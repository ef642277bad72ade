/*
 * Opens a replay, builds a paused battle from its initial state and then feeds recorded frames
 * into it. init parses the stream, creates the scene and buttons, loads the state and starts the
 * decoder thread, which fills a locked queue of batches. update waits out the start delay, lifts
 * the pause and drains that queue as the scene's tick advances. The final state or the viewer
 * leads to exit, which drops the offline controller and goes back to the league screen.
 */
#include "battle/view/MenuReplayBattle.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/ReplayReader.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiBulletMarks.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TMXLayer.h"
#include "fleets/MenuWof.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"

#include <utility>

MenuReplayBattle* MenuReplayBattle::_instance = nullptr;
MenuReplayBattle::Sleep MenuReplayBattle::decoderSleep = [](std::chrono::milliseconds pause) {
    std::this_thread::sleep_for(pause);
};

namespace {

constexpr const char* kOffImage = "menu_rounded_grey.png";
constexpr const char* kOnImage = "menu_rounded_yellow.png";
constexpr const char* kPlayIcon = "menu/icons/icon_play.png";
constexpr const char* kPauseIcon = "menu/icons/icon_pause.png";
constexpr const char* kAlarmSound = "sounds/ui/battle_alarm.ogg";
constexpr float kFleetNameSize = 14.0f;
// The fleet's short name sits low on its button.
constexpr float kFleetNameHeight = 0.1f;
constexpr float kFocusOffsetY = 200.0f;

// Copies the bytes, so the caller's vector need not outlive the constructor.
engine::Data toData(const std::vector<unsigned char>& bytes) {
    engine::Data data;
    data.copy(bytes.data(), static_cast<ssize_t>(bytes.size()));
    return data;
}

} // namespace

MenuReplayBattle* MenuReplayBattle::create(const VariantMap& logData, const std::vector<unsigned char>& replay) {
    return createScreen<MenuReplayBattle>(logData, replay);
}

// Only stores the log and the bytes; reading them is left to init, which can report failure.
MenuReplayBattle::MenuReplayBattle(const VariantMap& log, const std::vector<unsigned char>& replay)
    : MenuSceneLayer(kType), logData(log) {
    DataStream bytes{toData(replay)};
    replayStream.swap(bytes);
    _instance = this;
}

MenuReplayBattle::~MenuReplayBattle() {
    // Comes first because the thread reads the stream, the offsets and the lock of this object,
    // and destroying a std::thread that is still joinable ends the program. After a failed init
    // there is no thread, and the call does nothing.
    stopDecoder();
    if (_instance == this) {
        _instance = nullptr;
    }
    // A screen replaced without leaving through exit() must not leave the game offline;
    // a battle begun since (its scene the current one) owns whatever controller there is.
    GameLogic* logic = GameLogic::getInstanceIfExists();
    if (logic && controller && logic->_gameController == controller && scene && BattleScene::_instance == scene) {
        logic->deleteGameController();
    }
    if (scene) {
        // Takes back the pause held under this screen's name. The pointer is still valid thanks to
        // the retain in createBattle.
        scene->setPause(false, this);
        scene->release();
    }
}

std::string MenuReplayBattle::getDescription() const { return "MenuReplayBattle"; }

bool MenuReplayBattle::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    if (replayStream.getLength() <= 0) {
        KVLog("MenuReplayBattle::init() -> empty replay");
        return false;
    }
    // Fills both states and the queue of record offsets, which the later steps of init depend on.
    if (!ReplayReader::open(replayStream, initialState, finalState, recordOffsets)) {
        return false;
    }
    // Counted now, because the decoder empties the queue as it works.
    recordCount = recordOffsets.size();
    if (!createBattle()) {
        return false;
    }
    createPauseButton();
    createFleetButtons();
    handleInitState();
    // Holds the scene through the start delay while `paused` stays false, so the button already
    // shows the pause icon; update lifts this hold.
    scene->setPause(true, this);
    setCurrentTeamID(0);
    startDelay = kStartDelaySeconds;
    // Started last among the steps that use the replay data, since from here the stream and the
    // offsets belong to the thread. The two seconds of start delay leave it time for several
    // records at 200 ms of rest after each.
    startDecoder();
    createButtonBack([this](engine::Ref*) { exit(); });
    scheduleUpdate();
    return true;
}

bool MenuReplayBattle::createBattle() {
    scene = BattleScene::create("", VariantMap(), true, true);
    if (!scene) {
        KVLog("MenuReplayBattle::init() -> cannot create the battle");
        return false;
    }
    // An own reference besides the one addChild takes, so the destructor can still call the scene
    // whatever happened to the child list.
    scene->retain();
    addChild(scene);
    scene->observerMode = true;
    GameLogic* logic = GameLogic::getInstance();
    logic->createGameController(0);
    // Remembered so the destructor can tell this controller from one that a later battle made.
    controller = logic->_gameController;
    return true;
}

void MenuReplayBattle::createPauseButton() {
    pauseButton = ButtonSimple::create(kOffImage, "", "", engine::ui::TextureResType::PLIST);
    if (!pauseButton) {
        return;
    }
    pauseButton->setScale9Enabled(true);
    pauseButton->setContentSize(engine::Size(kButtonSize, kButtonSize));
    pauseButton->setPosition(
        engine::Vec2(_workArea.getMaxX() - kPauseButtonInset, _workArea.getMinY() + kPauseButtonInset));
    const engine::Vec2 middle(kButtonSize * 0.5f, kButtonSize * 0.5f);
    // Both icons lie on the same spot, and showPauseIcons finds them by these names to show one at
    // a time. An icon that fails to load is left out.
    for (const auto& [image, name] : {std::pair{kPlayIcon, "play"}, std::pair{kPauseIcon, "pause"}}) {
        engine::Sprite* icon = engine::Sprite::create(image);
        if (icon) {
            icon->setName(name);
            icon->setPosition(middle);
            pauseButton->addChild(icon);
        }
    }
    pauseButton->addClickEventListener([this](engine::Ref* sender) { btnPausedTapped(sender); });
    addChild(pauseButton, kButtonZ);
    showPauseIcons();
}

void MenuReplayBattle::createFleetButtons() {
    const float middle = _workArea.getMidX();
    const float top = _workArea.getMaxY() - kFleetButtonOffsetY;
    // The first fleet in the log is team 0, on the left of the middle; the second is team 1, on
    // the right.
    ButtonToggle* a =
        createFleetButton(Helper::getMapString(logData, "ClanAShortName"), Helper::getMapInt(logData, "ClanAIcon"), 0);
    ButtonToggle* b =
        createFleetButton(Helper::getMapString(logData, "ClanBShortName"), Helper::getMapInt(logData, "ClanBIcon"), 1);
    if (a) {
        a->setPosition(engine::Vec2(middle - kFleetButtonOffsetX, top));
    }
    if (b) {
        b->setPosition(engine::Vec2(middle + kFleetButtonOffsetX, top));
    }
}

ButtonToggle* MenuReplayBattle::createFleetButton(const std::string& name, int icon, int team) {
    ButtonToggle* button = ButtonToggle::createWithImages(kOffImage, kOnImage, "", engine::ui::TextureResType::PLIST);
    if (!button) {
        return nullptr;
    }
    button->setScale9Enabled(true);
    button->setContentSize(engine::Size(kButtonSize, kButtonSize));
    // The tag carries the team: btnTeamTapped reads it to switch sides and setCurrentTeamID to
    // light the right button.
    button->setTag(team);
    const std::string markFile = Zarezaduv::getInstance()->getClanMarkFileName(icon);
    // A fleet without a mark file, or whose image fails to load, still gets its button and name.
    if (!markFile.empty()) {
        if (engine::Sprite* mark = engine::Sprite::create(markFile)) {
            mark->setPosition(engine::Vec2(kButtonSize * 0.5f, kButtonSize * 0.5f));
            button->addChild(mark);
        }
    }
    engine::Label* label = engine::Label::createWithSystemFont(name, "Roboto-Bold", kFleetNameSize);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    label->setPosition(engine::Vec2(kButtonSize * 0.5f, kButtonSize * kFleetNameHeight));
    button->addChild(label);
    button->addClickEventListener([this](engine::Ref* sender) { btnTeamTapped(sender); });
    addChild(button, kButtonZ);
    fleetButtons.push_back(button);
    return button;
}

// The map is created before the server state is loaded, and the focus ship is looked up only after
// that, when the state's ships can be found in the cache.
void MenuReplayBattle::handleInitState() {
    scene->createMap(Helper::getMapString(initialState, "mapName"), true);
    if (scene->levelMap) {
        for (engine::TMXLayer* layer : scene->levelMap->getLayers()) {
            // Matches any layer with this text anywhere in its name, so numbered variants are
            // hidden too.
            if (layer->getLayerName().find("safeZone") != std::string::npos) {
                layer->setVisible(false);
            }
        }
    }
    scene->loadInitialServerState(initialState);
    if (Ship* focus = findShipToFocus()) {
        // The camera aims 200 units above the ship: for a ship at (500, 300) it is sent to (500,
        // 500).
        scene->camera->setDesiredPosition(focus->getPosition() + engine::Vec2(0.0f, kFocusOffsetY));
    }
    scene->setPlayerShipID(-1);
    if (GuiLayer* gui = scene->guiLayer) {
        gui->createGuiTopInfo();
        gui->createShipIndicators();
        if (gui->topInfo) {
            gui->topInfo->showGuiAttackPoints(false);
            // Only sets the time; handleStartState starts the clock once the delay is over.
            gui->topInfo->setTimer(static_cast<float>(Helper::getMapInt(initialState, "timeLeft")));
        }
        // Nobody aims in a replay: the marks of where shells came down stay out of view.
        if (gui->bulletMarks) {
            gui->bulletMarks->setVisible(false);
        }
        gui->createButtonChat();
        gui->createButtonOptions();
    }
    AudioManager::getInstance()->playEffect(kAlarmSound);
}

Ship* MenuReplayBattle::findShipToFocus() const {
    // Teams form the outer loop, so a ship of team 0 wins even when ships of team 1 come earlier
    // in the cache.
    for (int team : {0, 1}) {
        for (Ship* ship : scene->shipCache->getShips()) {
            if (ship->getTeam() == team) {
                return ship;
            }
        }
    }
    return nullptr;
}

void MenuReplayBattle::handleStartState() {
    if (scene->guiLayer && scene->guiLayer->topInfo) {
        scene->guiLayer->topInfo->startTimer(static_cast<float>(Helper::getMapInt(initialState, "timeLeft")));
    }
}

void MenuReplayBattle::handleFinalState() {
    // Cleared before leaving, so that updates during the fade return at once and feed no more
    // frames.
    playing = false;
    exit();
}

void MenuReplayBattle::setCurrentTeamID(int team) {
    currentTeam = team;
    scene->setPlayerTeam(team);
    for (ButtonToggle* button : fleetButtons) {
        // States are set from the tags and not flipped, so a tap on the fleet already shown keeps
        // its button lit. For team 1 the button tagged 0 goes off and the one tagged 1 on.
        button->setToggleState(button->getTag() == team);
    }
}

void MenuReplayBattle::setPaused(bool pause) {
    paused = pause;
    scene->setPause(pause, this);
    showPauseIcons();
}

void MenuReplayBattle::showPauseIcons() {
    if (!pauseButton) {
        return;
    }
    if (engine::Node* play = pauseButton->getChildByName("play")) {
        // The icon shows what a tap will do: play while paused, pause while running.
        play->setVisible(paused);
    }
    if (engine::Node* pause = pauseButton->getChildByName("pause")) {
        pause->setVisible(!paused);
    }
}

void MenuReplayBattle::btnPausedTapped(engine::Ref* /*sender*/) {
    // Taps during the start delay are ignored; the scene is held still by init then, and unpausing
    // would set it going early.
    if (started) {
        setPaused(!paused);
    }
}

void MenuReplayBattle::btnTeamTapped(engine::Ref* sender) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        setCurrentTeamID(button->getTag());
    }
}

void MenuReplayBattle::update(float dt) {
    if (!playing) {
        return;
    }
    if (startDelay > 0.0f) {
        startDelay -= dt;
        // The call that uses up the delay also returns, so the battle starts with the next one.
        return;
    }
    if (!started) {
        started = true;
        scene->setPause(false, this);
        handleStartState();
    }
    if (paused) {
        return;
    }
    // streamFrames runs first and on each unpaused update, since it does the feeding. Its true
    // result alone is no proof of the end, as the queue may be empty because the decoder is
    // behind; the tick must also have passed. With a final tick of 500 the replay ends once the
    // scene reaches 520.
    if (streamFrames() && Helper::getMapInt(finalState, "tick") <= scene->currentTick - kEndAfterTicks) {
        handleFinalState();
    }
}

bool MenuReplayBattle::streamFrames() {
    // Held while the batches are fed, so the decoder cannot change the queue under the loop; it
    // waits only when it has a finished batch to add.
    std::lock_guard<std::recursive_mutex> lock(decodeLock);
    while (!decodedBatches.empty()) {
        if (!streamFramesImp(decodedBatches.front())) {
            // The unfinished batch stays at the front and batchIndex keeps the place in it, so the
            // next call resumes at the same frame.
            return false;
        }
        batchIndex = 0;
        decodedBatches.pop_front();
    }
    return true;
}

bool MenuReplayBattle::streamFramesImp(const VariantVector& batch) {
    for (; batchIndex < batch.size(); ++batchIndex) {
        const VariantMap& frame = batch[batchIndex].asValueMap();
        // Frames must be in tick order, since the first one too far ahead stops the feed. With the
        // scene at tick 100, frames up to 102 are handed over and 103 waits.
        if (Helper::getMapInt(frame, "tick") >= scene->currentTick + kFeedAheadTicks) {
            return false;
        }
        scene->addServerFrame(frame);
    }
    return true;
}

size_t MenuReplayBattle::getDecodedBatchCount() {
    std::lock_guard<std::recursive_mutex> lock(decodeLock);
    return decodedBatches.size();
}

void MenuReplayBattle::startDecoder() {
    // Set before the thread starts, or its loop could find the flag false and end at once.
    decoderRunning = true;
    decoderThread = std::thread([this] { framesDecodeThreadFunc(); });
}

void MenuReplayBattle::stopDecoder() {
    // The thread looks at the flag only between records, so the join may last for the rest of one
    // decode plus its pause.
    decoderRunning = false;
    if (decoderThread.joinable()) {
        decoderThread.join();
    }
}

void MenuReplayBattle::framesDecodeThreadFunc() {
    while (decoderRunning && !recordOffsets.empty()) {
        // No lock is needed for the offsets: once the thread runs, it alone uses the queue.
        const uint32_t offset = recordOffsets.front();
        recordOffsets.pop();
        VariantVector frames;
        // Decoding happens outside the lock, which is taken just to move the finished batch in, so
        // the engine thread is not held up by a long record. A record that fails or holds no
        // frames is dropped and the next one is tried.
        if (ReplayReader::decodeRecord(replayStream, offset, frames) && !frames.empty()) {
            std::lock_guard<std::recursive_mutex> lock(decodeLock);
            decodedBatches.push_back(std::move(frames));
        } else {
            KVLog("MenuReplayBattle::framesDecodeThreadFunc() -> record skipped [%u]", offset);
        }
        decoderSleep(kDecodePause);
    }
}

bool MenuReplayBattle::backButtonPressed() {
    exit();
    return true;
}

void MenuReplayBattle::exit() {
    // The back button and the end of the replay can both lead here; the flag keeps a second call
    // from starting another transition.
    if (leaving) {
        return;
    }
    leaving = true;
    GameLogic* logic = GameLogic::getInstance();
    logic->deleteGameController();
    // Forgotten at once, so the destructor does not try to delete the controller again.
    controller = nullptr;
    // Fades to an empty scene first. The 0.2 second fade is shorter than the 0.5 second delay
    // below, so the league screen's own transition begins after it.
    logic->transitionToScene(engine::Scene::create(), kLeaveFadeSeconds, engine::Color3B(0, 0, 0));
    // Scheduled on GameLogic and with nothing captured, because this screen may already be
    // destroyed when the callback runs.
    logic->scheduleOnce(
        [](float) {
            MenuWof* league = MenuWof::create(kReturnLeague);
            if (league) {
                GameLogic::getInstance()->transitionToSceneLayer(league, kLeagueFadeSeconds, engine::Color3B(0, 0, 0));
            }
        },
        kLeagueDelaySeconds, "goBackToMenuWof");
}
