/*
 * Builds an autoreleased row; when init fails the box is deleted here, so a caller must handle
 * null before adding children.
 */
#include "ui/MenuLayoutBoxHorizontal.h"

#include <new>

MenuLayoutBoxHorizontal* MenuLayoutBoxHorizontal::create(float spacing) {
    auto* box = new (std::nothrow) MenuLayoutBoxHorizontal();
    if (box && box->init(Horizontal, spacing)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

std::string MenuLayoutBoxHorizontal::getDescription() const { return "MenuLayoutBoxHorizontal"; }
