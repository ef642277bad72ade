#include "HostInputPlayer.h"

#include <cstdio>
#include <utility>

namespace {

// Sums of frame times are not exact: 30 frames of 1/30 s are a second.
constexpr double kTimeSlack = 1e-9;

bool reached(double elapsed, double seconds) { return elapsed + kTimeSlack >= seconds; }

} // namespace

HostInputPlayer::HostInputPlayer(std::vector<HostInputStep> steps, HostSceneLink& link)
    : _steps(std::move(steps)), _link(link) {}

std::string HostInputPlayer::stepName(size_t index, const HostInputStep& step) {
    return "input step " + std::to_string(index) + " (" + step.describe() + ")";
}

std::string HostInputPlayer::currentStep() const { return isDone() ? std::string() : stepName(_index, step()); }

void HostInputPlayer::fail(const std::string& why) {
    _failed = true;
    _failure = stepName(_index, step()) + ": " + why;
}

bool HostInputPlayer::findNodes() {
    const HostInputStep& current = step();
    if (!_link.locate(current.node, _startX, _startY)) {
        _missing = current.node.describe();
        return false;
    }
    if (current.kind != HostInputStep::Kind::DRAG) {
        return true;
    }
    if (current.dragToNode) {
        if (!_link.locate(current.to, _endX, _endY)) {
            _missing = current.to.describe();
            return false;
        }
        return true;
    }
    // Frame pixels grow downwards; the script's vector points up.
    _endX = _startX + current.byX;
    _endY = _startY - current.byY;
    return true;
}

void HostInputPlayer::touch(HostSceneLink::TouchPhase phase, float x, float y) {
    if (!_link.touch(phase, kFinger, x, y)) {
        fail("the touch was not delivered");
    }
}

void HostInputPlayer::startTouching() {
    _elapsed = 0.0;
    if (step().kind == HostInputStep::Kind::WAIT) {
        _phase = Phase::FINISHING;
        return;
    }
    touch(HostSceneLink::TouchPhase::BEGAN, _startX, _startY);
    _phase = step().kind == HostInputStep::Kind::DRAG ? Phase::MOVING : Phase::DOWN;
}

bool HostInputPlayer::isKeyboardStep() const {
    return step().kind == HostInputStep::Kind::TYPE || step().kind == HostInputStep::Kind::BACK;
}

void HostInputPlayer::startKeyboard() {
    _elapsed = 0.0;
    _phase = Phase::DOWN;
    if (step().kind == HostInputStep::Kind::BACK) {
        if (!_link.backKey(true)) {
            fail("the back key was not delivered");
        }
    } else if (!_link.typeText(step().text)) {
        fail("the text was not typed: no text entry has the keyboard");
    }
}

void HostInputPlayer::finishKeyboard() {
    _phase = Phase::FINISHING;
    if (step().kind == HostInputStep::Kind::BACK) {
        if (!_link.backKey(false)) {
            fail("the back key was not delivered");
        }
    } else if (!_link.hideKeyboard()) {
        fail("the keyboard's hiding was not delivered");
    }
}

void HostInputPlayer::beforeFrame() {
    if (isDone()) {
        return;
    }
    const HostInputStep& current = step();
    switch (_phase) {
    case Phase::WAITING:
        if (isKeyboardStep()) {
            startKeyboard();
        } else if (!current.node.isEmpty() && findNodes()) {
            startTouching();
        }
        break;
    case Phase::DOWN:
        if (isKeyboardStep()) {
            finishKeyboard();
        } else if (current.kind == HostInputStep::Kind::TAP || reached(_elapsed, current.seconds)) {
            touch(HostSceneLink::TouchPhase::ENDED, _startX, _startY);
            _phase = Phase::FINISHING;
        }
        break;
    case Phase::MOVING: {
        const double share = reached(_elapsed, current.seconds) ? 1.0 : _elapsed / current.seconds;
        const auto along = static_cast<float>(share);
        touch(HostSceneLink::TouchPhase::MOVED, _startX + (_endX - _startX) * along,
              _startY + (_endY - _startY) * along);
        if (share >= 1.0) {
            _phase = Phase::LAST_MOVE_SENT;
        }
        break;
    }
    case Phase::LAST_MOVE_SENT:
        touch(HostSceneLink::TouchPhase::ENDED, _endX, _endY);
        _phase = Phase::FINISHING;
        break;
    case Phase::FINISHING:
        break;
    }
}

int HostInputPlayer::afterFrame(double dt) {
    if (isDone()) {
        return -1;
    }
    const HostInputStep& current = step();
    _elapsed += dt;
    if (_phase == Phase::WAITING && current.node.isEmpty()) {
        if (reached(_elapsed, current.seconds)) {
            _phase = Phase::FINISHING;
        }
    } else if (_phase == Phase::WAITING && reached(_elapsed, current.timeout)) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", current.timeout);
        fail("the node [" + _missing + "] was not drawn within " + seconds + " s of game time");
        return -1;
    }
    if (_phase != Phase::FINISHING) {
        return -1;
    }
    const int finished = static_cast<int>(_index);
    ++_index;
    _phase = Phase::WAITING;
    _elapsed = 0.0;
    _missing.clear();
    return finished;
}
