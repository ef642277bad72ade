/*
 * Starts the particle systems that load and polls them every kCheckInterval until none is active,
 * then takes the effect off its parent. The children keep the systems alive, while _systems only
 * tracks which are still running.
 */
#include "ui/MenuTadaEffect.h"

#include "engine/ActionInstant.h"
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <new>

namespace {

const char* const kSystemFiles[] = {"pd_particle/tada_resources1.plist", "pd_particle/tada_resources2.plist"};
const engine::Vec2 kCentre(0.5f, 0.5f);

} // namespace

MenuTadaEffect* MenuTadaEffect::create() {
    auto* effect = new (std::nothrow) MenuTadaEffect();
    if (effect && effect->init()) {
        effect->autorelease();
        return effect;
    }
    delete effect;
    return nullptr;
}

// Calling this again while an effect is still playing adds a second one on top.
void MenuTadaEffect::addTo(engine::Node* label) {
    if (!label) {
        return;
    }
    if (MenuTadaEffect* effect = create()) {
        label->addChild(effect, kZOrder);
    }
}

bool MenuTadaEffect::init() {
    if (!engine::Node::init()) {
        return false;
    }
    for (const char* file : kSystemFiles) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(file);
        if (!system) {
            // A missing system is tolerated; if neither loads, the first check finds the list
            // empty and removes the effect.
            continue;
        }
        system->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
        system->setPositionNormalized(kCentre);
        addChild(system);
        _systems.push_back(system);
    }
    setAnchorPoint(kCentre);
    setPositionNormalized(kCentre);
    schedule([this](float) { updateEffects(); }, kCheckInterval, "updateEffects");
    return true;
}

std::string MenuTadaEffect::getDescription() const { return "MenuTadaEffect"; }

// The end is noticed at the next check: systems that stop at 1.2 s are dropped at about 1.5 s.
// Unscheduling also keeps a later check from queuing a second removal.
void MenuTadaEffect::updateEffects() {
    _systems.erase(std::remove_if(_systems.begin(), _systems.end(),
                                  [](engine::ParticleSystem* system) { return !system->isActive(); }),
                   _systems.end());
    if (_systems.empty()) {
        // Not from inside its own timer: the removal may free the node.
        unschedule("updateEffects");
        runAction(engine::RemoveSelf::create());
    }
}
