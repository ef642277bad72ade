// The ship card list of the research screen. For now what the account model calls:
// whether it is open and the ship types whose cards it was told to remove. Engine
// thread.
#pragma once

#include <vector>

class MenuResearchList {
public:
    // The open card list, or null.
    static MenuResearchList* _instance;

    MenuResearchList();
    ~MenuResearchList();
    MenuResearchList(const MenuResearchList&) = delete;
    MenuResearchList& operator=(const MenuResearchList&) = delete;

    void handleDeleteShipCard(int shipType) { _deletedCardTypes.push_back(shipType); }
    const std::vector<int>& getDeletedCardTypes() const { return _deletedCardTypes; }

private:
    std::vector<int> _deletedCardTypes;
};
