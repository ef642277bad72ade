// The choice of the one profile name among the captains' own old names, which the
// nation hub shows while the account is not upgraded. For now an empty dialog under
// its title: the name buttons and the conversion on the server come with the profile
// name screen. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

class MenuSelectCapName : public MenuSimple {
public:
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 300.0f;

    // Autoreleased, or null.
    static MenuSelectCapName* create();
    ~MenuSelectCapName() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuSelectCapName() = default;
};
