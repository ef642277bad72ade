// One object group of a Tiled map: its name, properties and objects. Each object
// is a ValueMap with "name", "type", "id", "x", "y" (the object's lower-left
// corner in map pixels from the map's lower-left corner, y up), "width",
// "height", "points" or "polylinePoints" (lists of {"x", "y"} offsets in map
// pixels as the file gives them, y down), "gid" and "rotation" when the object has
// them, and its custom properties merged in (they never replace those keys).
// A plain value kept by the map-info reader and the map node; engine thread only.
#pragma once

#include "engine/Types.h"
#include "engine/Value.h"

#include <string>

namespace engine {

class TMXObjectGroup {
public:
    const std::string& getGroupName() const { return _groupName; }
    void setGroupName(const std::string& name) { _groupName = name; }

    // Pixel offset as the file gives it (x right, y down).
    const Vec2& getPositionOffset() const { return _positionOffset; }
    void setPositionOffset(const Vec2& offset) { _positionOffset = offset; }

    const ValueMap& getProperties() const { return _properties; }
    void setProperties(const ValueMap& properties) { _properties = properties; }
    // Null value when missing.
    Value getProperty(const std::string& name) const;

    // In file order.
    const ValueVector& getObjects() const { return _objects; }
    ValueVector& getObjects() { return _objects; }
    // The first object with that "name"; an empty map when none.
    const ValueMap& getObject(const std::string& name) const;

private:
    std::string _groupName;
    Vec2 _positionOffset;
    ValueMap _properties;
    ValueVector _objects;
};

} // namespace engine
