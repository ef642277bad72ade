/*
 * Hands the path to the base class's loader with the button atlas switched off; create() deletes
 * the half-built scene if that loading fails.
 */
#include "ui/PsdSceneLight.h"

#include <new>

PsdSceneLight* PsdSceneLight::create(const std::string& path) {
    auto* scene = new (std::nothrow) PsdSceneLight();
    if (scene && scene->init(path)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool PsdSceneLight::init(const std::string& path) {
    return initFromFile(path, false, "PsdSceneLight::init() -> cannot load '%s'");
}

std::string PsdSceneLight::getDescription() const { return "PsdSceneLight"; }
