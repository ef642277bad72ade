// Working a layout popup as a finger does, for the tests of popups built from a
// layout: a tap on a widget, on a widget the popup's layout names, the text of a
// named label, a toggle's flip and the popup of a kind on the topmost node. A
// missing node fails the test where it is looked up.
#pragma once

#include "engine/Label.h"
#include "engine/UIWidget.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuPopupPsd.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <string>

// The text of the label named `name` under `root`; empty when there is none.
inline std::string namedLabelText(engine::Node* root, const std::string& name) {
    auto* label = root ? dynamic_cast<engine::Label*>(Helper::getChildByNameRecursive(root, name)) : nullptr;
    EXPECT_NE(label, nullptr) << name;
    return label ? label->getString() : std::string();
}

inline void tapWidget(engine::Node* widget) {
    auto* button = dynamic_cast<engine::ui::Widget*>(widget);
    ASSERT_NE(button, nullptr);
    button->getClickCallback()(button);
}

inline void tapNamed(MenuPopupPsd* popup, const std::string& name) {
    SCOPED_TRACE(name);
    tapWidget(popup->getPsdScene()->getChildByNameRecursive(name));
}

// A toggle as a touch works it: flipped first unless it does not flip itself.
inline void flipToggle(engine::Node* node) {
    auto* toggle = dynamic_cast<ButtonToggle*>(node);
    ASSERT_NE(toggle, nullptr);
    if (toggle->toggleOnTouch) {
        toggle->setToggleState(!toggle->getToggleState());
    }
    toggle->getClickCallback()(toggle);
}

// The first child of that kind on the node popups attach to, or null.
template <typename T> T* childOnTopmost() {
    for (engine::Node* child : GameLogic::getInstance()->getTopmost()->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) {
            return found;
        }
    }
    return nullptr;
}
