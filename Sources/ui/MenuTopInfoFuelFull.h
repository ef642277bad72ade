// The active harbour's fuel against its depot, read every half second. Engine
// thread; reference-counted node.
#pragma once

#include "ui/MenuTopInfoResourceFull.h"

class MenuTopInfoFuelFull : public MenuTopInfoResourceFull {
public:
    static constexpr float kUpdateInterval = 0.5f;

    // Autoreleased, or null.
    static MenuTopInfoFuelFull* create();

    using MenuTopInfoResourceFull::init;
    bool init() override;
    std::string getDescription() const override;

    void updateFuel();

protected:
    MenuTopInfoFuelFull() = default;
};
