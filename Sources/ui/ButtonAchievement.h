// The achievements button of the harbour screens, at the left of the window: a tap
// opens the achievements popup on the topmost node, and its badge counts the rewards
// the active captain can collect, refreshed once a second while a captain is active.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

class ButtonAchievement : public ButtonSimple {
public:
    static constexpr const char* kImage = "menu_button_ach.png";
    static constexpr const char* kSelectedImage = "menu_button_ach_sel.png";
    static constexpr const char* kUpdateKey = "updateButton";
    static constexpr float kUpdateInterval = 1.0f;
    // In window coordinates, below the screen's top-left widgets.
    static constexpr float kLeft = 42.0f;
    static constexpr float kBelowTop = 210.0f;
    static constexpr int kMenuZ = 15;

    // Autoreleased, or null.
    static ButtonAchievement* create();
    ~ButtonAchievement() override;

    using ButtonSimple::init;
    bool init() override;
    std::string getDescription() const override;

    // The badge: the rewards due; left as it is while no captain is active.
    void updateButton(float dt);
    void btnTapped(engine::Ref* sender);

protected:
    ButtonAchievement() = default;
};
