// The daily quests window: the quests of the day with their progress and the reward
// buttons. For now a node that logs its creation and destruction and tells whether it
// is open; the quest list comes with the quest screens. The harbour adds it over
// itself. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

class MenuQuests : public engine::Node {
public:
    // The open quests window, or null.
    static MenuQuests* _instance;

    // Autoreleased, or null.
    static MenuQuests* create();
    ~MenuQuests() override;
    MenuQuests(const MenuQuests&) = delete;
    MenuQuests& operator=(const MenuQuests&) = delete;
    std::string getDescription() const override;

private:
    MenuQuests();
};
