// A button with a localised caption on a coloured nine-slice face that widens to
// the caption, with a highlight strip and a drop shadow; pressed it shows the
// yellow face. The presets fix the colour of the face.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <string>

class ButtonText : public ButtonSimple {
public:
    using Callback = engine::ui::Widget::ClickCallback;

    static constexpr const char* kPressedImage = "menu_button_yellow.png";
    static constexpr const char* kBlickImage = "menu_button_blick.png";
    // The caption gets a margin of a fifth of its width and a tenth of its height.
    static constexpr float kCaptionWidthFactor = 1.2f;
    static constexpr float kCaptionHeightFactor = 1.1f;

    // Autoreleased, or null. `image` is an atlas frame, `textKey` a localisation key.
    static ButtonText* create(const std::string& image, const std::string& textKey, const Callback& callback,
                              float minWidth);

    using ButtonSimple::init;
    virtual bool init(const std::string& image, const std::string& textKey, const Callback& callback, float minWidth);
    std::string getDescription() const override;

protected:
    ButtonText() = default;

    // For the presets: allocates, initialises and autoreleases.
    template <typename T>
    static T* createPreset(const std::string& image, const std::string& textKey, const Callback& callback,
                           float minWidth) {
        auto* button = new (std::nothrow) T();
        if (button && button->init(image, textKey, callback, minWidth)) {
            button->autorelease();
            return button;
        }
        delete button;
        return nullptr;
    }
};
