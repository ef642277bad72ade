#include "fleets/MenuWofPage.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "fleets/MenuWofChapter.h"
#include "foundation/Helper.h"
#include "ui/ButtonToggle.h"
#include "ui/PsdScene.h"

MenuWofPage::MenuWofPage(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle, EClanLeague league)
    : _chapter(chapter), _layout(Helper::findParentNodeWithType<PsdScene>(node)), _node(node), _toggle(toggle),
      _league(league) {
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

bool MenuWofPage::isActiveWithChapter() const { return _active && _chapter && _chapter->isActive(); }
