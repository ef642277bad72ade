// A text price dialog paid in gold, with the amount alone on its button.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuPriceText.h"

class GamePlayer;

class MenuPriceTextGold : public MenuPriceText {
public:
    // Autoreleased, or null.
    static MenuPriceTextGold* create(const std::string& titleKey, const std::string& textKey, int amount,
                                     const MenuCallback& callback);

    std::string getDescription() const override;

protected:
    using Purchase = bool (GamePlayer::*)(int gold);

    MenuPriceTextGold() = default;

    // What the buy-for-gold dialogs share: the gold price of the missing amount on the
    // button, and a payable tap that closes the dialog and sends `purchase` with the
    // button's price. `missingAmount` is the dialog's own field, set on success; while
    // it is 0 a tap sends nothing.
    bool initBuyForGold(const std::string& titleKey, const std::string& textKey, int goldPrice, int missing,
                        int& missingAmount, Purchase purchase);
};
