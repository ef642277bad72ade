#include "missions/MissionStage.h"

#include <map>
#include <utility>

namespace {

std::map<std::string, MissionStage::Factory>& registeredStages() {
    static std::map<std::string, MissionStage::Factory> stages;
    return stages;
}

} // namespace

MissionStage* MissionStage::create(BattleScene* scene, const std::string& name, const VariantMap& params) {
    auto found = registeredStages().find(name);
    return found == registeredStages().end() ? nullptr : found->second(scene, params);
}

void MissionStage::registerStage(const std::string& name, Factory factory) {
    registeredStages()[name] = std::move(factory);
}

void MissionStage::clearRegisteredStages() { registeredStages().clear(); }

void MissionStage::update(float /*dt*/) {}

void MissionStage::drawOnGui(engine::DrawNode* /*drawNode*/) {}

void MissionStage::setBattleCancel() {}

void MissionStage::createMenuResults() {}

void MissionStage::shipHit(int /*shipLocalID*/, int /*shooterLocalID*/, int /*shellType*/, float /*damage*/) {}

void MissionStage::shipKilled(int /*shipLocalID*/, int /*killerLocalID*/, int /*shellType*/, bool /*fromAircraft*/) {}

void MissionStage::shipUsedArmament(int /*shipLocalID*/, int /*weaponClass*/) {}
