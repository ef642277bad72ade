/*
 * Shows one conquest-war entry and keeps its replay buttons in step with the replay cache.
 * updateLogData() fills the texts and collects the buttons, each tagged with its stage; a timer
 * then runs updateReplayButtons(), which reads the cache anew each time, so no download callback
 * is needed here. A tap hands the entry and the stage to the league manager.
 */
#include "fleets/MenuWofLogCwWar.h"

#include "battle/scene/ReplayCache.h"
#include "engine/ActionInterval.h"
#include "engine/RepeatForever.h"
#include "fleets/WofBattleType.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "ui/ButtonSimple.h"

#include <algorithm>
#include <new>

namespace {

// RotateBy is relative, so repeating a full turn joins end to start without a jump. At four
// seconds a turn the icon moves 90 degrees a second.
constexpr float kFullTurnDegrees = 360.0f;

} // namespace

MenuWofLogCwWar* MenuWofLogCwWar::create(const VariantMap& logEntry) {
    auto* popup = new (std::nothrow) MenuWofLogCwWar(logEntry);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuWofLogCwWar::MenuWofLogCwWar(const VariantMap& logEntry)
    : MenuWofLogPopup(logEntry), _logID(Helper::getMapInt(logEntry, "ID")) {}

MenuWofLogCwWar::~MenuWofLogCwWar() {
    // A replay this popup started may have put up the loading overlay.
    if (GameLogic* logic = GameLogic::getInstanceIfExists()) {
        logic->showLoadingScreen(false, std::string(), true);
    }
}

std::string MenuWofLogCwWar::getDescription() const { return "MenuWofLogCwWar"; }

bool MenuWofLogCwWar::init() {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    updateLogData();
    schedule([this](float) { updateReplayButtons(); }, kUpdateSeconds, kUpdateKey);
    return true;
}

void MenuWofLogCwWar::updateLogData() {
    updateEntryHeader();
    updateStageMarks(getContentNode("ATTACKER_WINS"), Helper::getMapInt(_logEntry, "ClanAWins"));
    updateStageMarks(getContentNode("DEFENDER_WINS"), Helper::getMapInt(_logEntry, "ClanBWins"));
    updateWinner();
    Helper::findNodeByNameSetVisible(getContent(), "BREAKTHROUGH", false);

    // Cleared before collecting, so that a second call does not list a button twice. The pointers
    // are not owned: the buttons belong to this popup's layout.
    _replayButtons.clear();
    engine::Node* invasion = getContentNode("INVASION");
    const int stages =
        std::min(Config::cwWarBattleCountMax, static_cast<int>(Helper::getMapVector(_logEntry, "Battles").size()));
    for (int stage = 1; stage <= stages; ++stage) {
        auto* button = Helper::findNodeByName<ButtonSimple>(invasion, kReplayButtonPrefix + std::to_string(stage));
        if (!button) {
            continue;
        }
        button->setTag(stage);
        button->addClickEventListener([this](engine::Ref* sender) { btnReplayTapped(sender); });
        _replayButtons.push_back(button);
    }
    updateReplayButtons();
}

void MenuWofLogCwWar::updateReplayButtons() {
    for (ButtonSimple* button : _replayButtons) {
        updateReplayButton(button->getTag());
    }
}

ButtonSimple* MenuWofLogCwWar::findReplayButton(int stage) const {
    for (ButtonSimple* button : _replayButtons) {
        if (button->getTag() == stage) {
            return button;
        }
    }
    return nullptr;
}

void MenuWofLogCwWar::updateReplayButton(int stage) {
    ButtonSimple* button = findReplayButton(stage);
    const VariantMap battle = WofManager::getWofLogBattleData(_logEntry, stage);
    // A stage without a button or without battle data is passed over, and a button without data
    // keeps its last state.
    if (!button || battle.empty()) {
        return;
    }
    const std::string file = Helper::getMapString(battle, "File");
    ReplayCache* cache = ReplayCache::getInstance();
    // With a file there are three states: downloading shows LOADING, neither cached nor
    // downloading shows DOWNLOAD, and cached shows neither. Without a file both marks are hidden
    // and the button is disabled.
    const bool downloading = !file.empty() && cache->isDownloading(file);
    button->setEnabled(!file.empty());
    Helper::findNodeByNameSetVisible(button, "DOWNLOAD", !file.empty() && !cache->has(file) && !downloading);
    engine::Node* loading = Helper::findNodeByName(button, "LOADING");
    if (!loading) {
        return;
    }
    loading->setVisible(downloading);
    // The icon keeps turning while the download lasts; it starts once and stops with it.
    engine::Node* icon = Helper::findNodeByName(loading, "ICON_LOADING");
    if (!icon) {
        return;
    }
    if (!downloading) {
        icon->stopAllActions();
    } else if (icon->getNumberOfRunningActions() == 0) {
        icon->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLoadingTurnSeconds, kFullTurnDegrees)));
    }
}

void MenuWofLogCwWar::btnReplayTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    // The button is not refreshed here; a download started by the tap shows at the next timer
    // pass.
    WofManager::getInstance()->playWofLogBattleReplay(WOF_BATTLE_CW_WAR, _logEntry, button->getTag(), nullptr);
}
