// The mode screen that starts online battles. For now a screen of its type with what
// the session calls: whether it is open and the switch of its battle buttons, which
// stay disabled while a join request waits for the server; its content comes with the
// mode screens. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuMode : public MenuSceneLayer {
public:
    static constexpr Type kType = 8;
    // The open mode screen, or null.
    static MenuMode* _instance;

    // Autoreleased, or null.
    static MenuMode* create();
    // Without init(): what the account and the session need of an open screen.
    MenuMode();
    ~MenuMode() override;
    std::string getDescription() const override;
    MenuMode(const MenuMode&) = delete;
    MenuMode& operator=(const MenuMode&) = delete;

    void setAllButtonsEnabled(bool enabled) { _buttonsEnabled = enabled; }
    bool areAllButtonsEnabled() const { return _buttonsEnabled; }

private:
    bool _buttonsEnabled = true;
};
