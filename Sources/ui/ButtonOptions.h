// The options button of screens and of the battle HUD, at the top right of the work
// area. A tap opens the options menu on the topmost node, replacing one already
// there. Every live instance is kept in a static list so the back key and the move
// to the background can press it without knowing where it is.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <vector>

class ButtonOptions : public ButtonSimple {
public:
    static constexpr const char* kImage = "menu_button_options.png";
    static constexpr const char* kSelectedImage = "menu_button_options_sel.png";
    static constexpr const char* kMenuName = "MenuMain";
    static constexpr int kMenuZ = 15;
    static constexpr float kTopInset = 40.0f;

    // Autoreleased, or null.
    static ButtonOptions* create();
    ~ButtonOptions() override;

    using ButtonSimple::init;
    bool init() override;
    std::string getDescription() const override;

    // Opens the options menu, never two at once.
    void btnTouch(engine::Ref* sender);
    // Runs the tap handler as if tapped, without a sender.
    void simulatePress();

    // Live instances, oldest first.
    static std::vector<ButtonOptions*> _instances;

protected:
    ButtonOptions();
};
