// Reports player milestones to the analytics services of the app's Java part.
// One instance, created on first use (the launch creates it); engine thread.
#pragma once

class GameAnalytics {
public:
    static GameAnalytics* getInstance();

    // The account was created by this login, or an existing one signed in. For now
    // they only log.
    void eventRegistration();
    void eventLogin();

private:
    GameAnalytics();

    static GameAnalytics* _instance;
};
