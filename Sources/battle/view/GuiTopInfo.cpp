#include "battle/view/GuiTopInfo.h"

#include <algorithm>
#include <new>

GuiTopInfo* GuiTopInfo::create() {
    auto* info = new (std::nothrow) GuiTopInfo();
    if (info && info->init()) {
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

bool GuiTopInfo::init() {
    if (!engine::Node::init()) {
        return false;
    }
    scheduleUpdate();
    return true;
}

void GuiTopInfo::startTimer(float seconds) {
    _timerSeconds = seconds;
    setTimer(seconds);
}

void GuiTopInfo::stopTimer() {
    _timerSeconds = 0.0f;
    setTimer(0.0f);
}

// A zone timer owns the space of the countdown while it shows.
void GuiTopInfo::setTimer(float seconds) {
    if (_captureTimerShown) {
        return;
    }
    _shownSeconds = seconds;
}

void GuiTopInfo::showCaptureTimer(bool show, int team, int seconds) {
    _captureTimerShown = show;
    _captureTeam = team;
    _captureSeconds = seconds;
}

void GuiTopInfo::update(float dt) {
    if (_timerSeconds > 0.0f) {
        _timerSeconds = std::max(0.0f, _timerSeconds - dt);
        setTimer(_timerSeconds);
    }
}
