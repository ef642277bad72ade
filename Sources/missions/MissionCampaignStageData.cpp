// The developer's tools over all campaign data: the export of every mission's points
// and the check of chapters, layout files, maps, spawn groups and ship rows.
#include "missions/MissionCampaignStage.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "engine/FileUtils.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kCheckNations = 7;
constexpr int kExportNations = 5;
constexpr int kChapters = 8;
constexpr int kExportMissions = 5;
constexpr size_t kCheckTextLimit = 1024;

std::string chapterPrefix(int nation, int chapter) {
    char text[64];
    std::snprintf(text, sizeof(text), "(nation:%i chapter:%i) -> ", nation, chapter);
    return text;
}

std::string missionPrefix(int nation, int chapter, int mission, const std::string& map) {
    char text[96];
    std::snprintf(text, sizeof(text), "(nation:%i chapter:%i mission:%i map:'", nation, chapter, mission);
    return text + map + "') -> ";
}

VariantMap exportMission(int nation, int chapter, int mission) {
    return MissionStage::exportStageData(
        "MissionCampaignStage",
        VariantMap{{"nation", Variant(nation)}, {"chapter", Variant(chapter)}, {"mission", Variant(mission)}});
}

void checkShipRows(std::ostringstream& errors, const std::string& prefix, int nation, int chapter, int mission,
                   const std::map<std::string, std::vector<SpawnPoint>>& groups) {
    Zarezaduv* data = Zarezaduv::getInstance();
    const int nations[2] = {nation, data->getNationEnemy(nation)};
    std::map<std::string, size_t> required;
    const std::vector<VariantMap> rows = data->getCampaignShipsData(nation, chapter, mission);
    for (size_t i = 0; i < rows.size(); ++i) {
        const VariantMap& row = rows[i];
        const std::string group = Helper::getMapString(row, "SpawnGroupPoint");
        if (!group.empty()) {
            ++required[group];
        }
        if (Helper::getMapInt(row, "TRVQ") != 0) {
            continue;
        }
        const std::string abbr = Helper::getMapString(row, "Class");
        const int shipClass = static_cast<int>(Ship::classFromAbbr(abbr));
        const int rowNation = nations[Helper::getMapInt(row, "Team") == 0 ? 0 : 1];
        if (data->getShipListByNationForMissionNotInShop(rowNation, shipClass).empty() &&
            data->getShipListByNationForMission(rowNation, shipClass).empty()) {
            errors << prefix << "ship row " << i << " -> no ship of class '" << abbr << "' for nation " << rowNation
                   << "\n";
        }
    }
    for (const auto& entry : required) {
        auto found = groups.find(entry.first);
        const size_t present = found == groups.end() ? 0 : found->second.size();
        if (present < entry.second) {
            errors << prefix << "group:'" << entry.first << "' -> insufficent spawn points (present:" << present
                   << " required:" << entry.second << ")\n";
        }
    }
}

void checkMission(std::ostringstream& errors, BattleScene* scene, int nation, int chapter, const VariantMap& row) {
    const int mission = Helper::getMapInt(row, "Mission");
    const std::string map = Helper::getMapString(row, "Map");
    const std::string prefix = missionPrefix(nation, chapter, mission, map);
    const std::string file = map + ".tmx";
    if (map.empty() || !engine::FileUtils::getInstance()->isFileExist(file)) {
        errors << prefix << "map '" << file << "' not found\n";
        return;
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
    checkShipRows(errors, prefix, nation, chapter, mission, groups);
}

void checkChapter(std::ostringstream& errors, BattleScene* scene, int nation, int chapter) {
    const std::string prefix = chapterPrefix(nation, chapter);
    KVLog("%s checking...", prefix.c_str());
    Zarezaduv* data = Zarezaduv::getInstance();
    const VariantMap chapterData = data->getCampaignChapterData(nation, chapter);
    if (chapterData.empty()) {
        errors << prefix << "chapter data not found\n";
        return;
    }
    const struct {
        const char* column;
        const char* name;
    } layouts[] = {{"GlobalCSB", "globalCSB"}, {"LocalCSB", "localCSB"}};
    for (const auto& layout : layouts) {
        const std::string path = "Campaign_CSB/" + Helper::getMapString(chapterData, layout.column) + ".csb";
        if (!engine::FileUtils::getInstance()->isFileExist(path)) {
            errors << prefix << layout.name << " file '" << path << "' not found\n";
        }
    }
    for (const VariantMap& row : data->getCampaignMissionsData(nation, chapter)) {
        checkMission(errors, scene, nation, chapter, row);
    }
}

} // namespace

VariantMap MissionCampaignStage::exportAllMissionsData() {
    _exporting = true;
    VariantVector nations;
    for (int nation = 1; nation <= kExportNations; ++nation) {
        VariantVector chapters;
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            VariantVector missions;
            for (int mission = 1; mission <= kExportMissions; ++mission) {
                missions.push_back(Variant(exportMission(nation, chapter, mission)));
            }
            chapters.push_back(Variant(VariantMap{{"chapter", Variant(chapter)}, {"missions", Variant(missions)}}));
        }
        nations.push_back(Variant(VariantMap{{"nation", Variant(nation)}, {"chapters", Variant(chapters)}}));
    }
    _exporting = false;
    return VariantMap{{"nations", Variant(nations)}};
}

void MissionCampaignStage::checkAllMissions() {
    BattleScene* current = BattleScene::_instance;
    BattleScene* scene = BattleScene::create(std::string(), VariantMap(), false, false);
    BattleScene::_instance = current;
    if (!scene) {
        KVLog("MissionCampaignStage::checkAllMissions() -> cannot build a scene for the maps");
        return;
    }
    std::ostringstream errors;
    for (int nation = 1; nation <= kCheckNations; ++nation) {
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            checkChapter(errors, scene, nation, chapter);
        }
    }
    std::string text = errors.str();
    GameLogic* logic = GameLogic::getInstance();
    if (text.empty()) {
        KVLog("Campaign missions is OK");
        logic->showMenuMessage(std::string(), "Campaign missions OK");
        return;
    }
    KVLog("Campaign missions has ERRORS:");
    KVLog("%s", text.c_str());
    if (text.size() > kCheckTextLimit) {
        text.resize(kCheckTextLimit);
    }
    logic->showMenuMessage(text, "Campaign errors");
}
