// The fleet league screen, opened on one league. For now a screen of its type
// that logs its creation and destruction; its content comes with the screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuWof : public MenuSceneLayer {
public:
    static constexpr Type kType = 23;

    // Autoreleased, or null.
    static MenuWof* create(int league);
    ~MenuWof() override;
    std::string getDescription() const override;
    int getLeague() const { return _league; }

private:
    friend class MenuSceneLayer;
    explicit MenuWof(int league);
    int _league;
};
