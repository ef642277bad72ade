/*
 * Fixes the line type to rows and leaves the rest to the base table. One factory limits a row by
 * length and the other by item count; the base initialiser sets the limit that was not given to 0,
 * which disables it.
 */
#include "ui/MenuLayoutTableHorizontal.h"

#include <new>

MenuLayoutTableHorizontal* MenuLayoutTableHorizontal::create(float maximumLength, float spacing) {
    auto* table = new (std::nothrow) MenuLayoutTableHorizontal();
    if (table && table->initWithSize(Horizontal, maximumLength, spacing)) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

MenuLayoutTableHorizontal* MenuLayoutTableHorizontal::createWithCount(int itemsPerLine, float spacing) {
    auto* table = new (std::nothrow) MenuLayoutTableHorizontal();
    if (table && table->initWithCount(Horizontal, itemsPerLine, spacing)) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

std::string MenuLayoutTableHorizontal::getDescription() const { return "MenuLayoutTableHorizontal"; }
