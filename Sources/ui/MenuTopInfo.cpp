/*
 * Stacks the player's icon, a name row and a resource row in a left-aligned vertical box pinned to
 * the top left of the work area. It is all or nothing: one part that cannot be made fails init,
 * and create() then returns null.
 */
#include "ui/MenuTopInfo.h"

#include "foundation/GameLogic.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuPlayerBoosters.h"
#include "ui/MenuPlayerIconRating.h"
#include "ui/MenuPlayerName.h"
#include "ui/MenuTopInfoFuelFull.h"
#include "ui/MenuTopInfoGold.h"
#include "ui/MenuTopInfoHarbourLevel.h"
#include "ui/MenuTopInfoHarbourXP.h"
#include "ui/MenuTopInfoSteelFull.h"

#include <initializer_list>
#include <new>

namespace {

// A row of the given parts; null when one of them could not be made.
MenuLayoutBox* rowOf(float spacing, std::initializer_list<engine::Node*> parts) {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(spacing);
    // All parts are checked before the first is added, so no half-filled row is built.
    for (engine::Node* part : parts) {
        if (!part) {
            return nullptr;
        }
    }
    for (engine::Node* part : parts) {
        row->addChild(part);
    }
    return row;
}

} // namespace

MenuTopInfo* MenuTopInfo::create() {
    auto* bar = new (std::nothrow) MenuTopInfo();
    if (bar && bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

bool MenuTopInfo::init() {
    if (!MenuLayoutBox::init(Vertical, 2.0f)) {
        return false;
    }
    MenuPlayerIconRating* iconRating = MenuPlayerIconRating::create();
    MenuLayoutBox* nameRow = rowOf(10.0f, {MenuPlayerName::create(), MenuPlayerBoosters::create()});
    // Level and XP form their own row with spacing 0, so they sit together as one item in the
    // resource row, whose items are 10 apart.
    MenuLayoutBox* harbour = rowOf(0.0f, {MenuTopInfoHarbourLevel::create(), MenuTopInfoHarbourXP::create()});
    _resources = harbour ? rowOf(10.0f, {harbour, MenuTopInfoGold::create(), MenuTopInfoSteelFull::create(),
                                         MenuTopInfoFuelFull::create()})
                         : nullptr;
    if (!iconRating || !nameRow || !_resources) {
        return false;
    }
    addChild(iconRating);
    addChild(nameRow);
    addChild(_resources);
    setHAlign(HLeft);
    const engine::Rect area = GameLogic::getScreenWorkArea();
    // With the top left corner as anchor, the bar grows right and down. A work area starting at x
    // 0 with its top at y 640 puts that corner at (kMargin, 640 - kMargin). The area is read only
    // here, so a later change does not move the bar.
    setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    setPosition(engine::Vec2(area.getMinX() + kMargin, area.getMaxY() - kMargin));
    return true;
}

std::string MenuTopInfo::getDescription() const { return "MenuTopInfo"; }
