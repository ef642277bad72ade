// The player's fleet's recent battles as the "wofRequestLogsWithClan" reply gives them:
// the Expert, Master, pillage and conquest-war logs, each marked with its kind under
// "BattleType", and all of them merged into one list, newest first (logs of equal
// "Time" keep the order expert, master, pillage, war). The fleet popup's history page
// and the league screen's fleet history page both show it. Engine thread only.
#pragma once

#include "fleets/WofBattleType.h"
#include "foundation/Variant.h"

#include <cstddef>

class FleetBattleLogs {
public:
    static constexpr int kKindCount = 4;
    // The server pages its logs; a reply this long is not kept in full.
    static constexpr size_t kMaxLogsPerKind = 500;

    // Replaces every log with those of the reply (a missing list is empty).
    void setFromReply(const VariantMap& reply);

    // Marks every log of the list with its kind under "BattleType".
    static void setBattleTypeToLogs(VariantVector& logs, WofBattleType kind);
    // The log of that kind and "ID"; empty when none or for an unknown kind.
    VariantMap getLogData(WofBattleType kind, int id) const;
    // The logs of one kind; empty for an unknown kind.
    const VariantVector& getLogs(WofBattleType kind) const;
    const VariantVector& getSortedLogs() const { return _sortedLogs; }

private:
    // Appends copies of the logs that are maps to the merged list.
    void addLogsToSorted(const VariantVector& logs);

    VariantVector _logs[kKindCount];
    VariantVector _sortedLogs;
};
