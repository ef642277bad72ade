/*
 * Fixes the line type to columns and leaves the rest to the base table. Here the maximum length is
 * a height, while the count variant ends a column after a number of items; either way a failed
 * init gives null.
 */
#include "ui/MenuLayoutTableVertical.h"

#include <new>

MenuLayoutTableVertical* MenuLayoutTableVertical::create(float maximumLength, float spacing) {
    auto* table = new (std::nothrow) MenuLayoutTableVertical();
    if (table && table->initWithSize(Vertical, maximumLength, spacing)) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

MenuLayoutTableVertical* MenuLayoutTableVertical::createWithCount(int itemsPerLine, float spacing) {
    auto* table = new (std::nothrow) MenuLayoutTableVertical();
    if (table && table->initWithCount(Vertical, itemsPerLine, spacing)) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

std::string MenuLayoutTableVertical::getDescription() const { return "MenuLayoutTableVertical"; }
