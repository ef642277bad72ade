// A button showing an icon and a localised caption side by side in a row centred
// on its face. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <string>

class ButtonTextIcon : public ButtonSimple {
public:
    using Callback = engine::ui::Widget::ClickCallback;

    static constexpr float kRowSpacing = 5.0f;
    static constexpr float kCaptionFontSize = 20.0f;

    // Autoreleased, or null. `iconName` is an atlas frame or, failing that, a file;
    // an empty icon or text key leaves that part out.
    static ButtonTextIcon* create(const std::string& image, const std::string& textKey, const std::string& iconName,
                                  const Callback& callback);

    using ButtonSimple::init;
    virtual bool init(const std::string& image, const std::string& textKey, const std::string& iconName,
                      const Callback& callback);
    std::string getDescription() const override;

protected:
    ButtonTextIcon() = default;
};
