// The top bar's counter of the account's steel at the active harbour, in short form. Engine thread;
// reference-counted node.
#pragma once

#include "ui/MenuTopInfoCounter.h"

class MenuTopInfoSteel : public MenuTopInfoCounter {
public:
    // Autoreleased, or null.
    static MenuTopInfoSteel* create();

    using MenuTopInfoCounter::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuTopInfoSteel() = default;
    int readValue() const override;
    std::string format(int value) const override;
};
