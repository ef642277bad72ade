// The coupon popup from the layout "menu_psd/menu_coupon.xml": it tells the player
// where coupons are redeemed, and each of its buttons opens the coupon page of the
// product's web site and closes. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "ui/MenuPopupPsd.h"

class MenuCoupon : public MenuPopupPsd {
public:
    static constexpr const char* kLayout = "menu_psd/menu_coupon.xml";
    // The page on the product's site, after the publisher's site address.
    static constexpr const char* kCouponPage = "/main.aspx#Coupon";

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuCoupon* create();
    ~MenuCoupon() override;

    using MenuPopupPsd::init;
    bool init() override;
    std::string getDescription() const override;
    void buttonPsdTapped(engine::Ref* sender) override;

    // The coupon page at the selected publisher's site; empty when it has none.
    static std::string getCouponURL();

protected:
    MenuCoupon() = default;
};
