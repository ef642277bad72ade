// The top bar's ship-card counter: free card slots of the active harbour against its
// capacity ("free / capacity"), warning while no slot is free. No burst: a card
// more is a slot less. Engine thread; reference-counted node.
#pragma once

#include "ui/MenuTopInfoButtonCounter.h"

class MenuTopInfoShipcard : public MenuTopInfoButtonCounter {
public:
    // Autoreleased, or null.
    static MenuTopInfoShipcard* create();

    using MenuTopInfoButtonCounter::init;
    bool init() override;
    std::string getDescription() const override;
    void refresh() override;

    int getCapacity() const { return _capacity; }

protected:
    MenuTopInfoShipcard() = default;

private:
    void read(int& freeSlots, int& capacity) const;
    void show();

    int _capacity = 0;
};
