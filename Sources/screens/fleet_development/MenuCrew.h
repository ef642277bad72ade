// The crew screen of the active ship: its sailors, their training and skills. For now a screen of its type
// that logs its creation and destruction; its content comes with the screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuCrew : public MenuSceneLayer {
public:
    static constexpr Type kType = 7;

    // Autoreleased, or null.
    static MenuCrew* create();
    ~MenuCrew() override;
    std::string getDescription() const override;

private:
    friend class MenuSceneLayer;
    MenuCrew();
};
