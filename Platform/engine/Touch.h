// One finger on the screen, from touch-down to lift-off. Locations are in design
// points with the origin at the lower left (what nodes are laid out in); the view
// location is in the frame's pixels with the origin at the upper left, as the
// platform reports it. The GLView creates and updates touches; listeners read
// them. Reference counted; engine thread only.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Touch : public Ref {
public:
    // Autoreleased.
    static Touch* create(int id, const Vec2& location, const Vec2& locationInView);

    int getID() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previousLocation; }
    const Vec2& getStartLocation() const { return _startLocation; }
    const Vec2& getLocationInView() const { return _locationInView; }
    Vec2 getDelta() const { return _location - _previousLocation; }

    // A move: the current location becomes the previous one.
    void moveTo(const Vec2& location, const Vec2& locationInView);

private:
    Touch() = default;

    int _id = 0;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
    Vec2 _locationInView;
};

} // namespace engine
