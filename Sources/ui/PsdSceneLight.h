// A layout scene that does not load the shared button atlas: for layouts whose
// images all come from their own atlas. Everything else is PsdScene's.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/PsdScene.h"

class PsdSceneLight : public PsdScene {
public:
    // Autoreleased, or null when the document cannot be read.
    static PsdSceneLight* create(const std::string& path);

    using PsdScene::init;
    bool init(const std::string& path) override;
    std::string getDescription() const override;

protected:
    PsdSceneLight() = default;
};
