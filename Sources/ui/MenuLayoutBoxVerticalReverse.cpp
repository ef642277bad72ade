/*
 * Builds a plain vertical box and turns on reverse sorting once init has succeeded; that step sits
 * in create(), so calling init() alone misses it.
 */
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

MenuLayoutBoxVerticalReverse* MenuLayoutBoxVerticalReverse::create(float spacing) {
    auto* box = new (std::nothrow) MenuLayoutBoxVerticalReverse();
    if (box && box->init(Vertical, spacing)) {
        box->setReverseSortMode(true);
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

std::string MenuLayoutBoxVerticalReverse::getDescription() const { return "MenuLayoutBoxVerticalReverse"; }
