// The campaign chapter screen of one nation: its chapters and their missions. For now a screen of its type
// that logs its creation and destruction; its content comes with the screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuCampaignChapter : public MenuSceneLayer {
public:
    static constexpr Type kType = 12;

    // Autoreleased, or null.
    static MenuCampaignChapter* create(int nation);
    ~MenuCampaignChapter() override;
    std::string getDescription() const override;
    int getNation() const { return _nation; }

private:
    friend class MenuSceneLayer;
    explicit MenuCampaignChapter(int nation);
    int _nation;
};
