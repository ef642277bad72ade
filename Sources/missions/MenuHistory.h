// The historical missions screen, opened on one mission (-1: the first one not completed). For now a screen of its type
// that logs its creation and destruction; its content comes with the screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuHistory : public MenuSceneLayer {
public:
    static constexpr Type kType = 14;

    // Autoreleased, or null.
    static MenuHistory* create(int index);
    ~MenuHistory() override;
    std::string getDescription() const override;
    int getIndex() const { return _index; }

private:
    friend class MenuSceneLayer;
    explicit MenuHistory(int index);
    int _index;
};
