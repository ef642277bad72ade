/*
 * Plays the briefing of one stage as a timed sequence of messages and then hands over to its
 * battle. runScene copies the stage out of the active mission, and the picture, the messages and
 * the launch all read that copy. The sequence is driven by one delayed action on this node:
 * waitForNextMessage starts it, and setNextMessage, reached by the timer or by a tap, cancels it
 * and either shows the next message or schedules launch. Once _launching is set taps are ignored,
 * until a failed launch clears it.
 */
#include "missions/MenuHistoryBriefing.h"

#include "battle/scene/BattleScene.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/UIButton.h"
#include "engine/UILayout.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "missions/BriefingReader.h"

#include <algorithm>

namespace {

constexpr const char* kFont = "Roboto-Bold";
constexpr float kMessageFontSize = 24.0f;
constexpr float kMessageWidthShare = 0.9f;
constexpr uint8_t kBandOpacity = 128;
const engine::Color4B kBackground(241, 238, 230, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color3B kWhite(255, 255, 255);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// A briefing is named by its file alone: the name never leads out of the folder.
bool isPlainFileName(const std::string& name) {
    // An empty name is refused as well, which covers a stage that names no briefing. The test for
    // two dots applies anywhere in the name, so "a..b" is refused too.
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

} // namespace

MenuHistoryBriefing* MenuHistoryBriefing::create() { return createScreen<MenuHistoryBriefing>(); }

MenuHistoryBriefing::MenuHistoryBriefing() : MenuSceneLayer(kType) {
    KVLog("MenuHistoryBriefing create (%p)", static_cast<void*>(this));
}

MenuHistoryBriefing::~MenuHistoryBriefing() { KVLog("MenuHistoryBriefing destroy (%p)", static_cast<void*>(this)); }

std::string MenuHistoryBriefing::getDescription() const { return "MenuHistoryBriefing"; }

bool MenuHistoryBriefing::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    runScene();
    return true;
}

void MenuHistoryBriefing::runScene() {
    KVLog("MenuHistoryBriefing runScene");
    // Set first, because the background, picture, band and button are all sized from it.
    _windowSize = engine::Director::getInstance()->getWinSize();
    AudioManager::getInstance()->playEffect(kOpenSound);
    addChild(engine::LayerColor::create(kBackground, _windowSize.width, _windowSize.height));

    if (const VariantMap* mission = GameLogic::getInstance()->getActiveHistoryMission()) {
        const VariantVector& stages = Helper::getMapVector(*mission, "Stages");
        const int count = static_cast<int>(stages.size());
        // With 3 stages, a Stage of 1 briefs stages[1], while 3 is held to 2 and replays the last
        // one. With no stages the result is min(0, -1) = -1.
        _stageIndex = std::min(Helper::getMapInt(*mission, "Stage"), count - 1);
        if (_stageIndex >= 0) {
            // A copy, so later messages and the launch do not depend on the mission's own map.
            _stage = stages[static_cast<size_t>(_stageIndex)].asValueMap();
        }
    }
    if (_stageIndex < 0) {
        // Brings any negative Stage value to the single "no stage" mark of -1.
        _stageIndex = -1;
        KVLog("MenuHistoryBriefing::runScene() -> the mission has no stage to brief [%d]",
              GameLogic::getInstance()->getActiveHistoryMissionIndex());
    }
    _messageIndex = 0;
    loadBriefingFile(Helper::getMapString(_stage, "BriefingSceneName"));
    createMessageBand();
    createScreenButton();
    waitForNextMessage();
}

const VariantVector& MenuHistoryBriefing::messages() const { return Helper::getMapVector(_stage, "BriefingMessages"); }

void MenuHistoryBriefing::loadBriefingFile(const std::string& name) {
    if (_stageIndex < 0) {
        return;
    }
    if (!isPlainFileName(name)) {
        KVLog("MenuHistoryBriefing::loadBriefingFile() -> not a briefing name [%s]", name.c_str());
        return;
    }
    bool ok = false;
    const VariantMap document =
        engine::FileUtils::getInstance()->getValueMapFromFile(kBriefingFolder + name + kBriefingExtension, &ok);
    if (!ok) {
        KVLog("MenuHistoryBriefing::loadBriefingFile() -> briefing unreadable [%s]", name.c_str());
        return;
    }
    _briefing = BriefingReader::createFromDocument(document);
    if (_briefing == nullptr) {
        return;
    }
    // The picture is fitted by height and centred across. In a 1280 x 720 window the scale is 720
    // / 768 = 0.9375, the picture is 960 wide and starts at x = 160. A window narrower than the
    // scaled picture gives a negative x, which cuts both sides equally.
    const float scale = _windowSize.height / kAuthoredHeight;
    _briefing->setScale(scale);
    _briefing->setPosition((_windowSize.width - kAuthoredWidth * scale) / 2.0f, 0.0f);
    addChild(_briefing);
}

void MenuHistoryBriefing::createMessageBand() {
    engine::ui::Layout* band = engine::ui::Layout::create();
    band->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    band->setBackGroundColor(engine::Color3B(0, 0, 0));
    band->setBackGroundColorOpacity(kBandOpacity);
    band->setContentSize(engine::Size(_windowSize.width, kBandHeight));
    band->setAnchorPoint(engine::Vec2());
    band->setPosition(engine::Vec2());
    const VariantVector& list = messages();
    // Message 0 is shown here, so setNextMessage raises the index before it reads the list.
    // Without messages the band stays empty.
    const std::string first = list.empty() ? std::string() : localized(list[0].asString());
    _messageLabel = engine::Label::createWithSystemFont(
        first, kFont, kMessageFontSize, engine::Size(_windowSize.width * kMessageWidthShare, kBandHeight),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    _messageLabel->enableOutline(kBlack, 1);
    _messageLabel->setPosition(_windowSize.width / 2.0f, kBandHeight / 2.0f);
    band->addChild(_messageLabel);
    addChild(band);
}

void MenuHistoryBriefing::createScreenButton() {
    _screenButton = engine::ui::Button::create();
    _screenButton->setScale9Enabled(true);
    // Lets the button keep the window's size set next instead of taking a size from its image, as
    // it has none.
    _screenButton->ignoreContentAdaptWithSize(false);
    _screenButton->setContentSize(_windowSize);
    _screenButton->setPosition(engine::Vec2(_windowSize.width / 2.0f, _windowSize.height / 2.0f));
    _screenButton->addClickEventListener([this](engine::Ref* sender) { screenClick(sender); });
    // The z order puts the button above the picture and the band, so a tap on either of them
    // reaches it.
    addChild(_screenButton, kScreenButtonZ);
}

void MenuHistoryBriefing::waitForNextMessage() {
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kMessageSeconds), engine::CallFunc::create([this]() { setNextMessage(); })}));
}

void MenuHistoryBriefing::screenClick(engine::Ref* /*sender*/) {
    // The battle is on its way: a tap changes nothing now.
    if (_launching) {
        return;
    }
    setNextMessage();
}

void MenuHistoryBriefing::setNextMessage() {
    // Drops the pending timer. Without this, a tap after 3 s would show a message that the old
    // timer replaced 1 s later. It stops every action on this node, so nothing else that must keep
    // running should be run on it.
    stopAllActions();
    AudioManager::getInstance()->playEffect(kMessageSound);
    // With 3 messages the calls reach 1, 2 and then 3, which is past the end and leads to the
    // launch. With none, the first call already does.
    ++_messageIndex;
    const VariantVector& list = messages();
    if (_messageIndex < static_cast<int>(list.size())) {
        _messageLabel->setString(localized(list[static_cast<size_t>(_messageIndex)].asString()));
        waitForNextMessage();
        return;
    }
    const std::string className = Helper::getMapString(_stage, "ClassName");
    // Without a class name no new timer is started and the briefing stays on screen.
    if (className.empty()) {
        KVLog("MenuHistoryBriefing::setNextMessage() -> no stage class to launch [stage %d]", _stageIndex);
        return;
    }
    // Another call to setNextMessage would stop the launch action started below and begin its
    // delay again; screenClick checks this flag to prevent that.
    _launching = true;
    _screenButton->setEnabled(false);
    GameLogic::getInstance()->showLoadingScreen(true, "", true);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kLaunchDelay), engine::CallFunc::create([this]() { launch(); })}));
}

void MenuHistoryBriefing::launch() {
    KVLog("Start BattleScene!");
    GameLogic* logic = GameLogic::getInstance();
    const std::string className = Helper::getMapString(_stage, "ClassName");
    logic->createGameController(0);
    BattleScene* scene = BattleScene::create(className, VariantMap(), false, true);
    // A battle without its stage would never end: the player stays on the briefing.
    if (scene == nullptr || scene->missionStage == nullptr) {
        KVLog("MenuHistoryBriefing::launch() -> battle not created [%s]", className.c_str());
        // Undoes each step taken for the launch: the controller, the loading screen, the flag and
        // the disabled button. _messageIndex stays past the end, so the next tap tries the launch
        // again.
        logic->deleteGameController();
        logic->showLoadingScreen(false);
        _launching = false;
        _screenButton->setEnabled(true);
        return;
    }
    // _launching stays set on this path, so taps are still ignored while the transition runs.
    logic->transitionToScene(scene, kTransitionSeconds, kWhite);
    AudioManager::getInstance()->playEffect(kAlarmSound);
}
