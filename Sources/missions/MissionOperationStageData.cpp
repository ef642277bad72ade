// The developer's tools over all operation data: the export of every stage's points
// and the check of each class's maps, spawn groups and ship rows.
#include "missions/MissionOperationStage.h"

#include "battle/world/Ship.h"
#include "foundation/EShipClass.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace {

std::string classPrefix(const std::string& abbr, int shipClass) {
    char text[64];
    std::snprintf(text, sizeof(text), "(operation:%s[%i])", abbr.c_str(), shipClass);
    return text;
}

// Here the map name goes through the fixed buffer, so a very long one is cut at 159 characters in
// total.
std::string stagePrefix(const std::string& abbr, int shipClass, int stage, const std::string& map) {
    char text[160];
    std::snprintf(text, sizeof(text), "(operation:%s[%i] stage:%i map:'%s')", abbr.c_str(), shipClass, stage,
                  map.c_str());
    return text;
}

void checkClass(std::ostringstream& errors, BattleScene* scene, int shipClass) {
    // The lower-case form is needed for the map names built below; the export uses the
    // abbreviation unchanged as its key.
    const std::string abbr = Helper::toLowerCaseString(Ship::classToAbbr(static_cast<EShipClass>(shipClass)));
    const std::string prefix = classPrefix(abbr, shipClass);
    KVLog("%s checking...", prefix.c_str());
    Zarezaduv* data = Zarezaduv::getInstance();
    const int count = data->getOperationStageCount(shipClass);
    // A class without stages is an error of its own, since the loop below would pass over it
    // silently.
    if (count <= 0) {
        errors << prefix << " -> no stages\n";
        return;
    }
    // The maps are looked for by their naming pattern.
    for (int stage = 0; stage < count; ++stage) {
        char map[64];
        // Stage indexes start at 0 but map names at 1: stage 0 of class "x" looks for
        // "operation_x_stage1". The "Map" column that the constructor plays from is not read here.
        std::snprintf(map, sizeof(map), "operation_%s_stage%d", abbr.c_str(), stage + 1);
        // The result of checkMap is not needed, because no further check of the stage depends on
        // it.
        MissionScriptedStage::checkMap(errors, scene, stagePrefix(abbr, shipClass, stage, map) + " -> ", map,
                                       data->getOperationShips(shipClass, stage));
    }
}

} // namespace

// Makes 6 * 10 = 60 stages, ten for each class. In a class with 7 stages, indexes 7 to 9 are
// lowered to 6 by the constructor, so its last stage appears four times.
VariantMap MissionOperationStage::exportAllMissionsData() {
    _exporting = true;
    VariantMap classes;
    for (int shipClass = 0; shipClass < kClassCount; ++shipClass) {
        VariantVector stages;
        for (int stage = 0; stage < kExportStages; ++stage) {
            stages.push_back(Variant(exportStageData(
                "MissionOperationStage", VariantMap{{"class", Variant(shipClass)}, {"stage", Variant(stage)}})));
        }
        classes[Ship::classToAbbr(static_cast<EShipClass>(shipClass))] = Variant(stages);
    }
    // Cleared only after the last stage is built, since every exportStageData call above has to
    // run with the flag set.
    _exporting = false;
    return classes;
}

void MissionOperationStage::checkAllMissions() {
    // When no scene can be made, the check ends without showing a result.
    BattleScene* scene = createCheckScene("MissionOperationStage::checkAllMissions()");
    if (!scene) {
        return;
    }
    std::ostringstream errors;
    for (int shipClass = 0; shipClass < kClassCount; ++shipClass) {
        checkClass(errors, scene, shipClass);
    }
    showCheckResult(errors, "Operation", "Operation missions OK", "Operation errors");
}
