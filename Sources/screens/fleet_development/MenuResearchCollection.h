// The collections screen: one row per collection of the active nation with its ships
// and reward. For now what the account model calls: whether it is open and the
// collections whose rows it was told to refresh. Engine thread.
#pragma once

#include <vector>

class MenuResearchCollection {
public:
    // The open collections screen, or null.
    static MenuResearchCollection* _instance;

    MenuResearchCollection();
    ~MenuResearchCollection();
    MenuResearchCollection(const MenuResearchCollection&) = delete;
    MenuResearchCollection& operator=(const MenuResearchCollection&) = delete;

    void handleRewardCollection(int collectionID) { _rewardedCollections.push_back(collectionID); }
    const std::vector<int>& getRewardedCollections() const { return _rewardedCollections; }

private:
    std::vector<int> _rewardedCollections;
};
