/*
 * Builds an autoreleased fragment, or returns null on failure; whoever keeps it must retain it.
 */
#include "battle/view/ExplosionFragment.h"

#include <new>

ExplosionFragment* ExplosionFragment::create() {
    auto* fragment = new (std::nothrow) ExplosionFragment();
    if (fragment && fragment->init()) {
        fragment->autorelease();
        return fragment;
    }
    delete fragment;
    return nullptr;
}
