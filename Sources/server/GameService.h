// The game-service backend through which the account model unlocks achievements and
// submits the best rating to a leaderboard. The social manager owns the one instance,
// made by create(); engine thread only (the backend queues its SDK callbacks there).
#pragma once

#include <cstdint>
#include <string>

class GameService {
public:
    // The platform's implementation, disabled until initialize().
    static GameService* create();

    virtual ~GameService() = default;
    virtual void initialize() = 0;
    virtual bool isEnabled() const = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void showAchievements() = 0;
    virtual std::string getRatingLeaderboardID() const = 0;
    virtual void submitScore(const std::string& leaderboardID, uint32_t score) = 0;
    virtual void showLeaderboard(const std::string& leaderboardID) = 0;
};
