/*
 * Ties a page's visibility to its tab, runs its one-second timer for as long as the object lives,
 * and fits its list into the scroll view.
 */
#include "fleets/MenuFleetPage.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/UIScrollView.h"
#include "fleets/MenuFleetSelectMembers.h"
#include "foundation/Helper.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"

MenuFleetPage::MenuFleetPage(MenuFleet* owner, engine::Node* root, ButtonToggle* tab)
    : _owner(owner), _root(root), _tab(tab) {
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { updateSecond(dt); }, this,
                                                              kSecondInterval, false, kSecondKey);
}

MenuFleetPage::~MenuFleetPage() {
    // The timer's function captures this page, so it must not outlast it. The director is asked
    // for only if it exists, which keeps a late destruction from creating a new one.
    if (engine::Director* director = engine::Director::getInstanceIfExists()) {
        director->getScheduler()->unscheduleAllForTarget(this);
    }
}

void MenuFleetPage::setActive(bool active) {
    if (_root) {
        _root->setVisible(active);
    }
    if (_tab) {
        _tab->setToggleState(active);
    }
}

void MenuFleetPage::updateSecond(float) {}

bool MenuFleetPage::isActive() const { return _root && _root->isVisible(); }

engine::ui::ScrollView* MenuFleetPage::fitListInScrollView(MenuLayoutBox* box, float extraHeight, float topMargin) {
    if (!box) {
        return nullptr;
    }
    auto* view = Helper::findParentNodeWithType<engine::ui::ScrollView>(box);
    if (!view) {
        // Without a scroll view there is nothing to size, but the rows still need their positions.
        box->forceDoLayout();
        return nullptr;
    }
    MenuFleetSelectMembers::layoutListInView(box, view, extraHeight, topMargin);
    return view;
}
