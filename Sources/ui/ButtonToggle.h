// A button that stays on or off (tabs, switches). For now its state only.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

class ButtonToggle : public ButtonSimple {
public:
    // Autoreleased, or null.
    static ButtonToggle* create(const std::string& normal = "", const std::string& selected = "",
                                engine::ui::TextureResType type = engine::ui::TextureResType::PLIST);

    std::string getDescription() const override;

    virtual void setToggled(bool on) { _toggled = on; }
    bool isToggled() const { return _toggled; }

protected:
    ButtonToggle() = default;

private:
    bool _toggled = false;
};
