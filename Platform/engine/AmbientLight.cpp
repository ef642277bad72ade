/*
 * Builds an autoreleased node that carries the light's colour as its own, or gives null when
 * allocation or init() fails.
 */
#include "engine/AmbientLight.h"

#include <new>

namespace engine {

AmbientLight* AmbientLight::create(const Color3B& color) {
    auto* light = new (std::nothrow) AmbientLight();
    if (!light || !light->init()) {
        delete light;
        return nullptr;
    }
    light->setColor(color);
    light->autorelease();
    return light;
}

std::string AmbientLight::getDescription() const { return "AmbientLight"; }

} // namespace engine
