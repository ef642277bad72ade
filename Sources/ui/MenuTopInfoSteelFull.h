// The active harbour's steel against its depot, read every half second. Engine
// thread; reference-counted node.
#pragma once

#include "ui/MenuTopInfoResourceFull.h"

class MenuTopInfoSteelFull : public MenuTopInfoResourceFull {
public:
    static constexpr float kUpdateInterval = 0.5f;

    // Autoreleased, or null.
    static MenuTopInfoSteelFull* create();

    using MenuTopInfoResourceFull::init;
    bool init() override;
    std::string getDescription() const override;

    void updateSteel();

protected:
    MenuTopInfoSteelFull() = default;
};
