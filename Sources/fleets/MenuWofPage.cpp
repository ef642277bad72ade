/*
 * Keeps the state common to the league pages and gives them shared helpers for lists, headers and
 * popups. A page is on the engine scheduler from constructor to destructor, so its one-second tick
 * does not depend on being active. setActive only switches the tab and the panel; filling the page
 * is left to prepare, which a new season schedule also triggers while the page is shown.
 */
#include "fleets/MenuWofPage.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/UIScrollView.h"
#include "fleets/MenuFleetSelectMembers.h"
#include "fleets/MenuWofChapter.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

// The layout is searched from the parameter, not from _node: members are initialised in
// declaration order, and _node comes after _layout.
MenuWofPage::MenuWofPage(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle, EClanLeague league)
    : _chapter(chapter), _layout(Helper::findParentNodeWithType<PsdScene>(node)), _node(node), _toggle(toggle),
      _league(league) {
    // The callback holds a plain this pointer, so the destructor must unschedule it. The virtual
    // call reaches the derived page's updateSecond.
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { updateSecond(dt); }, this,
                                                              kSecondInterval, false, kSecondKey);
}

MenuWofPage::~MenuWofPage() {
    if (engine::Director* director = engine::Director::getInstanceIfExists()) {
        director->getScheduler()->unscheduleAllForTarget(this);
    }
}

void MenuWofPage::updateSecond(float) {}

void MenuWofPage::wofSeasonChanged(const std::string& reason, int) {
    if (reason == "wofSeasonSchedule" && isActiveWithChapter()) {
        prepare();
    }
}

void MenuWofPage::setActive(bool active) {
    _active = active;
    if (_toggle) {
        _toggle->setToggleState(active);
    }
    if (_node) {
        _node->setVisible(active);
    }
}

// The page's own flag can stay true while its chapter is inactive, so both are checked.
bool MenuWofPage::isActiveWithChapter() const { return _active && _chapter && _chapter->isActive(); }

float MenuWofPage::layoutListInView(MenuLayoutBox* box, float headerHeight) {
    if (!box) {
        return 0.0f;
    }
    auto* view = Helper::findParentNodeWithType<engine::ui::ScrollView>(box);
    if (!view) {
        // Without a scroll view the box is still laid out, and 0 tells the caller that there is no
        // container height to place a header by.
        box->forceDoLayout();
        return 0.0f;
    }
    return MenuFleetSelectMembers::layoutListInView(box, view, headerHeight, headerHeight);
}

void MenuWofPage::openOnTopmost(engine::Node* popup) {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (popup && topmost) {
        topmost->addChild(popup, MenuWofChapter::kPopupZ);
    }
}

void MenuWofPage::anchorTop(engine::Node* node, float y) {
    if (node) {
        node->setAnchorPoint(engine::Vec2(node->getAnchorPoint().x, 1.0f));
        node->setPositionY(y);
    }
}

VariantVector MenuWofPage::getReplyList(const VariantMap& reply, const std::string& key, size_t maximum) {
    VariantVector list = Helper::getMapVector(reply, key);
    // With a maximum of 200, a list of 200 passes untouched and one of 250 keeps its first 200
    // entries.
    if (list.size() > maximum) {
        KVLog("MenuWofPage::getReplyList() -> list [%s] cut to %zu of %zu", key.c_str(), maximum, list.size());
        list.resize(maximum);
    }
    return list;
}
