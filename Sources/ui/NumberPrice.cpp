/*
 * Builds a row of a resource icon and a number and lets both be changed later. The named create
 * functions pass their resource type to create(), and init() adds the icon first and the label
 * second, which fixes their order in the row. Each later change ends with a new layout, since a
 * new number or picture can have another width.
 */
#include "ui/NumberPrice.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/ButtonPrice.h"

#include <new>
#include <string>

NumberPrice* NumberPrice::create(ResourceType type, int price, float spacing) {
    auto* row = new (std::nothrow) NumberPrice();
    if (row && row->init(type, price, spacing)) {
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}

NumberPrice* NumberPrice::createGold(int price, float spacing) { return create(RESOURCE_GOLD, price, spacing); }
NumberPrice* NumberPrice::createSteel(int price, float spacing) { return create(RESOURCE_STEEL, price, spacing); }
NumberPrice* NumberPrice::createFuel(int price, float spacing) { return create(RESOURCE_FUEL, price, spacing); }
NumberPrice* NumberPrice::createDebris(int price, float spacing) { return create(RESOURCE_DEBRIS, price, spacing); }
NumberPrice* NumberPrice::createRangePoints(int price, float spacing) {
    return create(RESOURCE_RANGE_POINTS, price, spacing);
}

bool NumberPrice::init(ResourceType type, int amount, float spacing) {
    if (!MenuLayoutBox::init(Horizontal, spacing)) {
        return false;
    }
    icon = ButtonPrice::createIconByType(type);
    // A type without an icon gives a row with the number alone. setResType() then does nothing, as
    // it has no sprite to repaint.
    if (icon) {
        addChild(icon);
    }
    priceLabel = engine::Label::createWithSystemFont(std::to_string(amount), "Roboto-Regular", kFontSize);
    if (!priceLabel) {
        return false;
    }
    priceLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
    priceLabel->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    addChild(priceLabel);
    price = amount;
    forceDoLayout();
    return true;
}

std::string NumberPrice::getDescription() const { return "NumberPrice"; }

void NumberPrice::setPrice(int amount) {
    price = amount;
    // No null check is needed after create(), because init() fails when the label cannot be made.
    priceLabel->setString(std::to_string(amount));
    forceDoLayout();
}

void NumberPrice::setResType(ResourceType type) {
    // This new icon is made just to read its frame and is not added to the row; the sprite already
    // there is repainted and so keeps its place.
    engine::Sprite* picture = ButtonPrice::createIconByType(type);
    if (!picture || !icon) {
        return;
    }
    // The frame's name stays readable when the picture is an atlas frame.
    if (!picture->getSpriteFrameName().empty()) {
        icon->setSpriteFrame(picture->getSpriteFrameName());
    } else {
        icon->setSpriteFrame(picture->getSpriteFrame());
    }
    forceDoLayout();
}
