// A game service that is always signed in and records what it is asked: the
// achievements to unlock, the scores submitted and how often it was initialised. The
// rating leaderboard id is whatever the test sets. Tests put it in the social
// manager's place of the platform's service (which then owns it).
#pragma once

#include "server/GameService.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class RecordingGameService : public GameService {
public:
    void initialize() override { ++initializeCalls; }
    bool isEnabled() const override { return true; }
    bool isSignedIn() const override { return true; }
    void signIn() override {}
    void signOut() override {}
    void unlockAchievement(const std::string& id) override { unlocked.push_back(id); }
    void showAchievements() override {}
    std::string getRatingLeaderboardID() const override { return leaderboardID; }
    void submitScore(const std::string& leaderboard, uint32_t score) override {
        scores.emplace_back(leaderboard, score);
    }
    void showLeaderboard(const std::string& /*leaderboard*/) override {}

    std::string leaderboardID;
    int initializeCalls = 0;
    std::vector<std::string> unlocked;
    std::vector<std::pair<std::string, uint32_t>> scores;
};
