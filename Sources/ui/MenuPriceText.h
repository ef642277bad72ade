// A price dialog whose body is a text: what the payment is for.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuPrice.h"

class MenuPriceText : public MenuPrice {
public:
    static constexpr float kTextWidth = 500.0f;

    // Autoreleased, or null.
    static MenuPriceText* create(const std::string& titleKey, const std::string& textKey,
                                 const std::string& buttonTextKey, int resourceType, int amount,
                                 const MenuCallback& callback);

    using MenuPrice::init;
    virtual bool init(const std::string& titleKey, const std::string& textKey, const std::string& buttonTextKey,
                      int resourceType, int amount, const MenuCallback& callback);
    std::string getDescription() const override;

protected:
    MenuPriceText() = default;
};
