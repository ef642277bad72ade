// A price dialog with a body node, paid in gold, with the amount alone on its button.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuPriceLayout.h"

class MenuPriceLayoutGold : public MenuPriceLayout {
public:
    // Autoreleased, or null.
    static MenuPriceLayoutGold* create(const std::string& titleKey, engine::Node* contentNode, int amount,
                                       const MenuCallback& callback);

    std::string getDescription() const override;

protected:
    MenuPriceLayoutGold() = default;
};
