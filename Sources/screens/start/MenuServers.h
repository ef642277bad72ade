// The chooser of the publisher's game-world servers, one button per server of the
// game manifest in its order; a tap selects that server, connects to it and forgets
// the remembered captain slot. The nation hub opens it by itself when there are two
// or more and none is selected, with cancelling blocked: then neither a tap outside
// nor the back key closes it, so a server must be chosen. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

namespace engine {
class Ref;
}

class MenuServers : public MenuSimple {
public:
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 100.0f;
    static constexpr float kSpacing = 20.0f;
    static constexpr float kButtonMinWidth = 180.0f;
    static constexpr float kButtonWidth = 320.0f;
    static constexpr float kButtonHeight = 60.0f;
    static constexpr float kBorderMargin = 40.0f;

    // Autoreleased, or null.
    static MenuServers* create();
    ~MenuServers() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;
    // Closes, unless cancelling is blocked; the key is consumed either way.
    bool backButtonPressed() override;

    // The tapped button's name is the server id.
    void btnServerTapped(engine::Ref* sender);

protected:
    MenuServers() = default;
};
