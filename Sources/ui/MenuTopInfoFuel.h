// The top bar's counter of the account's fuel at the active harbour, in short form. Engine thread;
// reference-counted node.
#pragma once

#include "ui/MenuTopInfoCounter.h"

class MenuTopInfoFuel : public MenuTopInfoCounter {
public:
    // Autoreleased, or null.
    static MenuTopInfoFuel* create();

    using MenuTopInfoCounter::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuTopInfoFuel() = default;
    int readValue() const override;
    std::string format(int value) const override;
};
