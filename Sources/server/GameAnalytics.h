// Reports a fixed set of player milestones (tutorial steps, levels, login, sign-up,
// purchases) to the analytics services of the app's Java part. This side only names
// the event and its parameters; the activity forwards them to the services. Each
// milestone goes to the attribution service first, then to the event service.
// One instance, created on first use (the launch creates it) and kept until the
// process ends; engine thread only.
#pragma once

#include "foundation/Variant.h"

#include <map>
#include <string>

class GameAnalyticsImp;

// The milestones of the tutorial and the first missions, in the order they happen. A
// fixed type, so that any number a caller passes is a value of it (most have no name).
enum GameProgressStages : int {
    kProgressStarted = 0,
    kProgressCamera = 1,
    kProgressMove = 2,
    kProgressTouch = 3,
    kProgressSunk1 = 4,
    kProgressTorpedo = 5,
    kProgressSunk2 = 6,
    kProgressSmoke = 7,
    kProgressSunk3 = 8,
    kProgressRepair = 9,
    kProgressSunkDD = 10,
    kProgressFireworks = 11,
    kProgressFirstBuy = 12,
    kProgressTutorialUpgrade = 13,
    kProgressTutorialFinish = 14,
    kProgressOperation1 = 15,
    kProgressOperation2 = 16,
    kProgressCampaign1 = 17,
    kProgressCampaign2 = 18,
};

class GameAnalytics {
public:
    static GameAnalytics* getInstance();
    // Test only: drops the instance; the next getInstance() makes a fresh one.
    static void resetInstance();

    ~GameAnalytics();

    // A stage without a name sends nothing.
    void eventProgress(int stage);
    void eventTutorialBegin(int id);
    void eventTutorialComplete(int id);
    void eventLevel(int level);
    void eventLogin();
    void eventRegistration();
    // A verified purchase by a player who has paid before / who never paid.
    void eventCustomPurchase(const std::string& product, float price, float revenue, const std::string& currency);
    void eventCustomPurchaseFirst(const std::string& product, float price, float revenue, const std::string& currency);
    // The store purchase itself, for the attribution service's revenue report.
    void eventPurchase(const std::string& product, float price, float revenue, const std::string& currency);
    // Nothing at all for an amount of 0.
    void logFirebaseEventGoldSpend(const std::string& item, int amount);
    void handleOpenURL(const std::string& url);

    // The event name of a stage; "" when it has none.
    std::string getProgressEventName(int stage) const;

private:
    GameAnalytics();
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;

    void initProgressEventNames();
    void sendCustomPurchase(const char* event, const std::string& product, float price, float revenue,
                            const std::string& currency);

    std::map<GameProgressStages, std::string> _progressEventNames;
    GameAnalyticsImp* _imp = nullptr;

    static GameAnalytics* _instance;
};
