// The briefing before a historical mission. For now a screen of its type
// that logs its creation and destruction; its content comes with the screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuHistoryBriefing : public MenuSceneLayer {
public:
    static constexpr Type kType = 15;

    // Autoreleased, or null.
    static MenuHistoryBriefing* create();
    ~MenuHistoryBriefing() override;
    std::string getDescription() const override;

private:
    friend class MenuSceneLayer;
    MenuHistoryBriefing();
};
