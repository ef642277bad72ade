// The map and ship viewer screen of the developer menu. For now a screen of its type
// that logs its creation and destruction; its content comes with the screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuViewer : public MenuSceneLayer {
public:
    static constexpr Type kType = 32;

    // Autoreleased, or null.
    static MenuViewer* create();
    ~MenuViewer() override;
    std::string getDescription() const override;

private:
    friend class MenuSceneLayer;
    MenuViewer();
};
