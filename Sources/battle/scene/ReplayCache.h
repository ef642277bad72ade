// The store of battle replays and their downloads. For now only what the server
// session calls at every login: forgetting the pending downloads. One instance,
// created on first use, until the process ends; engine thread.
#pragma once

class ReplayCache {
public:
    static ReplayCache* getInstance();
    // Test only: forgets the instance and its counts.
    static void destroyInstance();

    void clearDownloads() { ++_clearCount; }
    int getClearCount() const { return _clearCount; }

private:
    ReplayCache() = default;

    static ReplayCache* _instance;
    int _clearCount = 0;
};
