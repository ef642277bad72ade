#include "fleets/MenuFleetPage.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "ui/ButtonToggle.h"

MenuFleetPage::MenuFleetPage(MenuFleet* owner, engine::Node* root, ButtonToggle* tab)
    : _owner(owner), _root(root), _tab(tab) {
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { updateSecond(dt); }, this,
                                                              kSecondInterval, false, kSecondKey);
}

MenuFleetPage::~MenuFleetPage() {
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
