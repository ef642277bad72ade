// The survival screen: the waves on offer and the start of a survival battle. For now a screen of its type
// that logs its creation and destruction; its content comes with the screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuSurvival : public MenuSceneLayer {
public:
    static constexpr Type kType = 10;

    // Autoreleased, or null.
    static MenuSurvival* create();
    ~MenuSurvival() override;
    std::string getDescription() const override;

private:
    friend class MenuSceneLayer;
    MenuSurvival();
};
