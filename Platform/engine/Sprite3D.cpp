/*
 * Creates empty 3D model nodes, handing back an autoreleased object or null when allocation or
 * `init()` fails.
 */
#include "engine/Sprite3D.h"

#include <new>

namespace engine {

Sprite3D* Sprite3D::create() {
    auto* model = new (std::nothrow) Sprite3D();
    if (model && model->init()) {
        model->autorelease();
        return model;
    }
    delete model;
    return nullptr;
}

std::string Sprite3D::getDescription() const { return "Sprite3D"; }

} // namespace engine
