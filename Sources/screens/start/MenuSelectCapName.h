// The choice of the one profile name among the captains' own old names, which the
// nation hub shows while the account is not upgraded: one button per seated captain,
// tagged with its slot; a tap asks the server to convert the account under that name
// and closes. It cannot be dismissed otherwise: no close button, and neither a tap
// outside nor the back key closes it. Engine thread; reference-counted node owned by
// the scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <string>

namespace engine {
class Ref;
}
class ButtonTextWhite;

class MenuSelectCapName : public MenuSimple {
public:
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 300.0f;
    static constexpr float kSpacing = 10.0f;
    static constexpr float kButtonMinWidth = 180.0f;
    static constexpr float kButtonWidth = 360.0f;
    static constexpr float kButtonHeight = 60.0f;
    static constexpr float kBorderMargin = 40.0f;

    // Autoreleased, or null.
    static MenuSelectCapName* create();
    ~MenuSelectCapName() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;
    // The key is consumed and the dialog stays.
    bool backButtonPressed() override;

    // The button of the captain in `slot`, titled with `name`; null when it cannot be made.
    ButtonTextWhite* createCapNameButton(int slot, const std::string& name);
    // The tapped button's tag is the captain slot.
    void btnCapNameChanged(engine::Ref* sender);

protected:
    MenuSelectCapName() = default;
};
