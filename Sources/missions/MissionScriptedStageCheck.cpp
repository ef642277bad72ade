// The developer's check and export helpers shared by the campaign and operation kinds.
#include "missions/MissionScriptedStage.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/LevelMap.h"
#include "engine/FileUtils.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Limits only the message on screen; the log gets the whole text.
constexpr size_t kCheckTextLimit = 1024;

} // namespace

BattleScene* MissionScriptedStage::createCheckScene(const char* caller) {
    BattleScene* current = BattleScene::_instance;
    BattleScene* scene = BattleScene::create(std::string(), VariantMap(), false, false);
    // Creating a scene can change the global instance. It is put back before the null test, so a
    // failed creation restores it as well.
    BattleScene::_instance = current;
    if (!scene) {
        KVLog("%s -> cannot build a scene for the maps", caller);
    }
    return scene;
}

bool MissionScriptedStage::checkMap(std::ostringstream& errors, BattleScene* scene, const std::string& prefix,
                                    const std::string& map, const std::vector<VariantMap>& rows) {
    const std::string file = map + ".tmx";
    // Only a missing map returns false. Other problems are written to `errors` while the result
    // stays true, so a caller has to look at both.
    if (map.empty() || !engine::FileUtils::getInstance()->isFileExist(file)) {
        errors << prefix << "map '" << file << "' not found\n";
        return false;
    }
    LevelMap level(scene, map);
    const std::map<std::string, std::vector<SpawnPoint>> groups = level.LoadSpawnPointsFromAllLayers();
    if (groups.empty()) {
        errors << prefix << "no point groups\n";
    }
    for (const auto& group : groups) {
        if (group.second.empty()) {
            errors << prefix << "point group '" << group.first << "' is empty\n";
        }
    }
    std::map<std::string, size_t> required;
    for (const VariantMap& row : rows) {
        const std::string group = Helper::getMapString(row, "SpawnGroupPoint");
        if (!group.empty()) {
            // Each row takes one point from its group in battle, so the number of rows naming a
            // group is the number of points it needs. Rows without a group are left out.
            ++required[group];
        }
    }
    for (const auto& entry : required) {
        auto found = groups.find(entry.first);
        // A group the map lacks counts as 0 points. Three rows on a group of two points report
        // present:2 required:3.
        const size_t present = found == groups.end() ? 0 : found->second.size();
        if (present < entry.second) {
            errors << prefix << "group:'" << entry.first << "' -> insufficent spawn points (present:" << present
                   << " required:" << entry.second << ")\n";
        }
    }
    return true;
}

void MissionScriptedStage::showCheckResult(const std::ostringstream& errors, const char* kind, const char* okTitle,
                                           const char* errorTitle) {
    std::string text = errors.str();
    GameLogic* logic = GameLogic::getInstance();
    // The empty stream is the sign of success, so checks must write to it only when something is
    // wrong.
    if (text.empty()) {
        KVLog("%s missions is OK", kind);
        logic->showMenuMessage(std::string(), okTitle);
        return;
    }
    KVLog("%s missions has ERRORS:", kind);
    KVLog("%s", text.c_str());
    if (text.size() > kCheckTextLimit) {
        text.resize(kCheckTextLimit);
    }
    logic->showMenuMessage(text, errorTitle);
}
