/*
 * Shows a reward and passes taps to the click callback. init() and the setters store the values,
 * and updateContentLayout() builds a new row from them. Attaching that row resizes the button
 * through the overridden setContentSize(), which reads contentBox.
 */
#include "ui/ButtonReward.h"

#include "foundation/KVLog.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonPriceRow.h"
#include "ui/MenuLayoutBox.h"

#include <new>

ButtonReward* ButtonReward::create(const std::string& textKey, int resourceType, int amount) {
    auto* button = new (std::nothrow) ButtonReward();
    if (button && button->init(textKey, resourceType, amount)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ButtonReward::~ButtonReward() = default;

bool ButtonReward::init(const std::string& textKey, int resourceType, int amount) {
    if (!ButtonSimple::init(kImage, kPressedImage, "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    setTouchEnabled(true);
    // Stored directly, not through the setters, so the row is built once, with all three values in
    // place.
    price = amount;
    text = textKey;
    resType = resourceType;
    setScale9Enabled(true);
    updateContentLayout();
    setBlick(ButtonPrice::kBlickImage);
    setShadowOffset(engine::Vec2(2, -2));
    // The qualified name is needed because this class's own addClickEventListener() hides the
    // widget's.
    engine::ui::Widget::addClickEventListener([this](engine::Ref*) { btnTouched(); });
    return true;
}

std::string ButtonReward::getDescription() const { return "ButtonReward"; }

void ButtonReward::setPrice(int amount) {
    if (amount != price) {
        price = amount;
        updateContentLayout();
    }
}

void ButtonReward::setResType(int resourceType) {
    if (resourceType != resType) {
        resType = resourceType;
        updateContentLayout();
    }
}

void ButtonReward::setText(const std::string& textKey) {
    if (textKey != text) {
        text = textKey;
        updateContentLayout();
    }
}

void ButtonReward::setTextFontSize(float size) {
    ButtonPriceRow::setFontSize(priceLabel, textLabel, contentBox, size);
    setContentSize(ButtonPriceRow::sizeAround(contentBox));
}

void ButtonReward::setContentSize(const engine::Size& size) {
    ButtonSimple::setContentSize(ButtonPriceRow::atLeastRow(contentBox, size));
}

void ButtonReward::updateContentLayout() {
    if (contentBox) {
        contentBox->removeFromParent();
        contentBox = nullptr;
    }
    // The old labels and icon may go away with their row, so the pointers are cleared;
    // createNormal() also needs `textLabel` to be null when there is no caption.
    priceLabel = nullptr;
    textLabel = nullptr;
    icon = nullptr;
    contentBox = ButtonPriceRow::createNormal(text, resType, price, true, textLabel, icon, priceLabel);
    // contentBox is set before this call because attach() ends in setContentSize(), which measures
    // it.
    ButtonPriceRow::attach(this, contentBox);
}

void ButtonReward::btnTouched() {
    KVLog("ButtonReward::btnTouched");
    if (clickCallback) {
        clickCallback(this);
    }
}
