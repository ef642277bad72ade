/*
 * Loads the layout through MenuPopupPsd and answers three named buttons alike, by opening the
 * coupon page and then closing the popup.
 */
#include "screens/harbour/MenuCoupon.h"

#include "foundation/KVLog.h"
#include "server/ProductSite.h"

#include <new>
#include <string>

MenuCoupon* MenuCoupon::create() {
    auto* popup = new (std::nothrow) MenuCoupon();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuCoupon::~MenuCoupon() { KVLog("MenuCoupon destroy (%p)", static_cast<void*>(this)); }

std::string MenuCoupon::getDescription() const { return "MenuCoupon"; }

bool MenuCoupon::init() { return MenuPopupPsd::init(kLayout, true); }

std::string MenuCoupon::getCouponURL() { return ProductSite::getPageURL(kCouponPage); }

void MenuCoupon::buttonPsdTapped(engine::Ref* sender) {
    MenuPopupPsd::buttonPsdTapped(sender);
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node, null included, gives an empty name, which matches none of the
    // three buttons. Other taps therefore get the base class handling only and reach neither
    // openPage nor close.
    const std::string name = node ? node->getName() : std::string();
    if (name != "#button_activate" && name != "#button_gold" && name != "#buttonOK") {
        return;
    }
    ProductSite::openPage(getCouponURL(), "MenuCoupon::buttonPsdTapped()");
    close();
}
