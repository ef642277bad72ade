/*
 * Creates directional lights: init() must succeed before direction and colour are set, and the
 * light is autoreleased last, so the failure path can delete it directly.
 */
#include "engine/DirectionLight.h"

#include <new>

namespace engine {

DirectionLight* DirectionLight::create(const Vec3& direction, const Color3B& color) {
    auto* light = new (std::nothrow) DirectionLight();
    if (!light || !light->init()) {
        delete light;
        return nullptr;
    }
    light->_direction = direction;
    light->setColor(color);
    light->autorelease();
    return light;
}

std::string DirectionLight::getDescription() const { return "DirectionLight"; }

} // namespace engine
