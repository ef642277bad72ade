/*
 * Places the button by the work area and opens the options menu from one handler, btnTouch, which
 * serves both the click listener and simulatePress. The menu's node name is what lets a later
 * press find the earlier menu and replace it.
 */
#include "ui/ButtonOptions.h"

#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "screens/start/MenuOptions.h"

#include <algorithm>
#include <new>

std::vector<ButtonOptions*> ButtonOptions::_instances;

ButtonOptions* ButtonOptions::create() {
    auto* button = new (std::nothrow) ButtonOptions();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ButtonOptions::ButtonOptions() { _instances.push_back(this); }

ButtonOptions::~ButtonOptions() {
    _instances.erase(std::remove(_instances.begin(), _instances.end(), this), _instances.end());
}

bool ButtonOptions::init() {
    if (!ButtonSimple::init(kImage, kSelectedImage, "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    const engine::Rect workArea = GameLogic::getScreenWorkArea();
    // Half the button's width in from the right edge: a work area ending at x = 1280 and a button
    // 80 wide give 1240.
    setPosition(engine::Vec2(workArea.getMaxX() - getContentSize().width / 2.0f, workArea.getMaxY() - kTopInset));
    addClickEventListener([this](engine::Ref* sender) { btnTouch(sender); });
    setName("ButtonOptions");
    return true;
}

std::string ButtonOptions::getDescription() const { return "ButtonOptions"; }

void ButtonOptions::btnTouch(engine::Ref*) {
    KVLog("ButtonOptions::btnTouch");
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!topmost) {
        return;
    }
    // The old menu goes before the new one is created, so two never share the name. If creation
    // fails, no menu is left open.
    topmost->removeChildByName(kMenuName);
    if (MenuOptions* menu = MenuOptions::create()) {
        topmost->addChild(menu, kMenuZ, kMenuName);
    }
}

// A null sender is fine here because btnTouch ignores its argument.
void ButtonOptions::simulatePress() { btnTouch(nullptr); }
