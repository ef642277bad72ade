/*
 * Builds a row of four counters and pins it to the top centre of the screen's work area. create()
 * is the way in and hands out the row after init() has succeeded.
 */
#include "ui/MenuTopInfoSmall.h"

#include "foundation/GameLogic.h"
#include "ui/MenuTopInfoFuel.h"
#include "ui/MenuTopInfoGold.h"
#include "ui/MenuTopInfoHarbourLevel.h"
#include "ui/MenuTopInfoSteel.h"

#include <new>

MenuTopInfoSmall* MenuTopInfoSmall::create() {
    auto* bar = new (std::nothrow) MenuTopInfoSmall();
    if (bar && bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

bool MenuTopInfoSmall::init() {
    if (!MenuLayoutBox::init(Horizontal, 10.0f)) {
        return false;
    }
    engine::Node* parts[] = {MenuTopInfoHarbourLevel::create(), MenuTopInfoGold::create(), MenuTopInfoSteel::create(),
                             MenuTopInfoFuel::create()};
    // The parts are checked before the first one is added, so a counter that could not be made
    // ends init() with no half-filled row.
    for (engine::Node* part : parts) {
        if (!part) {
            return false;
        }
    }
    for (engine::Node* part : parts) {
        addChild(part);
    }
    const engine::Rect area = GameLogic::getScreenWorkArea();
    // With the anchor at (0.5, 1) the position names the middle of the top edge, so the row hangs
    // down from it and stays centred at whatever width.
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    setPosition(engine::Vec2(area.getMidX(), area.getMaxY()));
    return true;
}

std::string MenuTopInfoSmall::getDescription() const { return "MenuTopInfoSmall"; }
