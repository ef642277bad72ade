#include "server/android/PlayGamesService.h"

#include "engine/Director.h"
#include "engine/JniHelper.h"
#include "engine/Scheduler.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "server/GameServer.h"
#include "server/GameServiceSettings.h"

namespace {

// The SDK calls back on its own threads; the work is done on the engine thread, and
// not at all once the service is gone.
void performOnEngineThread(const std::weak_ptr<PlayGamesService*>& alive, std::function<void(PlayGamesService*)> work) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread([alive, work]() {
        std::shared_ptr<PlayGamesService*> service = alive.lock();
        if (service && *service) {
            work(*service);
        }
    });
}

} // namespace

PlayGamesService::PlayGamesService() : alive(std::make_shared<PlayGamesService*>(this)) {}

PlayGamesService::~PlayGamesService() {
    *alive = nullptr;
    services.reset();
}

void PlayGamesService::initialize() {
    enabled = GameServer::_publisher == GameServer::PUBLISHER_QUORVANTIS;
    if (enabled && !services) {
        buildServices();
    }
}

void PlayGamesService::buildServices() {
    gpg::AndroidInitialization::JNI_OnLoad(engine::JniHelper::getJavaVM());
    gpg::AndroidPlatformConfiguration configuration;
    configuration.SetActivity(engine::JniHelper::getActivity());
    std::weak_ptr<PlayGamesService*> token = alive;
    services = gpg::GameServices::Builder()
                   .SetDefaultOnLog(gpg::LogLevel::VERBOSE)
                   .SetOnAuthActionStarted([token](gpg::AuthOperation) {
                       performOnEngineThread(token, [](PlayGamesService* self) { self->onAuthActionStarted(); });
                   })
                   .SetOnAuthActionFinished([token](gpg::AuthOperation operation, gpg::AuthStatus status) {
                       performOnEngineThread(token, [operation, status](PlayGamesService* self) {
                           self->onAuthActionFinished(operation, status);
                       });
                   })
                   .Create(configuration);
    if (!services) {
        KVLog("PlayGamesService::initialize() -> the game services could not be created");
    }
}

void PlayGamesService::onAuthActionStarted() { authInProgress = true; }

void PlayGamesService::onAuthActionFinished(gpg::AuthOperation operation, gpg::AuthStatus status) {
    authInProgress = false;
    KVLog("OnAuthActionFinished() -> AuthOperation:%i AuthStatus:%i", static_cast<int>(operation),
          static_cast<int>(status));
    if (operation == gpg::AuthOperation::SIGN_IN && status != gpg::VALID && retrySignInWithUI) {
        retrySignInWithUI = false;
        signIn();
    }
}

bool PlayGamesService::isEnabled() const { return enabled; }

bool PlayGamesService::isSignedIn() const {
    if (!enabled || authInProgress || !services) {
        return false;
    }
    return services->IsAuthorized();
}

void PlayGamesService::keepSessionOnResume() { GameLogic::getInstance()->_keepSessionOnResume = true; }

void PlayGamesService::signIn() {
    if (!enabled || authInProgress || !services) {
        return;
    }
    keepSessionOnResume();
    services->StartAuthorizationUI();
}

void PlayGamesService::signOut() {
    if (!enabled || authInProgress || !services) {
        return;
    }
    services->SignOut();
}

void PlayGamesService::unlockAchievement(const std::string& id) {
    if (isSignedIn() && !id.empty()) {
        services->Achievements().Unlock(id);
    }
}

void PlayGamesService::showAchievements() {
    if (!isSignedIn()) {
        return;
    }
    keepSessionOnResume();
    services->Achievements().ShowAllUI(
        [](gpg::UIStatus status) { KVLog("showAchievements() -> status:%i", static_cast<int>(status)); });
}

std::string PlayGamesService::getRatingLeaderboardID() const { return GameServiceSettings::getRatingLeaderboardID(); }

void PlayGamesService::submitScore(const std::string& leaderboardID, uint32_t score) {
    if (isSignedIn() && !leaderboardID.empty()) {
        services->Leaderboards().SubmitScore(leaderboardID, score);
    }
}

void PlayGamesService::showLeaderboard(const std::string& leaderboardID) {
    if (!isSignedIn()) {
        return;
    }
    keepSessionOnResume();
    services->Leaderboards().ShowUI(leaderboardID, gpg::LeaderboardTimeSpan::WEEKLY, [](gpg::UIStatus status) {
        KVLog("showLeaderboard() -> status:%i", static_cast<int>(status));
    });
}
