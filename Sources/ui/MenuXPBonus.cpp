/*
 * Puts an icon and a percentage label into a row and wraps the row in a node of the same size. The
 * row is filled before it is measured, because the node's size and the row's centring both come
 * from it.
 */
#include "ui/MenuXPBonus.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/ResourceType.h"
#include "ui/ButtonPrice.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <cstdio>
#include <new>

MenuXPBonus* MenuXPBonus::create(int percent) {
    auto* mark = new (std::nothrow) MenuXPBonus();
    if (mark && mark->init(percent)) {
        mark->autorelease();
        return mark;
    }
    delete mark;
    return nullptr;
}

bool MenuXPBonus::init(int percent) {
    if (!engine::Node::init()) {
        return false;
    }
    auto* row = MenuLayoutBoxHorizontal::create(5.0f);
    // Without an icon for the type the mark consists of the text alone.
    if (engine::Sprite* icon = ButtonPrice::createIconByType(RESOURCE_XP)) {
        row->addChild(icon);
    }
    // The longest int takes 11 characters with its sign; the plus, the percent sign and the
    // terminator make 14, so 24 bytes hold whatever is passed.
    char text[24];
    std::snprintf(text, sizeof text, "+%i%%", percent);
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Bold", 20.0f);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    row->addChild(label);
    setContentSize(row->getContentSize());
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    addChild(row);
    return true;
}

std::string MenuXPBonus::getDescription() const { return "MenuXPBonus"; }
