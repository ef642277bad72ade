#include "screens/harbour/MenuHarbourBattle.h"

#include <algorithm>
#include <iterator>

MenuHarbourBattle* MenuHarbourBattle::_instance = nullptr;
VariantMap MenuHarbourBattle::_startData;

namespace {

constexpr const char* kAssaultCommands[] = {
    "harbourReady",      "harbourNotReady",        "harbourLoadStageState",
    "harbourStartStage", "harbourApplySkillBegin", "harbourApplySkillEnd",
};

} // namespace

MenuHarbourBattle::MenuHarbourBattle() { _instance = this; }

MenuHarbourBattle::~MenuHarbourBattle() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool MenuHarbourBattle::handleServerCommand(const std::string& command, const VariantMap& /*params*/) {
    if (!_instance) {
        return false;
    }
    const bool taken = std::any_of(std::begin(kAssaultCommands), std::end(kAssaultCommands),
                                   [&command](const char* name) { return command == name; });
    if (taken) {
        _instance->_received.push_back(command);
    }
    return taken;
}

engine::Scene* MenuHarbourBattle::create(const VariantMap& startData) {
    engine::Scene* scene = engine::Scene::create();
    if (scene) {
        scene->setName("MenuHarbourBattle");
        _startData = startData;
    }
    return scene;
}
