// The developer's list of phone and tablet screen sizes in two columns of twelve; a
// tap sets the design resolution of that size and rebuilds every screen at it. Opened
// by the developer dialog. Engine thread; reference-counted node owned by the scene
// graph.
#pragma once

#include "engine/Types.h"
#include "ui/MenuSimple.h"

#include <string>
#include <vector>

namespace engine {
class Ref;
}
class ButtonTextWhite;

class MenuSelectResolution : public MenuSimple {
public:
    struct Resolution {
        Resolution(int width, int height, std::string label);
        engine::Size size;
        std::string name;
    };

    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 300.0f;
    static constexpr int kRowsPerColumn = 12;
    static constexpr float kSpacing = 10.0f;
    static constexpr float kBorderMargin = 40.0f;
    static constexpr float kButtonMinWidth = 180.0f;
    static constexpr float kButtonWidth = 450.0f;
    static constexpr float kButtonHeight = 40.0f;

    // The listed sizes, in their order on screen.
    static const std::vector<Resolution>& getResolutions();

    // Autoreleased, or null.
    static MenuSelectResolution* create();
    ~MenuSelectResolution() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

    ButtonTextWhite* createButton(const Resolution& resolution);
    // The button's user object holds the size; a button without one does nothing.
    void btnResolutionTapped(engine::Ref* sender);

protected:
    MenuSelectResolution() = default;
};
