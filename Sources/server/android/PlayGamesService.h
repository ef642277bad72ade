// The game service on Android: a thin layer over the game-services SDK. Enabled only
// for the maker's own publisher (decided anew by each initialize()); the SDK object is
// built once, on the first enabled initialize(), and lives as long as this service.
// Owned by the social manager. Engine thread; the SDK's authorisation callbacks arrive
// on its own threads and are queued to the engine thread.
#pragma once

#include "server/GameService.h"

#include "playgames/gpg/GameServices.h"

#include <memory>

class PlayGamesService : public GameService {
public:
    PlayGamesService();
    ~PlayGamesService() override;

    void initialize() override;
    bool isEnabled() const override;
    bool isSignedIn() const override;
    void signIn() override;
    void signOut() override;
    void unlockAchievement(const std::string& id) override;
    void showAchievements() override;
    std::string getRatingLeaderboardID() const override;
    void submitScore(const std::string& leaderboardID, uint32_t score) override;
    void showLeaderboard(const std::string& leaderboardID) override;

    // Test only: the SDK object, null until the first enabled initialize().
    gpg::GameServices* getServices() const { return services.get(); }

private:
    void buildServices();
    void onAuthActionStarted();
    void onAuthActionFinished(gpg::AuthOperation operation, gpg::AuthStatus status);
    // Screens of the SDK leave the app for a while; the session must survive that.
    static void keepSessionOnResume();

    bool enabled = false;
    std::unique_ptr<gpg::GameServices> services;
    bool authInProgress = false;
    // The first failed automatic sign-in of a run may open the sign-in screen, once.
    bool retrySignInWithUI = true;
    // Cleared by the destructor, so callbacks queued before it find no service.
    std::shared_ptr<PlayGamesService*> alive;
};
