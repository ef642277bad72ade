// The product configuration of the game service: the rating leaderboard's id and the
// achievement id of each achievement level, as the service's console assigned them.
// They ship with the build in "game_service.plist" (found through the resource search
// paths):
//   "RatingLeaderboardID": string
//   "Achievements": { "<achievement id>": [ "<id of level 1>", "<level 2>", ... ] }
// An empty string marks a level without a service achievement. Read once, on first use;
// a missing or broken file is logged and gives empty ids (nothing is sent).
// Static only; engine thread.
#pragma once

#include "foundation/Variant.h"

#include <string>
#include <vector>

class GameServiceSettings {
public:
    static constexpr const char* kFileName = "game_service.plist";

    GameServiceSettings() = delete;

    static std::string getRatingLeaderboardID();
    // The service ids of the achievement's levels, in level order; empty when it has none.
    static std::vector<std::string> getAchievementIDs(int achievementID);

    // Test only: forgets what was read, so the next query reads the file again.
    static void reset();

private:
    static const VariantMap& settings();
};
