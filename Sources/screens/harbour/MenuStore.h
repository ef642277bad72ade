// The in-app store screen. For now what the purchase service calls: whether it is open,
// the products it was told were bought and how often its ship page was refreshed.
// Engine thread.
#pragma once

#include "foundation/Variant.h"

#include <vector>

class MenuSceneLayer;

class MenuStore {
public:
    // The store's screen type on the screen-layer stack.
    static constexpr int kType = 4;

    // The open store screen, or null.
    static MenuStore* _instance;

    // The store screen opened at the page of a product category, or null.
    static MenuSceneLayer* create(int category);

    MenuStore();
    ~MenuStore();
    MenuStore(const MenuStore&) = delete;
    MenuStore& operator=(const MenuStore&) = delete;

    // A verified purchase credited `product` (its "Type" tells the page to refresh).
    void productPurchased(const VariantMap& product) { _purchasedProducts.push_back(product); }
    // A verified purchase brought a ship.
    void shipPurchased() { ++_shipPurchases; }

    const std::vector<VariantMap>& getPurchasedProducts() const { return _purchasedProducts; }
    int getShipPurchases() const { return _shipPurchases; }

private:
    std::vector<VariantMap> _purchasedProducts;
    int _shipPurchases = 0;
};
