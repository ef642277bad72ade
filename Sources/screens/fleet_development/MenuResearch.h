// The research screen: the research centre's resource sliders, the cards it draws and
// the count of new cards. For now a screen of its type with what the account model
// calls: whether it is open and the refreshes asked of it; the sliders, the grade
// chances and the card request come with the research screens.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuResearch : public MenuSceneLayer {
public:
    // The research screens share the equipment screen's number.
    static constexpr Type kType = 6;

    // The open research screen, or null.
    static MenuResearch* _instance;

    // Autoreleased, or null.
    static MenuResearch* create();
    // Without init(): what the account needs of an open screen.
    MenuResearch();
    ~MenuResearch() override;
    std::string getDescription() const override;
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
