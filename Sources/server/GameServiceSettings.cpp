/*
 * Reads the settings file into one cached map on first use and answers both id queries from it.
 * The queries check each value's type before using it, so a missing or mistyped entry gives an
 * empty result.
 */
#include "server/GameServiceSettings.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <memory>

namespace {

std::unique_ptr<VariantMap> loaded;

} // namespace

const VariantMap& GameServiceSettings::settings() {
    // The map is created before the read, so a failed read is cached too: no retry and no second
    // log line until reset().
    if (!loaded) {
        loaded.reset(new VariantMap());
        if (!Helper::readSettingsFile(kFileName, *loaded)) {
            KVLog("GameServiceSettings::settings() -> cannot read [%s]", kFileName);
        }
    }
    return *loaded;
}

std::string GameServiceSettings::getRatingLeaderboardID() {
    auto it = settings().find("RatingLeaderboardID");
    if (it == settings().end() || it->second.getType() != Variant::Type::STRING) {
        KVLog("GameServiceSettings::getRatingLeaderboardID() -> no rating leaderboard id");
        return std::string();
    }
    return it->second.asString();
}

std::vector<std::string> GameServiceSettings::getAchievementIDs(int achievementID) {
    std::vector<std::string> ids;
    auto table = settings().find("Achievements");
    if (table == settings().end() || table->second.getType() != Variant::Type::MAP) {
        return ids;
    }
    const VariantMap& achievements = table->second.asValueMap();
    auto entry = achievements.find(std::to_string(achievementID));
    if (entry == achievements.end()) {
        return ids;
    }
    if (entry->second.getType() != Variant::Type::VECTOR) {
        KVLog("GameServiceSettings::getAchievementIDs() -> not a list of ids [%d]", achievementID);
        return ids;
    }
    for (const Variant& id : entry->second.asValueVector()) {
        // A non-string entry becomes an empty string instead of being skipped, which keeps index 0
        // on level 1: [a, 5, c] gives [a, "", c].
        ids.push_back(id.getType() == Variant::Type::STRING ? id.asString() : std::string());
    }
    return ids;
}

void GameServiceSettings::reset() { loaded.reset(); }
