// The top bar's counter of the active harbour's debris; fewer than 20 after a change warns. Engine thread;
// reference-counted node.
#pragma once

#include "ui/MenuTopInfoButtonCounter.h"

class MenuTopInfoDebris : public MenuTopInfoButtonCounter {
public:
    // Autoreleased, or null.
    static MenuTopInfoDebris* create();

    using MenuTopInfoButtonCounter::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuTopInfoDebris() = default;
    int readValue() const override;
    int warnBelow() const override { return 20; }
};
