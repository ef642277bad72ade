// The top bar's counter of the account's gold, in thousands. Engine thread;
// reference-counted node.
#pragma once

#include "ui/MenuTopInfoCounter.h"

class MenuTopInfoGold : public MenuTopInfoCounter {
public:
    // Autoreleased, or null.
    static MenuTopInfoGold* create();

    using MenuTopInfoCounter::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuTopInfoGold() = default;
    int readValue() const override;
    std::string format(int value) const override;
};
