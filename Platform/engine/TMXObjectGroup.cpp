/*
 * Finds a group's custom properties by key and its objects by a scan in list order, giving an
 * empty result on a miss.
 */
#include "engine/TMXObjectGroup.h"

namespace engine {

Value TMXObjectGroup::getProperty(const std::string& name) const {
    auto found = _properties.find(name);
    return found == _properties.end() ? Value() : found->second;
}

const ValueMap& TMXObjectGroup::getObject(const std::string& name) const {
    for (const Value& object : _objects) {
        const ValueMap& map = object.asValueMap();
        auto found = map.find("name");
        // An object without a "name" key is passed over.
        if (found != map.end() && found->second.asString() == name) {
            return map;
        }
    }
    return ValueMapNull;
}

} // namespace engine
