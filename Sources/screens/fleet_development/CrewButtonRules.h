// Which action buttons the crew screen shows for a crew team, and the values it reads
// from a sailor record and its crew data row: experience needed, training times and
// costs. The server's lists are read bounds-checked, an entry outside them counting 0.
// Plain values, no nodes; used by the crew screen on the engine thread.
#pragma once

#include "foundation/Variant.h"

class CrewButtonRules {
public:
    // A team below this level may be promoted straight to expert.
    static constexpr int kExpertPromotionMaxLevel = 1;
    // The last level a training reaches; such a team may become a master.
    static constexpr int kLastLevel = 3;
    static constexpr int kMasterLevel = 4;

    // What the slot of a team shows.
    struct Slot {
        // 4 for a master.
        int level = 0;
        int battleXP = 0;
        int xpNeeded = 0;
        bool ready = false;
        bool training = false;
    };

    struct Buttons {
        bool crewXP = false;
        bool train = false;
        bool finish = false;
        bool expert = false;
        bool master = false;
        bool operator==(const Buttons& other) const {
            return crewXP == other.crewXP && train == other.train && finish == other.finish && expert == other.expert &&
                   master == other.master;
        }
        bool operator!=(const Buttons& other) const { return !(*this == other); }
    };

    static bool needCrewXPButton(const Slot& slot, int accountCrewXP) {
        return slot.battleXP < slot.xpNeeded && !slot.ready && !slot.training && accountCrewXP > 0;
    }
    static bool needTrainButton(const Slot& slot) { return slot.ready; }
    static bool needFinishButton(const Slot& slot) { return slot.training; }
    static bool needPromoteToExpertButton(const Slot& slot) {
        return slot.level <= kExpertPromotionMaxLevel && !slot.ready && !slot.training;
    }
    static bool needPromoteToMasterButton(const Slot& slot) { return slot.level == kLastLevel && !slot.training; }
    static Buttons decide(const Slot& slot, int accountCrewXP);

    // What a sailor record gives its slot. `complete` is false when "Level" lies outside
    // "XPLevels" or "TimeLevels"; the values then read 0.
    struct SailorValues {
        int level = 0;
        int xpNeeded = 0;
        int trainingTime = 0;
        int nextTrainingTime = 0;
        bool complete = true;
    };
    static SailorValues readSailor(const VariantMap& sailor);

    // Entry `index` of the list `key` of a map as an int; 0 when it is not there.
    static int listEntry(const VariantMap& map, const char* key, int index);
    // Fuel: int(0.5 + "TrainCost<level + 1>" x trainPercent / 100); 0 without the column.
    static int trainCost(const VariantMap& crewRow, int level, int trainPercent);
};
