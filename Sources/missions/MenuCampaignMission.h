// The mission map of one campaign chapter of a nation: its missions as buttons with
// their stars, the admiral's bar and the start of a mission. For now a screen of its
// type that keeps the nation and chapter it was opened on and logs its creation and
// destruction; the map, the mission buttons and the details panel come with the
// screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuCampaignMission : public MenuSceneLayer {
public:
    static constexpr Type kType = 13;

    // Autoreleased, or null.
    static MenuCampaignMission* create(int nation, int chapter);
    ~MenuCampaignMission() override;
    std::string getDescription() const override;
    int getNation() const { return _nation; }
    int getChapter() const { return _chapter; }

private:
    friend class MenuSceneLayer;
    MenuCampaignMission(int nation, int chapter);
    int _nation;
    int _chapter;
};
