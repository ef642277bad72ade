#include "ui/MenuPriceLayout.h"

#include "engine/Label.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonPriceWhite.h"

#include <algorithm>
#include <new>

MenuPriceLayout* MenuPriceLayout::create(const std::string& titleKey, engine::Node* content,
                                         const std::string& buttonKey, int resourceType, int price,
                                         const MenuCallback& onPay) {
    auto* layout = new (std::nothrow) MenuPriceLayout();
    if (layout && layout->init(titleKey, content, buttonKey, resourceType, price, onPay)) {
        layout->autorelease();
        return layout;
    }
    delete layout;
    return nullptr;
}

std::string MenuPriceLayout::getDescription() const { return "MenuPriceLayout"; }

bool MenuPriceLayout::init(const std::string& titleKey, engine::Node* content, const std::string& buttonKey,
                           int resourceType, int price, const MenuCallback& onPay) {
    if (!MenuSimple::init(engine::Size(kMinWidth, kMinHeight))) {
        return false;
    }
    createHeaderWithText(titleKey);
    if (content) {
        addContent(content, false);
    }
    _priceButton = ButtonPriceWhite::create(buttonKey, resourceType, price);
    if (!_priceButton) {
        return false;
    }
    _priceButton->setContentSize(engine::Size(kButtonMinWidth, kButtonHeight));
    _priceButton->addClickEventListener([this](engine::Ref*) { pay(); });
    addBottom(_priceButton, 1);
    _onPay = onPay;
    return true;
}

void MenuPriceLayout::pay() {
    if (isClosing()) {
        return;
    }
    // The callback may drop the last reference the scene held.
    retain();
    closeMenu();
    if (_onPay) {
        _onPay(this);
    }
    release();
}
