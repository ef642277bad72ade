// The short burst of sparks played over a number that went up. It places itself at
// its parent's centre, and once both of its particle systems have finished it
// removes itself, so callers only add it (to a label, at kZOrder) and forget it.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

class MenuTadaEffect : public engine::Node {
public:
    // Over the label's text and anything else it carries.
    static constexpr int kZOrder = 200;
    static constexpr float kCheckInterval = 0.5f;

    // Autoreleased, or null.
    static MenuTadaEffect* create();
    // Creates one on `label` at kZOrder; nothing when the label is null.
    static void addTo(engine::Node* label);

    bool init() override;
    std::string getDescription() const override;

    const std::vector<engine::ParticleSystem*>& getSystems() const { return _systems; }
    // Drops the systems that have finished; the effect leaves its parent when none is left.
    void updateEffects();

protected:
    MenuTadaEffect() = default;

private:
    std::vector<engine::ParticleSystem*> _systems;
};
