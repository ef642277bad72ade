// The row of the local player's four boosts; expired ones take no room. Engine
// thread; reference-counted node.
#pragma once

#include "ui/MenuLayoutBox.h"

class MenuPlayerBoosters : public MenuLayoutBox {
public:
    static constexpr float kSpacing = 4.0f;

    // Autoreleased, or null.
    static MenuPlayerBoosters* create();

    using MenuLayoutBox::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuPlayerBoosters() = default;
};
