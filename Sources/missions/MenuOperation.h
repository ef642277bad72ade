// The operations screen: the operations of the campaign and their missions. For now a screen of its type
// that logs its creation and destruction; its content comes with the screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuOperation : public MenuSceneLayer {
public:
    static constexpr Type kType = 11;

    // Autoreleased, or null.
    static MenuOperation* create();
    ~MenuOperation() override;
    std::string getDescription() const override;

private:
    friend class MenuSceneLayer;
    MenuOperation();
};
