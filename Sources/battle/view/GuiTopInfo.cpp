/*
 * Binds the labels of a loaded layout by name and keeps them current at two rates: update handles
 * the countdown, attack points and kills every frame, while a scheduled updateCountShips recounts
 * the fleets at a fixed interval. Counts, points and seconds are cached, so a label is rewritten
 * only when its value changes. The countdown and the two zone timers share one space:
 * hideAllTimers clears it before a zone timer shows, and setTimer leaves it alone while one is
 * visible. Labels the layout lacks stay null and are checked before use.
 */
#include "battle/view/GuiTopInfo.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameControllerServer.h"
#include "battle/view/GuiCaptureTimer.h"
#include "battle/view/GuiSafeZoneTimer.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/RepeatForever.h"
#include "engine/UIWidget.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr engine::Color3B kCountColour(255, 255, 255);
constexpr engine::Color3B kNoShipsColour(100, 100, 100);
// The index is the class number, so the order here and in the enemy list must follow EShipClass.
constexpr const char* kAlliedClassLabels[GuiTopInfo::kLabelledClasses] = {"L_DD", "L_CL", "L_CA",
                                                                          "L_BB", "L_CV", "L_SS"};
constexpr const char* kEnemyClassLabels[GuiTopInfo::kLabelledClasses] = {"R_DD", "R_CL", "R_CA",
                                                                         "R_BB", "R_CV", "R_SS"};
// The capture banner's blink: in, a long look, out, a short pause.
constexpr float kBannerFadeIn = 1.0f;
constexpr float kBannerShown = 5.0f;
constexpr float kBannerFadeOut = 0.5f;
constexpr float kBannerPause = 0.5f;

std::string countText(int count) {
    char text[16];
    std::snprintf(text, sizeof(text), "%i", count);
    return text;
}

void setLabelText(engine::Label* label, const std::string& text) {
    if (label) {
        label->setString(text);
    }
}

} // namespace

GuiTopInfo* GuiTopInfo::create(BattleScene* scene) {
    auto* info = new (std::nothrow) GuiTopInfo();
    if (info && info->init(scene)) {
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

bool GuiTopInfo::init(BattleScene* owner) {
    scene = owner;
    // The layout must be loaded first, since the steps below search its nodes by name and measure
    // its size. findLabels must also precede createZoneTimers, which hides the countdown label it
    // found.
    if (!PsdScene::init(kLayout)) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    findLabels();
    createZoneTimers();
    createCaptureBanner();
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    createCountPanel();
    // No real count is -1, so the first recount writes every class label, even for a class with no
    // ships.
    alliedClassCounts.fill(-1);
    enemyClassCounts.fill(-1);
    schedule([this](float) { updateCountShips(); }, kRecountInterval, "updateCountShips");
    scheduleUpdate();
    return true;
}

engine::Label* GuiTopInfo::labelNamed(const std::string& name) {
    // Null both when no node has the name and when the node is not a label.
    return dynamic_cast<engine::Label*>(getChildByNameRecursive(name));
}

void GuiTopInfo::findLabels() {
    alliesLabel = labelNamed("ALLIES");
    enemiesLabel = labelNamed("ENEMIES");
    setLabelText(alliesLabel, countText(0));
    setLabelText(enemiesLabel, countText(0));
    timerLabel = labelNamed("TIMER");
    modeLabel = labelNamed("MODE");
    if (modeLabel) {
        modeLabel->setVisible(false);
    }
    killsLabel = labelNamed("KILLSCOUNT");
    // The kills and attack points caches start at 0, so update writes nothing until they change;
    // the first zeros have to be set here.
    setLabelText(killsLabel, countText(0));
    attackPointsLabel = labelNamed("ATTACKPOINTS");
    setLabelText(attackPointsLabel, Helper::toStringShort(0));
    for (int shipClass = 0; shipClass < kLabelledClasses; ++shipClass) {
        alliedClassLabels[shipClass] = labelNamed(kAlliedClassLabels[shipClass]);
        enemyClassLabels[shipClass] = labelNamed(kEnemyClassLabels[shipClass]);
    }
}

void GuiTopInfo::createZoneTimers() {
    const engine::Vec2 at(getContentSize().width * 0.5f, getContentSize().height - kZoneTimerDrop);
    captureTimer = GuiCaptureTimer::create();
    safeZoneTimer = GuiSafeZoneTimer::create();
    for (engine::Node* timer : {static_cast<engine::Node*>(captureTimer), static_cast<engine::Node*>(safeZoneTimer)}) {
        if (timer) {
            timer->setPosition(at);
            addChild(timer);
        }
    }
    // Also hides the countdown label, which stays hidden until setTimer gets a positive value.
    hideAllTimers();
}

void GuiTopInfo::createCaptureBanner() {
    captureLabel = getChildByNameRecursive("CAPTURE");
    if (!captureLabel) {
        return;
    }
    // One cycle lasts 1 + 5 + 0.5 + 0.5 = 7 seconds. It is started once; afterwards the banner is
    // switched by visibility alone.
    captureLabel->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(kBannerFadeIn), engine::DelayTime::create(kBannerShown),
                                  engine::FadeOut::create(kBannerFadeOut), engine::DelayTime::create(kBannerPause)})));
    captureLabel->setVisible(false);
}

void GuiTopInfo::createCountPanel() {
    countPanel = getChildByNameRecursive("#button_info");
    if (countPanel) {
        // The layout's own position is the shown place and must be saved before the panel is moved
        // out of sight. Both later moves aim at positions derived from it, so interrupted slides
        // cannot make the panel drift.
        countPanelOrigin = countPanel->getPosition();
        countPanel->setPosition(countPanelOrigin + engine::Vec2(0.0f, kPanelHiddenOffset));
        if (auto* button = dynamic_cast<engine::ui::Widget*>(countPanel)) {
            button->addClickEventListener([this](engine::Ref*) { hidePSDTopCount(); });
        }
    }
    if (auto* top = dynamic_cast<engine::ui::Widget*>(getChildByNameRecursive("#button_top"))) {
        top->addClickEventListener([this](engine::Ref* sender) { btnTopTapped(sender); });
    }
}

void GuiTopInfo::btnTopTapped(engine::Ref* /*sender*/) {
    // The flag flips when a slide begins, not when it ends, so a tap during a slide reverses it.
    if (isCountPanelShownFlag) {
        hidePSDTopCount();
    } else {
        showPSDTopCount();
    }
}

void GuiTopInfo::startTimer(float seconds) {
    // Stored even while a zone timer covers the label: update keeps counting, and the right time
    // appears once the zone timer goes.
    timerSeconds = seconds;
    setTimer(seconds);
}

void GuiTopInfo::stopTimer() {
    // At zero, update no longer steps the countdown, and setTimer hides the label.
    timerSeconds = 0.0f;
    setTimer(0.0f);
}

// A zone timer owns the space of the countdown while it shows.
void GuiTopInfo::setTimer(float seconds) {
    if (isCaptureTimerShown() || isSafeZoneTimerShown() || !timerLabel) {
        return;
    }
    // Must come before the unchanged-second check: hideAllTimers may have hidden the label while
    // shownSeconds still matches, and it would then stay hidden until the next second.
    timerLabel->setVisible(seconds > 0.0f);
    // Fractions are cut off: 125.9 shows as 02:05, and the last part of a second shows as 00:00
    // before the label disappears.
    const int whole = static_cast<int>(seconds);
    if (whole == shownSeconds) {
        return;
    }
    shownSeconds = whole;
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", whole / 60, whole % 60);
    timerLabel->setString(text);
}

void GuiTopInfo::update(float dt) {
    // A caller that drives the label through setTimer leaves timerSeconds at 0, so this step does
    // not overwrite its value.
    if (timerSeconds > 0.0f) {
        // Clamping makes the last step land on exactly 0, which hides the label and ends the
        // countdown.
        timerSeconds = std::max(0.0f, timerSeconds - dt);
        setTimer(timerSeconds);
    }
    if (!scene || !scene->shipCache) {
        return;
    }
    const int64_t points = scene->shipCache->getPlayerAttackPoints();
    if (attackPointsLabel && points != attackPoints) {
        attackPoints = points;
        attackPointsLabel->setString(Helper::toStringShort(static_cast<int>(points)));
    }
    const int sunk = scene->shipCache->getShipsSunkByPlayer();
    if (killsLabel && sunk != kills) {
        kills = sunk;
        killsLabel->setString(countText(sunk));
    }
}

void GuiTopInfo::createOnlineBattleModeInfo() {
    // Null when there is no controller or it is of another type; the mode label then stays hidden,
    // as findLabels left it.
    const auto* server = dynamic_cast<const GameControllerServer*>(GameController::_instance);
    if (!modeLabel || !GameLogic::getInstance()->isGameOnline() || !server ||
        server->onlineBattleType != GameControllerServer::kBattleTypeOffenseDefense) {
        return;
    }
    // Team 0 attacks; any other team defends.
    const char* key = GamePlayer::getInstance()->getBattleTeam() != 0 ? "LS_ONLINE_BATTLE_DEFENSE_MODE"
                                                                      : "LS_ONLINE_BATTLE_OFFENSE_MODE";
    modeLabel->setString(LocalizationSystem::getInstance()->getLocalizedString(key));
    modeLabel->setVisible(true);
}

void GuiTopInfo::updateCountShips() {
    if (!scene || !scene->shipCache) {
        return;
    }
    int allies = 0;
    int enemies = 0;
    ClassCounts allied{};
    ClassCounts enemy{};
    for (const Ship* ship : scene->shipCache->getShips()) {
        const EShipClass shipClass = ship->getBasicClass();
        // The class is checked before it is used as an index below.
        if (!ship->isAlive() || !Ship::isRealShipClass(shipClass)) {
            continue;
        }
        // Every team other than the player's counts as the enemy.
        const bool own = ship->getTeam() == scene->playerTeam;
        ++(own ? allies : enemies);
        // These arrays have a slot for every class, though showClassCounts reads only the first
        // kLabelledClasses, so the class labels can add up to less than the total.
        ++(own ? allied : enemy)[shipClass];
    }
    setTeamShips(allies, enemies);
    showClassCounts(allied, alliedClassCounts, alliedClassLabels);
    showClassCounts(enemy, enemyClassCounts, enemyClassLabels);
}

void GuiTopInfo::setTeamShips(int allies, int enemies) {
    if (allies != alliedCount) {
        alliedCount = allies;
        setLabelText(alliesLabel, countText(allies));
    }
    if (enemies != enemyCount) {
        enemyCount = enemies;
        setLabelText(enemiesLabel, countText(enemies));
    }
}

// `shown` is the side's cache and is updated even when the label is missing. A class falling from
// 2 ships to 0 changes from a white "2" to a grey "-".
void GuiTopInfo::showClassCounts(const ClassCounts& counts, ClassCounts& shown, const ClassLabels& labels) {
    for (int shipClass = 0; shipClass < kLabelledClasses; ++shipClass) {
        const int count = counts[shipClass];
        if (count == shown[shipClass]) {
            continue;
        }
        shown[shipClass] = count;
        if (engine::Label* label = labels[shipClass]) {
            label->setString(count > 0 ? countText(count) : "-");
            label->setColor(count > 0 ? kCountColour : kNoShipsColour);
        }
    }
}

engine::Label* GuiTopInfo::getClassLabel(bool allied, int shipClass) const {
    if (shipClass < 0 || shipClass >= kLabelledClasses) {
        return nullptr;
    }
    return (allied ? alliedClassLabels : enemyClassLabels)[shipClass];
}

void GuiTopInfo::showCaptureMode(bool show) {
    KVLog("showCaptureMode started %d", show ? 1 : 0);
    if (captureLabel) {
        captureLabel->setVisible(show);
    }
    // Remembered so that showCaptureTimer can bring the banner back when the capture timer is
    // hidden.
    captureMode = show;
}

bool GuiTopInfo::outlastsBattle(int seconds) const {
    // With 20 seconds of battle left, a 30 second timer outlasts it; with exactly 30 left it does
    // not. When no countdown runs here the answer is false, so the zone timer is shown.
    return timerSeconds > 0.0f && timerSeconds < static_cast<float>(seconds);
}

void GuiTopInfo::showCaptureTimer(bool show, int team, int seconds) {
    KVLog("showCaptureTimer() -> show:%d team:%d seconds:%d", show ? 1 : 0, team, seconds);
    if (show) {
        // The battle ends before the capture would: nothing changes at all.
        if (outlastsBattle(seconds)) {
            return;
        }
        // Clears a visible safe-zone timer, which sits at the same position, and the countdown
        // label.
        hideAllTimers();
        if (captureTimer) {
            captureTimer->setVisible(true);
            captureTimer->start(seconds);
            captureTimer->setTeamColor(team == GamePlayer::getInstance()->getBattleTeam());
        }
    } else {
        // The countdown is not restored here; it returns with the next setTimer call that has a
        // positive value.
        hideAllTimers();
    }
    // The banner gives way to the running capture timer.
    if (captureMode && captureLabel) {
        captureLabel->setVisible(!show);
    }
}

// Visibility is the only record of a running zone timer, so hiding it is enough to let setTimer
// write again.
bool GuiTopInfo::isCaptureTimerShown() const { return captureTimer && captureTimer->isVisible(); }

int GuiTopInfo::getCaptureSeconds() const { return captureTimer ? captureTimer->getTotal() : 0; }

void GuiTopInfo::showSafeZoneTimer(bool show, int seconds) {
    KVLog("showSafeZoneTimer() -> show:%i seconds:%i", show ? 1 : 0, seconds);
    if (!show) {
        hideAllTimers();
        return;
    }
    // Tested before hideAllTimers, so a refused request leaves whatever is on display untouched.
    if (outlastsBattle(seconds)) {
        return;
    }
    hideAllTimers();
    if (safeZoneTimer) {
        safeZoneTimer->setVisible(true);
        safeZoneTimer->start(seconds);
    }
}

bool GuiTopInfo::isSafeZoneTimerShown() const { return safeZoneTimer && safeZoneTimer->isVisible(); }

int GuiTopInfo::getSafeZoneSeconds() const { return safeZoneTimer ? safeZoneTimer->getTotal() : 0; }

void GuiTopInfo::hideAllTimers() {
    for (GuiZoneTimer* timer : {static_cast<GuiZoneTimer*>(captureTimer), static_cast<GuiZoneTimer*>(safeZoneTimer)}) {
        if (timer) {
            timer->setVisible(false);
            timer->start(0);
        }
    }
    if (timerLabel) {
        timerLabel->setVisible(false);
    }
}

void GuiTopInfo::showTopCount(float delay, float duration) {
    // Both delays count from now: a delay of 2 and a duration of 5 bring the panel down at 2
    // seconds and up at 7. Separate keys let the two calls wait side by side.
    scheduleOnce([this](float) { showPSDTopCount(); }, delay, kShowPanelKey);
    scheduleOnce([this](float) { hidePSDTopCount(); }, delay + duration, kHidePanelKey);
}

void GuiTopInfo::showPSDTopCount() {
    // A repeated call must not restart the slide. The same guard in hidePSDTopCount makes the
    // scheduled hide harmless when the player has already closed the panel.
    if (isCountPanelShownFlag) {
        return;
    }
    isCountPanelShownFlag = true;
    movePanelTo(countPanelOrigin);
}

void GuiTopInfo::hidePSDTopCount() {
    if (!isCountPanelShownFlag) {
        return;
    }
    isCountPanelShownFlag = false;
    movePanelTo(countPanelOrigin + engine::Vec2(0.0f, kPanelHiddenOffset));
}

void GuiTopInfo::movePanelTo(const engine::Vec2& position) {
    if (!countPanel) {
        return;
    }
    // Drops a slide still in progress, so two moves never pull the panel in different directions;
    // the new one starts from wherever the panel is.
    countPanel->stopAllActions();
    countPanel->runAction(
        engine::EaseInOut::create(engine::MoveTo::create(kPanelMoveSeconds, position), kPanelEaseRate));
}

void GuiTopInfo::showGuiAttackPoints(bool show) {
    if (attackPointsLabel) {
        // Only the visibility changes; update keeps the hidden text current.
        attackPointsLabel->setVisible(show);
    }
}

bool GuiTopInfo::isGuiAttackPointsShown() const { return attackPointsLabel && attackPointsLabel->isVisible(); }
