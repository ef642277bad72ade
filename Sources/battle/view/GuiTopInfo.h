// The HUD's top bar: the battle countdown and the capture panel and timers. For now
// it keeps the countdown (started by the online battle loader and the foreground
// step, run down every frame), what the capture, safe-zone and top-count calls
// asked to show, the offense or defense role's text key and the allied and enemy
// ship totals; the layout, its labels, the per-class counts, the once-a-second
// recount and the panel animations are not built. Child of the HUD; engine thread.
#pragma once

#include "engine/Node.h"

#include <string>

class BattleScene;

class GuiTopInfo : public engine::Node {
public:
    static GuiTopInfo* create(BattleScene* scene);

    // In an offense-defense battle, shows the player's role.
    void createOnlineBattleModeInfo();
    // The role's text key; empty while no role is shown.
    const std::string& getModeKey() const { return _modeKey; }
    // Counts the alive warships of the player's team and of the others.
    void updateCountShips();
    // -1 until the first count.
    int getTeamShips() const { return _teamShips; }
    int getEnemyShips() const { return _enemyShips; }

    // Sets the running countdown and shows it.
    void startTimer(float seconds);
    void stopTimer();
    // Shows a value without running the countdown (mission stages call it every frame).
    void setTimer(float seconds);
    // The running countdown; 0 when none runs.
    float getTimerSeconds() const { return _timerSeconds; }
    float getShownSeconds() const { return _shownSeconds; }

    void showCaptureMode(bool show) { _captureMode = show; }
    void showCaptureTimer(bool show, int team, int seconds);
    bool isCaptureMode() const { return _captureMode; }
    bool isCaptureTimerShown() const { return _captureTimerShown; }
    int getCaptureTeam() const { return _captureTeam; }
    int getCaptureSeconds() const { return _captureSeconds; }

    void showSafeZoneTimer(bool show, int seconds) {
        _safeZoneTimerShown = show;
        _safeZoneSeconds = seconds;
    }
    bool isSafeZoneTimerShown() const { return _safeZoneTimerShown; }
    int getSafeZoneSeconds() const { return _safeZoneSeconds; }
    // The top counts panel shows after `delay` seconds for `duration` seconds.
    void showTopCount(float delay, float duration) {
        _topCountDelay = delay;
        _topCountDuration = duration;
    }
    float getTopCountDelay() const { return _topCountDelay; }
    float getTopCountDuration() const { return _topCountDuration; }
    void showGuiAttackPoints(bool show) { _attackPointsShown = show; }
    bool isGuiAttackPointsShown() const { return _attackPointsShown; }

    void update(float dt) override;

protected:
    GuiTopInfo() = default;
    bool init() override;

private:
    BattleScene* _scene = nullptr;
    std::string _modeKey;
    int _teamShips = -1;
    int _enemyShips = -1;
    float _timerSeconds = 0.0f;
    float _shownSeconds = 0.0f;
    bool _captureMode = false;
    bool _captureTimerShown = false;
    int _captureTeam = -1;
    int _captureSeconds = 0;
    bool _safeZoneTimerShown = false;
    int _safeZoneSeconds = 0;
    float _topCountDelay = -1.0f;
    float _topCountDuration = 0.0f;
    bool _attackPointsShown = true;
};
