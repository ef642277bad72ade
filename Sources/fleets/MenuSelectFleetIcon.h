// The emblem picker of the fleet forms: every public emblem of the game data, eleven
// to a row; a tap hands the emblem's button (its tag is the emblem's id) to the
// opener's callback and closes the picker. Opened by MenuFleetCreate and MenuFleetEdit
// on the topmost node at z 15. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <functional>
#include <string>

class ButtonSimple;

class MenuSelectFleetIcon : public MenuSimple {
public:
    static constexpr float kWidth = 520.0f;
    static constexpr float kHeight = 200.0f;
    static constexpr float kSpacing = 10.0f;
    static constexpr size_t kEmblemsPerRow = 11;
    static constexpr const char* kBlickImage = "menu_button_blick.png";

    // Autoreleased, or null.
    static MenuSelectFleetIcon* create();
    std::string getDescription() const override;

    using MenuSimple::init;
    bool init() override;

    // Set by the opener after create(); may stay empty.
    std::function<void(ButtonSimple* emblem)> _selectCallback;

private:
    MenuSelectFleetIcon() = default;
    void btnEmblemTapped(ButtonSimple* emblem);
};
