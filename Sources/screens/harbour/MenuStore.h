// The in-app store screen, opened at the page of a product category. For now a screen
// of its type with what the purchase service calls: whether it is open, the products
// it was told were bought and how often its ship page was refreshed; its pages come
// with the store. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

#include <vector>

class MenuStore : public MenuSceneLayer {
public:
    // The store's screen type on the screen-layer stack.
    static constexpr Type kType = 4;

    // The open store screen, or null.
    static MenuStore* _instance;

    // Autoreleased, or null; opened at the page of a product category.
    static MenuStore* create(int category);
    // Without init(): what the account and the session need of an open screen.
    MenuStore();
    ~MenuStore() override;
    std::string getDescription() const override;
    MenuStore(const MenuStore&) = delete;
    MenuStore& operator=(const MenuStore&) = delete;

    // A verified purchase credited `product` (its "Type" tells the page to refresh).
    void productPurchased(const VariantMap& product) { _purchasedProducts.push_back(product); }
    // A verified purchase brought a ship.
    void shipPurchased() { ++_shipPurchases; }

    int getCategory() const { return _category; }
    const std::vector<VariantMap>& getPurchasedProducts() const { return _purchasedProducts; }
    int getShipPurchases() const { return _shipPurchases; }

private:
    int _category = 0;
    std::vector<VariantMap> _purchasedProducts;
    int _shipPurchases = 0;
};
