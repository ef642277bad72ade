// The options button of screens and of the battle HUD. Every live instance is kept
// in a static list (newest last) so the back key and the move to the background
// can press it without knowing where it is. For now pressing only counts and logs;
// the options menu comes with the screens.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <vector>

class ButtonOptions : public ButtonSimple {
public:
    // Autoreleased, or null.
    static ButtonOptions* create();
    ~ButtonOptions() override;

    std::string getDescription() const override;

    // Opens the options (in battle, the battle options, which pause an offline battle).
    void btnTouch(engine::Ref* sender);
    // Runs the tap handler as if tapped, without a sender.
    void simulatePress();

    int getPressCount() const { return _pressCount; }

    // Live instances, oldest first.
    static std::vector<ButtonOptions*> _instances;

protected:
    ButtonOptions();

private:
    int _pressCount = 0;
};
