/*
 * Turns one reply into four lists by kind and a merged list sorted by falling "Time". The steps of
 * setFromReply depend on their order: the merged list holds copies, so "BattleType" has to be
 * written before the copying or the merged logs would lack it.
 */
#include "fleets/FleetBattleLogs.h"

#include "fleets/MenuWofPage.h"
#include "foundation/Helper.h"

#include <algorithm>

namespace {

// The reply's lists by kind, in the order that also breaks ties of equal "Time".
constexpr const char* kReplyKeys[FleetBattleLogs::kKindCount] = {"expert", "master", "cwPillage", "cwWar"};

bool isKnownKind(int kind) { return kind >= 0 && kind < FleetBattleLogs::kKindCount; }

int timeOf(const Variant& log) { return Helper::getMapInt(log.asValueMap(), "Time"); }

} // namespace

void FleetBattleLogs::setFromReply(const VariantMap& reply) {
    _sortedLogs.clear();
    for (int kind = 0; kind < kKindCount; ++kind) {
        _logs[kind] = MenuWofPage::getReplyList(reply, kReplyKeys[kind], kMaxLogsPerKind);
        setBattleTypeToLogs(_logs[kind], static_cast<WofBattleType>(kind));
        addLogsToSorted(_logs[kind]);
    }
    // The sort must be stable to keep the append order among equal times: expert 5, master 9 and
    // war 5 become master 9, expert 5, war 5.
    std::stable_sort(_sortedLogs.begin(), _sortedLogs.end(),
                     [](const Variant& a, const Variant& b) { return timeOf(a) > timeOf(b); });
}

void FleetBattleLogs::setBattleTypeToLogs(VariantVector& logs, WofBattleType kind) {
    for (Variant& log : logs) {
        if (log.getType() == Variant::Type::MAP) {
            log.asValueMap()["BattleType"] = static_cast<int>(kind);
        }
    }
}

void FleetBattleLogs::addLogsToSorted(const VariantVector& logs) {
    for (const Variant& log : logs) {
        if (log.getType() == Variant::Type::MAP) {
            _sortedLogs.push_back(log);
        }
    }
}

const VariantVector& FleetBattleLogs::getLogs(WofBattleType kind) const {
    // Static, so the returned reference stays valid after the call.
    static const VariantVector kNone;
    return isKnownKind(kind) ? _logs[kind] : kNone;
}

VariantMap FleetBattleLogs::getLogData(WofBattleType kind, int id) const {
    for (const Variant& log : getLogs(kind)) {
        // Entries that are not maps stay in the kind's list and are passed over here; with a
        // repeated "ID" the first log wins.
        if (log.getType() == Variant::Type::MAP && Helper::getMapInt(log.asValueMap(), "ID") == id) {
            return log.asValueMap();
        }
    }
    return VariantMap();
}
