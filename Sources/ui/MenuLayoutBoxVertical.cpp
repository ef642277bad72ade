/*
 * Builds an autoreleased column; a box whose init fails is deleted before null is returned, so no
 * half-built node escapes.
 */
#include "ui/MenuLayoutBoxVertical.h"

#include <new>

MenuLayoutBoxVertical* MenuLayoutBoxVertical::create(float spacing) {
    auto* box = new (std::nothrow) MenuLayoutBoxVertical();
    if (box && box->init(Vertical, spacing)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

std::string MenuLayoutBoxVertical::getDescription() const { return "MenuLayoutBoxVertical"; }
