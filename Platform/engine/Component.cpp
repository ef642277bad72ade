/*
 * Both factories allocate without throwing and autorelease the result, so a caller that keeps a
 * component must retain it; failed allocation returns null.
 */
#include "engine/Component.h"

#include <new>

namespace engine {

Component* Component::create(const std::string& name) {
    auto* component = new (std::nothrow) Component(name);
    if (component) {
        component->autorelease();
    }
    return component;
}

AudioComponent* AudioComponent::create(const std::string& name) {
    auto* component = new (std::nothrow) AudioComponent(name);
    if (component) {
        component->autorelease();
    }
    return component;
}

} // namespace engine
