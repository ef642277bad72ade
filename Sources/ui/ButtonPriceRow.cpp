/*
 * Makes the labels, icon and row for price and reward buttons, then fits the button to the result.
 * createNormal() assembles the row and attach() hangs it on the button. Sizes are derived from the
 * row through sizeAround(), so the row needs its children before it is attached.
 */
#include "ui/ButtonPriceRow.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <algorithm>

engine::Label* ButtonPriceRow::createCaption(const std::string& textKey) {
    engine::Label* label = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString(textKey), "Roboto-Regular", kCaptionFontSize);
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    return label;
}

engine::Label* ButtonPriceRow::createAmount(const std::string& text, int outline) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Bold", kAmountFontSize);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    if (outline > 0) {
        label->enableOutline(engine::Color4B(0, 0, 0, 255), outline);
    }
    return label;
}

// `caption` and `amount` are written only when their part is made, and `caption` is read again at
// the end, so callers pass them in as null. A negative price gives no amount, and the order is not
// reversed either.
MenuLayoutBox* ButtonPriceRow::createNormal(const std::string& textKey, int resourceType, int price, bool enough,
                                            engine::Label*& caption, engine::Sprite*& icon, engine::Label*& amount) {
    auto* row = MenuLayoutBoxHorizontal::create(ButtonPrice::kRowSpacing);
    if (!textKey.empty()) {
        caption = createCaption(textKey);
        row->addChild(caption);
    }
    icon = ButtonPrice::createIconByType(resourceType);
    if (icon) {
        row->addChild(icon);
    }
    if (price >= 1) {
        amount = createAmount(Helper::IntToThousandString(price), kAmountOutline);
        if (!enough) {
            amount->setTextColor(engine::Color4B(255, 0, 0, 255));
        }
        row->addChild(amount);
    }
    if (caption && icon && price == 0) {
        row->setReverseSortMode(true);
    }
    return row;
}

void ButtonPriceRow::attach(ButtonSimple* button, MenuLayoutBox* row) {
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    button->addChild(row, kRowZ);
    const engine::Size around = sizeAround(row);
    const float imageHeight = button->getNormalTextureSize().height;
    // A row 100 wide and 30 high needs a width of 140, which kMinWidth raises to 180; its height
    // becomes 33 unless the normal image is taller.
    button->setContentSize(engine::Size(std::max(around.width, ButtonPrice::kMinWidth),
                                        std::max(imageHeight, around.height * ButtonPrice::kRowHeightFactor)));
}

engine::Size ButtonPriceRow::sizeAround(const MenuLayoutBox* row) {
    if (!row) {
        return engine::Size();
    }
    const engine::Size size = row->getContentSize();
    return engine::Size(size.width + ButtonPrice::kRowPadding, size.height);
}

// Without a row the minimum is zero, so `size` passes through and a button can be sized before its
// first row exists.
engine::Size ButtonPriceRow::atLeastRow(const MenuLayoutBox* row, const engine::Size& size) {
    const engine::Size around = sizeAround(row);
    return engine::Size(std::max(size.width, around.width), std::max(size.height, around.height));
}

void ButtonPriceRow::setFontSize(engine::Label* amount, engine::Label* caption, MenuLayoutBox* row, float size) {
    for (engine::Label* label : {amount, caption}) {
        if (label) {
            label->setSystemFontSize(size);
        }
    }
    // New font sizes change the extents of the labels, so the row is laid out again before a
    // caller measures it.
    if (row) {
        row->forceDoLayout();
    }
}
