// A button that stays on or off (tabs, switches): the off state shows its normal
// image and caption, the on state its pressed image and caption, whatever the
// press state. A tap flips it before the tap callback runs, unless the owner
// clears toggleOnTouch and flips it itself. With one image for both states the
// off state is shown dimmed.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <new>
#include <string>

class ButtonToggle : public ButtonSimple {
public:
    // Tint of the off state when both states share one image.
    static constexpr engine::Color3B kSharedImageOffTint{120, 120, 120};

    // Autoreleased, or null. The titles are localisation keys.
    static ButtonToggle* create(const std::string& offTitleKey = "", const std::string& onTitleKey = "",
                                const std::string& offImage = "", const std::string& onImage = "",
                                engine::ui::TextureResType type = engine::ui::TextureResType::PLIST);
    static ButtonToggle* createWithImages(const std::string& normal, const std::string& selected,
                                          const std::string& disabled, engine::ui::TextureResType type);

    using ButtonSimple::init;
    virtual bool init(const std::string& offTitleKey, const std::string& onTitleKey, const std::string& offImage,
                      const std::string& onImage, engine::ui::TextureResType type);
    // Images only, no captions.
    virtual bool initWithImages(const std::string& normal, const std::string& selected, const std::string& disabled,
                                engine::ui::TextureResType type);
    std::string getDescription() const override;

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Captions already localised; the one of the current state is shown.
    void setToggleTitles(const std::string& offTitle, const std::string& onTitle);
    void setToggleTitle(const std::string& title, bool forOn);
    void setToggleTitleColor(const engine::Color3B& offColour, const engine::Color3B& onColour);
    void setToggleTitleColor(const engine::Color3B& colour, bool forOn);

    virtual void setToggleState(bool on);
    bool getToggleState() const { return _toggleState; }

    // A tap flips the state by itself.
    bool toggleOnTouch = true;

protected:
    ButtonToggle() = default;

    // For the captioned presets: a toggle of kind T with the two faces and a
    // highlight strip, autoreleased, or null.
    template <typename T>
    static T* createPreset(const std::string& offTitleKey, const std::string& onTitleKey, const char* offImage,
                           const char* onImage, const char* blick) {
        auto* button = new (std::nothrow) T();
        if (button && button->init(offTitleKey, onTitleKey, offImage, onImage, engine::ui::TextureResType::PLIST)) {
            button->setBlick(blick);
            button->autorelease();
            return button;
        }
        delete button;
        return nullptr;
    }

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;

private:
    void setupCaption();
    void showStateImage();
    void showState();

    bool _toggleState = false;
    std::string _offTitle;
    std::string _onTitle;
    engine::Color3B _offTitleColor{0, 0, 0};
    engine::Color3B _onTitleColor{0, 0, 0};
    bool _customTitleColors = false;
};
