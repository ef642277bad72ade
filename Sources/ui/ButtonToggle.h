// A button that stays on or off (tabs, switches): the off state shows its normal
// image and caption, the on state its pressed image and caption. For now the state
// changes only through setToggleState(); the tap that flips it, the tint of a
// shared image and keeping the state's image while pressed come with the text and
// toggle buttons.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <string>

class ButtonToggle : public ButtonSimple {
public:
    // Autoreleased, or null. The titles are localisation keys.
    static ButtonToggle* create(const std::string& offTitleKey = "", const std::string& onTitleKey = "",
                                const std::string& offImage = "", const std::string& onImage = "",
                                engine::ui::TextureResType type = engine::ui::TextureResType::PLIST);

    using ButtonSimple::init;
    virtual bool init(const std::string& offTitleKey, const std::string& onTitleKey, const std::string& offImage,
                      const std::string& onImage, engine::ui::TextureResType type);
    std::string getDescription() const override;

    // Captions already localised; the one of the current state is shown.
    void setToggleTitles(const std::string& offTitle, const std::string& onTitle);
    void setToggleTitle(const std::string& title, bool forOn);
    void setToggleTitleColor(const engine::Color3B& offColour, const engine::Color3B& onColour);
    void setToggleTitleColor(const engine::Color3B& colour, bool forOn);

    virtual void setToggleState(bool on);
    bool getToggleState() const { return _toggleState; }

protected:
    ButtonToggle() = default;

private:
    void showState();

    bool _toggleState = false;
    std::string _offTitle;
    std::string _onTitle;
    bool _customTitleColors = false;
    engine::Color3B _offTitleColor{255, 255, 255};
    engine::Color3B _onTitleColor{255, 255, 255};
};
