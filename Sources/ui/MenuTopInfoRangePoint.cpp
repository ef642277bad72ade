/*
 * Feeds the button counter with the player's range points, scaled down to hundreds.
 */
#include "ui/MenuTopInfoRangePoint.h"

#include "player/GamePlayer.h"

#include <new>

namespace {

// The counter is short: it shows whole hundreds of points.
constexpr int kPointsPerShown = 100;

} // namespace

MenuTopInfoRangePoint* MenuTopInfoRangePoint::create() {
    auto* counter = new (std::nothrow) MenuTopInfoRangePoint();
    if (counter && counter->init()) {
        counter->autorelease();
        return counter;
    }
    delete counter;
    return nullptr;
}

bool MenuTopInfoRangePoint::init() {
    if (!initCounter("menu_mark_range_top.png", engine::Vec2(0.5f, 0.4f), "updateRangePoints")) {
        return false;
    }
    startValue();
    return true;
}

std::string MenuTopInfoRangePoint::getDescription() const { return "MenuTopInfoRangePoint"; }

int MenuTopInfoRangePoint::readValue() const {
    // The division drops the remainder: 250 points show as 2, and 99 show as 0, which warns. A
    // rise from 250 to 290 still reads 2, so it causes neither a new text nor a burst.
    return GamePlayer::getInstance()->getRangePointsReal() / kPointsPerShown;
}
