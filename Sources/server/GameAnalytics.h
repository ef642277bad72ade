// Reports player milestones to the analytics services of the app's Java part.
// One instance, created on first use (the launch creates it); engine thread.
#pragma once

class GameAnalytics {
public:
    static GameAnalytics* getInstance();

private:
    GameAnalytics();

    static GameAnalytics* _instance;
};
