/*
 * Creates touches and moves them along, keeping the last two locations so that getDelta() covers
 * one move.
 */
#include "engine/Touch.h"

#include <new>

namespace engine {

Touch* Touch::create(int id, const Vec2& location, const Vec2& locationInView) {
    auto* touch = new (std::nothrow) Touch();
    if (!touch) {
        return nullptr;
    }
    touch->_id = id;
    touch->_location = location;
    // All three start equal, so the delta is zero until the first move.
    touch->_previousLocation = location;
    touch->_startLocation = location;
    touch->_locationInView = locationInView;
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& location, const Vec2& locationInView) {
    // Must come before the overwrite below, or the delta would always be zero.
    _previousLocation = _location;
    _location = location;
    _locationInView = locationInView;
}

} // namespace engine
