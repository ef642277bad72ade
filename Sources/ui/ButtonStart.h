// The big start button that fills the bottom-right corner of the screen's work
// area, with a localised black caption.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <string>

class ButtonStart : public ButtonSimple {
public:
    using Callback = engine::ui::Widget::ClickCallback;

    // The "_sel" picture is the idle one here.
    static constexpr const char* kNormalImage = "menu_button_start_sel.png";
    static constexpr const char* kPressedImage = "menu_button_start.png";

    // Autoreleased, or null.
    static ButtonStart* create(const std::string& titleKey, const Callback& callback);

    using ButtonSimple::init;
    virtual bool init(const std::string& titleKey, const Callback& callback);
    std::string getDescription() const override;

protected:
    ButtonStart() = default;
};
