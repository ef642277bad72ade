// The research screen: the research centre's resource sliders, the cards it draws and
// the count of new cards. For now what the account model calls: whether it is open and
// the refreshes asked of it. Engine thread.
#pragma once

class MenuResearch {
public:
    // The open research screen, or null.
    static MenuResearch* _instance;

    MenuResearch();
    ~MenuResearch();
    MenuResearch(const MenuResearch&) = delete;
    MenuResearch& operator=(const MenuResearch&) = delete;

    void handleObtainShipCard() { ++_obtainedCards; }
    void updateResources() { ++_resourceUpdates; }

    int getObtainedCards() const { return _obtainedCards; }
    int getResourceUpdates() const { return _resourceUpdates; }

private:
    int _obtainedCards = 0;
    int _resourceUpdates = 0;
};
