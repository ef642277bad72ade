/*
 * Turns a sailor record into plain slot numbers and a slot into a set of button flags. No state is
 * kept: each result depends on the arguments alone, so the calls can come in any order.
 */
#include "screens/fleet_development/CrewButtonRules.h"

#include "foundation/Helper.h"

#include <string>

CrewButtonRules::Buttons CrewButtonRules::decide(const Slot& slot, int accountCrewXP) {
    Buttons buttons;
    buttons.crewXP = needCrewXPButton(slot, accountCrewXP);
    buttons.train = needTrainButton(slot);
    buttons.finish = needFinishButton(slot);
    buttons.expert = needPromoteToExpertButton(slot);
    buttons.master = needPromoteToMasterButton(slot);
    return buttons;
}

int CrewButtonRules::listEntry(const VariantMap& map, const char* key, int index) {
    const VariantVector& list = Helper::getMapVector(map, key);
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return 0;
    }
    return list[static_cast<size_t>(index)].asInt();
}

CrewButtonRules::SailorValues CrewButtonRules::readSailor(const VariantMap& sailor) {
    SailorValues values;
    values.level = Helper::getMapInt(sailor, "Level");
    const int xpCount = static_cast<int>(Helper::getMapVector(sailor, "XPLevels").size());
    const int timeCount = static_cast<int>(Helper::getMapVector(sailor, "TimeLevels").size());
    // Below the last level the following time must exist as well. With four entries in both lists,
    // levels 0 to 3 are complete; with only three times, level 2 is not, as its next time is
    // missing.
    values.complete = values.level >= 0 && values.level < xpCount && values.level < timeCount &&
                      (values.level >= kLastLevel || values.level + 1 < timeCount);
    values.xpNeeded = listEntry(sailor, "XPLevels", values.level);
    values.trainingTime = listEntry(sailor, "TimeLevels", values.level);
    // The last level has no further training: its next time is 0 by rule, not by data.
    values.nextTrainingTime = values.level < kLastLevel ? listEntry(sailor, "TimeLevels", values.level + 1) : 0;
    return values;
}

int CrewButtonRules::trainCost(const VariantMap& crewRow, int level, int trainPercent) {
    // Columns count from 1 while levels count from 0, so level 0 reads "TrainCost1".
    const std::string column = "TrainCost" + std::to_string(level + 1);
    const float cost = Helper::getMapFloat(crewRow, column);
    // Adding 0.5 before the cut rounds to the nearest: 25 at 50 percent is 12.5 and gives 13.
    return static_cast<int>(0.5f + cost * static_cast<float>(trainPercent) / 100.0f);
}
