// The top bar's counter of the active harbour's range points, uncollected production included, in hundreds. Engine
// thread; reference-counted node.
#pragma once

#include "ui/MenuTopInfoButtonCounter.h"

class MenuTopInfoRangePoint : public MenuTopInfoButtonCounter {
public:
    // Autoreleased, or null.
    static MenuTopInfoRangePoint* create();

    using MenuTopInfoButtonCounter::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuTopInfoRangePoint() = default;
    int readValue() const override;
    int warnBelow() const override { return 1; }
};
