// The back button most screens place in a corner: the back arrow from the shared
// button atlas, calling the screen's callback on a tap or when the back key acts
// as if it had been tapped. Every live one is listed in _instances.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <functional>
#include <vector>

class ButtonBack : public ButtonSimple {
public:
    using Callback = std::function<void(engine::Ref*)>;

    static constexpr const char* kNormalImage = "menu_button_back.png";
    static constexpr const char* kPressedImage = "menu_button_back_sel.png";

    // The live back buttons, oldest first.
    static std::vector<ButtonBack*> _instances;

    // Autoreleased, or null.
    static ButtonBack* create(const Callback& callback);
    ~ButtonBack() override;

    using ButtonSimple::init;
    virtual bool init(const Callback& callback);
    std::string getDescription() const override;

    // Calls the callback with the button; nothing without one.
    void simulatePress();

protected:
    ButtonBack();

private:
    Callback _callback;
};
